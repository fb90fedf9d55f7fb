// The square HUD button that shows one ability of the active player's hero: its usable state (short
// of a resource, crowd-controlled), its own and its charges' cooldowns with the flash as one ends,
// its charges, cost and key, and that uses the ability when pressed (a left press counts wherever
// the left button is released). The owning bar gives it the HUD, the look shared by its buttons
// and its slot; derived buttons say which ability, icon and key it shows. An ability button is
// never dragged. The use of an ability by a click is shared with the item buttons.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Window/Hud/DraggableHudButton.h"

#include <cstdint>

class Brush;
class Entity;
class GameInputStrings;
class Hud;
class Painter;
class UseAbilityButtonSharedDef;
class WorldClient;
struct PaintBatch;
struct Rect;

class UseAbilityButton : public DraggableHudButton
{
public:
    explicit UseAbilityButton(const char* name);

    // Not owned; set once by the owning bar.
    void SetHud(Hud* newHud) { hud = newHud; }
    void SetSharedDef(UseAbilityButtonSharedDef* def) { sharedDef = def; }
    const UseAbilityButtonSharedDef* GetSharedDef() const { return sharedDef; }
    void SetSlotIndex(int32_t index) { slotIndex = index; }
    // The texts of the keys shown; not owned, null shows none.
    void SetInputStrings(const GameInputStrings* strings) { inputStrings = strings; }
    int32_t SlotIndex() const { return slotIndex; }

    // Uses the ability on the client for a press of pressType: nothing during a playback or without
    // an ability; a use that cannot be made now goes to the input feedback; a left press puts the
    // cursor action into its use-ability state for a cursor-targeted ability (with the player's
    // move-within-range preference) or sends a HeroUseAbility without target.
    static void UseAbility(ButtonPressType pressType, Entity* ability, WorldClient& client);

    // A cooldown a button may show: its remaining fraction and its total seconds.
    struct Cooldown
    {
        bool isRunning = false;
        float fraction = 0.0f;
        float total = 0.0f;

        float Remaining() const { return fraction * total; }
    };
    // The cooldown on the main overlay of an ability with an active action: shown while its own
    // cooldown runs, or while its charges recharge with none left; then the one with the longer
    // time remaining (the charges' when equal), the own one alone while a charge is left. Not
    // running when neither shows.
    static Cooldown ChooseMainCooldown(const Cooldown& own, const Cooldown& charges, bool hasChargeLeft);
    // The outline a UI tip draws around the window it points at, over what the window drew.
    static void PaintUiTipOutline(Painter& painter, const Rect& area, float alpha);
    // A cost as the button writes it: rounded up, without decimals.
    static FixedString<32> CostText(float cost);

    void OnPressed(ButtonPressType pressType) override;
    void OnRender(const WindowRenderContext& context) override;
    bool CanStartDragging() const override { return false; }

    // The key panel: the underlay and the key of the input's first binding, while the display
    // setting shows keys and the input has a binding; else its two entries left empty.
    virtual void RenderHotkey(Painter& painter, PaintBatch& batch);
    // The ability shown, or null.
    virtual Entity* GetAbility() const = 0;
    virtual Brush* GetIcon() = 0;
    virtual Brush* GetEmptyUnderlay() = 0;
    // The game input whose binding is shown; -1 for none.
    virtual int32_t GetInputIndex() const = 0;

    bool IsCooldownRunning() const { return isCooldownRunning; }
    // Real-time seconds the last cooldown ended at; -1 before any.
    float CooldownFinishedStartTime() const { return cooldownFinishedStartTime; }
    // The "UseAbilityButton" batches the button has painted, for the program's figures.
    int32_t PaintedBatchCount() const { return paintedBatchCount; }

protected:
    WorldClient* GetWorldClient() const;

    Hud* hud = nullptr;
    UseAbilityButtonSharedDef* sharedDef = nullptr;
    int32_t slotIndex = -1;

private:
    void RenderAbility(const WindowRenderContext& context, Entity& ability);

    const GameInputStrings* inputStrings = nullptr;
    bool isCooldownRunning = false;
    float cooldownFinishedStartTime = -1.0f;
    int32_t paintedBatchCount = 0;
};

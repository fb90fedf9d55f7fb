// The button of a quest item panel ("UseQuestItemButton"): it shows the active player's quest item
// or quest reward with its cooldown and the flash as it ends, its ability's charges, its stack, the
// key of its ability and, for a reward, the lifetime it has left; over an empty slot its underlay,
// and while the game mode has no quest items the slot's disabled overlay. A press uses the item's
// ability as the ability buttons do. Its card is the item's, or the empty slot's, with the key.
#pragma once

#include "Game/Window/Hud/HeroBottomBar/UseQuestItemButtonDef.h"
#include "Game/Window/Screen/ScreenButton.h"

#include <cstdint>

class GameInputStrings;
class HeroQuestItemPanel;

class UseQuestItemButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "UseQuestItemButton";

    UseQuestItemButton();

    // Once (reported "panel == NULL" otherwise): the panel whose item the button shows, and the
    // game input that uses its ability.
    void Bind(HeroQuestItemPanel& panel, int32_t inputId);
    // Not owned, may be null (no key text then).
    void SetInputStrings(const GameInputStrings* strings) { inputStrings = strings; }

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;

    int32_t InputId() const { return inputId; }
    bool IsCooldownRunning() const { return cooldownWasRunning; }
    // Real-time seconds; -1 before the first cooldown ends.
    float CooldownFinishedTime() const { return cooldownFinishedTime; }
    UseQuestItemButtonDef& GetQuestButtonDef() { return def; }

private:
    UseQuestItemButtonDef def;
    HeroQuestItemPanel* panel = nullptr;
    int32_t inputId = -1;
    const GameInputStrings* inputStrings = nullptr;
    bool cooldownWasRunning = false;
    float cooldownFinishedTime = -1.0f;
};

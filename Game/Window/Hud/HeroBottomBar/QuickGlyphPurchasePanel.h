// The pop-up of the hero bottom bar through which the player buys a glyph into one of the two glyph
// slots without the shop ("QuickGlyphPurchasePanel"): for an empty slot every base glyph of the
// game on a grid, for a filled one the upgrades of its glyph. It slides open and closed like the
// level-up rows; toggling the other slot closes it and opens it again for that slot; Escape or a
// release outside the shown grid closes it. Its buttons are made anew from the item constants'
// ordered base glyphs whenever a game starts. A press buys the glyph into the edited slot when the
// purchase rules allow it, with its sounds, and closes the panel; else the player hears why not.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/HeroBottomBar/PanelSlide.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class GlyphButton;
class PurchaseItemQuery;
class UiTipHighlightAreaQuery;
class UiTipSystem;
class WorldClient;

class QuickGlyphPurchasePanel : public ScreenPanel, public GameSlot
{
public:
    static constexpr const char* kWindowName = "QuickGlyphPurchasePanel";
    static constexpr int32_t kUpgradeButtonCount = 2;

    // client: not owned, may be null.
    explicit QuickGlyphPurchasePanel(WorldClient* client);
    ~QuickGlyphPurchasePanel() override;
    QuickGlyphPurchasePanel(const QuickGlyphPurchasePanel&) = delete;
    QuickGlyphPurchasePanel& operator=(const QuickGlyphPurchasePanel&) = delete;

    // Watches the game's start, on which the buttons are made anew.
    void ConnectSlots();
    void DisconnectSlots();
    void OnSignal(const GameSignal& signal) override;

    // Open for the slot: already open for it, or its glyph has an upgrade the player can buy now,
    // or it is empty while the hero has a glyph point and the game mode allows glyphs.
    bool CanBeToggled(int32_t glyphSlot) const;
    // Reported and nothing more when it cannot be toggled; else closes when open, opens otherwise.
    void Toggle(int32_t glyphSlot);
    void Open(int32_t glyphSlot);
    // A slot other than the edited one opens once the closing slide has ended.
    void Close(int32_t glyphSlot);
    // Hidden, still, in base mode and for no slot.
    void Reset();
    // Once a frame with its real-time seconds.
    void Update(float elapsedSeconds);

    // The tips of the base glyphs' and of the upgrades' panel point at the shown buttons' panel.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    // The guided tips, told each time the panel has slid wholly open; not owned, may be null.
    void SetUiTipSystem(UiTipSystem* system) { uiTipSystem = system; }

    void OnParentAreaChanged() override;
    bool OnKeyPressedAnywhere(const WindowKeyEvent& event) override;
    bool OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event) override;

    // The buttons' press: ignored mid-slide; a purchase the rules allow is bought, else explained.
    void OnGlyphPressed(GlyphButton& button);
    // The purchase of the glyph into the edited slot.
    PurchaseItemQuery PurchaseQuery(Entity* glyph) const;
    // An upgrade always; a base glyph when the game mode's list of enabled base glyphs holds it.
    bool IsGlyphAvailable(const Entity* glyph) const;
    // The base buttons' enabled state: not owned yet and available.
    bool IsBaseButtonEnabled(const Window& window) const;
    // "baseGlyphsPanel" in base mode, "upgradeGlyphsPanel" otherwise.
    bool IsGlyphsPanelVisible(const Window& window) const;

    Entity* ActivePlayer() const;
    // The client shown from now on; not owned, may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    WorldClient* GetWorldClient() const { return worldClient; }
    QuickGlyphPurchasePanelDef& GetPanelDef() { return def; }
    const PanelSlide& Slide() const { return slide; }
    int32_t EditedSlot() const { return editedSlot; }
    int32_t PendingSlot() const { return pendingSlot; }
    bool IsBaseMode() const { return isBaseMode; }
    ScreenPanel& ButtonsPanel() { return buttonsPanel; }
    ScreenPanel& BaseGlyphsPanel() { return baseGlyphsPanel; }
    ScreenPanel& UpgradeGlyphsPanel() { return upgradeGlyphsPanel; }
    const DynamicVector<GlyphButton*>& BaseButtons() const { return baseButtons; }
    const DynamicVector<GlyphButton*>& UpgradeButtons() const { return upgradeButtons; }

private:
    void RebuildButtons();
    void DeleteButtons();
    void PlaceButtonsPanel();
    // The player's glyph in the slot, or null.
    Entity* SlotGlyph(int32_t glyphSlot) const;
    // The player's item slot behind the glyph slot's button; -1 without a player.
    int32_t ItemSlotOfGlyphSlot(int32_t glyphSlot) const;

    WorldClient* worldClient;
    UiTipSystem* uiTipSystem = nullptr;
    int32_t editedSlot = -1;
    int32_t pendingSlot = -1;
    bool isBaseMode = true;
    PanelSlide slide;
    ScreenPanel buttonsPanel{"buttonsPanel"};
    ScreenPanel baseGlyphsPanel{"baseGlyphsPanel"};
    ScreenPanel upgradeGlyphsPanel{"upgradeGlyphsPanel"};
    DynamicVector<GlyphButton*> baseButtons;
    DynamicVector<GlyphButton*> upgradeButtons;
    WindowFlagMethod<&QuickGlyphPurchasePanel::IsBaseButtonEnabled> isBaseButtonEnabled{*this};
    WindowFlagMethod<&QuickGlyphPurchasePanel::IsGlyphsPanelVisible> isGlyphsPanelVisible{*this};
    QuickGlyphPurchasePanelDef def;
};

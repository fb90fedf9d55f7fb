// The row of two glyph upgrade buttons, one a glyph slot ("UpgradeGlyphButtonsPanel"), that slides
// into view while the active player's hero has an unspent glyph point in a game mode with glyphs,
// the quick glyph purchase panel is not shown and no recording plays back, and out again
// otherwise; so it makes way while the purchase panel is open and comes back when it is closed
// and points remain. The hero ability bar makes it with the client and updates it every frame.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/HeroBottomBar/SlidingRowPanel.h"
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButton.h"
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanelDef.h"

#include <cstdint>

class Entity;
class QuickGlyphPurchasePanel;
class WorldClient;

class UpgradeGlyphButtonsPanel : public SlidingRowPanel
{
public:
    static constexpr const char* kWindowName = "UpgradeGlyphButtonsPanel";
    static constexpr int32_t kButtonCount = UpgradeGlyphButtonsPanelDef::kButtonCount;

    // client: not owned, may be null.
    explicit UpgradeGlyphButtonsPanel(WorldClient* client);
    ~UpgradeGlyphButtonsPanel() override;
    UpgradeGlyphButtonsPanel(const UpgradeGlyphButtonsPanel&) = delete;
    UpgradeGlyphButtonsPanel& operator=(const UpgradeGlyphButtonsPanel&) = delete;

    // The purchase panel the buttons open and whose showing closes the row; not owned, may be null.
    void SetQuickGlyphPurchasePanel(QuickGlyphPurchasePanel* panel) { purchasePanel = panel; }
    QuickGlyphPurchasePanel* GetQuickGlyphPurchasePanel() const { return purchasePanel; }

    // Once a frame with its real-time seconds.
    void Update(float elapsedSeconds);

    // The buttons' enabled state: a client with an active player and hero, and the button's upgrade.
    bool IsButtonEnabled(const Window& window) const;
    // Whether the client's game mode allows glyphs; not without a world script.
    bool AreGlyphsEnabled() const;
    Entity* ActivePlayer() const;
    WorldClient* GetWorldClient() const { return worldClient; }
    // The client whose hero the row follows, which the HUD hands on as it changes; may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    UpgradeGlyphButtonsPanelDef& GetPanelDef() { return def; }
    UpgradeGlyphButton& GetButton(int32_t index) { return buttons[index]; }

private:
    WorldClient* worldClient;
    QuickGlyphPurchasePanel* purchasePanel = nullptr;
    FixedArray<UpgradeGlyphButton, kButtonCount> buttons;
    WindowFlagMethod<&UpgradeGlyphButtonsPanel::IsButtonEnabled> isButtonEnabled{*this};
    UpgradeGlyphButtonsPanelDef def;
};

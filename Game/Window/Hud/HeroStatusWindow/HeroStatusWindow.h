// The HUD's panel of the active player's own hero ("HeroStatusWindow"): over the underlay of its
// layout for the minimap's side, the experience bar, the portrait, the respawn shade over it, the
// streaming viewer counter, the level, the buttons that open the hero overview and the death
// summary, and the player's match statistics; then its overlay over the whole window. The death
// summary button shows while the hero is dead and, once the hero has died, while the cursor is
// over the window; it glows from the hero's death until it lives again or the client is torn
// down. A double click on the portrait turns the camera to the hero. It answers the experience
// and death summary tips. Made by the HUD for its life; the HUD hears the two death signals for
// it through its slot (ConnectSlots).
#pragma once

#include "Core/Window/ButtonPressedCallback.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/ActivePlayerStatisticsWindow.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuickOverviewPanel.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroExperienceWindow.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindowDef.h"
#include "Game/Window/Hud/HeroStatusWindow/LevelPanel.h"
#include "Game/Window/Hud/HeroStatusWindow/PortraitPanel.h"
#include "Game/Window/Hud/HeroStatusWindow/RespawnOverlayPanel.h"
#include "Game/Window/Hud/HeroStatusWindow/TwitchPanel.h"
#include "Game/Window/Screen/MultiLayoutScreenPanel.h"
#include "Game/Window/Screen/ScreenButton.h"

#include <cstdint>

class Entity;
class Hud;
class UiTipHighlightAreaQuery;
class UserInterfaceAbilityDecals;

class HeroStatusWindow : public MultiLayoutScreenPanel, public GameSlot
{
public:
    static constexpr const char* kWindowName = "HeroStatusWindow";
    static constexpr const char* kOverviewButtonName = "playerOverviewButton";
    static constexpr const char* kDeathSummaryButtonName = "openDeathSummaryButton";

    // owner outlives the window.
    explicit HeroStatusWindow(Hud& owner);
    ~HeroStatusWindow() override;
    HeroStatusWindow(const HeroStatusWindow&) = delete;
    HeroStatusWindow& operator=(const HeroStatusWindow&) = delete;

    // The death signals (UnitKilled, ActiveHeroRespawned) until DisconnectSlots.
    void ConnectSlots();
    void DisconnectSlots();
    // The death summary button stops glowing, as when the client is torn down.
    void ResetGlow();

    // The overview and death summary buttons' press: the HUD's window toggled; asked of another
    // button it reports.
    void OnButtonPressed(const Window& button) const;
    // The quick overview's attack range hint, from the HUD's ground-decal pass.
    void RenderAbilityRangeUnderCursor(UserInterfaceAbilityDecals& decals, const Point& cursor) const;
    // The overview button, the quick overview, the death summary button and the viewer counter; asked of another
    // window it reports and answers true.
    bool IsChildVisible(const Window& window) const;
    // HudHeroExperience: the experience window; HudDeathSummaryButton: the death summary button.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;

    // The overlay over the whole window, after the children.
    void OnRenderAfterChildren(const WindowRenderContext& context) override;
    // A left double click on the visible portrait turns the camera to the hero and is kept.
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;

    // GameSlot.
    void OnSignal(const GameSignal& signal) override;

    HeroStatusWindowDef& GetWindowDef() { return def; }
    HeroExperienceWindow& GetExperienceWindow() { return experienceWindow; }
    PortraitPanel& GetPortraitPanel() { return portraitPanel; }
    RespawnOverlayPanel& GetRespawnOverlayPanel() { return respawnOverlayPanel; }
    TwitchPanel& GetTwitchPanel() { return twitchPanel; }
    LevelPanel& GetLevelPanel() { return levelPanel; }
    ScreenButton& GetToggleHeroOverviewButton() { return toggleHeroOverviewButton; }
    ScreenButton& GetOpenDeathSummaryButton() { return openDeathSummaryButton; }
    ActivePlayerStatisticsWindow& GetStatisticsWindow() { return statisticsWindow; }
    HeroQuickOverviewPanel& GetQuickOverviewPanel() { return quickOverviewPanel; }
    // The frames in which the overlay was drawn with its brush found.
    int32_t OverlayDrawCount() const { return overlayDrawCount; }

private:
    class ButtonPress final : public ButtonPressedCallback
    {
    public:
        explicit ButtonPress(const HeroStatusWindow& owner)
            : owner(owner)
        {
        }
        void OnButtonPressed(Button& button, ButtonPressType pressType) override;

    private:
        const HeroStatusWindow& owner;
    };

    Entity* ActiveHero() const;
    bool IsDeathSummaryButtonVisible() const;

    Hud& owner;
    HeroExperienceWindow experienceWindow;
    PortraitPanel portraitPanel;
    RespawnOverlayPanel respawnOverlayPanel;
    TwitchPanel twitchPanel;
    LevelPanel levelPanel;
    ScreenButton toggleHeroOverviewButton{kOverviewButtonName};
    ScreenButton openDeathSummaryButton{kDeathSummaryButtonName};
    ActivePlayerStatisticsWindow statisticsWindow;
    HeroQuickOverviewPanel quickOverviewPanel;
    ButtonPress buttonPress{*this};
    WindowFlagMethod<&HeroStatusWindow::IsChildVisible> isChildVisible{*this};
    HeroStatusWindowDef def;
    int32_t overlayDrawCount = 0;
};

// The bar of replay controls at the bottom of the screen ("PlaybackBottomBar", the definition
// "Hud-PlaybackBottomBar"): the viewpoint window, the time window and a button that shows or hides
// the ordinary HUD during the replay. It shows only while a recording plays back and cinematic
// mode is off, asked every time; it keeps no state of the playback, which the playbacker holds.
// Its combo box's popup must be given a parent drawn above it by the bar's owner.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Window/Hud/Playback/PlaybackBottomBarDef.h"
#include "Game/Window/Hud/Playback/PlaybackHeroWindow.h"
#include "Game/Window/Hud/Playback/PlaybackTimeWindow.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenToggleButton.h"

class Hud;

class PlaybackBottomBar : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "PlaybackBottomBar";
    static constexpr const char* kSetName = "Hud-PlaybackBottomBar";
    static constexpr const char* kHudButtonName = "toggleInGameHudVisibilityButton";

    explicit PlaybackBottomBar(const Hud& hud);
    ~PlaybackBottomBar() override;
    PlaybackBottomBar(const PlaybackBottomBar&) = delete;
    PlaybackBottomBar& operator=(const PlaybackBottomBar&) = delete;

    PlaybackBottomBarDef& GetDef() { return def; }
    PlaybackHeroWindow& GetHeroWindow() { return heroWindow; }
    PlaybackTimeWindow& GetTimeWindow() { return timeWindow; }
    ScreenToggleButton& GetHudButton() { return hudButton; }
    // The combo box's popup, for the owner to place above the bar.
    Window& GetComboBoxPopup() { return heroWindow.GetComboBox().Popup(); }

private:
    // One object per question, each answering only for its own window and reporting any other.
    class VisibleCallback final : public WindowFlagCallback
    {
    public:
        explicit VisibleCallback(const PlaybackBottomBar& owner)
            : owner(owner)
        {
        }
        bool Answer(const Window& window) const override;

    private:
        const PlaybackBottomBar& owner;
    };
    class HudShownCallback final : public WindowFlagCallback
    {
    public:
        explicit HudShownCallback(const PlaybackBottomBar& owner)
            : owner(owner)
        {
        }
        bool Answer(const Window& window) const override;

    private:
        const PlaybackBottomBar& owner;
    };

    void PressHudButton(Button& button, ButtonPressType pressType);

    const Hud& hud;
    PlaybackHeroWindow heroWindow;
    PlaybackTimeWindow timeWindow;
    ScreenToggleButton hudButton{kHudButtonName};
    PlaybackBottomBarDef def;
    VisibleCallback visible{*this};
    HudShownCallback hudShown{*this};
    ButtonPressedMethod<&PlaybackBottomBar::PressHudButton> hudButtonPressed{*this};
};

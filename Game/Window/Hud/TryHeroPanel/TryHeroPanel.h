// The try-hero top bar's panel of three practice buttons: raise the hero a level, reset the heroes
// and switch between day and night. Each press sends the try-hero mode's action command to the
// HUD's client world for its active player, which the mode's script carries out; the level button
// is enabled only while the active player's hero can still gain experience.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Command/Type/TryHeroModeActionType.h"
#include "Game/Window/Hud/TryHeroPanel/TryHeroPanelDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Button;
class Hud;

class TryHeroPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "TryHeroPanel";

    // hud outlives the panel and may be null.
    explicit TryHeroPanel(const Hud* hud);
    ~TryHeroPanel() override;
    TryHeroPanel(const TryHeroPanel&) = delete;
    TryHeroPanel& operator=(const TryHeroPanel&) = delete;

    // The level button while the hero can gain experience; the other two always. Any other window
    // is reported and disabled.
    bool IsButtonEnabled(const Window& window) const;
    // The action a button sends; Invalid for a window that is none of the three.
    TryHeroModeActionType ButtonAction(const Window& window) const;

    TryHeroPanelDef& GetPanelDef() { return def; }
    ScreenButton& GetGainHeroLevelButton() { return gainHeroLevelButton; }
    ScreenButton& GetResetHeroButton() { return resetHeroButton; }
    ScreenButton& GetToggleDayNightStateButton() { return toggleDayNightStateButton; }

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    const Hud* hud;
    ScreenButton gainHeroLevelButton{"gainHeroLevelButton"};
    ScreenButton resetHeroButton{"resetHeroButton"};
    ScreenButton toggleDayNightStateButton{"toggleDayNightStateButton"};
    WindowFlagMethod<&TryHeroPanel::IsButtonEnabled> buttonEnabledCallback{*this};
    ButtonPressedMethod<&TryHeroPanel::OnButtonPressed> buttonPressedCallback{*this};
    TryHeroPanelDef def;
};

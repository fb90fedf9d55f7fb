// The replay's fog button ("PlaybackShowFogOfWarToggleButton"): drawn active while the replay shows
// the active player's fog of war; a press shows the whole match or that fog again. Its simple card
// lists no binding.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Screen/ScreenToggleButton.h"

class Hud;

class PlaybackShowFogOfWarToggleButton : public ScreenToggleButton
{
public:
    static constexpr const char* kWindowName = "PlaybackShowFogOfWarToggleButton";

    explicit PlaybackShowFogOfWarToggleButton(const Hud& hud);
    ~PlaybackShowFogOfWarToggleButton() override;
    PlaybackShowFogOfWarToggleButton(const PlaybackShowFogOfWarToggleButton&) = delete;
    PlaybackShowFogOfWarToggleButton& operator=(const PlaybackShowFogOfWarToggleButton&) = delete;

    // True unless a playback shows the whole match.
    bool IsFogShown() const;

private:
    void Press(ButtonPressType pressType);

    const Hud& hud;
    WindowFlagMethod<&PlaybackShowFogOfWarToggleButton::IsFogShown> active{*this};
    ButtonPressedMethod<&PlaybackShowFogOfWarToggleButton::Press> pressed{*this};
};

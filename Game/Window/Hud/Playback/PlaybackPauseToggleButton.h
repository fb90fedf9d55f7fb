// The replay's pause button ("PlaybackPauseToggleButton"): a press pauses or resumes the playback;
// its icon is the definition's "pausedIcon" while paused and the current speed's "speedIcons" entry
// while playing; its card names the binding of TogglePaused and the current speed.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Game/Window/Hud/Playback/PlaybackPauseToggleButtonDef.h"
#include "Game/Window/Screen/ScreenBrushCallback.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"

class Hud;

class PlaybackPauseToggleButton : public ScreenButton, private ScreenBrushCallback, private ScreenInfoCardCallback
{
public:
    static constexpr const char* kWindowName = "PlaybackPauseToggleButton";

    explicit PlaybackPauseToggleButton(const Hud& hud);
    ~PlaybackPauseToggleButton() override;
    PlaybackPauseToggleButton(const PlaybackPauseToggleButton&) = delete;
    PlaybackPauseToggleButton& operator=(const PlaybackPauseToggleButton&) = delete;

    PlaybackPauseToggleButtonDef& GetDef() { return def; }

private:
    void Press(ButtonPressType pressType);
    Brush* AnswerBrush(const Window& window) const override;
    void FillGameInfoCard(Window& window, GameInfoCard& card, const Point& cursor) override;

    const Hud& hud;
    PlaybackPauseToggleButtonDef def;
    ButtonPressedMethod<&PlaybackPauseToggleButton::Press> pressed{*this};
};

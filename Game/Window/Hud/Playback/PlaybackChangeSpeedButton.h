// One of the replay's two speed buttons ("PlaybackChangeSpeedButton"): a press plays the recording
// one speed slower or faster, never past Slowest or Fastest; its card names the binding of
// DecreaseRecordedGameSpeed or IncreaseRecordedGameSpeed and the current speed.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Game/Window/Hud/Playback/PlaybackChangeSpeedButtonDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"

#include <cstdint>

class Hud;

class PlaybackChangeSpeedButton : public ScreenButton, private ScreenInfoCardCallback
{
public:
    static constexpr const char* kWindowName = "PlaybackChangeSpeedButton";

    // isIncrease: the faster button; else the slower one.
    PlaybackChangeSpeedButton(const Hud& hud, bool isIncrease);
    ~PlaybackChangeSpeedButton() override;
    PlaybackChangeSpeedButton(const PlaybackChangeSpeedButton&) = delete;
    PlaybackChangeSpeedButton& operator=(const PlaybackChangeSpeedButton&) = delete;

    PlaybackChangeSpeedButtonDef& GetDef() { return def; }
    bool IsIncrease() const { return isIncrease; }

private:
    void Press(ButtonPressType pressType);
    void FillGameInfoCard(Window& window, GameInfoCard& card, const Point& cursor) override;
    int32_t InputId() const;

    const Hud& hud;
    const bool isIncrease;
    PlaybackChangeSpeedButtonDef def;
    ButtonPressedMethod<&PlaybackChangeSpeedButton::Press> pressed{*this};
};

// The right half of the replay bar ("PlaybackTimeWindow"): the pause button, the slower and faster
// buttons and the timeline, drawn in that order over the panel.
#pragma once

#include "Game/Window/Hud/Playback/PlaybackChangeSpeedButton.h"
#include "Game/Window/Hud/Playback/PlaybackPauseToggleButton.h"
#include "Game/Window/Hud/Playback/PlaybackTimeWindowDef.h"
#include "Game/Window/Hud/Playback/PlaybackTimelineBar.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class PlaybackTimeWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "PlaybackTimeWindow";

    explicit PlaybackTimeWindow(const Hud& hud);
    ~PlaybackTimeWindow() override;
    PlaybackTimeWindow(const PlaybackTimeWindow&) = delete;
    PlaybackTimeWindow& operator=(const PlaybackTimeWindow&) = delete;

    PlaybackTimeWindowDef& GetDef() { return def; }
    PlaybackPauseToggleButton& GetPauseButton() { return pauseButton; }
    PlaybackChangeSpeedButton& GetSlowerButton() { return slowerButton; }
    PlaybackChangeSpeedButton& GetFasterButton() { return fasterButton; }
    PlaybackTimelineBar& GetTimeline() { return timeline; }

private:
    PlaybackPauseToggleButton pauseButton;
    PlaybackChangeSpeedButton slowerButton;
    PlaybackChangeSpeedButton fasterButton;
    PlaybackTimelineBar timeline;
    PlaybackTimeWindowDef def;
};

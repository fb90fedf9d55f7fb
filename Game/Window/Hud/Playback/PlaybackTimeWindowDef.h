// The time window's definition: the panel's keys, then its pause button ("pauseToggleButton"), its
// slower and faster buttons ("decreaseSpeedButton", "increaseSpeedButton") and its timeline
// ("timelineBar"), in that order.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class PlaybackTimeWindowDef : public ScreenPanelDef
{
public:
    // Each outlives this.
    PlaybackTimeWindowDef(Archivable& pauseButton_, Archivable& slowerButton_, Archivable& fasterButton_,
                          Archivable& timeline_)
        : pauseButton(pauseButton_)
        , slowerButton(slowerButton_)
        , fasterButton(fasterButton_)
        , timeline(timeline_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("pauseToggleButton", pauseButton);
        io.Object("decreaseSpeedButton", slowerButton);
        io.Object("increaseSpeedButton", fasterButton);
        io.Object("timelineBar", timeline);
    }

private:
    Archivable& pauseButton;
    Archivable& slowerButton;
    Archivable& fasterButton;
    Archivable& timeline;
};

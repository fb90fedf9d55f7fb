// The pause button's definition: a speed button's keys (the button's, its icon coming from code,
// and "speedLabel"), then the icon while paused ("pausedIcon") and one icon per playback speed while
// playing ("speedIcons", an object keyed by the speeds' names).
#pragma once

#include "Core/Type/EnumIndexedArray.h"
#include "Game/Window/Hud/Playback/PlaybackChangeSpeedButtonDef.h"
#include "Game/World/Record/WorldRecordPlaybackSpeed.h"

class PlaybackPauseToggleButtonDef : public PlaybackChangeSpeedButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitSpeedButtonKeys(io);
        io.Field("pausedIcon", pausedIcon);
        io.Object("speedIcons", speedIcons);
    }

    BrushId pausedIcon;
    EnumIndexedArray<WorldRecordPlaybackSpeed, BrushId, kWorldRecordPlaybackSpeedCount> speedIcons;
};

// The speeds at which a recorded match plays back.
#pragma once

#include "Core/Type/EnumNames.h"

// The order matters: the playbacker looks up its speed factors by these values and the name list
// follows them, so a new speed needs an entry in both.
#define WORLD_RECORD_PLAYBACK_SPEED_VALUES(VALUE) \
    VALUE(Slowest)                                \
    VALUE(Slow)                                   \
    VALUE(Normal)                                 \
    VALUE(Fast)                                   \
    VALUE(Fastest)
DEFINE_LISTED_ENUM(WorldRecordPlaybackSpeed, kWorldRecordPlaybackSpeedCount, WORLD_RECORD_PLAYBACK_SPEED_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

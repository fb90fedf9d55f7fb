/*
 * Gives the playback speeds their names in enum order and checks that Fastest is the last value.
 */
#include "Game/World/Record/WorldRecordPlaybackSpeed.h"

static_assert(static_cast<int32_t>(WorldRecordPlaybackSpeed::Fastest) + 1 == kWorldRecordPlaybackSpeedCount);
DEFINE_ENUM_NAMES(WorldRecordPlaybackSpeed, kWorldRecordPlaybackSpeedCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Slowest", "Slow", "Normal", "Fast", "Fastest")

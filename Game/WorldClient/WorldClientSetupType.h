// What kind of match a client starts. A fresh setup record holds 1, which names no kind: the name
// of such a record asserts and prints empty.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class WorldClientSetupType : int32_t
{
    Invalid = -1,
    Tool = 2,
    JoinGame = 3,
    WatchRecordedGame = 4,
    TryHero = 5,
    Tutorial = 6,
    LastHitChallenge = 7,
    LastHitChallengeCheckpoint = 8,
};

// The value of a record that no preset or creator has filled in yet.
inline constexpr WorldClientSetupType kWorldClientSetupTypeUnset = static_cast<WorldClientSetupType>(1);
inline constexpr int32_t kWorldClientSetupTypeCount = 9;

// The kinds start at 2, so 0 and 1 stay without a name.
inline DEFINE_ENUM_NAMES(WorldClientSetupType, kWorldClientSetupTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                         nullptr, nullptr, "Tool", "JoinGame", "WatchRecordedGame", "TryHero", "Tutorial",
                         "LastHitChallenge", "LastHitChallengeCheckpoint")

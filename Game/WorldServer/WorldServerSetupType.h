// What kind of start the host makes. A fresh setup record holds 1, which names no kind: a host
// given it reports the record as never filled in.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class WorldServerSetupType : int32_t
{
    Invalid = -1,
    StartNewGame = 2,
    LoadSavedGame = 3,
    ProxyServer = 4,
};

// The value of a record that no preset has filled in yet.
inline constexpr WorldServerSetupType kWorldServerSetupTypeUnset = static_cast<WorldServerSetupType>(1);
inline constexpr int32_t kWorldServerSetupTypeCount = 5;

// The kinds start at 2, so 0 and 1 stay without a name.
inline DEFINE_ENUM_NAMES(WorldServerSetupType, kWorldServerSetupTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                         nullptr, nullptr, "StartNewGame", "LoadSavedGame", "ProxyServer")

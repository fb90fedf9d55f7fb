// How an entity definition id is archived: by name in data files and world states, by index in
// command bodies and network messages.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class EntityDefIdArchiveMode : int32_t
{
    Invalid = -1,
    ByName = 0,
    ByIndex,
};
constexpr int32_t kEntityDefIdArchiveModeCount = 2;
const EnumNames& GetEnumNames(EntityDefIdArchiveMode);

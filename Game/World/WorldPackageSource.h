// Where a world package lies: a folder under the data root or a folder anywhere on disk.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldPackageSource : int32_t
{
    Invalid = -1,
    Data = 0,
    LocalPath,
};
constexpr int32_t kWorldPackageSourceCount = 2;
const EnumNames& GetEnumNames(WorldPackageSource);

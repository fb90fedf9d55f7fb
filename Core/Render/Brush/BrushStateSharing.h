// Which of a brush's five states share their pixel box and texture name (read only).
#pragma once

#include "Core/Type/EnumNames.h"

enum class BrushStateSharing : int32_t
{
    Invalid = -1,
    AllShared = 0,
    AllUnique,
    DisabledAndNormal,
    PixelBoxSharedAndTextureNameUnique,
    PixelBoxUniqueAndTextureNameShared,
};
constexpr int32_t kBrushStateSharingCount = 5;
const EnumNames& GetEnumNames(BrushStateSharing);

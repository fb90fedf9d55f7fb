// The texture pools that a brush set loads into (read only).
#pragma once

#include "Core/Type/EnumNames.h"

enum class TexturePoolType : int32_t
{
    Invalid = -1,
    Debug = 0,
    Effect,
    MeshMainView,
    BrushTool,
    BrushMainView,
    BrushFrontEnd,
    PostProcess,
    Font,
};
constexpr int32_t kTexturePoolTypeCount = 8;
const EnumNames& GetEnumNames(TexturePoolType);

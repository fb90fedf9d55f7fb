// The texture pools that a brush set loads into (read only).
#pragma once

#include "Core/Type/EnumNames.h"

#define TEXTURE_POOL_TYPE_VALUES(VALUE) \
    VALUE(Debug)                        \
    VALUE(Effect)                       \
    VALUE(MeshMainView)                 \
    VALUE(BrushTool)                    \
    VALUE(BrushMainView)                \
    VALUE(BrushFrontEnd)                \
    VALUE(PostProcess)                  \
    VALUE(Font)
DEFINE_LISTED_ENUM(TexturePoolType, kTexturePoolTypeCount, TEXTURE_POOL_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)

// Which of a brush's five states share their pixel box and texture name (read only).
#pragma once

#include "Core/Type/EnumNames.h"

#define BRUSH_STATE_SHARING_VALUES(VALUE)     \
    VALUE(AllShared)                          \
    VALUE(AllUnique)                          \
    VALUE(DisabledAndNormal)                  \
    VALUE(PixelBoxSharedAndTextureNameUnique) \
    VALUE(PixelBoxUniqueAndTextureNameShared)
DEFINE_LISTED_ENUM(BrushStateSharing, kBrushStateSharingCount, BRUSH_STATE_SHARING_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)

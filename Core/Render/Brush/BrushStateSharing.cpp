/*
 * Gives the sharing forms their names in enum order; the assertion stops the build when the last
 * form and the count disagree.
 */
#include "Core/Render/Brush/BrushStateSharing.h"

static_assert(static_cast<int32_t>(BrushStateSharing::PixelBoxUniqueAndTextureNameShared) + 1 ==
              kBrushStateSharingCount);
DEFINE_ENUM_NAMES(BrushStateSharing, kBrushStateSharingCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "AllShared",
                  "AllUnique", "DisabledAndNormal", "PixelBoxSharedAndTextureNameUnique",
                  "PixelBoxUniqueAndTextureNameShared")

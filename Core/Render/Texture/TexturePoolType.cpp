/*
 * Gives the pool types their printed names and stops the build if Font is not the last.
 */
#include "Core/Render/Texture/TexturePoolType.h"

static_assert(static_cast<int32_t>(TexturePoolType::Font) + 1 == kTexturePoolTypeCount);
DEFINE_ENUM_NAMES(TexturePoolType, kTexturePoolTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Debug", "Effect",
                  "MeshMainView", "BrushTool", "BrushMainView", "BrushFrontEnd", "PostProcess", "Font")

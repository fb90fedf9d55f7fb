#include "Core/Data/DataAddress.h"
#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Brush/BrushAtlas.h"
#include "Core/Render/Texture/TextureRegistry.h"
#include "Core/Render/Water/WaterDef.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

// The brush, texture and water files already written must read the same: each record's fields in
// their order and form.
TEST(RenderRecordWrittenFormsTest, AtlasesAnimationsRegistryEntriesAndWaterWriteTheirFieldsInTheirOrder)
{
    BrushAtlas atlas;
    atlas.textureName = "Icons";
    atlas.columnCount = 4;
    atlas.rowCount = 2;
    atlas.cacheRowFirst = false;
    atlas.startTopLeft = Point(8, 16);
    atlas.size = Size(32, 32);
    atlas.stride = Size(34, 36);
    BrushAnimation animation("Spin", DataAddress());
    animation.framesPerSecond = 12.5f;
    animation.totalFrameCount = 8;
    TextureRegistryInfo info;
    info.textureName = "Ground";
    info.mipLevelsToSkip = 1;
    info.maxMipLevelsToSkip = 3;
    WaterDef water;
    water.waterHeightMapTextureName = "Waves";
    water.waterLightDirection = Vector3(0.0f, -1.0f, 0.0f);
    water.waterSpeed = 0.5f;
    water.waterWindDirection = Vector2(1.0f, 0.0f);
    ExpectWrittenForms({
        {"atlas",
         atlas,
         {"textureName \"Icons\"", "columnCount 4", "rowCount 2", "cacheRowFirst false", "startTopLeft 8, 16",
          "size 32, 32", "stride 34, 36"},
         "0500000049636f6e73040000000200000000080000001000000020000000200000002200000024000000"},
        {"animation",
         animation,
         {"framesPerSecond 12.5", "totalFrameCount 8", "brushAtlas", "\ttextureName \"\"", "\tcolumnCount 0",
          "\trowCount 0", "\tcacheRowFirst true", "\tstartTopLeft 0, 0", "\tsize 0, 0", "\tstride 0, 0"},
         "000048410800000000000000000000000000000001000000000000000000000000000000000000000000000000"},
        {"registry entry",
         info,
         {"textureName \"Ground\"", "mipLevelsToSkip 1", "maxMipLevelsToSkip 3"},
         "0600000047726f756e640100000003000000"},
        {"water",
         water,
         {"waterHeightMapTextureName \"Waves\"", "waterNormalMapTextureName \"\"", "waterLightDirection 0.0, -1.0, 0.0",
          "waterMaxWaveAmplitude 0.0", "waterWaveScale 0.0", "waterSpeed 0.5", "waterShoreHardness 0.0",
          "waterRefractionStrength 0.0", "waterRefractionConstant 0.0", "waterReflectionDisplace 0.0",
          "waterShininess 0.0", "waterNormalScale 0.0", "waterBeginAlpha 0.0", "waterEndAlpha 0.0",
          "waterDepthAtEndAlpha 0.0", "waterWindDirection 1.0, 0.0"},
         "0500000057617665730000000000000000000080bf0000000000000000000000000000003f0000000000000000000000"
         "000000000000000000000000000000000000000000000000000000803f00000000"},
    });
}

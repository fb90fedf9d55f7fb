// The "terrain" section of the world constants: how the fog of war fades and the colour of
// each ground material.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/World/WorldConstData.h"
#include "Game/World/WorldEnums.h"

class TerrainConstData : public WorldConstData
{
public:
    TerrainConstData();

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float fogOfWarBaseAlpha = -1.0f;
    float fogOfWarMainViewAlphaMax = -1.0f;
    float fogOfWarMainViewAlphaScalar = -1.0f;
    float fogOfWarFadeRate = -1.0f;
    // White until read.
    EnumIndexedArray<WorldGroundMaterialType, Color, kWorldGroundMaterialTypeCount> groundMaterialColors;

private:
    template <typename Io>
    void Visit(Io& io);
};

#include "Game/World/Const/TerrainConstData.h"

TerrainConstData::TerrainConstData()
{
    for (int32_t i = 0; i < groundMaterialColors.Count(); ++i)
        groundMaterialColors[i] = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void TerrainConstData::Read(Archive& archive)
{
    archive.ReadFloat("fogOfWarBaseAlpha", fogOfWarBaseAlpha);
    archive.ReadFloat("fogOfWarMainViewAlphaMax", fogOfWarMainViewAlphaMax);
    archive.ReadFloat("fogOfWarMainViewAlphaScalar", fogOfWarMainViewAlphaScalar);
    archive.ReadFloat("fogOfWarFadeRate", fogOfWarFadeRate);
    archive.ReadObject("groundMaterialColors", groundMaterialColors);
}

void TerrainConstData::Write(Archive& archive)
{
    archive.WriteFloat("fogOfWarBaseAlpha", fogOfWarBaseAlpha);
    archive.WriteFloat("fogOfWarMainViewAlphaMax", fogOfWarMainViewAlphaMax);
    archive.WriteFloat("fogOfWarMainViewAlphaScalar", fogOfWarMainViewAlphaScalar);
    archive.WriteFloat("fogOfWarFadeRate", fogOfWarFadeRate);
    archive.WriteObject("groundMaterialColors", groundMaterialColors);
}

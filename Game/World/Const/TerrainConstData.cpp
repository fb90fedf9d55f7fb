/*
 * Archives the fog of war values and the ground colours, which the constructor has filled
 * beforehand.
 */
#include "Game/World/Const/TerrainConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

TerrainConstData::TerrainConstData()
{
    // The loop follows the array's own count, so a ground material added to the enumeration starts
    // white as well.
    for (int32_t i = 0; i < groundMaterialColors.Count(); ++i)
        groundMaterialColors[i] = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

DEFINE_READ_WRITE_THROUGH_VISIT(TerrainConstData)

template <typename Io>
void TerrainConstData::Visit(Io& io)
{
    io.Float("fogOfWarBaseAlpha", fogOfWarBaseAlpha);
    io.Float("fogOfWarMainViewAlphaMax", fogOfWarMainViewAlphaMax);
    io.Float("fogOfWarMainViewAlphaScalar", fogOfWarMainViewAlphaScalar);
    io.Float("fogOfWarFadeRate", fogOfWarFadeRate);
    io.Object("groundMaterialColors", groundMaterialColors);
}

/*
 * Passes one field list to both the archives and the property view, so a field added there is
 * saved, loaded and shown alike, and blends two fogs.
 */
#include "Game/Terrain/TerrainFogDef.h"

#include "Game/Terrain/TerrainItemArchiveFields.h"
#include "Game/Terrain/TerrainItemReflectionFields.h"

template <typename Visitor>
void TerrainFogDef::VisitFields(Visitor& visitor)
{
    visitor.Color("color", "Color", color);
    visitor.Float("begin", "Begin", begin);
    visitor.Float("end", "End", end);
    visitor.Float("density", "Density", density);
}

DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(TerrainFogDef)

void TerrainFogDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Fog", *this);
}

TerrainFogDef TerrainFogDef::Lerp(const TerrainFogDef& from, const TerrainFogDef& to, float t)
{
    TerrainFogDef fog;
    fog.color = Color::Lerp(from.color, to.color, t);
    // t is not clamped: from 10 to 30, 0.25 gives 15 and 1.5 gives 40.
    fog.begin = from.begin + t * (to.begin - from.begin);
    fog.end = from.end + t * (to.end - from.end);
    fog.density = from.density + t * (to.density - from.density);
    return fog;
}

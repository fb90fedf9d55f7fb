/*
 * Lists the fields of a water item once, in VisitFields, which serves both the archive reading and
 * writing and the reflected values.
 */
#include "Game/Terrain/TerrainWaterDef.h"

#include "Game/Terrain/TerrainItemArchiveFields.h"
#include "Game/Terrain/TerrainItemReflectionFields.h"

template <typename Visitor>
void TerrainWaterDef::VisitFields(Visitor& visitor)
{
    visitor.Int("uid", nullptr, uid);
    visitor.Text("name", "Name", name);
    visitor.Object("waterDef", "WaterDef", waterDef);
}

DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(TerrainWaterDef)

void TerrainWaterDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Water", *this);
}

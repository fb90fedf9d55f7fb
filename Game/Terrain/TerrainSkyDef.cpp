/*
 * One field list in VisitFields describes a sky item; its order is the archive order, so moving or
 * relabelling a field changes the data format.
 */
#include "Game/Terrain/TerrainSkyDef.h"

#include "Game/Terrain/TerrainItemArchiveFields.h"
#include "Game/Terrain/TerrainItemReflectionFields.h"

template <typename Visitor>
void TerrainSkyDef::VisitFields(Visitor& visitor)
{
    visitor.Int("uid", nullptr, uid);
    visitor.Text("name", "Name", name);
    visitor.Field("meshName", "Mesh", meshName);
}

DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(TerrainSkyDef)

void TerrainSkyDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Sky", *this);
}

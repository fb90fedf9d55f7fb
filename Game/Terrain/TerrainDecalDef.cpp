/*
 * Names the fields of a decal definition in one place, so that reading, writing and reflection
 * agree on labels and order.
 */
#include "Game/Terrain/TerrainDecalDef.h"

#include "Game/Terrain/TerrainItemArchiveFields.h"
#include "Game/Terrain/TerrainItemReflectionFields.h"

template <typename Visitor>
void TerrainDecalDef::VisitFields(Visitor& visitor)
{
    // The uid has no reflected name, which leaves it out of the "Decal" group: maps refer to it,
    // so it is archived only.
    visitor.Int("uid", nullptr, uid);
    visitor.Text("name", "Name", name);
    visitor.TextureName("diffuseTextureName", "DiffuseTexture", diffuseTextureName);
    visitor.TextureName("normalTextureName", "NormalTexture", normalTextureName);
    visitor.TextureName("dataTextureName", "DataTexture", dataTextureName);
    visitor.Float("defaultWidth", "DefaultWidth", defaultWidth);
    visitor.Float("defaultHeight", "DefaultHeight", defaultHeight);
    visitor.Float("defaultDepth", "DefaultDepth", defaultDepth);
}

DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(TerrainDecalDef)

void TerrainDecalDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Decal", *this);
}

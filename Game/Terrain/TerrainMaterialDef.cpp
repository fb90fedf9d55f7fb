/*
 * Names the fields of a ground material once, in archive order, and reads, writes and reflects
 * them through that list.
 */
#include "Game/Terrain/TerrainMaterialDef.h"

#include "Game/Terrain/TerrainItemArchiveFields.h"
#include "Game/Terrain/TerrainItemReflectionFields.h"

template <typename Visitor>
void TerrainMaterialDef::VisitFields(Visitor& visitor)
{
    visitor.Int("uid", nullptr, uid);
    visitor.Text("name", "Name", name);
    visitor.Color("toolColor", "Color", toolColor);
    // Visited as a texture name rather than as text, so that a meta archive can record the file as
    // a texture reference.
    visitor.TextureName("colorTextureFileName", "Color File", colorTextureFileName);
    visitor.TextureName("normalTextureFileName", "Normal File", normalTextureFileName);
    visitor.Float("specularExponent", "Specular Exponent", specularExponent);
    visitor.Color("specularColor", "Specular Color", specularColor);
}

DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(TerrainMaterialDef)

void TerrainMaterialDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Material", *this);
}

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

void TerrainSkyDef::Read(Archive& archive)
{
    ReadTerrainItemFields(archive, *this);
}

void TerrainSkyDef::Write(Archive& archive)
{
    WriteTerrainItemFields(archive, *this);
}

void TerrainSkyDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Sky", *this);
}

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

void TerrainWaterDef::Read(Archive& archive)
{
    ReadTerrainItemFields(archive, *this);
}

void TerrainWaterDef::Write(Archive& archive)
{
    WriteTerrainItemFields(archive, *this);
}

void TerrainWaterDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Water", *this);
}

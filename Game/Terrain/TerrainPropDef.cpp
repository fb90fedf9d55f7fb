/*
 * Names the fields of a prop definition once, with archive label and reflected name, so that
 * reading, writing and the reflected values share one list and one order.
 */
#include "Game/Terrain/TerrainPropDef.h"

#include "Game/Terrain/TerrainItemArchiveFields.h"
#include "Game/Terrain/TerrainItemReflectionFields.h"

template <typename Visitor>
void TerrainPropDef::VisitFields(Visitor& visitor)
{
    // Archived but not reflected, as it has no reflected name.
    visitor.Int("uid", nullptr, uid);
    visitor.Text("name", "Name", name);
    visitor.Field("renderMeshId", "RenderMesh", renderMeshId);
    visitor.Field("physicsMeshId", "PhysicsMesh", physicsMeshId);
    visitor.Field("decalMeshId", "DecalMesh", decalMeshId);
    visitor.Field("uiMeshId", "UIMesh", uiMeshId);
    // Archived by value name, so renumbering ShaderId leaves written data readable, while renaming
    // a value does not.
    visitor.Enum("shaderId", "Shader", shaderId);
    visitor.Float("windFactor", "WindFactor", windFactor);
    visitor.Bool("isShadowBlocker", "IsShadowBlocker", isShadowBlocker);
    visitor.Bool("isShadowReceiver", "IsShadowReceiver", isShadowReceiver);
    visitor.Float("defaultScale", "defaultScale", defaultScale);
    visitor.Float("defaultYOffset", "defaultYOffset", defaultYOffset);
}

DEFINE_READ_WRITE_THROUGH_TERRAIN_ITEM_FIELDS(TerrainPropDef)

void TerrainPropDef::AddValues(ReflectionValueList& list)
{
    AddTerrainItemValues(list, "Prop", *this);
}

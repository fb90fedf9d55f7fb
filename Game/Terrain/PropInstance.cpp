#include "Game/Terrain/PropInstance.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainPropDef.h"
#include "Game/Terrain/TerrainProps.h"

#include <cmath>

template <typename Fields>
void PropInstance::VisitPlacementFields(Fields& fields)
{
    fields.Vector2("position", position);
    fields.Matrix33("rotation", rotation);
    fields.Float("scale", scale);
    fields.Float("yOffset", yOffset);
    fields.Bool("visibleDuringDay", visibleDuringDay);
    fields.Bool("visibleDuringNight", visibleDuringNight);
    fields.Bool("renderWithWater", renderWithWater);
    if (renderWithWater)
        fields.Float("waterHeight", waterHeight);
}

void PropInstance::Read(Archive& archive)
{
    int32_t propDefUid = -1;
    archive.ReadInt("propDefUid", propDefUid);
    if (ASSERT(owner != NULL))
        propIndex = owner->AddPlacementOfUid(propDefUid);
    // Only the prop definition says which mesh a placement shows; the name is for readers of the file.
    FixedString<256> meshName;
    archive.ReadStringOrEmpty("meshName", meshName.GetBuffer(), meshName.Capacity());
    FieldReader reader{archive};
    VisitPlacementFields(reader);
}

void PropInstance::Write(Archive& archive)
{
    const TerrainProp* prop = owner != nullptr ? owner->GetProp(propIndex) : nullptr;
    int32_t propDefUid = prop != nullptr ? prop->propDefUid : -1;
    archive.WriteInt("propDefUid", propDefUid);
    const TerrainPropDef* def = prop != nullptr ? prop->def : nullptr;
    FixedString<256> meshName;
    if (ASSERT_AS(def != nullptr, "propDef != NULL"))
    {
        const MeshResourceId* named = &def->renderMeshId;
        if (named->IsEmpty())
            named = &def->physicsMeshId;
        if (named->IsEmpty())
            named = &def->decalMeshId;
        meshName = named->GetName();
    }
    archive.WriteString("meshName", meshName.GetBuffer(), meshName.Capacity());
    FieldWriter writer{archive};
    VisitPlacementFields(writer);
}

void PropInstance::AddValues(ReflectionValueList& list)
{
    list.AddVector2("Position", kReflectionGroup, &position);
    list.AddRotation("Rotation", kReflectionGroup, &rotation);
    list.AddFloat("Scale", kReflectionGroup, &scale);
    list.AddFloat("YOffset", kReflectionGroup, &yOffset);
    list.AddBool("VisibleDuringDay", kReflectionGroup, &visibleDuringDay);
    list.AddBool("VisibleDuringNight", kReflectionGroup, &visibleDuringNight);
    list.AddBool("RenderWithWater", kReflectionGroup, &renderWithWater);
    list.AddFloat("WaterHeight", kReflectionGroup, &waterHeight);
}

bool PropInstance::IsPlacementFinite() const
{
    return std::isfinite(position.x) && std::isfinite(position.y) && rotation.IsFinite() && std::isfinite(scale) &&
           std::isfinite(yOffset) && (!renderWithWater || std::isfinite(waterHeight));
}

/*
 * Stores a prop placement, offers its fields for editing and tells whether its numbers can be
 * used. Visit describes the stored fields once for both reading and writing, with special handling
 * for the two values that come from the prop definition. The cached transform and bounds are
 * neither stored nor refreshed here.
 */
#include "Game/Terrain/PropInstance.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainPropDef.h"
#include "Game/Terrain/TerrainProps.h"

#include <cmath>

DEFINE_READ_WRITE_THROUGH_VISIT(PropInstance)

// The placement names its definition by uid, which a read turns into the owner's entry for it, and
// by the name of the mesh it shows, which only the definition says: the name read is for readers of
// the file and is dropped.
template <typename Io>
void PropInstance::Visit(Io& io)
{
    using MeshName = FixedString<256>;
    VisitStoredForm(
        io, int32_t(-1),
        [&] {
            // A placement without an owner or a bound entry is stored with uid -1.
            const TerrainProp* prop = owner != nullptr ? owner->GetProp(propIndex) : nullptr;
            return prop != nullptr ? prop->propDefUid : -1;
        },
        [&](int32_t& propDefUid) { io.Int("propDefUid", propDefUid); },
        [&](int32_t propDefUid) {
            // Without an owner the uid cannot be bound, so propIndex keeps its former value.
            if (ASSERT(owner != NULL))
                propIndex = owner->AddPlacementOfUid(propDefUid);
        });
    VisitStoredForm(
        io, MeshName(), [&] { return ShownMeshName(); },
        [&](MeshName& meshName) { io.String("meshName", meshName.GetBuffer(), meshName.Capacity()); },
        [](const MeshName&) {});
    io.Vector2("position", position);
    io.Matrix33("rotation", rotation);
    io.Float("scale", scale);
    io.Float("yOffset", yOffset);
    io.Bool("visibleDuringDay", visibleDuringDay);
    io.Bool("visibleDuringNight", visibleDuringNight);
    io.Bool("renderWithWater", renderWithWater);
    // The flag must be visited before this test: when reading, the value just read decides whether
    // a height is looked for. Without it waterHeight keeps the value it had.
    if (renderWithWater)
        io.Float("waterHeight", waterHeight);
}

FixedString<256> PropInstance::ShownMeshName() const
{
    const TerrainProp* prop = owner != nullptr ? owner->GetProp(propIndex) : nullptr;
    const TerrainPropDef* def = prop != nullptr ? prop->def : nullptr;
    FixedString<256> meshName;
    if (ASSERT_AS(def != nullptr, "propDef != NULL"))
    {
        // The first id that is not empty wins: with no render mesh but a physics mesh, the physics
        // name is used. The decal id comes last and is taken even when empty.
        const MeshResourceId* named = &def->renderMeshId;
        if (named->IsEmpty())
            named = &def->physicsMeshId;
        if (named->IsEmpty())
            named = &def->decalMeshId;
        meshName = named->GetName();
    }
    return meshName;
}

void PropInstance::AddValues(ReflectionValueList& list)
{
    // Fields are passed by address, so an edit through the list changes the placement itself.
    // WaterHeight is listed even when renderWithWater is off, unlike in the stored form.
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
    // waterHeight counts only when the water pass uses it, so a NaN left there does not reject a
    // dry placement. Finite is the whole test: a scale of 0 passes.
    return std::isfinite(position.x) && std::isfinite(position.y) && rotation.IsFinite() && std::isfinite(scale) &&
           std::isfinite(yOffset) && (!renderWithWater || std::isfinite(waterHeight));
}

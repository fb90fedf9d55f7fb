/*
 * Creates and destroys the render mesh of a unit's current skin, and answers for its points, its
 * shader and whether a ray hits it. g_meshSystem makes and destroys the mesh; this part holds the
 * pointer and must have let go of it before it is destroyed. Shader, blending and point groups are
 * looked up in the current skin at each call, while the mesh stays the one last created, so a
 * change of skin needs RecreateMesh.
 */
#include "Game/Entity/Unit/UnitMesh.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshIntersection.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitMeshDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Entity/Unit/UnitSkins.h"
#include "Game/World/World.h"

namespace
{
constexpr int32_t kUnitMeshHeroQualityGroup = 4;
constexpr int32_t kUnitMeshOtherQualityGroup = 1;
} // namespace

UnitMesh::UnitMesh(IUnit& unit_)
    : unit(unit_)
{
}

UnitMesh::~UnitMesh()
{
    // Nothing is released here: DestroyMesh has to come first.
    ASSERT_AS(mesh == nullptr, "mesh == NULL");
}

TextureQualityGroup UnitMesh::QualityGroupFor(bool isHero)
{
    return static_cast<TextureQualityGroup>(isHero ? kUnitMeshHeroQualityGroup : kUnitMeshOtherQualityGroup);
}

// A proxy gets a mesh whatever its world. Any other entity needs a world with a client, so a world
// without one asks for no meshes. Only RecreateMesh checks this; a direct caller of CreateMesh has
// to ask for itself.
bool UnitMesh::ShouldHaveMesh() const
{
    const Entity* entity = unit.ThisEntity();
    if (entity->IsProxy())
        return true;
    const World* world = entity->World();
    return world != nullptr && world->GetWorldClient() != nullptr;
}

const UnitMeshDef* UnitMesh::CurrentMeshDef() const
{
    const ISkinDef* skin = unit.skins.GetCurrentSkinDef();
    return skin != nullptr ? &skin->mesh : nullptr;
}

void UnitMesh::CreateMesh()
{
    ProfilerScope scope("UnitMesh::CreateMesh");
    if (g_meshSystem == nullptr)
        return;
    // Overwriting a held pointer would lose the only reference kept here for destroying that mesh.
    if (!ASSERT_AS(mesh == nullptr, "mesh == NULL"))
        return;
    const UnitMeshDef* def = CurrentMeshDef();
    if (def != nullptr)
        mesh = MakeMesh(unit, *def);
}

// The parameter hides the member unit, and the result is not stored in mesh: whoever calls this
// must keep it and have it destroyed.
Mesh* UnitMesh::MakeMesh(const IUnit& unit, const UnitMeshDef& def)
{
    if (g_meshSystem == nullptr || def.meshId.IsEmpty())
        return nullptr;
    // Vertices are needed only where rays are tested against the mesh itself; otherwise their
    // count will do.
    const bool useMeshPicking = unit.Def()->renderBounds.useMeshPicking;
    return g_meshSystem->CreateMesh(def.meshId,
                                    useMeshPicking ? MeshResourceVertexContent::ThinVertices
                                                   : MeshResourceVertexContent::OnlyVertexCount,
                                    QualityGroupFor(unit.IsHero()), kMeshQualityKindUnit);
}

Mesh* UnitMesh::CreateFirstSkinMesh(const IUnit& unit, UnitMeshShaderType& shaderType)
{
    // Set first, so that every way out without a mesh leaves the type Invalid.
    shaderType = UnitMeshShaderType::Invalid;
    const UnitSkinsDef& skins = unit.Def()->skins;
    const ISkinDef* skin = skins.skinGroupDefs.Count() > 0 ? UnitSkins::GetSkinDef(skins, 0, 0) : nullptr;
    Mesh* made = skin != nullptr ? MakeMesh(unit, skin->mesh) : nullptr;
    if (made != nullptr)
        shaderType = skin->mesh.shaderType;
    return made;
}

void UnitMesh::DestroyMesh()
{
    if (mesh == nullptr)
        return;
    if (g_meshSystem != nullptr)
        g_meshSystem->DestroyMesh(mesh);
    // Cleared even when the mesh system is already gone, since the destructor expects null.
    mesh = nullptr;
}

void UnitMesh::RecreateMesh()
{
    if (!ShouldHaveMesh())
        return;
    // The order matters: CreateMesh refuses to run while a mesh is still held.
    DestroyMesh();
    CreateMesh();
}

void UnitMesh::LoadResources(bool allSkinGroups)
{
    const UnitSkinsDef& skinsDef = unit.Def()->skins;
    const int32_t current = unit.skins.SkinGroupIndex();
    // A current group is needed only when loading is limited to it; with allSkinGroups it may
    // still be -1.
    if (!allSkinGroups && !ASSERT_AS(current != -1, "skinGroupindex != -1"))
        return;
    const bool useMeshPicking = unit.Def()->renderBounds.useMeshPicking;
    // Content and quality are chosen as in MakeMesh. Keep the two in step, or what is loaded here
    // differs from what CreateMesh later asks for.
    const MeshResourceVertexContent content =
        useMeshPicking ? MeshResourceVertexContent::ThinVertices : MeshResourceVertexContent::OnlyVertexCount;
    const TextureQualityGroup quality = QualityGroupFor(unit.IsHero());
    for (int32_t group = 0; group < skinsDef.skinGroupDefs.Count(); ++group)
    {
        if (!allSkinGroups && group != current)
            continue;
        // Every skin of a chosen group is loaded, not just the one worn.
        const int32_t skinCount = skinsDef.skinGroupDefs[group]._skins.ids.Count();
        for (int32_t skin = 0; skin < skinCount; ++skin)
        {
            const ISkinDef* skinDef = UnitSkins::GetSkinDef(skinsDef, group, skin);
            if (skinDef != nullptr && !skinDef->mesh.meshId.IsEmpty())
                skinDef->mesh.meshId.GetMeshResource(content, quality, kMeshQualityKindUnit, false);
        }
    }
}

Basis UnitMesh::GetMeshPoint(MeshPointId pointId, float scale) const
{
    // OverheadOverride takes its height from the unit and needs no mesh. An Invalid point, or a
    // missing mesh, leaves the default basis.
    Basis basis;
    if (pointId == MeshPointId::OverheadOverride)
        basis.position = Vector3(0.0f, unit.meshValue, 0.0f);
    else if (pointId != MeshPointId::Invalid && ASSERT_AS(mesh != nullptr, "mesh != NULL"))
        mesh->GetPointBasis(pointId, basis);
    // Only the position is scaled: (0, 2, 0) at scale 1.5 becomes (0, 3, 0), while the axes stay
    // as they are.
    basis.position = basis.position * scale;
    return basis;
}

const UnitMeshPointGroupDef* UnitMesh::Group(UnitMeshPointGroupId groupId) const
{
    const UnitMeshDef* def = CurrentMeshDef();
    if (!ASSERT_AS(def != nullptr, "skinDef != NULL"))
        return nullptr;
    const UnitMeshPointGroupDef* group = def->GetGroup(groupId);
    // A skin that lacks the group is a normal case and gives null quietly; a group with an Invalid
    // id is reported.
    if (group == nullptr || !ASSERT_AS(group->groupId != UnitMeshPointGroupId::Invalid, "groupDef.groupId != -1"))
        return nullptr;
    return group;
}

// Appends to points without clearing it, so several groups can be gathered in one list.
void UnitMesh::GetGroupMeshPoints(UnitMeshPointGroupId groupId, DynamicVector<UnitMeshPointDef>& points) const
{
    const UnitMeshPointGroupDef* group = Group(groupId);
    if (group == nullptr)
        return;
    for (const UnitMeshPointDef& point : group->meshPoints)
        points.PushBack(point);
}

UnitMeshPointDef UnitMesh::PickGroupMeshPoint(UnitMeshPointGroupId groupId) const
{
    const UnitMeshPointGroupDef* group = Group(groupId);
    // The radius of -1 means nothing by itself: callers must check the id first, as
    // PickGroupMeshPointOffset does.
    if (group == nullptr || group->meshPoints.IsEmpty())
        return UnitMeshPointDef(MeshPointId::Invalid, -1.0f);
    // A lone point is returned without drawing a number, so the random stream does not advance.
    if (group->meshPoints.Count() == 1)
        return group->meshPoints[0];
    if (!ASSERT_AS(g_randomStream != nullptr, "g_randomStream != NULL"))
        return group->meshPoints[0];
    return group->meshPoints[g_randomStream->IntInRange(0, group->meshPoints.Count() - 1)];
}

UnitMeshPointDef UnitMesh::PickGroupMeshPointOffset(UnitMeshPointGroupId groupId, float scale, Vector3& offset) const
{
    offset = Vector3();
    const UnitMeshPointDef point = PickGroupMeshPoint(groupId);
    if (point.id == MeshPointId::Invalid || g_randomStream == nullptr)
        return point;
    // The direction is random but the length is fixed: a radius of 0.5 at scale 2 puts the offset
    // exactly 1 away from the point.
    offset = g_randomStream->UnitVector() * (point.radius * scale);
    return point;
}

void UnitMesh::ForEachGroupMeshPoint(UnitMeshPointGroupId groupId,
                                     const std::function<void(const UnitMeshPointDef&)>& apply) const
{
    const UnitMeshPointGroupDef* group = Group(groupId);
    if (group == nullptr)
        return;
    for (const UnitMeshPointDef& point : group->meshPoints)
        apply(point);
}

UnitMeshShaderType UnitMesh::GetShaderType() const
{
    const UnitMeshDef* def = CurrentMeshDef();
    return def != nullptr ? def->shaderType : UnitMeshShaderType::Invalid;
}

bool UnitMesh::ShouldUseAlphaBlending() const
{
    const UnitMeshDef* def = CurrentMeshDef();
    return def != nullptr && def->shouldUseAlphaBlending;
}

void UnitMesh::OnAnimatorStateChanged(UnitAnimatorState state)
{
    const UnitMeshDef* def = CurrentMeshDef();
    // Without a skin definition nothing can hide the unit, so it counts as visible.
    isVisible = def == nullptr || def->IsVisibleInAnimatorState(state);
}

bool UnitMesh::DoesRayIntersectForUserInterface(const LineSegment3& ray, bool precise, float& distance) const
{
    ProfilerScope scope("UnitMesh-DoesRayIntersectForUserInterface");
    if (mesh == nullptr)
        return false;
    const UnitRenderSphere sphere = unit.renderBounds.GetBoundingSphere();
    // The sphere is tested first for every kind of picking, so a part of the mesh or an addon
    // reaching outside it cannot be hit by a ray that misses the sphere.
    const FixedVector<float, 2> sphereHits = Circle(sphere.center, sphere.radius).IntersectLine(ray);
    if (sphereHits.Count() == 0)
        return false;
    const UnitRenderBoundsDef& bounds = unit.Def()->renderBounds;
    if (!bounds.useMeshPicking)
    {
        // A rough query is content with the sphere; a precise one must also hit the box, whose
        // distance is then used.
        if (!precise)
        {
            distance = sphereHits[0];
            return true;
        }
        const FixedVector<float, 2> boxHits = unit.renderBounds.GetBoundingBox().IntersectRay(ray);
        if (boxHits.Count() == 0)
            return false;
        distance = boxHits[0];
        return true;
    }
    const Matrix44 world = unit.DrawnBasis().ToMatrix44();
    const MeshIntersection::Hits hits = MeshIntersection::GetMeshRayIntersections(
        *mesh, ray, world, unit.render.GetVisualScale(), bounds.useBoneTransformsForMeshPicking);
    // A hit on the mesh wins over the addons, even if an addon is nearer.
    if (hits.Count() > 0)
    {
        distance = hits[0].distance;
        return true;
    }
    ProfilerScope addonScope("Addons().DoesRayIntersectForUserInterface");
    // Reached only with mesh picking: a ray that misses the mesh may still hit an addon. Units
    // picked by their bounds have returned above.
    return unit.addons.DoesRayIntersectForUserInterface(ray, distance);
}

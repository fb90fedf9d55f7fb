/*
 * Resolves a stored placement to a world basis on demand and answers whether that place can be
 * seen. Position and rotation each carry their own space; on a unit the local values pass through
 * the mesh point, if one is used, and then through the unit's render basis. The static methods
 * build placements and points from a unit's mesh point groups. A placement holds a bare entity
 * pointer, so FreezeIfOn has to run before the entity goes away.
 */
#include "Game/Effect/WorldEffectBasis.h"

#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Frustrum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitMesh.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// Below this the horizontal part of a direction gives no heading.
constexpr float kWorldEffectMinHeadingLength = 0.0001f;

bool IsOnEntity(WorldEffectBasisSpace space)
{
    return space == WorldEffectBasisSpace::Entity || space == WorldEffectBasisSpace::MeshPoint;
}

float RenderScaleOf(const IUnit& unit)
{
    return unit.render.GetVisualScale();
}
} // namespace

WorldEffectBasis::WorldEffectBasis(const Vector3& position)
    : _position(position)
{
    CheckInvariants();
}

WorldEffectBasis::WorldEffectBasis(const Vector3& position, const Matrix33& rotation)
    : _position(position)
    , rotation(rotation)
{
    CheckInvariants();
}

// The fields are replaced together because the check relates them to each other: a space on an
// entity needs the entity, and a mesh point space needs a valid id as well.
void WorldEffectBasis::Set(const Vector3& position, WorldEffectBasisSpace newPositionSpace,
                           WorldEffectBasisSpace newRotationSpace, const Matrix33& newRotation, Entity* newEntity,
                           MeshPointId newMeshPointId)
{
    _position = position;
    positionSpace = newPositionSpace;
    rotationSpace = newRotationSpace;
    rotation = newRotation;
    entity = newEntity;
    meshPointId = newMeshPointId;
    CheckInvariants();
}

void WorldEffectBasis::SetEntity(Entity* newEntity)
{
    Set(Vector3(), WorldEffectBasisSpace::Entity, WorldEffectBasisSpace::Entity, Matrix33(), newEntity,
        MeshPointId::Invalid);
}

void WorldEffectBasis::SetMeshPoint(Entity* newEntity, MeshPointId newMeshPointId)
{
    Set(Vector3(), WorldEffectBasisSpace::MeshPoint, WorldEffectBasisSpace::MeshPoint, Matrix33(), newEntity,
        newMeshPointId);
}

// Takes the vertical part out of direction: (3, 4, 0) becomes (3, 0, 0), while (0, -1, 0) leaves
// nothing and falls back to +X. The position and its space stay as they are.
void WorldEffectBasis::SetRotationFromDirection(const Vector3& direction)
{
    const Vector3 up(0.0f, 1.0f, 0.0f);
    Vector3 horizontal = direction - up * Vector3::Dot(direction, up);
    if (horizontal.Length() < kWorldEffectMinHeadingLength)
        horizontal = Vector3(1.0f, 0.0f, 0.0f);
    rotationSpace = WorldEffectBasisSpace::World;
    rotation.SetFromForwardAndUp(horizontal, up);
}

void WorldEffectBasis::FreezeIfOn(const Entity& leaving)
{
    if (entity != &leaving)
        return;
    // Resolved before Set, which drops the entity that resolving needs. The null entity then fits
    // the rule that a pure world placement has none.
    const Basis world = GetWorldBasis();
    ASSERT_AS(world.position.IsFinite(), "position.IsFinite()");
    Set(world.position, WorldEffectBasisSpace::World, WorldEffectBasisSpace::World, world.rotation, nullptr,
        MeshPointId::Invalid);
}

// A rule applies as soon as either the position or the rotation uses the space, since the two may
// differ.
void WorldEffectBasis::CheckInvariants() const
{
    ASSERT_AS(_position.IsFinite(), "_position.IsFinite()");
    if (positionSpace == WorldEffectBasisSpace::Entity || rotationSpace == WorldEffectBasisSpace::Entity)
    {
        ASSERT_AS(entity != nullptr, "entity != NULL");
        ASSERT_AS(entity == nullptr || entity->IUnit() != nullptr, "entity->IUnit() != NULL");
    }
    if (positionSpace == WorldEffectBasisSpace::MeshPoint || rotationSpace == WorldEffectBasisSpace::MeshPoint)
        ASSERT_AS(meshPointId != MeshPointId::Invalid && entity != nullptr,
                  "meshPointId != MeshPointId::Invalid && entity != NULL");
}

// Relative to the unit, so the caller still has to apply the render basis.
Basis WorldEffectBasis::MeshPointBasis() const
{
    const IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    if (unit == nullptr)
        return Basis();
    return unit->mesh.GetMeshPoint(meshPointId, RenderScaleOf(*unit));
}

// Works from the inside out, mesh point first and then the unit. With an unrotated unit at (10, 0,
// 0), a mesh point at (0, 2, 0) and a stored position of (1, 0, 0), the result is at (11, 2, 0).
Basis WorldEffectBasis::GetWorldBasis() const
{
    if (positionSpace == WorldEffectBasisSpace::World && rotationSpace == WorldEffectBasisSpace::World)
        ASSERT_AS(entity == nullptr, "entity == NULL");
    IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    const bool needsMeshPoint =
        positionSpace == WorldEffectBasisSpace::MeshPoint || rotationSpace == WorldEffectBasisSpace::MeshPoint;
    const bool needsRender = IsOnEntity(positionSpace) || IsOnEntity(rotationSpace);
    // Each is read once per query, never kept: the unit moves and animates between queries.
    const Basis meshPoint = needsMeshPoint ? MeshPointBasis() : Basis();
    const Basis render = needsRender && unit != nullptr ? unit->basis.GetRenderBasis() : Basis();

    Basis result;
    if (positionSpace == WorldEffectBasisSpace::World)
        result.position = _position;
    else if (!ASSERT_AS(entity != nullptr, "entity != NULL"))
        result.position = Vector3();
    else if (positionSpace == WorldEffectBasisSpace::Entity)
        result.position = render.TransformPoint(_position);
    else
        result.position = render.TransformPoint(meshPoint.TransformPoint(_position));

    // Resolved apart from the position, so an effect can ride on a unit and still keep a world
    // heading.
    if (rotationSpace == WorldEffectBasisSpace::World)
        result.rotation = rotation;
    else if (!ASSERT_AS(entity != nullptr, "entity != NULL"))
        result.rotation = Matrix33();
    else if (rotationSpace == WorldEffectBasisSpace::Entity)
        result.rotation = render.RotateMatrix(rotation);
    else
        result.rotation = render.RotateMatrix(meshPoint.RotateMatrix(rotation));
    return result;
}

// Looks at the position's space alone. A missing entity is not visible, an entity that is no unit
// counts as visible, and a unit needs a world client that shows it, so without a client the answer
// is false.
bool WorldEffectBasis::IsPotentiallyVisible() const
{
    if (positionSpace == WorldEffectBasisSpace::World)
        return true;
    if (entity == nullptr)
        return false;
    if (entity->IUnit() == nullptr)
        return true;
    const WorldClientRoles* client = entity->World() != nullptr ? entity->World()->GetWorldClient() : nullptr;
    return client != nullptr && client->IsUnitShown(*entity);
}

bool WorldEffectBasis::IsInView(Camera& camera) const
{
    if (positionSpace == WorldEffectBasisSpace::World)
    {
        // The transforms are brought up to date before the frustum is read. The radius of 0 tests
        // the bare point, so the size of the effect plays no part.
        camera.UpdateTransforms();
        return camera.frustrum.ClassifySphere(_position, 0.0f) != Frustrum::kOutside;
    }
    if (!IsOnEntity(positionSpace))
        return ASSERT_AS(false, "false") || true;
    if (entity == nullptr)
        return false;
    const IUnit* unit = entity->IUnit();
    if (unit == nullptr)
        return true;
    WorldClientRoles* client = entity->World() != nullptr ? entity->World()->GetWorldClient() : nullptr;
    const Entity* activePlayer = client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
    return unit->render.IsVisibleAndDetected(activePlayer);
}

// Turns a world basis into one local to the mesh point, so that it resolves to the same place now
// and moves with the point later. With the point unrotated at (10, 2, 0), a world position of (11,
// 2, 0) is stored as (1, 0, 0). A reference whose unit has no mesh is reported and gives a default
// placement at the world origin.
WorldEffectBasis WorldEffectBasis::AttachToMeshPoint(const Basis& worldBasis, const WorldEffectBasis& reference)
{
    if (reference.positionSpace == WorldEffectBasisSpace::World)
        return WorldEffectBasis(worldBasis.position, worldBasis.rotation);
    const IUnit* unit = reference.entity != nullptr ? reference.entity->IUnit() : nullptr;
    if (!IsOnEntity(reference.positionSpace) ||
        !ASSERT_AS(unit != nullptr && unit->mesh.GetMesh() != nullptr,
                   "entity->IUnit() != NULL && entity->IUnit()->mesh.Mesh() != NULL"))
        return WorldEffectBasis();
    // The reference's own offset is left out, since the result is stored against the bare point.
    WorldEffectBasis pointOnly;
    pointOnly.Set(Vector3(), WorldEffectBasisSpace::MeshPoint, WorldEffectBasisSpace::MeshPoint, Matrix33(),
                  reference.entity, reference.meshPointId);
    const Basis point = pointOnly.GetWorldBasis();
    Matrix33 inverseRotation = point.rotation;
    // Transposing inverts a pure rotation; the point's rotation cancels it again on resolving.
    inverseRotation.Transpose();
    WorldEffectBasis attached;
    attached.Set(point.InverseTransformPoint(worldBasis.position), WorldEffectBasisSpace::MeshPoint,
                 WorldEffectBasisSpace::MeshPoint, worldBasis.rotation * inverseRotation, reference.entity,
                 reference.meshPointId);
    return attached;
}

MeshPointId WorldEffectBasis::GetMeshPointGroupPosition(Entity& unit, UnitMeshPointGroupId groupId, Vector3& position)
{
    // Cleared first so that each early return leaves a defined position.
    position = Vector3();
    IUnit* iunit = unit.IUnit();
    // No group is the unit itself.
    if (iunit == nullptr || iunit->skins.GetCurrentSkinDef() == nullptr || groupId == UnitMeshPointGroupId::Invalid)
        return MeshPointId::Invalid;
    Vector3 offset;
    const UnitMeshPointDef point = iunit->mesh.PickGroupMeshPointOffset(groupId, RenderScaleOf(*iunit), offset);
    if (point.id == MeshPointId::Invalid || iunit->mesh.GetMesh() == nullptr)
        return MeshPointId::Invalid;
    // The offset is in the mesh point's space, so it goes through the point's basis, taken at the
    // same scale the offset was picked with.
    const Basis pointBasis = iunit->mesh.GetMeshPoint(point.id, RenderScaleOf(*iunit));
    position = pointBasis.TransformPoint(offset);
    ASSERT_AS(position.IsFinite(), "position->IsFinite()");
    return point.id;
}

MeshPointId WorldEffectBasis::GetEntityBasis(Entity& unit, UnitMeshPointGroupId groupId, Basis& basis)
{
    IUnit* iunit = unit.IUnit();
    if (iunit == nullptr)
    {
        basis = Basis();
        return MeshPointId::Invalid;
    }
    Vector3 offset;
    const UnitMeshPointDef point = iunit->skins.GetCurrentSkinDef() != nullptr
                                       ? iunit->mesh.PickGroupMeshPointOffset(groupId, RenderScaleOf(*iunit), offset)
                                       : UnitMeshPointDef();
    if (point.id == MeshPointId::Invalid || iunit->mesh.GetMesh() == nullptr)
    {
        basis = iunit->basis.GetRenderBasis();
        return MeshPointId::Invalid;
    }
    basis = iunit->mesh.GetMeshPoint(point.id, RenderScaleOf(*iunit));
    // The rotation stays the point's and only the origin shifts: an unrotated point at (0, 2, 0)
    // with an offset of (0.1, 0, 0) gives (0.1, 2, 0).
    basis.position = basis.TransformPoint(offset);
    return point.id;
}

// The space decides what the placement follows afterwards. World follows nothing, Entity follows
// the unit but keeps the local basis found at this call, and MeshPoint follows the animated point
// too. A missing entity or unit is reported and gives the world origin.
WorldEffectBasis WorldEffectBasis::CreateForEntity(Entity* unit, UnitMeshPointGroupId groupId,
                                                   WorldEffectBasisSpace space)
{
    WorldEffectBasis result;
    if (!ASSERT_AS(unit != nullptr, "entity != NULL") ||
        !ASSERT_AS(unit->IUnit() != nullptr, "entity->IUnit() != NULL"))
        return result;
    IUnit& iunit = *unit->IUnit();
    const bool hasGroup = groupId != UnitMeshPointGroupId::Invalid;
    switch (space)
    {
    case WorldEffectBasisSpace::World:
    {
        Basis world = iunit.basis.GetRenderBasis();
        if (hasGroup)
        {
            Basis local;
            GetEntityBasis(*unit, groupId, local);
            world = Basis::Combine(local, world);
        }
        result = WorldEffectBasis(world.position, world.rotation);
        break;
    }
    case WorldEffectBasisSpace::Entity:
        if (!hasGroup)
            result.SetEntity(unit);
        else
        {
            Basis local;
            GetEntityBasis(*unit, groupId, local);
            result.Set(local.position, WorldEffectBasisSpace::Entity, WorldEffectBasisSpace::Entity, local.rotation,
                       unit, MeshPointId::Invalid);
        }
        break;
    case WorldEffectBasisSpace::MeshPoint:
    {
        // Just the id is needed here: the placement sits on the point itself, without the random
        // offset used for the other two spaces.
        const MeshPointId point =
            iunit.mesh.GetMesh() != nullptr && hasGroup && iunit.skins.GetCurrentSkinDef() != nullptr
                ? iunit.mesh.PickGroupMeshPoint(groupId).id
                : MeshPointId::Invalid;
        result.SetMeshPoint(unit, point);
        break;
    }
    default:
        ASSERT_AS(false, "false");
        break;
    }
    return result;
}

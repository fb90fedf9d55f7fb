// Where a world effect stands, kept in the space it was placed in (the world, an entity, or one of
// the entity's mesh points) and turned into a world basis at every query, so that an effect placed
// on a unit follows the unit as it moves and animates. A plain value: the entity is not owned.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class Camera;
class Entity;

class WorldEffectBasis
{
public:
    // Both spaces World, at the origin with the identity rotation.
    WorldEffectBasis() = default;
    explicit WorldEffectBasis(const Vector3& position);
    WorldEffectBasis(const Vector3& position, const Matrix33& rotation);

    // Stores every field and checks the spaces' invariants.
    void Set(const Vector3& position, WorldEffectBasisSpace positionSpace, WorldEffectBasisSpace rotationSpace,
             const Matrix33& rotation, Entity* entity, MeshPointId meshPointId);
    // On the entity's render basis itself.
    void SetEntity(Entity* entity);
    // On the mesh point itself.
    void SetMeshPoint(Entity* entity, MeshPointId meshPointId);
    // A world rotation looking along the horizontal part of direction, up the world's up axis;
    // along +X when that part is too short to give a heading.
    void SetRotationFromDirection(const Vector3& direction);
    // A placement on the entity becomes a world placement where it resolves now, so that it stays
    // there once the entity has left the world.
    void FreezeIfOn(const Entity& leaving);

    // Resolved now: an entity's basis is read at each call.
    Basis GetWorldBasis() const;
    // World space: always; on a unit: whether the unit is in the potentially visible set.
    bool IsPotentiallyVisible() const;
    // World space: the position inside the camera's frustum; on a unit: drawn this frame, shown and
    // detected by the active player.
    bool IsInView(Camera& camera) const;

    // The world basis riding on reference's mesh point (or in world space when reference is).
    static WorldEffectBasis AttachToMeshPoint(const Basis& worldBasis, const WorldEffectBasis& reference);
    // A mesh point of the group (-1 when none) and its position relative to the unit with a random
    // offset within the point's radius at the unit's render scale; zero when none.
    static MeshPointId GetMeshPointGroupPosition(Entity& unit, UnitMeshPointGroupId groupId, Vector3& position);
    // The group's mesh point basis relative to the unit with its random offset; the unit's render
    // basis when the group gives no point.
    static MeshPointId GetEntityBasis(Entity& unit, UnitMeshPointGroupId groupId, Basis& basis);
    // A placement on the unit (group Invalid: the unit itself) in the space asked for; World space
    // is a snapshot of where the unit is now.
    static WorldEffectBasis CreateForEntity(Entity* unit, UnitMeshPointGroupId groupId, WorldEffectBasisSpace space);

    WorldEffectBasisSpace PositionSpace() const { return positionSpace; }
    WorldEffectBasisSpace RotationSpace() const { return rotationSpace; }
    const Vector3& Position() const { return _position; }
    const Matrix33& Rotation() const { return rotation; }
    Entity* GetEntity() const { return entity; }
    MeshPointId GetMeshPointId() const { return meshPointId; }

private:
    void CheckInvariants() const;
    // The mesh point's basis relative to the unit at its render scale.
    Basis MeshPointBasis() const;

    WorldEffectBasisSpace positionSpace = WorldEffectBasisSpace::World;
    Vector3 _position;
    WorldEffectBasisSpace rotationSpace = WorldEffectBasisSpace::World;
    Matrix33 rotation;
    Entity* entity = nullptr;
    MeshPointId meshPointId = MeshPointId::Invalid;
};

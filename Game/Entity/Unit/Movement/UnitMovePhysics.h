// The movement component of a unit (its `movePhysics`): here its bounding shapes, which every
// range query, target filter, the patch grids and the physics distances measure with. Two radii
// come from the definition (or from overrides that unit creation sets before the unit first
// moves); a unit may also carry an oriented box. Shapes lie on the ground plane (y = 0) whatever
// the unit's height.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Unit/Movement/UnitBoundingType.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"

#include <cstdint>

class IUnit;
class UnitBasis;
class UnitMovePhysicsDef;

class UnitMovePhysics : public Archivable, public Checksummable
{
public:
    // The radii are computed from def at once.
    UnitMovePhysics(const UnitMovePhysicsDef& def, const UnitBasis& basis);
    UnitMovePhysics(const UnitMovePhysics&) = delete;
    UnitMovePhysics& operator=(const UnitMovePhysics&) = delete;

    // At construction and whenever the definition changes.
    void ComputeBoundingRadii();
    // Unit creation only, before the unit first moves and where the definition gives no radius.
    void SetBoundingRadiusOverride(float radius);
    // Unit creation only, before the unit first moves.
    void SetBoundingBoxExtentsOverride(const Vector3& extents);

    // 0 for None; another type is reported and gives 0.
    float GetBoundingRadius(UnitBoundingType type) const;
    // The circle of that radius around the unit's position on the ground.
    Circle GetBoundingSphere(UnitBoundingType type) const;
    bool HasBoundingBox() const { return overrideBoundingBoxExtents.LengthSquared() > 0.0f; }
    // The box of the unit's current basis with the override's half extents, on the ground; kept
    // until the unit's basis changes.
    const Box& GetBoundingBox() const;

    // The physics pass, each tick, for unit (the owner): whether it takes part in unit collision. A
    // unit of the grids that can be collided with does, unless it is a skill shot, dead or cuts
    // the navigation mesh (whose obstacle it is already).
    void UpdateCanUnitCollide(const IUnit& unit);
    // A move made by others: the velocity of the displacement to position since the physics
    // step began.
    void SetVelocityFromMove(const Vector3& position, float dt);

    bool CanUnitCollide() const { return canUnitCollide; }
    const Vector3& Velocity() const { return velocity; }
    UnitMovePhysicsMoveType MoveType() const { return moveType; }
    float PushPriority() const;

    // "collisionBoundingRadius", "worldActionBoundingRadius", "overrideBoundingBoxExtents",
    // "moveType" (as a number), "velocity", "canUnitCollide".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A 32-bit wrap-around sum of the archived fields; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

private:
    void AssertNeverMoved() const;

    const UnitMovePhysicsDef& def;
    const UnitBasis& basis;
    float collisionBoundingRadius = 0.0f;
    float worldActionBoundingRadius = 0.0f;
    Vector3 overrideBoundingBoxExtents;
    UnitMovePhysicsMoveType moveType = UnitMovePhysicsMoveType::Invalid;
    // Displacement of the last update divided by its step.
    Vector3 velocity;
    bool canUnitCollide = false;
    mutable Box boundingBox;
    mutable int32_t boundingBoxBasisChangedCount = -1;
};

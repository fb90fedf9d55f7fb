#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"
#include "Game/Entity/Unit/UnitBasis.h"

UnitMovePhysics::UnitMovePhysics(const UnitMovePhysicsDef& def_, const UnitBasis& basis_)
    : def(def_)
    , basis(basis_)
{
    ComputeBoundingRadii();
}

void UnitMovePhysics::ComputeBoundingRadii()
{
    collisionBoundingRadius = static_cast<float>(static_cast<double>(def.boundingRadius) * def.scale);
    if (def.ignoreBoundingRadiusForWorldActionDistances)
    {
        worldActionBoundingRadius = 0.0f;
        return;
    }
    worldActionBoundingRadius = static_cast<float>(static_cast<double>(collisionBoundingRadius) +
                                                   static_cast<double>(def.incomingAbilityRangeOffset) * def.scale);
    ASSERT(collisionBoundingRadius <= worldActionBoundingRadius);
}

void UnitMovePhysics::AssertNeverMoved() const
{
    ASSERT_AS(basis.BasisChangedCount() == 0, "thisEntity->IUnit()->basis.BasisChangedCount() == 0");
}

void UnitMovePhysics::SetBoundingRadiusOverride(float radius)
{
    AssertNeverMoved();
    ASSERT(radius >= 0.f);
    ASSERT(collisionBoundingRadius == 0.f);
    collisionBoundingRadius = radius;
    if (def.ignoreBoundingRadiusForWorldActionDistances)
    {
        worldActionBoundingRadius = 0.0f;
        return;
    }
    ASSERT(worldActionBoundingRadius == 0.f);
    worldActionBoundingRadius = radius;
}

void UnitMovePhysics::SetBoundingBoxExtentsOverride(const Vector3& extents)
{
    AssertNeverMoved();
    ASSERT(overrideBoundingBoxExtents.LengthSquared() == 0.f);
    ASSERT(extents.LengthSquared() >= 0.f);
    overrideBoundingBoxExtents = extents;
    boundingBoxBasisChangedCount = -1;
}

float UnitMovePhysics::GetBoundingRadius(UnitBoundingType type) const
{
    switch (type)
    {
    case UnitBoundingType::None:
        return 0.0f;
    case UnitBoundingType::Collision:
        return collisionBoundingRadius;
    case UnitBoundingType::WorldAction:
        return worldActionBoundingRadius;
    default:
        ASSERT_AS(false, "false");
        return 0.0f;
    }
}

Circle UnitMovePhysics::GetBoundingSphere(UnitBoundingType type) const
{
    Vector3 centre = basis.Basis().position;
    centre.y = 0.0f;
    return Circle(centre, GetBoundingRadius(type));
}

const Box& UnitMovePhysics::GetBoundingBox() const
{
    ASSERT(HasBoundingBox());
    if (boundingBoxBasisChangedCount != basis.BasisChangedCount())
    {
        boundingBox = Box(basis.Basis(), overrideBoundingBoxExtents);
        boundingBox.basis.position.y = 0.0f;
        boundingBoxBasisChangedCount = basis.BasisChangedCount();
    }
    return boundingBox;
}

void UnitMovePhysics::UpdateCanUnitCollide(const IUnit& unit)
{
    canUnitCollide = unit.Def()->isInGrids && unit.traits.HasTrait(UnitTrait::CanBeCollidedWith) &&
                     !unit.traits.HasTrait(UnitTrait::SkillShotProjectile) && !unit.death.IsDead() &&
                     !unit.Def()->navMesh.affectsNavMesh;
}

void UnitMovePhysics::SetVelocityFromMove(const Vector3& position, float dt)
{
    if (!ASSERT(dt > 0.0f))
        return;
    velocity = (position - basis.PrevBasis().position) * static_cast<float>(1.0 / static_cast<double>(dt));
}

float UnitMovePhysics::PushPriority() const
{
    return def.pushPriority;
}

void UnitMovePhysics::Read(Archive& archive)
{
    archive.ReadFloat("collisionBoundingRadius", collisionBoundingRadius);
    archive.ReadFloat("worldActionBoundingRadius", worldActionBoundingRadius);
    archive.ReadVector3("overrideBoundingBoxExtents", overrideBoundingBoxExtents);
    int32_t moveTypeValue = static_cast<int32_t>(moveType);
    archive.ReadInt("moveType", moveTypeValue);
    moveType = static_cast<UnitMovePhysicsMoveType>(moveTypeValue);
    archive.ReadVector3("velocity", velocity);
    archive.ReadBool("canUnitCollide", canUnitCollide);
    boundingBoxBasisChangedCount = -1;
}

void UnitMovePhysics::Write(Archive& archive)
{
    archive.WriteFloat("collisionBoundingRadius", collisionBoundingRadius);
    archive.WriteFloat("worldActionBoundingRadius", worldActionBoundingRadius);
    archive.WriteVector3("overrideBoundingBoxExtents", overrideBoundingBoxExtents);
    archive.WriteInt("moveType", static_cast<int32_t>(moveType));
    archive.WriteVector3("velocity", velocity);
    archive.WriteBool("canUnitCollide", canUnitCollide);
}

void UnitMovePhysics::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(
        ElementChecksum(collisionBoundingRadius) + ElementChecksum(worldActionBoundingRadius) +
        ElementChecksum(overrideBoundingBoxExtents) + ElementChecksum(static_cast<int32_t>(moveType)) +
        ElementChecksum(velocity) + ElementChecksum(canUnitCollide));
}

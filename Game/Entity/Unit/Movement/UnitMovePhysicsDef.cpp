#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitTraitSet.h"

namespace
{
void ReadDegrees(Archive& archive, const char* label, float& radians)
{
    float degrees = 0.0f;
    archive.ReadFloat(label, degrees);
    radians = degrees * UnitMovePhysicsDef::kRadiansPerDegree;
}

void WriteDegrees(Archive& archive, const char* label, float radians)
{
    archive.WriteFloat(label, static_cast<float>(static_cast<double>(radians) * UnitMovePhysicsDef::kDegreesPerRadian));
}
}

void UnitMovePhysicsDef::Read(Archive& archive)
{
    archive.ReadFloatInRange("scale", scale, 0.0f, kMaxScale);
    archive.ReadFloatInRange("boundingRadius", boundingRadius, 0.0f, kMaxBoundingRadius);
    archive.ReadBool("ignoreBoundingRadiusForWorldActionDistances", ignoreBoundingRadiusForWorldActionDistances);
    archive.ReadFloat("incomingAbilityRangeOffset", incomingAbilityRangeOffset);
    ReadDegrees(archive, "maxSpeedAngular", maxSpeedAngular);
    ReadDegrees(archive, "maxSpeedAngularForMoveTurns", maxSpeedAngularForMoveTurns);
    archive.ReadFloat("timeToMaxSpeedAngular", timeToMaxSpeedAngular);
    archive.ReadFloat("baseMaxSpeedLinear", baseMaxSpeedLinear);
    archive.ReadFloat("perLevelMaxSpeedLinear", perLevelMaxSpeedLinear);
    archive.ReadFloat("petParentLinearSpeedOffset", petParentLinearSpeedOffset);
    archive.ReadFloat("timeToMaxSpeedLinear", timeToMaxSpeedLinear);
    ReadDegrees(archive, "maxTurnAngleToMove", maxTurnAngleToMove);
    archive.ReadBool("usesBoatPhysics", usesBoatPhysics);
    archive.ReadBool("usesBikePhysics", usesBikePhysics);
    archive.ReadBool("usesTankPhysics", usesTankPhysics);
    archive.ReadBool("shouldSnapOrientationToTerrainOnDeath", shouldSnapOrientationToTerrainOnDeath);
    archive.ReadBool("useMoveToEntityBoundary", useMoveToEntityBoundary);
    archive.ReadFloat("pushPriority", pushPriority);
}

void UnitMovePhysicsDef::Write(Archive& archive)
{
    archive.WriteFloat("scale", scale);
    archive.WriteFloat("boundingRadius", boundingRadius);
    archive.WriteBool("ignoreBoundingRadiusForWorldActionDistances", ignoreBoundingRadiusForWorldActionDistances);
    archive.WriteFloat("incomingAbilityRangeOffset", incomingAbilityRangeOffset);
    WriteDegrees(archive, "maxSpeedAngular", maxSpeedAngular);
    WriteDegrees(archive, "maxSpeedAngularForMoveTurns", maxSpeedAngularForMoveTurns);
    archive.WriteFloat("timeToMaxSpeedAngular", timeToMaxSpeedAngular);
    archive.WriteFloat("baseMaxSpeedLinear", baseMaxSpeedLinear);
    archive.WriteFloat("perLevelMaxSpeedLinear", perLevelMaxSpeedLinear);
    archive.WriteFloat("petParentLinearSpeedOffset", petParentLinearSpeedOffset);
    archive.WriteFloat("timeToMaxSpeedLinear", timeToMaxSpeedLinear);
    WriteDegrees(archive, "maxTurnAngleToMove", maxTurnAngleToMove);
    archive.WriteBool("usesBoatPhysics", usesBoatPhysics);
    archive.WriteBool("usesBikePhysics", usesBikePhysics);
    archive.WriteBool("usesTankPhysics", usesTankPhysics);
    archive.WriteBool("shouldSnapOrientationToTerrainOnDeath", shouldSnapOrientationToTerrainOnDeath);
    archive.WriteBool("useMoveToEntityBoundary", useMoveToEntityBoundary);
    archive.WriteFloat("pushPriority", pushPriority);
}

void UnitMovePhysicsDef::Validate(const UnitTraitSet& traits) const
{
    const bool isSkillShotProjectile = traits.HasStaticTrait(UnitTrait::SkillShotProjectile);
    if (!useMoveToEntityBoundary && !isSkillShotProjectile)
        ASSERT_AS(!traits.HasStaticTrait(UnitTrait::CanEverBeCollidedWith),
                  "useMoveToEntityBoundary || !traits.HasStaticTrait(UnitTrait::CanEverBeCollidedWith)");
    if (isSkillShotProjectile)
        return;
    if (baseMaxSpeedLinear <= 0.0f)
        ASSERT_AS(traits.HasStaticTrait(UnitTrait::CanNeverMoveLinear) ||
                      traits.HasStaticTrait(UnitTrait::CannotBeDisplacedStatic),
                  "traits.HasStaticTrait(UnitTrait::CanNeverMoveLinear) || "
                  "traits.HasStaticTrait(UnitTrait::CannotBeDisplacedStatic)");
    if (maxSpeedAngular <= 0.0f)
    {
        ASSERT(maxSpeedAngularForMoveTurns <= 0.0f);
        ASSERT(maxTurnAngleToMove <= 0.0f);
        ASSERT_AS(traits.HasStaticTrait(UnitTrait::CanNeverMoveAngular),
                  "traits.HasStaticTrait(UnitTrait::CanNeverMoveAngular)");
    }
}

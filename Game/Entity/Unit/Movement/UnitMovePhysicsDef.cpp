/*
 * Reads and writes a unit's movement definition and checks it against the unit's traits. One
 * templated field list serves both directions, and the reader or writer passed in picks the angle
 * conversion: degrees in the archive, radians in memory. Validation is a separate step that the
 * field list does not run.
 */
#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitTraitSet.h"

namespace
{
void VisitDegrees(FieldReader& io, const char* label, float& radians)
{
    // Starts at zero, so a read that leaves it untouched sets the angle to 0 instead of keeping
    // its former value. An archived 180 becomes about 3.1416.
    float degrees = 0.0f;
    io.archive.ReadFloat(label, degrees);
    radians = degrees * UnitMovePhysicsDef::kRadiansPerDegree;
}

void VisitDegrees(FieldWriter& io, const char* label, float radians)
{
    // Multiplied in double and rounded to float once, to limit drift when a definition is read and
    // written again.
    io.archive.WriteFloat(label,
                          static_cast<float>(static_cast<double>(radians) * UnitMovePhysicsDef::kDegreesPerRadian));
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitMovePhysicsDef)

template <typename Io>
void UnitMovePhysicsDef::Visit(Io& io)
{
    io.Float("scale", scale, 0.0f, kMaxScale);
    io.Float("boundingRadius", boundingRadius, 0.0f, kMaxBoundingRadius);
    io.Bool("ignoreBoundingRadiusForWorldActionDistances", ignoreBoundingRadiusForWorldActionDistances);
    io.Float("incomingAbilityRangeOffset", incomingAbilityRangeOffset);
    VisitDegrees(io, "maxSpeedAngular", maxSpeedAngular);
    VisitDegrees(io, "maxSpeedAngularForMoveTurns", maxSpeedAngularForMoveTurns);
    io.Float("timeToMaxSpeedAngular", timeToMaxSpeedAngular);
    io.Float("baseMaxSpeedLinear", baseMaxSpeedLinear);
    io.Float("perLevelMaxSpeedLinear", perLevelMaxSpeedLinear);
    io.Float("petParentLinearSpeedOffset", petParentLinearSpeedOffset);
    io.Float("timeToMaxSpeedLinear", timeToMaxSpeedLinear);
    VisitDegrees(io, "maxTurnAngleToMove", maxTurnAngleToMove);
    io.Bool("usesBoatPhysics", usesBoatPhysics);
    io.Bool("usesBikePhysics", usesBikePhysics);
    io.Bool("usesTankPhysics", usesTankPhysics);
    io.Bool("shouldSnapOrientationToTerrainOnDeath", shouldSnapOrientationToTerrainOnDeath);
    io.Bool("useMoveToEntityBoundary", useMoveToEntityBoundary);
    io.Float("pushPriority", pushPriority);
}

void UnitMovePhysicsDef::Validate(const UnitTraitSet& traits) const
{
    const bool isSkillShotProjectile = traits.HasStaticTrait(UnitTrait::SkillShotProjectile);
    // A unit that doesn't use the entity boundary must not carry the collidable trait; skill shots
    // are exempt from this and from every check below.
    if (!useMoveToEntityBoundary && !isSkillShotProjectile)
        ASSERT_AS(!traits.HasStaticTrait(UnitTrait::CanEverBeCollidedWith),
                  "useMoveToEntityBoundary || !traits.HasStaticTrait(UnitTrait::CanEverBeCollidedWith)");
    if (isSkillShotProjectile)
        return;
    // Only the base speed counts: base 0 with a positive per-level gain still needs one of these
    // traits. The reverse, a trait beside a positive speed, passes.
    if (baseMaxSpeedLinear <= 0.0f)
        ASSERT_AS(traits.HasStaticTrait(UnitTrait::CanNeverMoveLinear) ||
                      traits.HasStaticTrait(UnitTrait::CannotBeDisplacedStatic),
                  "traits.HasStaticTrait(UnitTrait::CanNeverMoveLinear) || "
                  "traits.HasStaticTrait(UnitTrait::CannotBeDisplacedStatic)");
    // Without turning speed the other two turn values must not be positive either: 0 here with a
    // 90 degree maxTurnAngleToMove fails.
    if (maxSpeedAngular <= 0.0f)
    {
        ASSERT(maxSpeedAngularForMoveTurns <= 0.0f);
        ASSERT(maxTurnAngleToMove <= 0.0f);
        ASSERT_AS(traits.HasStaticTrait(UnitTrait::CanNeverMoveAngular),
                  "traits.HasStaticTrait(UnitTrait::CanNeverMoveAngular)");
    }
}

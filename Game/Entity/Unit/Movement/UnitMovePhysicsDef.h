// The movement part of a unit definition ("movePhysics"): the unit's bounding radii, how fast it
// turns and moves and how quickly it gets there, how it follows the ground, and its rank in
// collision pushing. The file holds angles in degrees; the definition holds radians.
#pragma once

#include "Core/Archive/Archive.h"

class UnitTraitSet;

class UnitMovePhysicsDef : public Archivable
{
public:
    static constexpr float kRadiansPerDegree = 0.017453293f;
    static constexpr double kDegreesPerRadian = 57.29577791868205;
    // The largest sizes data may give. A unit spanning the map would sit in every cell of the unit
    // grids and make every collision pass meet every unit.
    static constexpr float kMaxScale = 16.0f;
    static constexpr float kMaxBoundingRadius = 16.0f;

    // "scale", "boundingRadius", "ignoreBoundingRadiusForWorldActionDistances",
    // "incomingAbilityRangeOffset", "maxSpeedAngular", "maxSpeedAngularForMoveTurns",
    // "timeToMaxSpeedAngular", "baseMaxSpeedLinear", "perLevelMaxSpeedLinear",
    // "petParentLinearSpeedOffset", "timeToMaxSpeedLinear", "maxTurnAngleToMove",
    // "usesBoatPhysics", "usesBikePhysics", "usesTankPhysics",
    // "shouldSnapOrientationToTerrainOnDeath", "useMoveToEntityBoundary", "pushPriority".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Against the static traits of the definition's unit: a unit others collide with is
    // approached to its boundary; one that never moves or never turns says so by its traits. Each
    // breach is reported; the definition stays as it is.
    void Validate(const UnitTraitSet& traits) const;

    // Multiplies both bounding radii.
    float scale = 1.0f;
    // The collision radius before scale.
    float boundingRadius = 0.0f;
    // World actions then measure to the unit's centre.
    bool ignoreBoundingRadiusForWorldActionDistances = false;
    // Added, times scale, to the collision radius to give the world-action radius.
    float incomingAbilityRangeOffset = 0.0f;
    // Radians per second.
    float maxSpeedAngular = 0.0f;
    // Radians per second, while moving and turning within the move cone.
    float maxSpeedAngularForMoveTurns = 0.0f;
    // Seconds from rest to the top turning speed; 0 is at once.
    float timeToMaxSpeedAngular = 0.0f;
    // The base of the MaxLinearSpeed attribute; 0 or less for a unit that never moves linearly.
    float baseMaxSpeedLinear = 0.0f;
    float perLevelMaxSpeedLinear = 0.0f;
    // A pet's speed against its player's hero.
    float petParentLinearSpeedOffset = 0.0f;
    // Seconds from rest to the top linear speed; 0 is at once.
    float timeToMaxSpeedLinear = 0.0f;
    // Radians: the unit moves linearly only while its steering direction is nearer than this.
    float maxTurnAngleToMove = 0.0f;
    // Moves along its own facing rather than towards its steering point.
    bool usesBoatPhysics = false;
    // Pitches with the ground.
    bool usesBikePhysics = false;
    // Pitches and rolls with the ground.
    bool usesTankPhysics = false;
    // When dead, pitches and rolls with the ground.
    bool shouldSnapOrientationToTerrainOnDeath = false;
    // Units moving to this one stop at its boundary.
    bool useMoveToEntityBoundary = false;
    // Rank in collision pushing.
    float pushPriority = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};

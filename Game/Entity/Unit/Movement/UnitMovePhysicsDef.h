// The movement part of a unit definition ("movePhysics"): here the keys of the unit's bounding
// radii, which lead the record.
#pragma once

#include "Core/Archive/Archive.h"

class UnitMovePhysicsDef : public Archivable
{
public:
    // "scale", "boundingRadius", "ignoreBoundingRadiusForWorldActionDistances",
    // "incomingAbilityRangeOffset", "pushPriority".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Multiplies both bounding radii.
    float scale = 1.0f;
    // The collision radius before scale.
    float boundingRadius = 0.0f;
    // World actions then measure to the unit's centre.
    bool ignoreBoundingRadiusForWorldActionDistances = false;
    // Added, times scale, to the collision radius to give the world-action radius.
    float incomingAbilityRangeOffset = 0.0f;
    // The rank in collision pushing: a quiet unit of lower rank makes way for a friend.
    float pushPriority = 0.0f;
};

// The questions a world action, its constraint, operators and applied buffs can be asked about
// themselves (WorldActionPropertyQuery carries one and its answer).
#pragma once

// Numbered from 1; never archived.
enum class WorldActionProperty
{
    Invalid = -1,
    SecondaryActionTrigger = 1,
    AppliedBuff = 2,
    Damage = 3,
    Duration = 4,
    HitPointsRestored = 5,
    Length = 6,
    Width = 7,
    BoundingRadius = 8,
    Radius = 9,
    Range = 10,
    TargetFilter = 11,
    TravelSpeed = 12,
    TravelTimeSource = 13,
};

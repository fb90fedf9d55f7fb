// The speed values of a unit's movement definition, and whether the unit is a pet.
#pragma once

struct UnitMovementValues
{
    float baseMaxSpeedLinear = 0.0f;
    float perLevelMaxSpeedLinear = 0.0f;
    bool isPet = false;
    // Added to the speed of a pet's hero.
    float petParentLinearSpeedOffset = 0.0f;
};

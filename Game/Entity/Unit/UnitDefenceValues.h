// The hit-point and armour values of a unit's damage definition.
#pragma once

struct UnitDefenceValues
{
    float baseMaxHitPoints = 0.0f;
    float perLevelMaxHitPoints = 0.0f;
    float baseHitPointRestoreRate = 0.0f;
    float perLevelHitPointRestoreRate = 0.0f;
    float basePhysicalArmor = 0.0f;
    float perLevelPhysicalArmor = 0.0f;
    float baseMagicArmor = 0.0f;
    float perLevelMagicArmor = 0.0f;
    // Switched on by the unit's AI while it rests out of combat.
    bool hasPassiveRegeneration = false;
};

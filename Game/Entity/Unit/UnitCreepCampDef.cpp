#include "Game/Entity/Unit/UnitCreepCampDef.h"

#include "Core/Utility/Output.h"

void UnitCreepCampDef::Read(Archive& archive)
{
    archive.ReadBool("isCreepCamp", isCreepCamp);
    if (!isCreepCamp)
        return;
    ReadEnum(archive, "dayAggroCondition", dayAggroCondition);
    ReadEnum(archive, "nightAggroCondition", nightAggroCondition);
    ReadFixedVector(archive, "unitDefCount", "unitDef", unitDefs, true);
    ReadFixedVector(archive, "overflowUnitOffsetCount", "offset", overflowUnitOffsets, true);
}

void UnitCreepCampDef::Write(Archive& archive)
{
    archive.WriteBool("isCreepCamp", isCreepCamp);
    if (!isCreepCamp)
        return;
    WriteEnum(archive, "dayAggroCondition", dayAggroCondition);
    WriteEnum(archive, "nightAggroCondition", nightAggroCondition);
    WriteFixedVector(archive, "unitDefCount", "unitDef", unitDefs, true);
    WriteFixedVector(archive, "overflowUnitOffsetCount", "offset", overflowUnitOffsets, true);
}

void UnitCreepCampDef::ResolveUnitDefs(const EntityDef* requestingDef) const
{
    for (int32_t i = 0; i < unitDefs.Count(); ++i)
        unitDefs[i].id.ResolveOrFailForDef(requestingDef);
}

UnitCreepCampAggroCondition UnitCreepCampDef::AggroCondition(WorldDayNightState state) const
{
    switch (state)
    {
    case WorldDayNightState::Day:
        return dayAggroCondition;
    case WorldDayNightState::Night:
        return nightAggroCondition;
    default:
        ASSERT_AS(false, "false");
        return UnitCreepCampAggroCondition::Invalid;
    }
}

/*
 * Stores the camp part of a unit definition, resolves its creep ids and picks the aggro condition
 * for day or night. One Visit serves reading and writing, so the order of its calls is the order
 * of the fields in the archive.
 */
#include "Game/Entity/Unit/UnitCreepCampDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitCreepCampDef)

template <typename Io>
void UnitCreepCampDef::Visit(Io& io)
{
    io.Bool("isCreepCamp", isCreepCamp);
    // Any other unit stores the flag alone, and its remaining fields keep their values on a read.
    if (!isCreepCamp)
        return;
    io.Enum("dayAggroCondition", dayAggroCondition);
    io.Enum("nightAggroCondition", nightAggroCondition);
    io.List("unitDefCount", "unitDef", unitDefs, true);
    io.List("overflowUnitOffsetCount", "offset", overflowUnitOffsets, true);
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

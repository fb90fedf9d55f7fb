#include "Game/Entity/Unit/UnitEventPhysicsNotices.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
UnitEventPhysicsNotices g_worldEventPhysicsNotices;
UnitEventPhysicsNotices* g_notices = &g_worldEventPhysicsNotices;
} // namespace

UnitEventPhysicsNotices& GetUnitEventPhysicsNotices()
{
    return *g_notices;
}

void SetUnitEventPhysicsNotices(UnitEventPhysicsNotices* notices)
{
    g_notices = notices != nullptr ? notices : &g_worldEventPhysicsNotices;
}

void UnitEventPhysicsNotices::StopAbilitiesDisabledByEventPhysics(Entity& unit, int32_t level)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->abilities.StopAbilitiesDisabledByEventPhysics(level);
}

void UnitEventPhysicsNotices::TriggerEventPhysicsStopped(Entity& unit, UnitEventPhysicsEventType eventType,
                                                         UnitEventPhysicsStopType stopType, int32_t sourceBuffId)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerEventPhysicsStopped(eventType, stopType, sourceBuffId);
}

void UnitEventPhysicsNotices::TriggerEventPhysicsTravelDone(Entity& unit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerEventPhysicsTravelDone(unit.IUnit()->eventPhysics.GetParams().eventType);
}

void UnitEventPhysicsNotices::TriggerSkillShotCollision(Entity& unit, Entity& collidedUnit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerSkillShotCollision(&collidedUnit);
}

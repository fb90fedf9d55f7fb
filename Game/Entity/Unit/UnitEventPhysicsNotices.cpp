/*
 * Passes the events of a unit's event physics on to that unit's abilities and buffs. Callers fetch
 * the current instance through the getter and call its virtual methods, which a replacement set
 * beforehand can override. The default methods do nothing for an entity that has no unit part.
 */
#include "Game/Entity/Unit/UnitEventPhysicsNotices.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
// One instance shared by all callers, not one per world or unit, so a replacement affects every
// unit's notices until it is set back.
ReplaceableInstance<UnitEventPhysicsNotices> g_notices;
} // namespace

UnitEventPhysicsNotices& GetUnitEventPhysicsNotices()
{
    return g_notices.Get();
}

void SetUnitEventPhysicsNotices(UnitEventPhysicsNotices* notices)
{
    g_notices.Set(notices);
}

void UnitEventPhysicsNotices::StopAbilitiesDisabledByEventPhysics(Entity& unit, int32_t level)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->abilities.StopAbilitiesDisabledByEventPhysics(level);
}

// The event type comes in as an argument rather than from the unit's physics, so this notice does
// not depend on the physics still being active.
void UnitEventPhysicsNotices::TriggerEventPhysicsStopped(Entity& unit, UnitEventPhysicsEventType eventType,
                                                         UnitEventPhysicsStopType stopType, int32_t sourceBuffId)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerEventPhysicsStopped(eventType, stopType, sourceBuffId);
}

void UnitEventPhysicsNotices::TriggerEventPhysicsTravelDone(Entity& unit)
{
    // GetParams asserts that the physics is active, so this notice must be sent before the
    // finished travel is cleared; afterwards there would be no event type to read.
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerEventPhysicsTravelDone(unit.IUnit()->eventPhysics.GetParams().eventType);
}

void UnitEventPhysicsNotices::TriggerSkillShotCollision(Entity& unit, Entity& collidedUnit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerSkillShotCollision(&collidedUnit);
}

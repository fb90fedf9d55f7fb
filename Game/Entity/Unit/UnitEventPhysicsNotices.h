// What a unit's event physics tells the rest of the unit: the ability uses that a start stops,
// and the buff triggers of a stop, of a finished travel and of a skill-shot hit. The program's
// instance stops the unit's abilities; its buff triggers change nothing until the units' buffs are
// in the program. Tests put a recording instance in its place.
#pragma once

#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"

#include <cstdint>

class Entity;

class UnitEventPhysicsNotices
{
public:
    virtual ~UnitEventPhysicsNotices() = default;

    // The unit's ability uses at or above level stop.
    virtual void StopAbilitiesDisabledByEventPhysics(Entity& unit, int32_t level);
    // OnEventPhysicsStopped on the unit's live buff whose id is sourceBuffId, with the event type and
    // the stop type as its values.
    virtual void TriggerEventPhysicsStopped(Entity& unit, UnitEventPhysicsEventType eventType,
                                            UnitEventPhysicsStopType stopType, int32_t sourceBuffId);
    // OnEventPhysicsTravelDone on every live buff of the unit, with the running physics' type.
    virtual void TriggerEventPhysicsTravelDone(Entity& unit);
    // OnSkillShotCollision on every live buff of the unit, with the unit hit as its value.
    virtual void TriggerSkillShotCollision(Entity& unit, Entity& collidedUnit);
};

// The program's instance; null brings back the world's own, which does the work.
UnitEventPhysicsNotices& GetUnitEventPhysicsNotices();
void SetUnitEventPhysicsNotices(UnitEventPhysicsNotices* notices);

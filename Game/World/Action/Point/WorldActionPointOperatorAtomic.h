// The kind-specific part of a point operator: one class per WorldActionPointOperatorType, named after
// the kind with "PointOperatorAtomic" appended, created by WorldActionPointOperator's factory with
// its defaults and owned by its record. Definition data: an atomic keeps no state between uses.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionResult.h"

#include <cstdint>

class Entity;
class EntityDef;
class WorldActionParams;

class WorldActionPointOperatorAtomic : public Archivable
{
public:
    // The kind's fields; kinds without fields read and write nothing.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    virtual ~WorldActionPointOperatorAtomic() = default;
    // Resolves the named references once the definitions are read; buff kinds the operator puts on
    // what it creates join resolvedBuffDefs.
    virtual void ResolveReferences(DynamicVector<EntityDef*>&) {}
    // Acts at point. entity is the unit at or from which the operator acts (the source of a
    // projectile effect, the unit to teleport, the receiver of a trigger, the fallback facing), or
    // null; delayTime and travelTime are seconds until the effect arrives. The result's createdBuff
    // is the buff the operator created; its floats stay 0.
    virtual WorldActionResult Apply(const WorldActionParams&, const Vector3&, Entity*, float, float) const
    {
        return WorldActionResult();
    }
    // Fills query when the kind knows property.
    virtual void QueryProperty(WorldActionPropertyQuery&, WorldActionProperty) const {}
    // Reports data errors naming def.
    virtual void Validate(const EntityDef&) const {}
    // Reports a kind that may not run for the buff trigger event (the event's number).
    virtual void ValidateForTriggerEvent(int32_t, const EntityDef&) const {}
    // The kinds that show a flight need the owning action to give them a travel time.
    virtual bool NeedsTravelTime() const { return false; }

protected:
    // The kinds that create at once report times they cannot honour and act at once.
    static void AssertActsNow(float delayTime, float travelTime);
};

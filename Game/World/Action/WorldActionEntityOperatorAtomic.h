// The kind-specific part of an entity operator: one class per WorldActionEntityOperatorType, named
// after the kind with "OperatorAtomic" appended, created by WorldActionEntityOperator's factory with
// its defaults and owned by its record. Definition data: an atomic keeps no state between uses.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionResult.h"

#include <cstdint>

class Entity;
class EntityDef;
class WorldActionParams;

class WorldActionEntityOperatorAtomic : public Archivable
{
public:
    // The kind's fields; kinds without fields read and write nothing.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    virtual ~WorldActionEntityOperatorAtomic() = default;
    // Resolves the named references (effects, sounds, buff definitions) once the definitions are read.
    virtual void ResolveReferences(DynamicVector<EntityDef*>&) {}
    // Acts on primary (the entity the action picked) with secondary as the other party; scale
    // multiplies the amounts of the kinds that say so. delayTime and travelTime are seconds until the
    // effect arrives; the kinds that act at once assert both are 0.
    virtual WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                                    float delayTime, float travelTime) const = 0;
    // Fills query when the kind knows property.
    virtual void QueryProperty(WorldActionPropertyQuery&, WorldActionProperty) const {}
    // Reports data errors naming def.
    virtual void Validate(const EntityDef&) const {}
    // Reports a kind that may not run for the buff trigger event (the event's number).
    virtual void ValidateForTriggerEvent(int32_t, const EntityDef&) const {}
    // The kinds that show a flight need the owning action to give them a travel time.
    virtual bool NeedsTravelTime() const { return false; }

protected:
    // The kinds whose effect is immediate report times they cannot honour and act at once.
    static void AssertActsNow(float delayTime, float travelTime);
};

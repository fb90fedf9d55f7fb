// The kind-specific part of a world action: one class per WorldActionType, named after the kind with
// "Atomic" appended, created by WorldAction::CreateAtomic with its defaults and owned by its record.
// Atomics are definition data: they keep no state between executions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionResult.h"

class EntityDef;
class WorldActionParams;

class WorldActionAtomic : public Archivable
{
public:
    // The kind's fields; kinds without fields read and write nothing.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    virtual ~WorldActionAtomic() = default;
    // Adds every buff definition the action can apply to resolvedBuffDefs (each once) and lets new
    // ones resolve their own references.
    virtual void ResolveReferences(DynamicVector<EntityDef*>&) {}
    virtual WorldActionResult Execute(const WorldActionParams& params) = 0;
    // Fills query when the kind knows property; extra is passed through unchanged.
    virtual void QueryProperty(WorldActionPropertyQuery&, WorldActionProperty, const void*) const {}
    // Only the kinds whose targeting depends on their fields answer; the others report "false".
    virtual WorldActionTargetingType TargetingType() const;
    // Reports data errors naming def.
    virtual void Validate(const EntityDef&) const {}
    // Reports a kind that may not run for the buff trigger event (the event's number).
    virtual void ValidateForTriggerEvent(int32_t, const EntityDef&) const {}
};

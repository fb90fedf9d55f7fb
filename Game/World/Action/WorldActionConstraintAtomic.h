// The kind-specific part of a world-action constraint: one class per WorldActionConstraintType,
// named after the kind with "ConstraintAtomic" appended. A predicate over the running params;
// primary and secondary are the entities of the actors Primary and Secondary (either may be null).
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"

class Entity;
class EntityDef;
class WorldActionParams;

class WorldActionConstraintAtomic : public Archivable
{
public:
    // The kind's fields; kinds without fields read and write nothing.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    virtual ~WorldActionConstraintAtomic() = default;
    virtual bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const = 0;
    // Whether the kind may stand in an ability's use constraint, which is tested before any trigger
    // event exists.
    virtual bool IsValidForAbilityConstraint() const = 0;
    virtual void QueryProperty(WorldActionPropertyQuery&, WorldActionProperty) const {}
    // Whether the answer can change when the params' buff gains or loses child buffs.
    virtual bool DependsOnChildBuffCount(const WorldActionParams&) const { return false; }
    // Reports definition errors naming def.
    virtual void Validate(const EntityDef&) const {}
};

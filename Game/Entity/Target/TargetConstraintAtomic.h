// The kind-specific part of a target constraint: one data-driven test on a candidate target.
// primaryEntity is the candidate; targetter the entity that aims (in practice the params' first
// spawner). Either may be null.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Target/TargetConstraintResult.h"

class Entity;
class EntityDef;
class IUnit;
class WorldActionParams;

class TargetConstraintAtomic : public Archivable
{
public:
    // The kind's fields; kinds without fields read and write nothing.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    virtual ~TargetConstraintAtomic() = default;
    virtual TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                               Entity* targetter) const = 0;
    // Reports definition errors naming def.
    virtual void Validate(const EntityDef&) const {}

protected:
    // The candidate's unit part; a missing candidate or one that is not a unit is reported and gives
    // null, so that the test answers "not satisfied" without reading unit data.
    static const IUnit* TargetUnit(const Entity* primaryEntity);
    // Satisfied, or not with feedback.
    static TargetConstraintResult Answer(bool isSatisfied, InputFeedbackId feedback);
};

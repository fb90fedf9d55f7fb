// One rule by which a computer player decides to use an ability: a kind and the fields of that kind.
// A tagged value: it holds the fields of every kind, and only those of conditionType are read,
// written and validated. Not, And and Or own their inner records.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Ability/AutoCastConditionType.h"
#include "Game/Entity/Target/TargetConstraint.h"
#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/WorldActionConstraint.h"

#include <memory>

class Entity;
class EntityDef;
struct FieldReader;
struct FieldWriter;

class AutoCastCondition final : public Archivable
{
public:
    AutoCastCondition() = default;
    // Copies the inner records too.
    AutoCastCondition(const AutoCastCondition& source);
    AutoCastCondition& operator=(const AutoCastCondition& source);

    // "conditionType", then at the same level the fields of that kind: "targetConstraint",
    // "worldActionConstraint", "targetFilter", "hitPointPercent", "condition" (Not) or "conditionA" and "conditionB"
    // (And, Or). Inner records that are missing are created first.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The two constraint kinds check their atomics; the combining kinds their inner records.
    void Validate(const EntityDef& def) const;

    // The test of the record's kind for ability (the ability entity being considered) and target.
    // A record without a kind is never satisfied; And and Or evaluate both inner records.
    bool IsSatisfied(const Entity* ability, const Entity* target) const;

    // The same kind with the same fields of that kind, inner records included.
    bool operator==(const AutoCastCondition& rhs) const;

    AutoCastConditionType conditionType = AutoCastConditionType::Invalid;
    TargetConstraint targetConstraint;
    WorldActionConstraint worldActionConstraint;
    TargetFilterType targetFilter = TargetFilterType::Invalid;
    // A fraction 0 to 1 although the key says percent.
    float hitPointPercent = -1.0f;
    // The inner record of Not, the first of And and Or.
    std::unique_ptr<AutoCastCondition> conditionA;
    // The second of And and Or.
    std::unique_ptr<AutoCastCondition> conditionB;

private:
    // The farm-lane test of the two farm kinds: ability may go on now, and target is a living enemy.
    static bool PassesFarmLaneTest(const Entity* ability, const Entity* target);
    static void VisitInner(FieldReader& io, const char* label, std::unique_ptr<AutoCastCondition>& inner);
    static void VisitInner(FieldWriter& io, const char* label, std::unique_ptr<AutoCastCondition>& inner);

    template <typename Io>
    void Visit(Io& io);
};

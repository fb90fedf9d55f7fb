// At most three auto-cast conditions; a list holds when one of them does.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Ability/AutoCastCondition.h"

#include <cstdint>

class AutoCastConditionList : public Archivable
{
public:
    static constexpr int32_t kMaxConditionCount = 3;

    // "conditionCount" with its "condition" items; a count above 3 is reported and reads none.
    void Read(Archive& archive) override { ReadFixedVector(archive, "conditionCount", "condition", conditions, true); }
    void Write(Archive& archive) override
    {
        WriteFixedVector(archive, "conditionCount", "condition", conditions, true);
    }
    void Validate(const EntityDef& def) const
    {
        for (const AutoCastCondition& condition : conditions)
            condition.Validate(def);
    }

    // Tested in order, stopping at the first that holds.
    bool IsAnySatisfied(const Entity* ability, const Entity* target) const
    {
        for (const AutoCastCondition& condition : conditions)
        {
            if (condition.IsSatisfied(ability, target))
                return true;
        }
        return false;
    }

    bool operator==(const AutoCastConditionList& rhs) const
    {
        if (conditions.Count() != rhs.conditions.Count())
            return false;
        for (int32_t i = 0; i < conditions.Count(); ++i)
        {
            if (!(conditions[i] == rhs.conditions[i]))
                return false;
        }
        return true;
    }

    FixedVector<AutoCastCondition, kMaxConditionCount> conditions;
};

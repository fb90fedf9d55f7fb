// Holds when every nested constraint does (so when there is none); stops at the first that fails.
#pragma once

#include "Game/Entity/Unit/UnitDialogConstraintList.h"

class UnitDialogConstraintAnd : public UnitDialogConstraintList
{
public:
    bool IsSatisfied(const Entity* other, const Entity* speaker) const override
    {
        for (const UnitDialogConstraint& constraint : constraints)
        {
            if (!constraint.IsSatisfied(other, speaker))
                return false;
        }
        return true;
    }
    std::unique_ptr<UnitDialogConstraintAtomic> Clone() const override
    {
        return std::make_unique<UnitDialogConstraintAnd>(*this);
    }
};

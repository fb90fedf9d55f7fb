// Holds when any nested constraint does (so never when there is none); stops at the first that holds.
#pragma once

#include "Game/Entity/Unit/UnitDialogConstraintList.h"

class UnitDialogConstraintOr : public UnitDialogConstraintList
{
public:
    bool IsSatisfied(const Entity* other, const Entity* speaker) const override
    {
        for (const UnitDialogConstraint& constraint : constraints)
        {
            if (constraint.IsSatisfied(other, speaker))
                return true;
        }
        return false;
    }
    std::unique_ptr<UnitDialogConstraintAtomic> Clone() const override
    {
        return std::make_unique<UnitDialogConstraintOr>(*this);
    }
};

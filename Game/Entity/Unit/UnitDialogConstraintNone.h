// The constraint that always holds.
#pragma once

#include "Game/Entity/Unit/UnitDialogConstraintAtomic.h"

class UnitDialogConstraintNone : public UnitDialogConstraintAtomic
{
public:
    // Nothing to archive: the kind stored by the owning constraint is enough to make this test
    // again.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    // Both entities are ignored, so it holds even when other is null.
    bool IsSatisfied(const Entity*, const Entity*) const override { return true; }
    void Validate() const override {}
    std::unique_ptr<UnitDialogConstraintAtomic> Clone() const override
    {
        return std::make_unique<UnitDialogConstraintNone>(*this);
    }
};

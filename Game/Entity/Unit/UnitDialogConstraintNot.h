// Holds when the nested constraint ("constraint") does not.
#pragma once

#include "Game/Entity/Unit/UnitDialogConstraint.h"
#include "Game/Entity/Unit/UnitDialogConstraintAtomic.h"

class UnitDialogConstraintNot : public UnitDialogConstraintAtomic
{
public:
    // The nested constraint reads its own kind and test, so a Not may wrap an And, an Or or
    // another Not.
    void Read(Archive& archive) override { archive.ReadObject("constraint", constraint); }
    void Write(Archive& archive) override { archive.WriteObject("constraint", constraint); }
    // Inverts a false whatever its cause: a faction test fails when other is null, so its Not
    // holds then, as does a Not around a constraint without a test.
    bool IsSatisfied(const Entity* other, const Entity* speaker) const override
    {
        return !constraint.IsSatisfied(other, speaker);
    }
    void Validate() const override { constraint.ValidateNested(); }
    std::unique_ptr<UnitDialogConstraintAtomic> Clone() const override
    {
        return std::make_unique<UnitDialogConstraintNot>(*this);
    }

    UnitDialogConstraint constraint;
};

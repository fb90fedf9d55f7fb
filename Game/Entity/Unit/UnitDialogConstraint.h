// When a special case of a voice line applies: "constraintType" by name, then the fields of the
// test that kind makes, one level deeper under "atomic". A kind that has no test (HasUnitTrait, or
// a name that is no kind) leaves the constraint without one: it is never satisfied.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

#include <memory>

class Entity;
class UnitDialogConstraintAtomic;

class UnitDialogConstraint : public Archivable
{
public:
    UnitDialogConstraint();
    ~UnitDialogConstraint();
    UnitDialogConstraint(const UnitDialogConstraint& source);
    UnitDialogConstraint& operator=(const UnitDialogConstraint& source);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Replaces the test by a fresh one of the kind (none for a kind without one, reported).
    void SetConstraintType(UnitDialogConstraintType type);
    UnitDialogConstraintType ConstraintType() const { return constraintType; }
    UnitDialogConstraintAtomic* Atomic() const { return atomic.get(); }

    // False without a test.
    bool IsSatisfied(const Entity* other, const Entity* speaker) const;
    // A nested constraint must have its test, which is then validated.
    void ValidateNested() const;

private:
    void CreateAtomic();

    UnitDialogConstraintType constraintType = UnitDialogConstraintType::Invalid;
    std::unique_ptr<UnitDialogConstraintAtomic> atomic;

    template <typename Io>
    void Visit(Io& io);
};

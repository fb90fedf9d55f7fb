// Which units an ability, an auto-cast condition or a capture may aim at: kinds of object by unit
// trait, sides relative to the one who aims, and up to five target constraints. Every ability
// definition keeps one per TargetFilterType: the standard ones are set up in code, the custom ones
// read from data.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Target/TargetConstraint.h"
#include "Game/Entity/Target/TargetEnums.h"
#include "Game/Entity/Unit/UnitTrait.h"

class EntityDef;

class TargetFilter : public Archivable
{
public:
    static constexpr int32_t kMaxObjectCount = 4;
    static constexpr int32_t kMaxOwnershipCount = 4;
    static constexpr int32_t kMaxConstraintCount = 5;

    // "traitCount" with "trait" items, "ownershipCount" with "ownership" items, "constraintCount"
    // with "constraint" objects, "respectCannotBeTargetedTraits". A read filter is valid and must
    // name objects.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Reports, with def's name, a filter without objects and every object trait that is not one of
    // the object traits, and validates each constraint; goes on after an error.
    void Validate(const EntityDef& def) const;

    // The standard filter of type on a filter not yet set up; the AllowDead twins leave out the
    // NotDead constraint. A custom type or one outside the enumeration asserts "false".
    void SetUpStandard(TargetFilterType type);

    // The object traits are the first fourteen unit traits, Hero to Familiar.
    static bool IsObjectTrait(UnitTrait trait);

    bool isValid = false;
    FixedVector<UnitTrait, kMaxObjectCount> objects;
    // An empty list accepts every side.
    FixedVector<TargetFilterOwnership, kMaxOwnershipCount> ownership;
    FixedVector<TargetConstraint, kMaxConstraintCount> constraints;
    // Whether CannotBeTargetedByAllies and CannotBeTargetedByEnemies keep a target out.
    bool respectCannotBeTargetedTraits = true;

private:
    void SetUp(std::initializer_list<UnitTrait> objectTraits, TargetFilterOwnership side);
    TargetConstraint& AddConstraint(TargetConstraintType kind);
    void AddTraitConstraint(TargetConstraintType kind, UnitTrait trait, bool includeSuppression);
    void AddNotDeadIf(bool requireAlive);

    template <typename Io>
    void Visit(Io& io);
};

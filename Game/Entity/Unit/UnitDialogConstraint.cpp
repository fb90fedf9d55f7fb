/*
 * Holds one test object chosen by constraintType and passes each question on to it. Kind and
 * object must agree, so both ways of changing the kind, an archive read and SetConstraintType,
 * drop the old test before CreateAtomic builds the new one. And, Or and Not hold further
 * constraints of this same class, so reading, copying, checking and validating recurse through a
 * tree.
 */
#include "Game/Entity/Unit/UnitDialogConstraint.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitDialogConstraintAnd.h"
#include "Game/Entity/Unit/UnitDialogConstraintBelongsToFaction.h"
#include "Game/Entity/Unit/UnitDialogConstraintHeroHasSearchTrait.h"
#include "Game/Entity/Unit/UnitDialogConstraintIsSpecificUnit.h"
#include "Game/Entity/Unit/UnitDialogConstraintNone.h"
#include "Game/Entity/Unit/UnitDialogConstraintNot.h"
#include "Game/Entity/Unit/UnitDialogConstraintOr.h"

// Defined here because the header only forward-declares UnitDialogConstraintAtomic, and unique_ptr
// needs the complete type to delete it.
UnitDialogConstraint::UnitDialogConstraint() = default;
UnitDialogConstraint::~UnitDialogConstraint() = default;

// The unique_ptr can't be copied, so the virtual Clone makes a test of the same derived type. A
// Not around an IsSpecificUnit is cloned with its whole subtree, and changing one copy leaves the
// other alone.
UnitDialogConstraint::UnitDialogConstraint(const UnitDialogConstraint& source)
    : constraintType(source.constraintType)
    , atomic(source.atomic != nullptr ? source.atomic->Clone() : nullptr)
{
}

UnitDialogConstraint& UnitDialogConstraint::operator=(const UnitDialogConstraint& source)
{
    // Skips a needless clone of the tree on self-assignment.
    if (this != &source)
    {
        constraintType = source.constraintType;
        atomic = source.atomic != nullptr ? source.atomic->Clone() : nullptr;
    }
    return *this;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogConstraint)

// A read makes the atomic of the type just read.
template <typename Io>
void UnitDialogConstraint::Visit(Io& io)
{
    io.Enum("constraintType", constraintType);
    if (io.IsReading())
    {
        // The kind just read may differ from the old one, and CreateAtomic asserts that no test is
        // left.
        atomic.reset();
        CreateAtomic();
    }
    // A kind without a test ends here, so nothing is read or written under "atomic" for it.
    if (!ASSERT_AS(atomic != nullptr, "_atomic != NULL"))
        return;
    io.Object("atomic", *atomic);
}

void UnitDialogConstraint::SetConstraintType(UnitDialogConstraintType type)
{
    constraintType = type;
    atomic.reset();
    CreateAtomic();
}

void UnitDialogConstraint::CreateAtomic()
{
    ASSERT_AS(atomic == nullptr, "_atomic == NULL");
    switch (constraintType)
    {
    case UnitDialogConstraintType::None:
        atomic = std::make_unique<UnitDialogConstraintNone>();
        break;
    case UnitDialogConstraintType::HasUnitTrait:
        REPORT_ERROR("%s UnitDialogConstraintType has not been created yet", ToString(constraintType));
        break;
    case UnitDialogConstraintType::HeroHasSearchTrait:
        atomic = std::make_unique<UnitDialogConstraintHeroHasSearchTrait>();
        break;
    case UnitDialogConstraintType::IsSpecificUnit:
        atomic = std::make_unique<UnitDialogConstraintIsSpecificUnit>();
        break;
    case UnitDialogConstraintType::BelongsToFaction:
        atomic = std::make_unique<UnitDialogConstraintBelongsToFaction>();
        break;
    case UnitDialogConstraintType::Not:
        atomic = std::make_unique<UnitDialogConstraintNot>();
        break;
    case UnitDialogConstraintType::And:
        atomic = std::make_unique<UnitDialogConstraintAnd>();
        break;
    case UnitDialogConstraintType::Or:
        atomic = std::make_unique<UnitDialogConstraintOr>();
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

bool UnitDialogConstraint::IsSatisfied(const Entity* other, const Entity* speaker) const
{
    return atomic != nullptr && atomic->IsSatisfied(other, speaker);
}

void UnitDialogConstraint::ValidateNested() const
{
    if (ASSERT_AS(atomic != nullptr, "_atomic != NULL"))
        atomic->Validate();
}

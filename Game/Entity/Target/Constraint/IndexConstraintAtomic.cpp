/*
 * Compares one of two current indices of the candidate's unit with the configured one; the kind
 * given at construction picks which.
 */
#include "Game/Entity/Target/Constraint/IndexConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"

DEFINE_READ_WRITE_THROUGH_VISIT(IndexConstraintAtomic)

template <typename Io>
void IndexConstraintAtomic::Visit(Io& io)
{
    // The key is the label given at construction, so each kind archives its index under its own
    // name.
    io.Int(label, index);
}

TargetConstraintResult IndexConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                          Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false, InputFeedbackId::Invalid);
    // Each kind other than IsUsingAbilitySetWithIndex reads the skin index, so a new kind needs
    // its own case here.
    const int32_t current = kind == TargetConstraintType::IsUsingAbilitySetWithIndex
                                ? unit->abilities.ActiveAbilitySetIndex()
                                : unit->skins.SkinIndex();
    return Answer(current == index, InputFeedbackId::Invalid);
}

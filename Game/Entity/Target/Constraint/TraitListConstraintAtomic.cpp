/*
 * Tests a unit's traits against the configured list under one of three rules, fixed at
 * construction. One loop serves all three: each rule returns as soon as a trait settles it, and
 * the line after the loop answers for lists that settled nothing. FailureFeedback turns the
 * deciding trait into a message.
 */
#include "Game/Entity/Target/Constraint/TraitListConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TraitListConstraintAtomic)

template <typename Io>
void TraitListConstraintAtomic::Visit(Io& io)
{
    io.Bool("includeSuppression", includeSuppression);
    io.List("traitCount", "trait", traits);
}

TargetConstraintResult TraitListConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                              Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    // A candidate that is no unit fails every rule, HasNone included, even though it has none of
    // the traits. Invalid stands in for the deciding trait, so HasAll and HasNone give their
    // generic message.
    if (unit == nullptr)
        return Answer(false, FailureFeedback(UnitTrait::Invalid));
    for (const UnitTrait trait : traits)
    {
        const bool hasTrait = includeSuppression ? static_cast<bool>(unit->traits.HasTrait(trait))
                                                 : static_cast<bool>(unit->traits.HasTraitWithoutSuppression(trait));
        // The first missing trait also picks the message, so list order matters: if both
        // CanEverBeBaited and another trait are missing, whichever is listed first decides between
        // the specific and the generic text.
        if (rule == TraitListRule::HasAll && !hasTrait)
            return Answer(false, FailureFeedback(trait));
        if (rule == TraitListRule::HasNone && hasTrait)
            return Answer(false, FailureFeedback(trait));
        if (rule == TraitListRule::HasAtLeastOne && hasTrait)
            return Answer(true, InputFeedbackId::Invalid);
    }
    // Reaching this point means no trait was missing for HasAll, none was present for HasNone, and
    // none was found for HasAtLeastOne, so only the last fails.
    return Answer(rule != TraitListRule::HasAtLeastOne, InputFeedbackId::Invalid);
}

InputFeedbackId TraitListConstraintAtomic::FailureFeedback(UnitTrait decidingTrait) const
{
    switch (rule)
    {
    case TraitListRule::HasAll:
        return decidingTrait == UnitTrait::CanEverBeBaited
                   ? InputFeedbackId::TargetConstraintFailedHasTraitsCanEverBeBaited
                   : InputFeedbackId::TargetConstraintFailedHasTraitsGeneric;
    case TraitListRule::HasNone:
        return decidingTrait == UnitTrait::SealOfFortificationTarget
                   ? InputFeedbackId::TargetConstraintFailedDoesNotHaveTraitsSealOfFortificationTarget
                   : InputFeedbackId::TargetConstraintFailedDoesNotHaveTraitsGeneric;
    case TraitListRule::HasAtLeastOne:
        break;
    }
    return InputFeedbackId::Invalid;
}

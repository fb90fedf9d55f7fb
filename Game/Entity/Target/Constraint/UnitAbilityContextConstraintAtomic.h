// HasUnitAbilityWithContext: whether one of the candidate's abilities serves the context (Attack or
// Special). The abilities asked about are those the candidate's definition lists, whether learned
// or not.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"

class UnitAbilityContextConstraintAtomic : public TargetConstraintAtomic
{
public:
    // "context".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;
    // Only Attack and Special have a meaning here.
    void Validate(const EntityDef& def) const override;

    AbilityContext context = AbilityContext::Invalid;

private:
    InputFeedbackId FailureFeedback() const;

    template <typename Io>
    void Visit(Io& io);
};

// HasTraits, HasAtLeastOneTrait and DoesNotHaveTraits: the candidate's unit traits against a list,
// walked in order and stopping at the first trait that decides the answer.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"
#include "Game/Entity/Unit/UnitTrait.h"

enum class TraitListRule
{
    HasAll,
    HasAtLeastOne,
    HasNone,
};

class TraitListConstraintAtomic : public TargetConstraintAtomic
{
public:
    static constexpr int32_t kMaxTraitCount = 12;

    explicit TraitListConstraintAtomic(TraitListRule rule)
        : rule(rule)
    {
    }

    // "includeSuppression", then "traitCount" and a "trait" per element.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // An empty list satisfies HasAll and HasNone and fails HasAtLeastOne.
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    // With it a suppressed trait counts as absent.
    bool includeSuppression = false;
    FixedVector<UnitTrait, kMaxTraitCount> traits;

private:
    InputFeedbackId FailureFeedback(UnitTrait decidingTrait) const;

    TraitListRule rule;

    template <typename Io>
    void Visit(Io& io);
};

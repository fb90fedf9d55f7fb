// The kinds without fields: tests of the candidate's state (dead, orders, team, detection, grass,
// owner, pet, wave, the owner's hero, facing, capture, creep camp spawner) that differ only in what
// they read and the feedback they give.
#pragma once

#include "Game/Entity/Target/TargetConstraintAtomic.h"
#include "Game/Entity/Target/TargetEnums.h"

class UnitStateConstraintAtomic : public TargetConstraintAtomic
{
public:
    explicit UnitStateConstraintAtomic(TargetConstraintType kind)
        : kind(kind)
    {
    }

    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    TargetConstraintType Kind() const { return kind; }
    InputFeedbackId FailureFeedback() const;

private:
    // The test of the kind on a unit candidate.
    bool Test(const WorldActionParams& params, const IUnit& unit, Entity* targetter) const;
    // Not being captured, the capturer's player holding the required quest item, and the target
    // passing its own capture filter for the params.
    static bool IsValidCaptureTarget(const WorldActionParams& params, Entity* primaryEntity);

    TargetConstraintType kind;
};

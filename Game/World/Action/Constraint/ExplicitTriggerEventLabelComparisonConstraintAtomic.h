// Holds when the label of the explicit trigger event that runs the action is the one named,
// letter case included.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

class ExplicitTriggerEventLabelComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    static constexpr int32_t kLabelCapacity = 257;

    // "compareLabel", at most 256 characters.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    FixedString<kLabelCapacity> compareLabel;

private:
    template <typename Io>
    void Visit(Io& io);
};

// IsUsingAbilitySetWithIndex ("setIndex") and HasSkinWithIndex ("skinIndex"): whether the
// candidate's current ability set or skin has an index. Neither has a feedback.
#pragma once

#include "Game/Entity/Target/TargetConstraintAtomic.h"
#include "Game/Entity/Target/TargetEnums.h"

#include <cstdint>

class IndexConstraintAtomic : public TargetConstraintAtomic
{
public:
    // label: the key of the index; a literal.
    IndexConstraintAtomic(TargetConstraintType kind, const char* label)
        : kind(kind)
        , label(label)
    {
    }

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    int32_t index = -1;

private:
    TargetConstraintType kind;
    const char* label;

    template <typename Io>
    void Visit(Io& io);
};

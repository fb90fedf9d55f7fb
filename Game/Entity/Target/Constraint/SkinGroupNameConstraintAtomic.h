// HasSkinWithGroupName: whether the candidate's current skin group has a name, case-sensitive. A
// unit that wears no skin yet is in no group. No feedback.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"

class SkinGroupNameConstraintAtomic : public TargetConstraintAtomic
{
public:
    static constexpr int32_t kMaxNameLength = 20;

    // "skinGroupName".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    FixedString<kMaxNameLength + 1> skinGroupName;

private:
    template <typename Io>
    void Visit(Io& io);
};

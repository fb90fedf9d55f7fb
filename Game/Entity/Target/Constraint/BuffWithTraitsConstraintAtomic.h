// HasBuffWithTraits: whether a live active buff of the candidate has every listed buff trait and
// grants every listed unit trait.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"
#include "Game/Entity/Unit/UnitTrait.h"

class BuffWithTraitsConstraintAtomic : public TargetConstraintAtomic
{
public:
    static constexpr int32_t kMaxBuffTraitCount = 11;
    static constexpr int32_t kMaxUnitTraitCount = 12;

    // "buffTraitCount" with "buffTrait" items, then "unitTraitCount" with "unitTrait" items.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    FixedVector<BuffTrait, kMaxBuffTraitCount> buffTraits;
    FixedVector<UnitTrait, kMaxUnitTraitCount> unitTraits;

private:
    template <typename Io>
    void Visit(Io& io);
};

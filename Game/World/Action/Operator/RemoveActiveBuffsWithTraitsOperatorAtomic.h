// Ends every active buff of the unit that has all the listed buff traits and grants all the listed
// unit traits.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class RemoveActiveBuffsWithTraitsOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    static constexpr int32_t kMaxBuffTraitCount = 11;
    static constexpr int32_t kMaxUnitTraitCount = 12;

    // "buffTraitCount" with "buffTrait" items, then "unitTraitCount" with "unitTrait" items.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // Without any trait every buff would match: one list must name one.
    void Validate(const EntityDef& def) const override;

    FixedVector<BuffTrait, kMaxBuffTraitCount> buffTraits;
    FixedVector<UnitTrait, kMaxUnitTraitCount> unitTraits;

private:
    template <typename Io>
    void Visit(Io& io);
};

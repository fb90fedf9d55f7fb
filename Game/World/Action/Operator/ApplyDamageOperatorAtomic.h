// Queues a damage on a living unit: the sum of up to two values, times the scale, dealt by an
// actor with the operator's damage information, through the unit's dodge check.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class ApplyDamageOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    static constexpr int32_t kMaxValueTypeCount = 2;

    // "damageDealerActor", "damageInfo", "valueTypeCount" with items "valueType", "overrideDamageForAi".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // Damage: the damage information in the query's extra and the value to estimate with.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;
    // The damage information must name a damage type.
    void Validate(const EntityDef& def) const override;

    WorldActionActor damageDealerActor = WorldActionActor::Invalid;
    DamageInfo damageInfo;
    FixedVector<WorldActionValueType, kMaxValueTypeCount> valueTypes;
    WorldActionValueType overrideDamageForAi = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

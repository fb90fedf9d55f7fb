/*
 * Sums the configured values, scales the sum and hands it to the unit as a pending damage with a
 * dealer. QueryProperty describes the same damage without dealing it, from the value types alone,
 * so scale and actors do not enter its answer.
 */
#include "Game/World/Action/Operator/ApplyDamageOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ApplyDamageOperatorAtomic)

template <typename Io>
void ApplyDamageOperatorAtomic::Visit(Io& io)
{
    io.Enum("damageDealerActor", damageDealerActor);
    io.Object("damageInfo", damageInfo);
    io.List("valueTypeCount", "valueType", valueTypes);
    io.Enum("overrideDamageForAi", overrideDamageForAi);
}

WorldActionResult ApplyDamageOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                                   float scale, float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::LivingUnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    float amount = 0.0f;
    // Values of 40 and 25 with a scale of 0.5 make 32.5; an empty list makes 0, which is still
    // applied.
    for (WorldActionValueType valueType : valueTypes)
        amount += params.GetValue(valueType, primary, secondary);
    amount *= scale;
    PendingDamage damage =
        OperatorTargets::MakeDamage(params, *primary->World(), damageInfo, amount, delayTime + travelTime);
    // The dealer must be set before the damage is handed over in the next call.
    damage.SetDealer(params.GetActorEntity(damageDealerActor, primary, secondary));
    unit->damage.ApplyDamageWithDodge(damage);
    return WorldActionResult();
}

void ApplyDamageOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (property != WorldActionProperty::Damage)
        return;
    // The override changes only what the query reports, never the damage applied. Without it the
    // first value type stands for the whole sum, and with neither the query stays not found.
    if (overrideDamageForAi != WorldActionValueType::Invalid)
        query.value = overrideDamageForAi;
    else if (valueTypes.Count() > 0)
        query.value = valueTypes[0];
    else
        return;
    query.found = true;
    // This points into the operator itself, so it must not be used after the operator is gone.
    query.extra = &damageInfo;
}

void ApplyDamageOperatorAtomic::Validate(const EntityDef&) const
{
    ASSERT_AS(damageInfo.damageType != DamageType::Invalid, "_damageInfo.damageType != DamageType::Invalid");
}

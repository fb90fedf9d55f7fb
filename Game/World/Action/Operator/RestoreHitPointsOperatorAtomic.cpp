/*
 * Queues a heal on the primary if it is a living unit, and tells queries which value the heal is
 * based on. Hit points are not changed here: Apply builds a pending heal and hands it to the
 * unit's damage component.
 */
#include "Game/World/Action/Operator/RestoreHitPointsOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RestoreHitPointsOperatorAtomic)

template <typename Io>
void RestoreHitPointsOperatorAtomic::Visit(Io& io)
{
    io.Enum("restoreValue", restoreValue);
    io.Bool("isModifiedByHealingGiven", isModifiedByHealingGiven);
    io.Bool("isModifiedByHealingReceived", isModifiedByHealingReceived);
}

WorldActionResult RestoreHitPointsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                        Entity* secondary, float scale, float delayTime,
                                                        float travelTime) const
{
    IUnit* unit = OperatorTargets::LivingUnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    const float amount = params.GetValue(restoreValue, primary, secondary) * scale;
    // Zero and negative amounts, from either the value or the scale, stop here, so a negative
    // value cannot become a heal that takes hit points.
    if (amount > 0.0f)
    {
        // The amount is passed without healing modifiers; the two flags tell the heal which of
        // them to apply. The delay handed on is the sum of both times.
        unit->damage.AddPendingHeal(OperatorTargets::MakeHeal(params, *primary->World(), amount,
                                                              isModifiedByHealingGiven, isModifiedByHealingReceived,
                                                              delayTime + travelTime));
    }
    return WorldActionResult();
}

void RestoreHitPointsOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    // Other properties leave the query untouched, so whatever it already holds stays as it was.
    if (property != WorldActionProperty::HitPointsRestored)
        return;
    query.found = true;
    // This is the kind of value, not an amount: without params and scale no number can be worked
    // out here.
    query.value = restoreValue;
}

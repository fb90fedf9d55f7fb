/*
 * Drains one resource from the primary unit and turns the points really taken into damage, healing
 * and a resource gain. Apply clamps the drain first, and each follow-up then multiplies its own
 * per-point value by that clamped amount. Damage goes back to the drained unit, while the heal and
 * the gain go to the secondary and are skipped when it is no unit. IsDrainableType is shared by
 * Apply and Validate, so both refuse the same types.
 */
#include "Game/World/Action/Operator/RemoveAbilityResourcePointsOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

#include <algorithm>

namespace
{
bool IsDrainableType(AbilityResourceType type)
{
    return type != AbilityResourceType::Invalid && type != AbilityResourceType::Health;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(RemoveAbilityResourcePointsOperatorAtomic)

template <typename Io>
void RemoveAbilityResourcePointsOperatorAtomic::Visit(Io& io)
{
    io.Enum("removedResourceType", removedResourceType);
    io.Enum("resourceRemovedValue", resourceRemovedValue);
    io.Enum("damageDealtPerResourceRemovedValue", damageDealtPerResourceRemovedValue);
    // damageInfo is in the archive only when a damage value is set, so that value has to be
    // visited before this test. Reading and writing both pass through here and must keep the same
    // order.
    if (damageDealtPerResourceRemovedValue != WorldActionValueType::Invalid)
        io.Object("damageInfo", damageInfo);
    io.Enum("hitPointsGainedPerResourceRemovedValue", hitPointsGainedPerResourceRemovedValue);
    io.Enum("resourceGainedType", resourceGainedType);
    io.Enum("resourceGainedPerResourceRemovedValue", resourceGainedPerResourceRemovedValue);
}

WorldActionResult RemoveAbilityResourcePointsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                                   Entity* secondary, float scale, float delayTime,
                                                                   float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // The scale applies to the requested drain only. The per-point values below are not scaled
    // again, since they multiply the points removed.
    const float wanted = params.GetValue(resourceRemovedValue, primary, secondary) * scale;
    // Hit points are no resource to drain, and a negative amount would add points: either drains
    // nothing, and nothing follows from it.
    const float held =
        IsDrainableType(removedResourceType) ? unit->abilities.ResourcePoints(removedResourceType) : 0.0f;
    // Wanting 50 from a unit that holds 30 removes 30; wanting -10 gives min(-10, 30) = -10, which
    // the outer max raises to 0.
    const float removed = std::max(0.0f, std::min(wanted, held));
    unit->abilities.RemoveResourcePoints(removedResourceType, removed);
    const float arrivalDelay = delayTime + travelTime;
    World& world = *primary->World();
    if (damageDealtPerResourceRemovedValue != WorldActionValueType::Invalid)
    {
        // Based on the points removed, not on those wanted: at 2 damage per point, a drain cut
        // from 50 to 30 deals 60.
        const float amount = params.GetValue(damageDealtPerResourceRemovedValue, primary, secondary) * removed;
        PendingDamage damage = OperatorTargets::MakeDamage(params, world, damageInfo, amount, arrivalDelay);
        // The first spawner is named as the dealer, even when the secondary is the one that gains
        // from the drain.
        damage.damageDealer = params.firstSpawner;
        damage.damageDealerOwnership = params.ownershipUnitOwnership;
        unit->damage.ApplyDamageWithDodge(damage);
    }
    // Checked only now, so a missing secondary still leaves the drain and the damage in place.
    // HealSecondary relies on this check, as it uses the secondary's unit without testing it.
    IUnit* gainer = OperatorTargets::UnitOf(secondary);
    if (gainer == nullptr)
        return WorldActionResult();
    if (hitPointsGainedPerResourceRemovedValue != WorldActionValueType::Invalid)
    {
        const float amount = params.GetValue(hitPointsGainedPerResourceRemovedValue, primary, secondary) * removed;
        HealSecondary(params, *secondary, amount, arrivalDelay);
    }
    if (resourceGainedPerResourceRemovedValue != WorldActionValueType::Invalid)
    {
        const float amount = params.GetValue(resourceGainedPerResourceRemovedValue, primary, secondary) * removed;
        // The gained type may differ from the drained one, so a drain of one resource can feed
        // another.
        gainer->abilities.AddResourcePoints(resourceGainedType, amount, false);
    }
    return WorldActionResult();
}

void RemoveAbilityResourcePointsOperatorAtomic::HealSecondary(const WorldActionParams& params, Entity& secondary,
                                                              float amount, float arrivalDelay)
{
    // The first spawner may be absent or no unit; its share of the healing modifiers then counts
    // as 0 and the heal still goes ahead.
    const Entity* healer = params.firstSpawner;
    const float given = healer != nullptr && healer->IUnit() != nullptr
                            ? UnitModifierTotal(*healer->IUnit(), UnitFloatModifierType::HealingGivenScalar)
                            : 0.0f;
    const float received = UnitModifierTotal(*secondary.IUnit(), UnitFloatModifierType::HealingReceivedScalar);
    // Both modifiers are added before they become one factor, so they do not multiply each other.
    const float heal = amount * ScalarFactor(given + received);
    // A heal below 0 would be no heal but a fault of the damage step.
    if (heal <= 0.0f)
        return;
    // The two false flags keep the heal from being modified by healing given and received a second
    // time, as heal already contains both.
    secondary.IUnit()->damage.AddPendingHeal(
        OperatorTargets::MakeHeal(params, *secondary.World(), heal, false, false, arrivalDelay));
}

void RemoveAbilityResourcePointsOperatorAtomic::Validate(const EntityDef& def) const
{
    if (!IsDrainableType(removedResourceType))
    {
        REPORT_ERROR("%s has RemoveAbilityResourcePoints with invalid removedResourceType %s",
                     def.entityDefId.GetName(), ToString(removedResourceType));
    }
    // The gained type matters only when a gain is set; without one it may stay Invalid and is not
    // reported.
    if (resourceGainedPerResourceRemovedValue != WorldActionValueType::Invalid && !IsDrainableType(resourceGainedType))
    {
        REPORT_ERROR("%s has RemoveAbilityResourcePoints with invalid resourceGainedType %s", def.entityDefId.GetName(),
                     ToString(resourceGainedType));
    }
}

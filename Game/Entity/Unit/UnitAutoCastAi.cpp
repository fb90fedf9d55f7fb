/*
 * Turns a unit's collected auto-cast abilities into at most one ability order per request.
 * TryAutoCast asks the unit AI for its attack permission, shuffles the abilities with the world's
 * random stream and hands them one by one to TryAutoCastAbility, which looks up the conditions for
 * the current stance, has ChooseAutoCastTarget pick a unit and files the order. A null target
 * means that the ability is passed over. The two member lists are scratch space, so a request must
 * not start while another is still running on the same unit.
 */
#include "Game/Entity/Unit/UnitAutoCastAi.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AutoCastConditions.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/AbilityUseSearch.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

UnitAutoCastAi::UnitAutoCastAi(Entity* thisEntity_, IUnit& unit_)
    : thisEntity(thisEntity_)
    , unit(unit_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAutoCastAi)

template <typename Io>
void UnitAutoCastAi::Visit(Io& io)
{
    int32_t number = static_cast<int32_t>(stance);
    io.Int("stance", number, IntFormat::InRange(-1, kAutoCastStanceCount - 1));
    // Writing puts the same number back into stance, so only reading needs the range test. The
    // correction must come before the cast, or stance would hold a value outside its range.
    if (io.IsReading() && (number < -1 || number >= kAutoCastStanceCount))
    {
        io.archive.ReportErrorFormat("%s out of range. %d read but only -1 to %d allowed.", "stance", number,
                                     kAutoCastStanceCount - 1);
        number = static_cast<int32_t>(AutoCastStance::None);
    }
    stance = static_cast<AutoCastStance>(number);
}

bool UnitAutoCastAi::TryAutoCast(bool isQueued)
{
    if (stance == AutoCastStance::Invalid)
        return false;
    const AutoAttackPermission permission = unit.ai.GetAutoAttackPermission(false);
    if (permission == AutoAttackPermission::None)
        return false;
    castable.Clear();
    shuffled.Clear();
    unit.abilities.CollectAutoCastAbilities(castable);
    if (castable.IsEmpty())
        return false;
    // Drawing without replacement: the last one left needs no draw.
    World& world = *thisEntity->World();
    // The picks are all drawn before an ability is tried, so three castable abilities take two
    // draws from the stream, whichever of them ends up cast.
    while (!castable.IsEmpty())
    {
        const int32_t remaining = castable.Count();
        int32_t index = 0;
        if (remaining > 1 && ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
        {
            const float u = world.GetRandomStream().NextFloat();
            // With three left and u = 0.7 the product is 2.1, so index 2 is picked. The min keeps
            // the index inside the list should the product reach remaining.
            index = std::min(remaining - 1, static_cast<int32_t>(std::floor(u * static_cast<float>(remaining))));
        }
        Entity* picked = castable.GetAt(index);
        castable.TryRemove(picked);
        shuffled.PushBack(picked);
    }
    for (EntityList::ConstIterator i = shuffled.Begin(); i != shuffled.End(); ++i)
    {
        // The swap is resolved only now, so the ability tried may differ from the one collected.
        Entity* ability = IAbility::ActiveSwapAbility(*i);
        if (!ASSERT_AS(ability != NULL, "ability != NULL"))
            continue;
        if (TryAutoCastAbility(isQueued, ability, permission))
        {
            shuffled.Clear();
            return true;
        }
    }
    shuffled.Clear();
    return false;
}

// The shape of the order follows the ability's targeting type, while the target is chosen the same
// way for all types. True means that an order was handed over, not that the cast has happened.
bool UnitAutoCastAi::TryAutoCastAbility(bool isQueued, Entity* ability, AutoAttackPermission permission)
{
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    if (part == nullptr || !part->HasActiveAction() || !part->CanUseAbility() || part->Def() == nullptr)
        return false;
    const AutoCastConditions* conditions = part->Def()->autoCastConditions.GetConditions(stance);
    if (conditions == nullptr)
        return false;
    Entity* target = ChooseAutoCastTarget(ability, *conditions, permission);
    if (target == nullptr)
        return false;
    OrderParams params;
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
        params.SetupUseAbilityOnEntity(OrderSourceType::UnitAi, *thisEntity, ability, target);
        break;
    // Here the target only proves that the conditions hold; the order carries none.
    case WorldActionTargetingType::Untargeted:
        params.SetupUseAbility(OrderSourceType::UnitAi, *thisEntity, ability);
        break;
    case WorldActionTargetingType::PointTarget:
        params.SetupUseAbilityAtPoint(OrderSourceType::UnitAi, *thisEntity, ability, false,
                                      unit.ai.GetAbilityCastPoint(ability, target));
        break;
    case WorldActionTargetingType::DirectionTarget:
        params.SetupUseAbilityInDirection(OrderSourceType::UnitAi, *thisEntity, ability,
                                          target->IUnit()->basis.Basis().position);
        break;
    default:
        ASSERT_AS(false, "false");
        return false;
    }
    params.SetIsQueued(isQueued);
    const Entity* player = unit.ownership.GetPlayer();
    // A unit without an owning player gets false here.
    params.avoidTowers = player != nullptr && player->IPlayer() != nullptr && player->IPlayer()->ai.IsHeroAiEnabled();
    if (!isQueued)
        params.SetShouldAddInFront(true);
    GetUnitCommandOrders().AddOrder(*thisEntity, params);
    return true;
}

Entity* UnitAutoCastAi::ChooseAutoCastTarget(const Entity* ability, const AutoCastConditions& conditions,
                                             AutoAttackPermission permission) const
{
    const AutoCastConditionList& caster = conditions.casterConditions;
    const AutoCastConditionList& targets = conditions.targetConditions;
    if (caster.conditions.Count() == 0 && targets.conditions.Count() == 0)
        return nullptr;
    // An empty caster list sets no gate: this result is then not consulted, because the branch
    // that returns on it is reached only with caster conditions present.
    const bool casterOk = caster.IsAnySatisfied(ability, thisEntity);
    if (targets.conditions.Count() == 0)
        return casterOk ? thisEntity : nullptr;
    if (caster.conditions.Count() > 0 && !casterOk)
        return nullptr;
    // The attack target gets its priority only if it is also listed in nearbyUnits, since the loop
    // looks at nothing else.
    const Entity* attackTarget = GetUnitCommandOrders().CurrentAttackTarget(*thisEntity);
    Entity* nearest = nullptr;
    float nearestDistance = FLT_MAX;
    const EntityList& nearby = unit.ai.nearbyUnits;
    AbilityUseSearch search(ability);
    for (EntityList::ConstIterator i = nearby.Begin(); i != nearby.End(); ++i)
    {
        Entity* candidate = *i;
        if (!unit.ai.CanUseAbilityOnTarget(candidate, permission, search) ||
            !targets.IsAnySatisfied(ability, candidate))
        {
            continue;
        }
        // Distance does not matter here: a qualifying attack target at 6 beats another qualifying
        // unit at 2, even one met earlier in the loop.
        if (candidate == attackTarget)
            return candidate;
        const float distance =
            WorldPhysics::DistanceBetweenUnits(unit, *candidate->IUnit(), UnitBoundingType::WorldAction);
        // The strict comparison lets the earlier unit in the list win a tie.
        if (nearest == nullptr || distance < nearestDistance)
        {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

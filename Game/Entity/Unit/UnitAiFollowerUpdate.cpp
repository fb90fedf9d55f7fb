/*
 * Each update reads the follower's state, its hero and the current orders, then either leaves
 * things as they are, changes the state or issues one order. Nothing is remembered here between
 * updates: the state and orders held by the AI and its unit carry everything. An order is given
 * only when the current one does not already serve, so a running attack or follow move is not
 * restarted every update.
 */
#include "Game/Entity/Unit/UnitAiFollowerUpdate.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

namespace
{
// A target this close to the minion is worth a fight even out of everyone's attack range.
constexpr float kCloseTargetRange = 5.0f;
// Beyond this from its hero a minion gives up its own target and goes back to the hero.
constexpr float kStayNearHeroRange = 8.0f;
} // namespace

UnitAiFollowerUpdate::UnitAiFollowerUpdate(UnitAi& ai_)
    : ai(ai_)
{
}

void UnitAiFollowerUpdate::Update()
{
    if (ai.AiType() == UnitAiType::HeroMinion)
        UpdateHeroMinion();
    else if (ai.AiType() == UnitAiType::HeroFamiliar)
        UpdateHeroFamiliar();
}

void UnitAiFollowerUpdate::UpdateHeroMinion()
{
    // Any other state, such as Wait or AiBlocked, belongs to another part of the AI and must not
    // be overridden from here.
    const UnitAiState state = ai.State();
    if (state != UnitAiState::SelfOrder && state != UnitAiState::HeroMinionAttackingTarget &&
        state != UnitAiState::HeroMinionFollowingHero && state != UnitAiState::HeroMinionFollowingHeroInGrass)
    {
        return;
    }
    Entity* hero = ai.FollowedHero();
    if (hero == nullptr)
        return;
    UnitCommandOrders& orders = GetUnitCommandOrders();
    Entity& minion = *ai.thisEntity;
    Entity* own = orders.CurrentAttackTarget(minion);
    Entity* heroTarget = orders.CurrentAttackTarget(*hero);
    const IUnit& heroUnit = *hero->IUnit();
    if (heroTarget != nullptr)
    {
        // A hero's target that fails this test sends the minion back to its hero, even if it has a
        // target of its own; that one is considered only while the hero attacks nothing.
        if (IsWorthAttacking(heroUnit, *heroTarget->IUnit()))
        {
            // The state first: leaving a following state stops every order, the new attack too.
            if (state != UnitAiState::HeroMinionAttackingTarget)
                ai.SetState(UnitAiState::HeroMinionAttackingTarget);
            // Asked again instead of using own, because the state change above may have stopped
            // the attack that own was read from.
            if (orders.CurrentAttackTarget(minion) != heroTarget)
                ai.AddAttackOrder(heroTarget, true);
            return;
        }
    }
    else if (own != nullptr &&
             WorldPhysics::DistanceBetweenUnits(ai.unit, heroUnit, UnitBoundingType::Collision) <= kStayNearHeroRange &&
             IsWorthAttacking(heroUnit, *own->IUnit()))
    {
        // The attack order already runs, so nothing is issued. With the hero 9 away the limit of 8
        // fails and the minion returns, however close its target is.
        return;
    }
    StayWithHero(hero);
}

void UnitAiFollowerUpdate::UpdateHeroFamiliar()
{
    const UnitAiState state = ai.State();
    if (state != UnitAiState::SelfOrder && state != UnitAiState::HeroMinionFollowingHero)
        return;
    // A successful cast uses up this update, so no follow order replaces it. Without a player,
    // casting is not even tried.
    if (ai.unit.familiar.Player() == nullptr || ai.TryAutoCast())
        return;
    Entity* hero = ai.FollowedHero();
    if (hero == nullptr)
        return;
    const bool following = IsFollowing(hero);
    if (state == UnitAiState::HeroMinionFollowingHero)
    {
        // Renews the follow move when another order has taken its place or it has ended.
        if (!following)
            ai.FollowHero(hero, ai.Def().followTolerence, false);
        return;
    }
    ASSERT_AS(!following, "!followingHero");
    // Only the state changes here; should no follow order be running by the next update, the
    // branch above issues it.
    ai.SetState(UnitAiState::HeroMinionFollowingHero);
}

bool UnitAiFollowerUpdate::IsWorthAttacking(const IUnit& hero, const IUnit& target) const
{
    // The hero's reach counts too, so a minion with short range still walks to a target its hero
    // can hit. Exactly 5 counts as close.
    return ai.IsInAttackRange(target, 0.0f) || hero.ai.IsInAttackRange(target, 0.0f) ||
           WorldPhysics::DistanceBetweenUnits(ai.unit, target, UnitBoundingType::WorldAction) <= kCloseTargetRange;
}

void UnitAiFollowerUpdate::StayWithHero(Entity* hero)
{
    const World& world = *ai.thisEntity->World();
    const bool inGrass = world.GetDetectGrid().IsUnitInGrass(*hero->IUnit(), world.GetDayNightState());
    const bool following = IsFollowing(hero);
    // A change of grass only switches the state in this update; the matching follow move is
    // checked once the new state is current. The two moves differ in arrival distance: the
    // definition's tolerance in the open, 0 in grass.
    switch (ai.State())
    {
    case UnitAiState::HeroMinionFollowingHero:
        if (inGrass)
            ai.SetState(UnitAiState::HeroMinionFollowingHeroInGrass);
        else if (!following)
            ai.FollowHero(hero, ai.Def().followTolerence, false);
        break;
    case UnitAiState::HeroMinionFollowingHeroInGrass:
        if (!inGrass)
            ai.SetState(UnitAiState::HeroMinionFollowingHero);
        else if (!following)
            ai.FollowHero(hero, 0.0f, true);
        break;
    // Reached from SelfOrder or HeroMinionAttackingTarget, the two other states UpdateHeroMinion
    // lets through.
    default:
        ASSERT_AS(!following, "!followingHero");
        ai.SetState(inGrass ? UnitAiState::HeroMinionFollowingHeroInGrass : UnitAiState::HeroMinionFollowingHero);
        break;
    }
}

bool UnitAiFollowerUpdate::IsFollowing(const Entity* hero) const
{
    // Following some other entity counts as not following, so the callers then order a move to
    // this hero.
    return ai.unit.orders.CurrentFollowTarget() == hero;
}

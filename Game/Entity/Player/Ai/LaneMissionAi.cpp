#include "Game/Entity/Player/Ai/LaneMissionAi.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/Ai/NearbyUnits.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldTeams.h"

namespace
{
// A tower this much beyond its reach may still turn on the hero before it gets away.
constexpr float kTowerThreatMargin = 2.0f;
// Fewer minions than this under a tower do not hold its fire long enough for the hero to stay.
constexpr int32_t kMinionsToHoldTowerFire = 3;
constexpr int32_t kMinionsToHoldTheLane = 2;
// How far behind the front of the wave the hero keeps, on the half circle turned away from the
// enemy.
constexpr float kBehindFrontDistance = 3.5f;
constexpr int32_t kAdvanceFighting = 1;
constexpr int32_t kAdvanceNearFront = 2;

const Vector3& LanePositionOf(const Entity& unit)
{
    return unit.IUnit()->basis.Basis().position;
}

float DistanceBetween(const Entity& a, const Entity& b)
{
    return WorldPhysics::DistanceBetweenUnits(*a.IUnit(), *b.IUnit(), UnitBoundingType::WorldAction);
}

bool IsLaneUnitLiving(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr && !unit->IUnit()->death.IsDead();
}

// The side the hero plays for; null for a neutral hero or a world without its side.
const ITeam* SideOf(const Entity& hero)
{
    const World* world = hero.World();
    const int32_t teamIndex = hero.IUnit()->ownership.TeamIndex();
    if (world == nullptr || (teamIndex != 0 && teamIndex != 1))
        return nullptr;
    const Entity* team = world->Teams().GetTeam(teamIndex);
    return team != nullptr ? team->ITeam() : nullptr;
}

const OrderParams* LaneCurrentOrderParams(const Entity& unit)
{
    const Entity* current = unit.IUnit()->orders.CurrentOrder();
    const IOrder* part = current != nullptr ? current->IOrder() : nullptr;
    const Order* order = part != nullptr ? part->Order() : nullptr;
    return order != nullptr ? &order->OrderParams() : nullptr;
}

// Whether unit stands further along the lane than reference. The lane queries of the helper
// answer only for a side's wave spawner, so the lane's own direction is compared here.
bool IsAheadOf(const Entity& unit, const Entity& reference, const Vector3& laneDirection)
{
    return Vector3::Dot(LanePositionOf(unit) - LanePositionOf(reference), laneDirection) > 0.0f;
}

// The living member furthest along the lane, the first of equals; null without one.
Entity* FurthestAlong(const EntityList& units, const Vector3& laneDirection)
{
    Entity* furthest = nullptr;
    float furthestProjection = 0.0f;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if (!IsLaneUnitLiving(*i))
            continue;
        const Vector3& at = LanePositionOf(**i);
        const float projection = at.x * laneDirection.x + at.z * laneDirection.z;
        if (furthest == nullptr || projection > furthestProjection)
        {
            furthest = *i;
            furthestProjection = projection;
        }
    }
    return furthest;
}

// Whether some tower of the list has the hero within its attack range plus extra.
bool IsInRangeOfAny(const EntityList& towers, const Entity& hero, float extra)
{
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        if ((*i)->IUnit()->ai.IsInAttackRange(*hero.IUnit(), extra))
            return true;
    }
    return false;
}

bool CanLaneUnitMoveLinear(const Entity& unit)
{
    return static_cast<bool>(unit.IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
}
} // namespace

void LaneMissionAi::Update()
{
    Entity& hero = *GetHero();
    SetStance(AutoCastStance::None);
    // Each step that settles the pass returns; the stance check below runs after all of them.
    const auto play = [&]() {
        const NearbyUnits& nearby = GetNearbyUnits();
        const int32_t laneIndex = GetObjective().laneIndex;
        const ITeam* side = SideOf(hero);
        const Entity* lead = side != nullptr ? AiHelper::GetFirstActiveWave(*side, laneIndex) : nullptr;
        if (lead == nullptr || nearby.attackers.Count() > 0)
        {
            FallBack();
            return;
        }

        // Tower fire is survivable only while enough of the hero's minions draw it; falling back once
        // is enough, whatever else threatens.
        bool fellBack = false;
        for (auto i = nearby.enemyTowers.Begin(); i != nearby.enemyTowers.End(); ++i)
        {
            const Entity& tower = **i;
            if (tower.IUnit()->ai.IsInAttackRange(*hero.IUnit(), kTowerThreatMargin) &&
                !AiHelper::IsAttackedByAny(nearby.friendlyNonHeroes, tower, kMinionsToHoldTowerFire))
            {
                FallBack();
                fellBack = true;
                break;
            }
        }

        const Entity* best = BestFriendlyStructure();
        if (!ASSERT_AS(best != nullptr, "bestFriendlyStructure != NULL"))
            return;
        // Ahead of the structure, an enemy hero nearer to it than the hero cuts the way home.
        const Entity* sanctuary = side->GetSanctuary();
        if (!fellBack && sanctuary != nullptr && DistanceBetween(*best, *sanctuary) < DistanceBetween(hero, *sanctuary))
        {
            if (AiHelper::GetEnemyHeroesInRange(*best, DistanceBetween(hero, *best)).Count() > 0)
            {
                FallBack();
                fellBack = true;
            }
        }
        if (fellBack)
            return;

        const EntityList& members = lead->IUnit()->wave.Units();
        const WorldPointGroup* lane = AiHelper::GetLanePointGroup(*side, laneIndex);
        Vector3 laneDirection;
        if (lane == nullptr ||
            !AiHelper::GetPointGroupDirection(*hero.World(), AiHelper::GetCenterOfUnits(members), *lane, laneDirection))
        {
            // Without a way along the lane the hero cannot tell ahead from behind: safest at home.
            FallBack();
            return;
        }
        Entity* front = FurthestAlong(members, laneDirection);
        if (front == nullptr)
        {
            FallBack();
            return;
        }

        if (IsAheadOf(*front, hero, laneDirection))
        {
            Advance(front, kAdvanceFighting, laneDirection);
            return;
        }
        if (IsAheadOf(*best, hero, laneDirection))
        {
            FallBack();
            return;
        }
        if (nearby.friendlyNonHeroes.Count() < kMinionsToHoldTheLane && nearby.enemyHeroes.Count() > 0)
        {
            FallBack();
            return;
        }
        const Entity* target = GetCurrentOrderTarget();
        if (AiHelper::IsAttacking(hero) && target != nullptr &&
            hero.IUnit()->ai.IsInAttackRange(*target->IUnit(), 0.0f))
            Advance(front, kAdvanceFighting, laneDirection);
        else
            Advance(front, kAdvanceNearFront, laneDirection);
    };
    play();
    ASSERT_AS(hero.IUnit()->autoCastAi.stance != AutoCastStance::None,
              "GetHero()->IUnit()->autoCastAi.GetStance() != AutoCastStance::None");
}

Entity* LaneMissionAi::BestFriendlyStructure() const
{
    const ITeam* side = SideOf(*GetHero());
    if (side == nullptr)
        return nullptr;
    Entity* best = AiHelper::GetBestLaneStructure(*side, GetObjective().laneIndex);
    if (best == nullptr)
        best = side->GetKeep(false);
    if (best == nullptr)
        best = side->GetSanctuary();
    return best;
}

void LaneMissionAi::FallBack()
{
    Entity* best = BestFriendlyStructure();
    if (!ASSERT_AS(best != nullptr, "bestFriendlyStructure != NULL"))
        return;
    Entity& hero = *GetHero();
    const bool arrived = DistanceBetween(hero, *best) <= hero.IUnit()->movePhysics.GetDerivedRadius();
    const AutoCastStance onTheWay = arrived ? AutoCastStance::FarmLane : AutoCastStance::FallBackLane;
    const IUnit& structure = *best->IUnit();
    if (!structure.Def()->structure.isTower)
    {
        AiHelper::MoveToEntity(hero, best, OrderParams::kAttackMoveNearDestination, 0.0f, Vector3());
        SetStance(onTheWay);
        return;
    }

    const bool attacked = AiHelper::IsAttackedByAny(structure.ai.nearbyEnemyUnits, *best, 1);
    // An enemy hero chasing from beyond the tower's reach is not deterred by it: hide behind it.
    bool exposed = false;
    const EntityList& attackers = GetNearbyUnits().attackers;
    for (auto i = attackers.Begin(); i != attackers.End() && !exposed; ++i)
    {
        const IUnit& attacker = *(*i)->IUnit();
        exposed = attacker.traits.HasTrait(UnitTrait::Hero) && !structure.ai.IsInAttackRange(attacker, 0.0f);
    }
    if (!attacked || exposed)
    {
        AiHelper::MoveToTowerCover(hero, *best);
        SetStance(AutoCastStance::FallBackLane);
    }
    else if (structure.ai.IsInAttackRange(*hero.IUnit(), 0.0f))
    {
        AiHelper::MoveToEntity(hero, best, OrderParams::kAttackMoveAll, 0.0f, Vector3());
        SetStance(AutoCastStance::FarmLane);
    }
    else
    {
        AiHelper::MoveToEntity(hero, best, OrderParams::kAttackMoveNearDestination, 0.0f, Vector3());
        SetStance(onTheWay);
    }
}

void LaneMissionAi::Advance(Entity* front, int32_t mode, const Vector3& laneDirection)
{
    Entity& hero = *GetHero();
    const NearbyUnits& nearby = GetNearbyUnits();
    AutoCastStance stance = AutoCastStance::None;
    if (mode == kAdvanceFighting)
        stance = AutoCastStance::FarmLane;
    else if (mode == kAdvanceNearFront)
        stance = DistanceBetween(hero, *front) <= hero.IUnit()->movePhysics.GetDerivedRadius()
                     ? AutoCastStance::FarmLane
                     : AutoCastStance::FallBackLane;
    else
        ASSERT_AS(false, "false");
    SetStance(stance);

    const bool canMoveLinear = CanLaneUnitMoveLinear(hero);
    if (stance == AutoCastStance::FarmLane)
    {
        for (auto i = nearby.enemyMinions.Begin(); i != nearby.enemyMinions.End(); ++i)
        {
            if (!CanLastHit(**i))
                continue;
            OrderParams attack;
            attack.InitCommon(hero, OrderSourceType::Command);
            attack.orderType = OrderType::Attack;
            attack.targetEntity = *i;
            attack.canMoveToGetInCastingRange = true;
            attack.canUseAbilityFSMMoveToLastKnownTargetPosition = canMoveLinear;
            attack.avoidTowers = true;
            GetUnitCommandOrders().AddOrder(hero, attack);
            // The last hit is the hero's business this pass; a move now would replace it.
            return;
        }
    }

    bool reorder = GetCurrentOrderTarget() != front;
    const bool towerThreat = IsInRangeOfAny(nearby.enemyTowers, hero, kTowerThreatMargin);
    if (!reorder && towerThreat)
    {
        // Under a tower the walk must not stop to fight heroes; one that may is given again.
        const OrderParams* current = LaneCurrentOrderParams(hero);
        reorder = current != nullptr && !current->ignoreAutoAttackHeroes;
    }
    if (AiHelper::IsAttacking(hero) && ShouldHoldAttack())
    {
        // The minions finish the target on their own: the hero walks on without striking.
        mode = OrderParams::kAttackMoveNone;
        reorder = true;
    }
    else if (!reorder)
        return;

    const float angle = hero.World()->GetRandomStream().NextFloat() * kPi - kHalfPi;
    const float c = Cos(angle);
    const float s = Sin(angle);
    const Vector3 back = -laneDirection;
    const Vector3 offset(kBehindFrontDistance * (c * back.x + s * back.z), kBehindFrontDistance * back.y,
                         kBehindFrontDistance * (c * back.z - s * back.x));
    OrderParams move;
    move.SetupMoveToEntity(OrderSourceType::Command, hero, front, mode, offset);
    move.arrivalDistance = 0.0f;
    move.ignoreAutoAttackHeroes = towerThreat;
    move.avoidTowers = true;
    move.blocksAi = true;
    move.canUpdatePriorityAutoAttackTarget = true;
    move.canUpdateShouldUnitMoveToAttack = true;
    move.canMoveToGetInCastingRange = canMoveLinear;
    move.canUseAbilityFSMMoveToLastKnownTargetPosition = canMoveLinear;
    GetUnitCommandOrders().AddOrder(hero, move);
}

bool LaneMissionAi::CanLastHit(const Entity& unit) const
{
    const UnitDamage& damage = unit.IUnit()->damage;
    const float left = Max(damage.CurrentHitPoints() - damage.TotalPendingFinalDamage(), 0.0f);
    return AiHelper::AttackDamageAgainst(*GetHero(), unit) >= left;
}

bool LaneMissionAi::ShouldHoldAttack() const
{
    const EntityList& friends = GetNearbyUnits().friendlyNonHeroes;
    if (friends.Count() == 0)
        return false;
    const Entity& hero = *GetHero();
    const Entity* target = hero.IUnit()->orders.CurrentAttackTarget();
    if (target == nullptr || !target->IUnit()->traits.HasTrait(UnitTrait::Minion) || !IsLaneUnitLiving(target))
        return false;
    float sum = 0.0f;
    for (auto i = friends.Begin(); i != friends.End(); ++i)
    {
        if ((*i)->IUnit()->orders.CurrentAttackTarget() == target)
            sum += AiHelper::AttackDamageAgainst(**i, *target);
    }
    if (sum <= 0.0f)
        return false;
    const float rest = target->IUnit()->damage.CurrentHitPoints() - sum;
    return rest > 0.0f && AiHelper::AttackDamageAgainst(hero, *target) >= rest;
}

void LaneMissionAi::SetStance(AutoCastStance stance)
{
    GetHero()->IUnit()->autoCastAi.stance = stance;
}

/*
 * Answers the questions hero bots ask about a fight, a lane, a tower or a base, and turns their
 * decisions into unit orders. The estimates build on each other: armour and penetration give
 * damage per second, that gives the time to kill, and that decides whether a fight can be won.
 * Lane questions go from a team's wave spawner to the point group it names, and then to distances
 * and directions on the ground plane. Orders are filled into OrderParams and handed to
 * GetUnitCommandOrders, while the Is... queries read the unit's current order back. RetreatToBase
 * joins these parts, choosing between tower cover, recall and the walk home. Nothing is stored
 * here between calls; the state lives in the entities, teams and world passed in.
 */
#include "Game/AI/AiHelper.h"

#include "Core/Math/LineSegment2.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Damage/DamagePerType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"

#include <cfloat>

namespace
{
bool IsLiving(const Entity* unit)
{
    // Accepts null and entities without a unit part, so lists can be filtered with it before
    // anything is dereferenced.
    return unit != nullptr && unit->IUnit() != nullptr && !unit->IUnit()->death.IsDead();
}

const Vector3& PositionOf(const Entity& unit)
{
    return unit.IUnit()->basis.Basis().position;
}

// The world's point of the group at index, or null; a missing point is the map's fault and is
// reported by the caller, which knows what it skips.
const WorldPoint* PointOf(const World& world, const WorldPointGroup& group, int32_t index)
{
    const WorldPoints& points = world.GetWorldPoints();
    const int32_t pointIndex = points.FindPointIndex(group.GetPointName(index), false);
    return pointIndex != -1 ? points.GetPoint(pointIndex) : nullptr;
}

Vector2 Ground(const Vector3& position)
{
    // Drops the height: the world's x and z become the vector's x and y. World points are already
    // stored in this flat form, so their y stands for the world's z.
    return Vector2(position.x, position.z);
}

// The unit direction from the point first to the point second, on the ground; false when a point
// is missing or they coincide.
bool SegmentDirection(const WorldPoint* firstPoint, const WorldPoint* secondPoint, Vector3& direction)
{
    if (!ASSERT_AS(firstPoint != nullptr && secondPoint != nullptr, "firstPoint != NULL && secondPoint != NULL"))
        return false;
    // Back from the flat form to the world: the difference in the points' y goes into z, and the
    // height stays 0.
    Vector3 laneDirection(secondPoint->position.x - firstPoint->position.x, 0.0f,
                          secondPoint->position.y - firstPoint->position.y);
    if (!ASSERT_AS(laneDirection.LengthSquared() > 0.0f, "laneDirection.LengthSquared() > 0.f"))
        return false;
    direction = laneDirection.Normalize();
    return true;
}

const ITeam* TeamAt(const World& world, int32_t teamIndex)
{
    // Only 0 and 1 are sides; any other index gives null. Callers may therefore pass 1 - teamIndex
    // unchecked: a neutral -1 becomes 2 and finds no team.
    const Entity* team = teamIndex == 0 || teamIndex == 1 ? world.Teams().GetTeam(teamIndex) : nullptr;
    return team != nullptr ? team->ITeam() : nullptr;
}

// The side opposing the unit's; null for a neutral unit or a world without that side.
const ITeam* EnemyTeamOf(const Entity& unit)
{
    const World* world = unit.World();
    const int32_t teamIndex = unit.IUnit()->ownership.TeamIndex();
    if (world == nullptr || (teamIndex != 0 && teamIndex != 1))
        return nullptr;
    return TeamAt(*world, 1 - teamIndex);
}

const ITeam* OwnTeamOf(const Entity& unit)
{
    const World* world = unit.World();
    return world != nullptr ? TeamAt(*world, unit.IUnit()->ownership.TeamIndex()) : nullptr;
}

float Attribute(const Entity& unit, UnitAttributeType type)
{
    return unit.IUnit()->attributes.GetAttributeValue(type);
}

float WorldActionDistance(const Entity& a, const Entity& b)
{
    return WorldPhysics::DistanceBetweenUnits(*a.IUnit(), *b.IUnit(), UnitBoundingType::WorldAction);
}

// The share of damage of one kind that passes the target's armour after the attacker's
// penetration: the additive part first, never below no armour, then the scalar part.
float ArmorPassFraction(const Entity& attacker, const Entity& target, UnitAttributeType armor,
                        UnitAttributeType additivePenetration, UnitAttributeType scalarPenetration)
{
    if (!ASSERT(g_worldConst != NULL))
        return 1.0f;
    // With armour 50, additive penetration 20 and scalar penetration 0.3, (50 - 20) * 0.7 = 21
    // armour counts. The world constants turn that into the share of damage held back, and the
    // rest is returned. Armour that is negative, or pierced below zero, counts as 0, so it never
    // adds damage.
    const float reduced = Max(Attribute(target, armor) - Attribute(attacker, additivePenetration), 0.0f) *
                          (1.0f - Attribute(attacker, scalarPenetration));
    return 1.0f - g_worldConst->GetArmorDamageScalar(reduced);
}

// The attacker's damage per second on target from its expected damage per cooldown.
float DamagePerSecondOf(const DamagePerType& estimate, const Entity& attacker, const Entity& target)
{
    const float physical = estimate[static_cast<int32_t>(DamageType::Physical)] *
                           ArmorPassFraction(attacker, target, UnitAttributeType::PhysicalArmor,
                                             UnitAttributeType::PhysicalAdditiveArmorPenetration,
                                             UnitAttributeType::PhysicalScalarArmorPenetration);
    const float magic = estimate[static_cast<int32_t>(DamageType::Magic)] *
                        ArmorPassFraction(attacker, target, UnitAttributeType::MagicArmor,
                                          UnitAttributeType::MagicAdditiveArmorPenetration,
                                          UnitAttributeType::MagicScalarArmorPenetration);
    // Pure and self-inflicted damage skip the armour step; only the physical and magic parts were
    // reduced above.
    const float total = physical + magic + estimate[static_cast<int32_t>(DamageType::Pure)] +
                        estimate[static_cast<int32_t>(DamageType::SelfInflicted)];
    // The target's own healing works against the damage: 40 dealt against 15 restored leaves 25,
    // while 10 against 15 leaves 0 and not a negative rate.
    return Max(total - Attribute(target, UnitAttributeType::HitPointRestoreRate), 0.0f);
}

// TimeToKill works out the estimates of at most this many attackers once for all its targets (an
// estimate weighs every ability of the attacker, and does not depend on the target); a longer
// list is estimated again for each target.
constexpr int32_t kKeptAttackerEstimates = 16;

float AttackRangeOf(const Entity& unit)
{
    // A unit without an attack ability has range 0, which callers then treat as having to stand at
    // its target.
    const Entity* attack = unit.IUnit()->abilities.AttackAbility();
    return attack != nullptr && attack->IAbility() != nullptr
               ? attack->IAbility()->ActiveRange(attack->IAbility()->Level())
               : 0.0f;
}

// The living unit of the list nearest to unit (world-action shapes), the first of equals.
Entity* NearestLiving(const EntityList& units, const Entity& unit)
{
    Entity* nearest = nullptr;
    float nearestDistance = FLT_MAX;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if (!IsLiving(*i))
            continue;
        const float distance = WorldActionDistance(**i, unit);
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = *i;
        }
    }
    return nearest;
}

// The tower of the list nearest to the sanctuary by the shapes of boundingType, dead or alive.
Entity* NearestToSanctuary(const EntityList& towers, const Entity& sanctuary, UnitBoundingType boundingType,
                           bool livingOnly)
{
    Entity* nearest = nullptr;
    float nearestDistance = FLT_MAX;
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        // Without livingOnly the entries are used unchecked, so the list must hold real units.
        // Destroyed towers then still count, which keeps a base's outline where it was after its
        // towers fall.
        if (livingOnly && !IsLiving(*i))
            continue;
        const float distance = WorldPhysics::DistanceBetweenUnits(*(*i)->IUnit(), *sanctuary.IUnit(), boundingType);
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = *i;
        }
    }
    return nearest;
}

const OrderParams* CurrentOrderParams(const Entity& unit)
{
    // Any missing link, from no current order to an order part without an order, gives null. The
    // pointer leads into the order itself, so use it at once and do not keep it across new orders.
    const Entity* current = unit.IUnit()->orders.CurrentOrder();
    const IOrder* part = current != nullptr ? current->IOrder() : nullptr;
    const Order* order = part != nullptr ? part->Order() : nullptr;
    return order != nullptr ? &order->OrderParams() : nullptr;
}

bool IsCurrentUseOf(const Entity& unit, const Entity* ability)
{
    const OrderParams* params = CurrentOrderParams(unit);
    // The null test on ability matters: without it, a unit lacking the ability would match an
    // order whose ability is null too.
    return ability != nullptr && params != nullptr && params->orderType == OrderType::UseAbility &&
           params->ability == ability;
}

// The capturer's ability the target's definition selects; the first without a target.
Entity* CaptureAbilityFor(const Entity& unit, const Entity* target)
{
    const IUnit* objective = target != nullptr ? target->IUnit() : nullptr;
    const int32_t index = objective != nullptr ? objective->Def()->captureTarget.captureSourceCaptureAbilityIndex : 0;
    return unit.IUnit()->abilities.CaptureAbility(index);
}

// An attack or pick-up the unit may walk to, as the player's own.
void AddTargetedCommand(Entity& unit, OrderType type, Entity* target)
{
    OrderParams params;
    // This order does not ask for duplicates to be ignored, as the move orders do, so a caller
    // that repeats itself has to check the current order first, as AttackUnit does.
    params.InitCommon(unit, OrderSourceType::Command);
    params.orderType = type;
    params.targetEntity = target;
    params.canMoveToGetInCastingRange = true;
    params.avoidTowers = true;
    GetUnitCommandOrders().AddOrder(unit, params);
}

bool HasRole(const Entity& hero, HeroAiRole role)
{
    return hero.IUnit()->Def()->ai.heroAiRoles.Contains(role);
}

template <typename Test>
EntityList HeroesWhere(const EntityList& heroes, Test test)
{
    // The result holds the same entities in the same order. The test receives a reference, so the
    // list must not contain null.
    EntityList result;
    for (auto i = heroes.Begin(); i != heroes.End(); ++i)
    {
        if (test(**i))
            result.PushBack(*i);
    }
    return result;
}

int32_t LaneCountOf(const World& world)
{
    const WorldScript* script = world.GetScript();
    const int32_t count = script != nullptr ? script->GetLaneCount() : 0;
    // The script's count is capped at the number of lanes a team has lists for, so loops over it
    // stay within those lists. A world without a script has no lanes.
    return count < ITeam::kLaneCount ? count : ITeam::kLaneCount;
}
} // namespace

float AiHelper::AttackDamageAgainst(const Entity& attacker, const Entity& target)
{
    // Without an attack ability the attack power is never delivered, so it counts as no damage.
    if (attacker.IUnit()->abilities.AttackAbility() == nullptr)
        return 0.0f;
    // The average over many hits, with critical damage counted as a bonus on top of the normal
    // hit. A chance of 0.2 and a bonus of 0.5 give 1.1, so 100 attack power counts as 110 before
    // armour.
    const float critical = 1.0f + Attribute(attacker, UnitAttributeType::CriticalStrikeChance) *
                                      Attribute(attacker, UnitAttributeType::CriticalStrikeDamage);
    const float passing = ArmorPassFraction(attacker, target, UnitAttributeType::PhysicalArmor,
                                            UnitAttributeType::PhysicalAdditiveArmorPenetration,
                                            UnitAttributeType::PhysicalScalarArmorPenetration);
    return Max(Attribute(attacker, UnitAttributeType::AttackPower) * critical * passing, 0.0f);
}

float AiHelper::DamagePerSecond(const Entity& attacker, const Entity& target)
{
    return DamagePerSecondOf(attacker.IUnit()->abilities.ExpectedDamagePerCooldown(), attacker, target);
}

float AiHelper::TotalDamagePerSecond(const EntityList& attackers, const Entity& target)
{
    // An empty list sums to 0, which TimeToKill reads as a target that is never killed.
    float sum = 0.0f;
    for (auto i = attackers.Begin(); i != attackers.End(); ++i)
        sum += DamagePerSecond(**i, target);
    return sum;
}

// Targets fall one after another with all attackers on the current one, so the times add up. Two
// targets with 300 and 500 hit points left, losing 100 and 50 a second, take 3 + 10 = 13 seconds.
// No targets take 0 seconds; one target that cannot be worn down makes the whole result FLT_MAX,
// which callers test for as "never".
float AiHelper::TimeToKill(const EntityList& targets, const EntityList& attackers)
{
    FixedVector<DamagePerType, kKeptAttackerEstimates> estimates;
    // One target uses each estimate once, so keeping them would gain nothing. The count test also
    // guards the fixed vector, which has room for no more than this many.
    const bool keepsEstimates = targets.Count() > 1 && attackers.Count() <= kKeptAttackerEstimates;
    if (keepsEstimates)
    {
        for (auto a = attackers.Begin(); a != attackers.End(); ++a)
            estimates.PushBack() = (*a)->IUnit()->abilities.ExpectedDamagePerCooldown();
    }
    float seconds = 0.0f;
    for (auto i = targets.Begin(); i != targets.End(); ++i)
    {
        float damagePerSecond = 0.0f;
        if (keepsEstimates)
        {
            int32_t k = 0;
            // k advances with the attackers, so the list must be walked in the order in which the
            // estimates were stored.
            for (auto a = attackers.Begin(); a != attackers.End(); ++a)
                damagePerSecond += DamagePerSecondOf(estimates[k++], **a, **i);
        }
        else
            damagePerSecond = TotalDamagePerSecond(attackers, **i);
        // A target nobody wears down is never killed; adding to the largest float would overflow.
        if (damagePerSecond <= 0.0f)
            return FLT_MAX;
        const UnitDamage& damage = (*i)->IUnit()->damage;
        // Damage already on its way counts as done. If it exceeds the current hit points, the
        // target costs no further time.
        const float left = Max(damage.CurrentHitPoints() - damage.TotalPendingFinalDamage(), 0.0f);
        seconds += left / damagePerSecond;
    }
    return seconds;
}

// True when target dies strictly sooner than each of units would. Each unit is judged as if
// unitsAttackers turned on it alone, which is the worst case for that unit. An empty units list
// gives true, since nobody can be lost.
bool AiHelper::CanWinFight(const Entity& target, const EntityList& units, const EntityList& targetAttackers,
                           const EntityList& unitsAttackers)
{
    EntityList targetOnly;
    // The list type holds non-const pointers; the cast only lets the target into it, and
    // TimeToKill takes the list as const.
    targetOnly.PushBack(const_cast<Entity*>(&target));
    const float targetTime = TimeToKill(targetOnly, targetAttackers);
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        EntityList unitOnly;
        unitOnly.PushBack(*i);
        // Equal times refuse the fight. That covers the stalemate where both are FLT_MAX: nobody
        // dies on either side, and the fight is not won.
        if (!(TimeToKill(unitOnly, unitsAttackers) > targetTime))
            return false;
    }
    return true;
}

float AiHelper::TimeToKillAfterApproach(const Entity& attacker, const Entity& target)
{
    EntityList targetOnly;
    targetOnly.PushBack(const_cast<Entity*>(&target));
    EntityList attackerOnly;
    attackerOnly.PushBack(const_cast<Entity*>(&attacker));
    const float seconds = TimeToKill(targetOnly, attackerOnly);
    // The reach is the attacker's longest ability range, but at least 3. At distance 11 with range
    // 5 and speed 3, the excess of 6 takes 2 seconds to walk, so a kill of 4 seconds becomes 6.
    const float reach = Max(3.0f, attacker.IUnit()->ai.cachedMaxAbilityRange);
    const float excess = WorldActionDistance(attacker, target) - reach;
    // FLT_MAX is passed on untouched, so that the "never" value still compares equal for the
    // caller.
    if (excess <= 0.0f || seconds == FLT_MAX)
        return seconds;
    const float speed = Attribute(attacker, UnitAttributeType::MaxLinearSpeed);
    // An attacker that cannot move never closes the gap; this also keeps the division below away
    // from zero.
    if (speed <= 0.0f)
        return FLT_MAX;
    return seconds + excess / speed;
}

EntityList AiHelper::GetEnemyHeroes(const Entity& unit)
{
    const ITeam* firstEnemyTeam = EnemyTeamOf(unit);
    // A neutral unit has no enemy side and ends in this report. Callers whose unit may be neutral
    // ask EnemyTeamOf first, as RetreatToBase does.
    if (!ASSERT_AS(firstEnemyTeam != nullptr, "firstEnemyTeam != NULL"))
        return EntityList();
    return firstEnemyTeam->GetLivingPlayerHeroes();
}

EntityList AiHelper::GetEnemyHeroesInRange(const Entity& unit, float range)
{
    return GetUnitsInRange(GetEnemyHeroes(unit), unit, range);
}

EntityList AiHelper::GetEnemyHeroesNearPoint(const Entity& unit, const Vector3& point, float range)
{
    return GetUnitsNearPoint(GetEnemyHeroes(unit), point, range);
}

EntityList AiHelper::GetUnitsNearPoint(const EntityList& units, const Vector3& point, float range)
{
    EntityList result;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        // Measured to the unit's world-action shape instead of its centre, and a unit exactly at
        // range is included.
        if (WorldPhysics::DistanceFromPointToUnit(point, *(*i)->IUnit(), true, UnitBoundingType::WorldAction) <= range)
            result.PushBack(*i);
    }
    return result;
}

EntityList AiHelper::GetUnitsInRange(const EntityList& units, const Entity& unit, float range)
{
    EntityList result;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if (WorldActionDistance(**i, unit) <= range)
            result.PushBack(*i);
    }
    return result;
}

bool AiHelper::IsAnyUnitNearPoint(const EntityList& units, const Vector3& point, float range)
{
    // An empty list is reported as a caller's mistake, yet the answer is still a plain false.
    ASSERT_AS(units.Count() > 0, "units.Count() > 0");
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if (WorldPhysics::DistanceFromPointToUnit(point, *(*i)->IUnit(), true, UnitBoundingType::WorldAction) <= range)
            return true;
    }
    return false;
}

EntityList AiHelper::GetUnitsInAttackRange(const EntityList& units, const EntityList& targets)
{
    EntityList resultUnits;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        for (auto t = targets.Begin(); t != targets.End(); ++t)
        {
            if ((*i)->IUnit()->ai.IsInAttackRange(*(*t)->IUnit(), 0.0f))
            {
                resultUnits.PushBack(*i);
                // One reachable target is enough. Leaving the inner loop here keeps a unit from
                // being added twice, which the count check below relies on.
                break;
            }
        }
    }
    ASSERT_AS(resultUnits.Count() <= units.Count(), "resultUnits.Count() <= units.Count()");
    return resultUnits;
}

// Picks the units that could strike at least one attacker at the place from which that attacker
// hits reference. An attacker already in range is taken where it stands; one still out of range is
// first moved forward, in thought, to the edge of its attack range. Each unit appears at most
// once, in list order.
EntityList AiHelper::SelectUnitsByThreat(const EntityList& units, const EntityList& attackers, const Entity& reference)
{
    EntityList resultUnits;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        const UnitAi& ai = (*i)->IUnit()->ai;
        for (auto a = attackers.Begin(); a != attackers.End(); ++a)
        {
            const IUnit& attacker = *(*a)->IUnit();
            Vector3 spot = PositionOf(**a);
            if (!attacker.ai.IsInAttackRange(*reference.IUnit(), 0.0f))
            {
                Vector3 toward = PositionOf(reference) - spot;
                if (toward.LengthSquared() > 0.0f)
                    toward.Normalize();
                // The attacker walks only the part of the gap its range does not cover: at
                // distance 12 with range 5 the spot lies 7 closer to reference. If both positions
                // coincide, toward stays zero and the spot does not move.
                spot += toward * (WorldActionDistance(**a, reference) - AttackRangeOf(**a));
            }
            // The attacker's radius goes along with the spot, so that its body and not just its
            // centre is tested against the unit's range.
            if (ai.IsPointWithinRange(spot, attacker.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction),
                                      AttackRangeOf(**i)))
            {
                resultUnits.PushBack(*i);
                break;
            }
        }
    }
    ASSERT_AS(resultUnits.Count() <= units.Count(), "resultUnits.Count() <= units.Count()");
    return resultUnits;
}

// Puts the range question to unit's own UnitAi, with each listed unit as the target, and stops as
// soon as minCount of them are within it. An empty list gives false whatever minCount is.
bool AiHelper::IsAttackedByAny(const EntityList& units, const Entity& unit, int32_t minCount)
{
    int32_t count = 0;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if (unit.IUnit()->ai.IsInAttackRange(*(*i)->IUnit(), 0.0f))
            ++count;
        if (count >= minCount)
            return true;
    }
    return false;
}

// Projects each living unit onto direction, measured from the world's origin, and returns the
// largest value. The scale is in lengths of direction: for direction (2, 0) and a unit at x = 10
// the result is 20 / 4 = 5. It never goes below 0, which is also the answer for an empty list, for
// units behind the origin and for a direction without ground length.
float AiHelper::GetFurthestAlong(const EntityList& units, const Vector3& direction)
{
    const Vector2 along = Ground(direction);
    const float lengthSquared = along.LengthSquared();
    float furthest = 0.0f;
    if (lengthSquared <= 0.0f)
        return furthest;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if (!IsLiving(*i))
            continue;
        const float projection = Vector2::Dot(Ground(PositionOf(**i)), along) / lengthSquared;
        if (projection > furthest)
            furthest = projection;
    }
    return furthest;
}

EntityList AiHelper::GetNearbyFriendlyMinions(const Entity& unit)
{
    EntityList result;
    const EntityList& nearby = unit.IUnit()->ai.nearbyFriendlyUnits;
    for (auto i = nearby.Begin(); i != nearby.End(); ++i)
    {
        Entity* other = *i;
        // The unit itself is left out even if it is a minion. Death is not tested, so callers that
        // need living minions must filter the result.
        if (other != &unit && other->IUnit() != nullptr && other->IUnit()->traits.HasTrait(UnitTrait::Minion))
            result.PushBack(other);
    }
    return result;
}

Vector3 AiHelper::GetCenterOfUnits(const EntityList& units)
{
    // Guards the division by the count below; the caller gets a default vector after the report.
    if (!ASSERT_AS(units.Count() > 0, "units.Count() > 0"))
        return Vector3();
    Vector3 sum;
    for (auto i = units.Begin(); i != units.End(); ++i)
        sum += PositionOf(**i);
    return sum * (1.0f / static_cast<float>(units.Count()));
}

EntityList AiHelper::GetUnitsInCombat(const EntityList& units)
{
    EntityList result;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if ((*i)->IUnit()->ai.IsInCombat())
            result.PushBack(*i);
    }
    return result;
}

bool AiHelper::IsTargetedByEnemyTower(const Entity& unit)
{
    const World* world = unit.World();
    const int32_t teamIndex = unit.IUnit()->ownership.TeamIndex();
    // A neutral unit has no opposing side, and so no tower that counts as an enemy one.
    if (world == nullptr || teamIndex == -1)
        return false;
    const ITeam* enemies = TeamAt(*world, 1 - teamIndex);
    if (enemies == nullptr)
        return false;
    // Held in a local so that Begin and End below belong to the same list.
    const EntityList towers = enemies->GetTowers();
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        if (IsLiving(*i) && (*i)->IUnit()->orders.CurrentAttackTarget() == &unit)
            return true;
    }
    return false;
}

// A lane's path is not stored with the team: the lane's wave spawner names its point group in its
// metadata, and the world looks it up by that name. Each missing link is reported and gives null,
// so callers must test the result.
const WorldPointGroup* AiHelper::GetLanePointGroup(const ITeam& team, int32_t laneIndex)
{
    const Entity* waveSpawner = team.GetWaveSpawner(laneIndex);
    if (!ASSERT_AS(waveSpawner != nullptr, "waveSpawner != NULL"))
        return nullptr;
    const UnitMetaData* record = waveSpawner->IUnit()->MetaData();
    if (!ASSERT_AS(record != nullptr, "waveSpawner->IUnit()->MetaData() != NULL"))
        return nullptr;
    const WorldPointGroup* group = waveSpawner->World()->GetWorldPointGroups().FindGroup(record->pointGroupName);
    ASSERT_AS(group != nullptr, "pointGroup != NULL");
    return group;
}

// Treats the group as a chain of straight segments and returns the ground distance to the nearest
// one. A missing point drops both segments that touch it, and the rest still count. With fewer
// than two points, or no usable segment, the result is FLT_MAX.
float AiHelper::DistanceToPointGroup(const World& world, const Vector3& position, const WorldPointGroup* pointGroup)
{
    if (!ASSERT_AS(pointGroup != nullptr, "pointGroup != NULL"))
        return FLT_MAX;
    float best = FLT_MAX;
    const int32_t count = pointGroup->GetPointNameCount();
    // Each point is looked up by its name once, as the end of one segment and the start of the next.
    const WorldPoint* secondPoint = count > 1 ? PointOf(world, *pointGroup, 0) : nullptr;
    for (int32_t p = 0; p + 1 < count; ++p)
    {
        const WorldPoint* firstPoint = secondPoint;
        secondPoint = PointOf(world, *pointGroup, p + 1);
        if (!ASSERT_AS(firstPoint != nullptr && secondPoint != nullptr, "firstPoint != NULL && secondPoint != NULL"))
            continue;
        // The segment takes a start and an offset, not two end points, hence the subtraction.
        const LineSegment2 segment(firstPoint->position, secondPoint->position - firstPoint->position);
        Vector2 unused;
        const float distance = segment.Distance(Ground(position), unused);
        if (distance < best)
            best = distance;
    }
    return best;
}

float AiHelper::DistanceToLane(const Entity& unit, int32_t laneIndex, int32_t teamIndex)
{
    const World* world = unit.World();
    const ITeam* team = world != nullptr ? TeamAt(*world, teamIndex) : nullptr;
    // FLT_MAX means "no such lane" here, so IsNearLane answers false for any ordinary range
    // without a test of its own.
    if (!ASSERT_AS(team != nullptr, "team != NULL"))
        return FLT_MAX;
    return DistanceToPointGroup(*world, PositionOf(unit), GetLanePointGroup(*team, laneIndex));
}

bool AiHelper::IsNearLane(const Entity& unit, int32_t laneIndex, int32_t teamIndex, float range)
{
    return DistanceToLane(unit, laneIndex, teamIndex) <= range;
}

bool AiHelper::IsNearAnyLane(const Entity& unit, int32_t teamIndex, float range)
{
    const World* world = unit.World();
    const int32_t laneCount = world != nullptr ? LaneCountOf(*world) : 0;
    for (int32_t lane = 0; lane < laneCount; ++lane)
    {
        if (IsNearLane(unit, lane, teamIndex, range))
            return true;
    }
    return false;
}

// Finds the path point nearest to position and then decides which of its two segments position
// belongs to. On the path (0,0), (10,0), (10,10), the position (8,1) is nearest to the middle
// point and lies at t = 0.8 of the incoming segment, giving (1,0). The position (11,3) has the
// same nearest point but t = 1.1, past the corner, so the outgoing segment gives (0,1).
bool AiHelper::GetPointGroupDirection(const World& world, const Vector3& position, const WorldPointGroup& pointGroup,
                                      Vector3& direction)
{
    const int32_t count = pointGroup.GetPointNameCount();
    if (!ASSERT_AS(count > 1, "pointGroup->PointCount() > 1"))
        return false;
    const Vector2 ground = Ground(position);
    // Each point is looked up by its name once: the lane's minions ask for their direction often.
    const WorldPoint* points[WorldPointGroup::kMaxPointNameCount] = {};
    int32_t nearest = -1;
    float nearestDistance = FLT_MAX;
    for (int32_t p = 0; p < count; ++p)
    {
        const WorldPoint* point = PointOf(world, pointGroup, p);
        points[p] = point;
        if (!ASSERT_AS(point != nullptr, "point != NULL"))
            continue;
        // Squared distances order the points just as true ones do, so no root is needed.
        const float distance = (point->position - ground).LengthSquared();
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = p;
        }
    }
    if (nearest == -1)
        return false;
    // The two ends of the path have only one segment each, so there is nothing to choose. This
    // also keeps the indices nearest - 1 and nearest + 1 below within the path.
    if (nearest == 0)
        return SegmentDirection(points[0], points[1], direction);
    if (nearest == count - 1)
        return SegmentDirection(points[count - 2], points[count - 1], direction);
    const WorldPoint* previous = points[nearest - 1];
    if (previous != nullptr)
    {
        const LineSegment2 incoming(previous->position, points[nearest]->position - previous->position);
        const float t = incoming.ClosestT(ground, false);
        if (incoming.delta.LengthSquared() == 0.0f || (t >= 0.0f && t <= 1.0f))
            return SegmentDirection(previous, points[nearest], direction);
    }
    // Reached when position lies outside the incoming segment, or when the point before is
    // missing.
    return SegmentDirection(points[nearest], points[nearest + 1], direction);
}

// Finds which lane of its team the spawner serves and takes the path's direction at the spawner's
// own position. direction is written only on success, so a caller must test the result before
// using it.
bool AiHelper::GetLaneDirection(const Entity& waveSpawnerUnit, Vector3& direction)
{
    const World* world = waveSpawnerUnit.World();
    const int32_t teamIndexForLaneIndex = waveSpawnerUnit.IUnit()->ownership.TeamIndex();
    if (!ASSERT_AS(teamIndexForLaneIndex != -1, "teamIndexForLaneIndex != -1") || world == nullptr)
        return false;
    const ITeam* team = TeamAt(*world, teamIndexForLaneIndex);
    if (team == nullptr)
        return false;
    const int32_t laneIndex = team->GetWaveSpawnerLaneIndex(&waveSpawnerUnit);
    if (!ASSERT_AS(laneIndex != -1, "laneIndex != -1"))
        return false;
    const WorldPointGroup* group = GetLanePointGroup(*team, laneIndex);
    return group != nullptr && GetPointGroupDirection(*world, PositionOf(waveSpawnerUnit), *group, direction);
}

// True when the centre of units lies further along the lane than waveSpawnerUnit does. The empty
// test comes first because GetCenterOfUnits reports an empty list as an error, while here it
// simply means no.
bool AiHelper::IsAheadOfUnits(const EntityList& units, const Entity& waveSpawnerUnit)
{
    if (units.Count() == 0)
        return false;
    Vector3 laneDirection;
    if (!GetLaneDirection(waveSpawnerUnit, laneDirection))
        return false;
    // Unnormalised, the product has the same sign, and a centre on the unit itself is not ahead.
    return Vector3::Dot(GetCenterOfUnits(units) - PositionOf(waveSpawnerUnit), laneDirection) > 0.0f;
}

int32_t AiHelper::GetNearestLaneIndex(const Entity& unit, int32_t teamIndex)
{
    const World* world = unit.World();
    const int32_t laneCount = world != nullptr ? LaneCountOf(*world) : 0;
    int32_t nearest = -1;
    float nearestDistance = FLT_MAX;
    for (int32_t lane = 0; lane < laneCount; ++lane)
    {
        const float distance = DistanceToLane(unit, lane, teamIndex);
        // The first lane is taken whatever its distance, even FLT_MAX, so -1 comes back only when
        // there are no lanes. On equal distances the lower index stays.
        if (nearest == -1 || distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = lane;
        }
    }
    return nearest;
}

// Returns the first wave, in the spawner's order, that still has at least three living members.
// With waves of 2 and 5 living units it is the second; a wave worn down to 2 is passed over even
// if it is the only one, and the result is then null.
Entity* AiHelper::GetFirstActiveWave(const ITeam& team, int32_t laneIndex)
{
    if (!ASSERT_AS(laneIndex >= 0 && laneIndex < ITeam::kLaneCount, "waveSpawners.IsIndexValid(laneIndex)"))
        return nullptr;
    const Entity* waveSpawner = team.GetWaveSpawner(laneIndex);
    if (!ASSERT_AS(waveSpawner != nullptr, "waveSpawner != NULL"))
        return nullptr;
    const EntityList& waves = waveSpawner->IUnit()->waveSpawner.Waves();
    for (auto i = waves.Begin(); i != waves.End(); ++i)
    {
        const EntityList& members = (*i)->IUnit()->wave.Units();
        int32_t living = 0;
        for (auto m = members.Begin(); m != members.End(); ++m)
        {
            if (IsLiving(*m))
                ++living;
        }
        if (living >= 3)
            return *i;
    }
    return nullptr;
}

EntityList AiHelper::GetLaneTowers(const ITeam& team, int32_t laneIndex, bool livingOnly)
{
    EntityList result;
    if (!ASSERT_AS(laneIndex >= 0 && laneIndex < ITeam::kLaneCount, "laneTowers.IsIndexValid(laneIndex)"))
        return result;
    const EntityList& towers = team.GetLaneTowers(laneIndex);
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        if (!livingOnly || IsLiving(*i))
            result.PushBack(*i);
    }
    return result;
}

EntityList AiHelper::GetNonLaneTowers(const ITeam& team, bool livingOnly)
{
    EntityList result;
    const EntityList& towers = team.NonLaneTowers();
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        if (!livingOnly || IsLiving(*i))
            result.PushBack(*i);
    }
    return result;
}

EntityList AiHelper::GetTowers(const ITeam& team)
{
    EntityList result;
    // The team's own list is filtered here, so unlike ITeam::GetTowers the result holds living
    // towers only.
    const EntityList towers = team.GetTowers();
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        if (IsLiving(*i))
            result.PushBack(*i);
    }
    return result;
}

// While the lane has living towers, the answer is the one closest to the sanctuary. After that it
// is the living non-lane tower closest to the lane's path. Null means there is no sanctuary or no
// living tower of either kind.
Entity* AiHelper::GetBestLaneStructure(const ITeam& team, int32_t laneIndex)
{
    const Entity* sanctuary = team.GetSanctuary();
    if (sanctuary == nullptr ||
        !ASSERT_AS(laneIndex >= 0 && laneIndex < ITeam::kLaneCount, "laneTowers.IsIndexValid(laneIndex)"))
        return nullptr;
    Entity* nearest =
        NearestToSanctuary(team.GetLaneTowers(laneIndex), *sanctuary, UnitBoundingType::WorldAction, true);
    if (nearest != nullptr)
        return nearest;
    float nearestDistance = FLT_MAX;
    const EntityList& towers = team.NonLaneTowers();
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        if (!IsLiving(*i))
            continue;
        const float distance = DistanceToLane(**i, laneIndex, team.teamIndex);
        // The null test lets the first living tower win even when its lane distance is FLT_MAX, so
        // a lane without a usable path still yields a structure.
        if (nearest == nullptr || distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = *i;
        }
    }
    return nearest;
}

// Collects the keep, the non-lane towers and, for each lane, the innermost tower and the
// inhibitor. Towers are taken dead or alive, so callers must test for life themselves. Missing
// parts are skipped, so the list never holds null from a lane or the keep.
EntityList AiHelper::GetBaseStructures(const ITeam& team)
{
    EntityList result;
    const Entity* sanctuary = team.GetSanctuary();
    if (!ASSERT_AS(sanctuary != nullptr, "sanctuary != NULL"))
        return result;
    Entity* keep = team.GetKeep(false);
    if (keep != nullptr)
        result.PushBack(keep);
    const EntityList& nonLane = team.NonLaneTowers();
    result.InsertRange(result.End(), nonLane.Begin(), nonLane.End());
    for (int32_t lane = 0; lane < ITeam::kLaneCount; ++lane)
    {
        // The same choice of tower as in IsWithinBase, so the base's structures and its outline
        // agree.
        Entity* tower = NearestToSanctuary(team.GetLaneTowers(lane), *sanctuary, UnitBoundingType::Collision, false);
        if (tower != nullptr)
            result.PushBack(tower);
        Entity* inhibitor = team.GetLaneInhibitor(lane);
        if (inhibitor != nullptr)
            result.PushBack(inhibitor);
    }
    return result;
}

// Each lane's innermost tower sets a straight border across the line from the sanctuary, moved
// outward by margin; the unit is within the base if it is on the home side of all of them. With
// home at (0,0), a tower at (30,0) and margin 10, the border crosses at (40,0): a unit at (45,5)
// is outside, one at (35,20) inside. A lane without a tower sets no border.
bool AiHelper::IsWithinBase(const Entity& unit, const ITeam& team, float margin)
{
    const Entity* sanctuary = team.GetSanctuary();
    if (!ASSERT_AS(sanctuary != nullptr, "sanctuary != NULL"))
        return true;
    const Vector2 home = Ground(PositionOf(*sanctuary));
    for (int32_t lane = 0; lane < ITeam::kLaneCount; ++lane)
    {
        const Entity* tower =
            NearestToSanctuary(team.GetLaneTowers(lane), *sanctuary, UnitBoundingType::Collision, false);
        if (tower == nullptr)
            continue;
        const Vector2 towerAt = Ground(PositionOf(*tower));
        Vector2 outward = towerAt - home;
        if (outward.LengthSquared() > 0.0f)
            outward.Normalize();
        const Vector2 line = towerAt + outward * margin;
        Vector2 toUnit = Ground(PositionOf(unit)) - line;
        Vector2 toHome = home - line;
        if (toUnit.LengthSquared() > 0.0f)
            toUnit.Normalize();
        if (toHome.LengthSquared() > 0.0f)
            toHome.Normalize();
        // A negative product means the unit and home lie on opposite sides of the border. A unit
        // exactly on it gives 0 and still counts as inside.
        if (Vector2::Dot(toUnit, toHome) < 0.0f)
            return false;
    }
    return true;
}

bool AiHelper::IsInTowerRange(const Entity* unit, const ITeam* towerTeam, float extra)
{
    if (!ASSERT_AS(unit != nullptr && towerTeam != nullptr, "unit != NULL && towerTeam != NULL"))
        return false;
    // Only the living tower nearest to the unit is asked, and a team without living towers gives
    // false.
    const Entity* tower = NearestLiving(towerTeam->GetTowers(), *unit);
    return tower != nullptr && tower->IUnit()->ai.IsInAttackRange(*unit->IUnit(), extra);
}

// Works out where the attacker would stand to hit target and asks whether the tower could reach it
// there. True means the tower cannot, or that no living tower is left; missing arguments also give
// true, after a report. The tower asked is the one nearest to the attacker's present position.
bool AiHelper::IsAttackPositionSafeFromTower(const Entity* attacker, const Entity* target, const ITeam* towerTeam,
                                             float extra)
{
    if (!ASSERT_AS(attacker != nullptr && towerTeam != nullptr && target != nullptr,
                   "attacker != NULL && towerTeam != NULL && target != NULL"))
        return true;
    const Entity* tower = NearestLiving(towerTeam->GetTowers(), *attacker);
    if (tower == nullptr)
        return true;
    Vector3 toAttacker = PositionOf(*attacker) - PositionOf(*target);
    const float distance = toAttacker.Length();
    if (distance > 0.0f)
        toAttacker.Normalize();
    // The attacker comes no closer than its range demands: from 12 away with range 5 the spot is 5
    // from the target, while from 3 away it stays where it is.
    const Vector3 spot = PositionOf(*target) + toAttacker * Min(distance, AttackRangeOf(*attacker));
    const float radius = attacker->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    return !tower->IUnit()->ai.IsPointInAttackRange(spot, radius, extra);
}

// Returns true once the unit is behind the tower, seen from the sanctuary, and false while it
// still has to move there; in that case the order has been given, unless a check failed. Callers
// therefore call it again until it is true, before doing anything that needs the unit in place.
bool AiHelper::MoveToTowerCover(Entity& unit, const Entity& tower)
{
    const ITeam* team = OwnTeamOf(unit);
    const Entity* sanctuary = team != nullptr ? team->GetSanctuary() : nullptr;
    if (!ASSERT_AS(sanctuary != nullptr, "sanctuary != NULL"))
        return false;
    constexpr float kQuarterTurnHalf = 0.785398f;
    Vector2 behind = Ground(PositionOf(*sanctuary)) - Ground(PositionOf(tower));
    if (behind.LengthSquared() > 0.0f)
        behind.Normalize();
    else
        behind = Vector2(1.0f, 0.0f);
    const float radius = tower.IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision) + 1.0f;
    const Vector2 toUnit = Ground(PositionOf(unit)) - Ground(PositionOf(tower));
    const float distance = toUnit.Length();
    // The unit stops where its move arrives, so it counts as there within its own radius.
    if (distance <= radius + unit.IUnit()->movePhysics.GetDerivedRadius() &&
        (distance <= 0.0f || Vector2::Dot(toUnit, behind) / distance >= Cos(kQuarterTurnHalf)))
    {
        return true;
    }
    World* world = unit.World();
    // The angle comes from the world's shared random stream, which may be advanced only while the
    // world allows it.
    if (!ASSERT_AS(world != nullptr && world->IsRandModifiable(), "isRandModifiable"))
        return false;
    // A random spot on the quarter circle behind the tower keeps several retreating units from
    // heading for one point. Each call draws a new angle, but MoveToEntity ignores the offset when
    // it looks for duplicates, so a repeated call does not redirect a unit already on its way.
    const float angle = world->GetRandomStream().FloatInRange(-kQuarterTurnHalf, kQuarterTurnHalf);
    const float c = Cos(angle);
    const float s = Sin(angle);
    const Vector2 turned(behind.x * c - behind.y * s, behind.x * s + behind.y * c);
    MoveToEntity(unit, const_cast<Entity*>(&tower), OrderParams::kAttackMoveNone, 0.0f,
                 Vector3(turned.x * radius, 0.0f, turned.y * radius));
    return false;
}

// Made to be called repeatedly during a retreat. The unit goes behind its nearest living tower and
// recalls there, unless that tower is no help, the sanctuary is nearer or recall is not possible;
// then it walks to the sanctuary. The stance is set first, so it applies whichever way is taken.
void AiHelper::RetreatToBase(Entity& unit)
{
    IUnit& part = *unit.IUnit();
    part.autoCastAi.stance = AutoCastStance::Retreat;
    const ITeam* team = OwnTeamOf(unit);
    const Entity* tower = team != nullptr ? NearestLiving(team->GetTowers(), unit) : nullptr;
    bool walkHome = false;
    if (tower != nullptr)
    {
        // A tower was found only through team, so team needs no test here. A non-lane tower as the
        // nearest one sends the unit straight home.
        if (team->NonLaneTowers().Contains(const_cast<Entity*>(tower)))
            walkHome = true;
        else
        {
            // Three signs of danger, checked until one holds: attackers near the unit, a nearby
            // enemy hero with the unit in range, or an enemy hero with the tower itself in range.
            bool threatened = GetNearbyAttackersFromUnitsPlayer(unit).Count() > 0;
            const EntityList nearbyHeroes = GetNearbyEnemyHeroesFromUnitsPlayer(unit);
            for (auto i = nearbyHeroes.Begin(); i != nearbyHeroes.End() && !threatened; ++i)
                threatened = (*i)->IUnit()->ai.IsInAttackRange(part, 0.0f);
            const EntityList enemies = EnemyTeamOf(unit) != nullptr ? GetEnemyHeroes(unit) : EntityList();
            for (auto i = enemies.Begin(); i != enemies.End() && !threatened; ++i)
                threatened = (*i)->IUnit()->ai.IsInAttackRange(*tower->IUnit(), 0.0f);
            if (threatened)
            {
                const int32_t lane = GetNearestLaneIndex(*tower, team->teamIndex);
                // Under threat, cover is given up only if the unit is within 7 of the tower's lane
                // or already in its base area, widened by 10. Elsewhere the tower remains the
                // goal.
                walkHome =
                    (lane != -1 && IsNearLane(unit, lane, team->teamIndex, 7.0f)) || IsWithinBase(unit, *team, 10.0f);
            }
        }
    }
    const Entity* sanctuary = team != nullptr ? team->GetSanctuary() : nullptr;
    if (!walkHome && tower != nullptr &&
        (sanctuary == nullptr || WorldActionDistance(unit, *tower) <= WorldActionDistance(unit, *sanctuary)))
    {
        // Still on the way to cover; the move order stands, and recalling now would happen in the
        // open.
        if (!MoveToTowerCover(unit, *tower))
            return;
        // A running recall must not be followed by the walk order at the end of this method.
        if (IsRecalling(unit))
            return;
        if (CanRecall(unit))
        {
            Recall(unit);
            return;
        }
    }
    if (!ASSERT_AS(sanctuary != nullptr, "sanctuary != NULL"))
        return;
    MoveToEntity(unit, const_cast<Entity*>(sanctuary), OrderParams::kAttackMoveNone, 0.0f, Vector3());
}

namespace
{
// The bot of the unit's owning player, or null for a unit without a player.
const PlayerHeroAi2* BotOfUnitsPlayer(const Entity& unit)
{
    // Units without an owning player, such as neutral ones, give null here, and the four getters
    // below turn that into null or an empty list.
    const Entity* player = unit.IUnit() != nullptr ? unit.IUnit()->ownership.GetPlayer() : nullptr;
    return player != nullptr && player->IPlayer() != nullptr ? &player->IPlayer()->ai.HeroAi() : nullptr;
}
} // namespace

Entity* AiHelper::GetMissionFromUnitsPlayer(const Entity& unit)
{
    const PlayerHeroAi2* bot = BotOfUnitsPlayer(unit);
    return bot != nullptr ? bot->GetMission() : nullptr;
}

EntityList AiHelper::GetNearbyAttackersFromUnitsPlayer(const Entity& unit)
{
    const PlayerHeroAi2* bot = BotOfUnitsPlayer(unit);
    return bot != nullptr ? bot->GetNearbyUnits().attackers : EntityList();
}

EntityList AiHelper::GetNearbyEnemyHeroesFromUnitsPlayer(const Entity& unit)
{
    const PlayerHeroAi2* bot = BotOfUnitsPlayer(unit);
    return bot != nullptr ? bot->GetNearbyUnits().enemyHeroes : EntityList();
}

const NearbyUnits* AiHelper::GetNearbyUnitsFromUnitsPlayer(const Entity& unit)
{
    const PlayerHeroAi2* bot = BotOfUnitsPlayer(unit);
    // Hands out the bot's own record without copying it, so the pointer is good only as long as
    // the bot is, and its contents change with the bot's updates.
    return bot != nullptr ? &bot->GetNearbyUnits() : nullptr;
}

void AiHelper::MoveToPosition(Entity& unit, const Vector3& position, float duplicateTolerence, int32_t attackMoveType,
                              float arrivalDistance, const Vector3& offset)
{
    OrderParams params;
    params.SetupMoveToPosition(OrderSourceType::Command, unit, position, attackMoveType, offset);
    params.arrivalDistance = arrivalDistance;
    params.duplicateTargetPositionTolerence = duplicateTolerence;
    params.avoidTowers = true;
    // These flags let a bot call this on each update: a move like the last one, with its position
    // within duplicateTolerence, is not ordered again, and a different offset alone does not make
    // it new.
    params.ignoreIfDuplicateLastOrder = true;
    params.ignoreOffsetInDuplicateOrderParams = true;
    GetUnitCommandOrders().AddOrder(unit, params);
}

void AiHelper::MoveToEntity(Entity& unit, Entity* target, int32_t attackMoveType, float arrivalDistance,
                            const Vector3& offset)
{
    OrderParams params;
    params.SetupMoveToEntity(OrderSourceType::Command, unit, target, attackMoveType, offset);
    // How far the target may stray before the unit reacts comes from the unit's own AI definition,
    // so it is not a parameter here.
    params.SetFollowTarget(unit.IUnit()->ai.Def().followTolerence);
    params.arrivalDistance = arrivalDistance;
    params.avoidTowers = true;
    params.ignoreIfDuplicateLastOrder = true;
    params.ignoreOffsetInDuplicateOrderParams = true;
    GetUnitCommandOrders().AddOrder(unit, params);
}

void AiHelper::AttackUnit(Entity& unit, Entity* target)
{
    // The attack order carries no duplicate handling, so this test keeps a running attack from
    // being ordered again on each call.
    if (!IsAttackingUnit(unit, target))
        AddTargetedCommand(unit, OrderType::Attack, target);
}

void AiHelper::PickUp(Entity& unit, Entity* target)
{
    AddTargetedCommand(unit, OrderType::PickUp, target);
}

void AiHelper::Capture(Entity& unit, Entity* target)
{
    // Which of the unit's capture abilities is used depends on the target's definition;
    // IsCapturing makes the same choice, so the two have to stay in step.
    Entity* captureAbility = CaptureAbilityFor(unit, target);
    if (!ASSERT_AS(captureAbility != nullptr, "captureAbility != NULL"))
        return;
    OrderParams params;
    params.SetupUseAbilityOnEntity(OrderSourceType::Command, unit, captureAbility, target);
    params.avoidTowers = true;
    GetUnitCommandOrders().AddOrder(unit, params);
}

void AiHelper::Recall(Entity& unit)
{
    // Keeps a repeated call from placing a second recall over the one in progress.
    if (IsRecalling(unit))
        return;
    Entity* recallAbility = unit.IUnit()->abilities.RecallAbility();
    if (!ASSERT_AS(recallAbility != nullptr, "recallAbility != NULL"))
        return;
    OrderParams params;
    params.SetupUseAbility(OrderSourceType::Command, unit, recallAbility);
    params.moveType = UnitMovePhysicsMoveType::MoveToEntityPosition;
    params.canMoveToGetInCastingRange = true;
    params.avoidTowers = true;
    GetUnitCommandOrders().AddOrder(unit, params);
}

bool AiHelper::IsAttackingUnit(const Entity& unit, const Entity* target)
{
    const OrderParams* params = CurrentOrderParams(unit);
    return target != nullptr && params != nullptr && params->orderType == OrderType::Attack &&
           params->targetEntity == target;
}

bool AiHelper::IsAttacking(const Entity& unit)
{
    const OrderParams* params = CurrentOrderParams(unit);
    // Unlike IsAttackingUnit this accepts any target, but an attack order without one does not
    // count.
    return params != nullptr && params->orderType == OrderType::Attack && params->targetEntity != nullptr;
}

bool AiHelper::IsCapturing(const Entity& unit, const Entity* target)
{
    const OrderParams* params = CurrentOrderParams(unit);
    // params is dereferenced only after IsCurrentUseOf has returned true, which it does only when
    // the current order exists. The order of these tests must stay.
    return target != nullptr && IsCurrentUseOf(unit, CaptureAbilityFor(unit, target)) && params->targetEntity == target;
}

bool AiHelper::IsRecalling(const Entity& unit)
{
    return IsCurrentUseOf(unit, unit.IUnit()->abilities.RecallAbility());
}

bool AiHelper::CanRecall(const Entity& unit)
{
    const Entity* recallAbility = unit.IUnit()->abilities.RecallAbility();
    if (!ASSERT_AS(recallAbility != nullptr, "recallAbility != NULL"))
        return false;
    // Having the ability is not enough: the ability itself decides whether it can be used now.
    // RetreatToBase walks home when this is false.
    return recallAbility->IAbility()->CanUseAbility();
}

// Reads the kind of attack from the attack ability's definition by asking its active action for
// the damage it deals. A hero without an attack, or whose action reports no damage, is not ranged.
bool AiHelper::HasRangedAttack(const Entity& hero)
{
    const Entity* attack = hero.IUnit()->abilities.AttackAbilityDef();
    const IAbilityDef* abilityDef = attack != nullptr ? IAbilityDef::FromDef(attack->Def()) : nullptr;
    if (abilityDef == nullptr)
        return false;
    WorldActionPropertyQuery query;
    abilityDef->activeAction.QueryProperty(query, WorldActionProperty::Damage, nullptr);
    // extra is read as damage information only because Damage was the property asked for, and only
    // when the query found it.
    const DamageInfo* damage = query.found ? static_cast<const DamageInfo*>(query.extra) : nullptr;
    return damage != nullptr && damage->attackType == AttackType::Ranged;
}

EntityList AiHelper::GetMeleeHeroes(const EntityList& heroes)
{
    // Melee is simply whatever is not ranged, heroes without a damaging attack included, so this
    // list and GetRangedHeroes together cover each hero exactly once.
    return HeroesWhere(heroes, [](const Entity& hero) { return !HasRangedAttack(hero); });
}

EntityList AiHelper::GetRangedHeroes(const EntityList& heroes)
{
    return HeroesWhere(heroes, [](const Entity& hero) { return HasRangedAttack(hero); });
}

EntityList AiHelper::GetNonSupportMeleeHeroes(const EntityList& heroes)
{
    return HeroesWhere(
        heroes, [](const Entity& hero) { return !HasRangedAttack(hero) && !HasRole(hero, HeroAiRole::Support); });
}

EntityList AiHelper::GetSupportHeroes(const EntityList& heroes)
{
    // Supports are chosen by role alone, melee or ranged, so this list can overlap with both
    // GetMeleeHeroes and GetRangedHeroes.
    return HeroesWhere(heroes, [](const Entity& hero) { return HasRole(hero, HeroAiRole::Support); });
}

EntityList AiHelper::GetMidHeroes(const EntityList& heroes)
{
    return HeroesWhere(heroes, [](const Entity& hero) {
        // The position list is separate from the roles, so a hero can be both a support and a mid
        // hero.
        return hero.IUnit()->Def()->ai.heroAiPositions.Contains(HeroAiPosition::Mid);
    });
}

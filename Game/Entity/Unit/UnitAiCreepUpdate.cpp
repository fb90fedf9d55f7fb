/*
 * Steers camp creeps and quest creeps through the AI states of resting, fighting and walking back
 * to where they started, with waits, wandering and flights for quest creeps. UpdateCreep and
 * UpdateQuestCreep are the two entry points; both read the state from the unit's UnitAi, change it
 * through SetState and leave picking targets to TryAutoCastOrAttack. SetState can change the state
 * in the middle of an update, so it is read again after such steps. The way home is ordered only
 * while no other order runs, so a walk plays out over several updates.
 */
#include "Game/Entity/Unit/UnitAiCreepUpdate.h"

#include "Core/Math/Basis.h"
#include "Core/Math/RandomStream.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

namespace
{
// A fighting creep this near a lane gives up: the lanes belong to the waves.
constexpr float kNearLaneDistance = 5.0f;
// The lanes are those of this side's wave spawners; both sides run the same paths.
constexpr int32_t kLaneTeamIndex = 0;
// Radians within which a creep faces as it stood.
constexpr float kStartFacingTolerance = 0.01f;
// A creep without a leash keeps on while enemies are about, but not longer than this without orders.
constexpr float kIdleFightSeconds = 5.0f;

// Not normalized, and zero for a vertical facing, so callers must rule out zero length before
// normalizing.
Vector3 GroundFacing(const Basis& basis)
{
    const Vector3 forward = basis.rotation.GetRow(2);
    return Vector3(forward.x, 0.0f, forward.z);
}
} // namespace

UnitAiCreepUpdate::UnitAiCreepUpdate(Entity& thisEntity_)
    : thisEntity(thisEntity_)
    , unit(*thisEntity_.IUnit())
    , ai(thisEntity_.IUnit()->ai)
{
}

float UnitAiCreepUpdate::DistanceFromStart() const
{
    // Measured with the collision bounds, while the rousing test uses the world-action bounds; the
    // two distances are not interchangeable.
    return WorldPhysics::DistanceFromPointToUnit(unit.creep.StartBasis().position, unit, false,
                                                 UnitBoundingType::Collision);
}

float UnitAiCreepUpdate::AngleFromStartFacing() const
{
    Vector3 start = GroundFacing(unit.creep.StartBasis());
    Vector3 now = GroundFacing(unit.basis.Basis());
    // A facing straight up or down has no direction on the ground to differ from.
    if (start.LengthSquared() <= 0.0f || now.LengthSquared() <= 0.0f)
        return 0.0f;
    start.Normalize();
    now.Normalize();
    return Vector3::AngleBetween(start, now);
}

bool UnitAiCreepUpdate::IsAtStart() const
{
    // These limits must match those in OrderWayHome, which stops giving orders once both are met.
    // With a radius of 0.5, a creep 0.4 away and turned by 0.02 is not yet at its start and still
    // gets a turn order.
    return DistanceFromStart() <= unit.movePhysics.GetDerivedRadius() &&
           AngleFromStartFacing() <= kStartFacingTolerance;
}

bool UnitAiCreepUpdate::IsHealthy() const
{
    return unit.damage.GetHitPointFraction() >= 1.0f;
}

bool UnitAiCreepUpdate::HasCurrentOrder() const
{
    return unit.orders.CurrentOrder() != nullptr;
}

bool UnitAiCreepUpdate::IsNearLane() const
{
    return AiHelper::IsNearAnyLane(thisEntity, kLaneTeamIndex, kNearLaneDistance);
}

void UnitAiCreepUpdate::UpdateCreep()
{
    switch (ai.State())
    {
    case UnitAiState::SelfOrder:
        if (ai.IsCreepAggroCondition(UnitCreepCampAggroCondition::OnNearbyOrDamagingTarget))
            RouseCampByNearbyEnemies();
        // A creep the camp roused has taken up a fight instead.
        if (ai.State() == UnitAiState::SelfOrder && !HasCurrentOrder() && !(IsAtStart() && IsHealthy()))
            ai.SetState(UnitAiState::ReturningToCreepStartBasis);
        break;
    case UnitAiState::AttackingAutoAcquiredTarget:
    case UnitAiState::UsingAbilityOnAutoAcquiredTarget:
        // The fight may end inside this call, hence the second look at the state: the walk home
        // can then start in the same update. If an order is still running, the returning case
        // tries again next time.
        UpdateFighting();
        if (ai.State() == UnitAiState::ReturningToCreepStartBasis)
            OrderWayHome();
        break;
    case UnitAiState::ReturningToCreepStartBasis:
        // A creep that has arrived hurt stays in this state without orders until its health is
        // full, and takes no targets from here meanwhile.
        OrderWayHome();
        if (IsAtStart() && IsHealthy())
            ai.SetState(UnitAiState::SelfOrder);
        break;
    default:
        break;
    }
}

void UnitAiCreepUpdate::RouseCampByNearbyEnemies()
{
    Entity* camp = unit.creep.CreepCamp();
    const EntityList& enemies = ai.nearbyEnemyUnits;
    for (EntityList::ConstIterator i = enemies.Begin(); i != enemies.End(); ++i)
    {
        Entity* enemy = *i;
        const IUnit* other = enemy != nullptr ? enemy->IUnit() : nullptr;
        // The null test must come first, since the later ones dereference the unit. An enemy
        // exactly at the aggro range still counts.
        if (other == nullptr || other->death.IsDead() || !DetectGrid::IsUnitDetectedBy(&thisEntity, enemy) ||
            WorldPhysics::DistanceBetweenUnits(unit, *other, UnitBoundingType::WorldAction) >
                ai.Def().creepAutoAggroRange)
        {
            continue;
        }
        if (!ASSERT_AS(camp != NULL, "creepCamp != NULL"))
            return;
        // No dealer is passed, only the enemy's team, so the event names a side rather than a unit
        // to blame.
        camp->IUnit()->creepCamp.PassAggroEvent(&thisEntity, nullptr, other->ownership.TeamIndex(),
                                                DamageSourceType::AttackAbility);
    }
}

void UnitAiCreepUpdate::UpdateFighting()
{
    ai.TryAutoCastOrAttack();
    const UnitAiDef& def = ai.Def();
    bool goHome = false;
    // The leash and the lane end a fight even while an attack order runs. Otherwise a running
    // order keeps it going, also for a leashed creep within its range; without one, a detected
    // enemy holds the creep at 4.9 seconds but no longer at 5.
    if (def.creepHasLeash && (DistanceFromStart() >= def.creepLeashRange || IsNearLane()))
        goHome = true;
    else if (!HasCurrentOrder())
    {
        goHome = !(ai.HasNearbyEnemyTarget(true) && unit.orders.TotalTimeWithoutOrders() < kIdleFightSeconds);
    }
    if (goHome && ai.State() != UnitAiState::ReturningToCreepStartBasis)
        ai.SetState(UnitAiState::ReturningToCreepStartBasis);
}

void UnitAiCreepUpdate::OrderWayHome()
{
    if (HasCurrentOrder())
        return;
    const Basis& start = unit.creep.StartBasis();
    OrderParams params;
    // Walk first, turn later: the turn is ordered only by an update that finds the creep within
    // its radius of the start.
    if (DistanceFromStart() > unit.movePhysics.GetDerivedRadius())
    {
        params.SetupMoveToPosition(OrderSourceType::UnitAi, thisEntity, start.position, OrderParams::kAttackMoveNone,
                                   Vector3());
    }
    else if (AngleFromStartFacing() > kStartFacingTolerance)
    {
        params.InitCommon(thisEntity, OrderSourceType::UnitAi);
        params.orderType = OrderType::Move;
        params.moveType = UnitMovePhysicsMoveType::TurnToDirection;
        Vector3 facing = GroundFacing(start);
        facing.Normalize();
        // For a turn this field carries a direction, not a place. It cannot be zero here, because
        // AngleFromStartFacing returns 0 for a facing without ground length.
        params.targetPosition = facing;
    }
    else
        return;
    GetUnitCommandOrders().AddOrder(thisEntity, params);
}

void UnitAiCreepUpdate::UpdateQuestCreep()
{
    const UnitAiDef& def = ai.Def();
    const float now = thisEntity.World()->GetTimeSeconds();
    if (ai.State() == UnitAiState::RunningFromDamage)
    {
        // The flight ends at its time or as soon as its order is gone, whichever comes first.
        if (HasCurrentOrder() && now <= ai.nextStopRunningTime)
            return;
        // The flight's move has no end of its own: it ends with the run.
        if (HasCurrentOrder())
            GetUnitOrderStops().StopAllOrders(thisEntity);
        ai.SetState(UnitAiState::SelfOrder);
    }
    // Both durations must be positive for the cycle to run. With 6 before a wait and 2 for it, a
    // change at 10.1 starts a wait until 12.1, then activity until 18.1.
    if (def.questCreepWaitTime > 0.0f && def.questCreepPreWaitTime > 0.0f && now > ai.nextWaitChangeTime)
    {
        switch (ai.State())
        {
        case UnitAiState::Wait:
            ai.SetState(UnitAiState::SelfOrder);
            ai.nextWaitChangeTime = now + def.questCreepPreWaitTime;
            break;
        // The change time stays as it is, so a wait that falls due now begins at the first update
        // after the fight or the walk home.
        case UnitAiState::AttackingAutoAcquiredTarget:
        case UnitAiState::ReturningToCreepStartBasis:
            break;
        default:
            ai.SetState(UnitAiState::Wait);
            ai.nextWaitChangeTime = now + def.questCreepWaitTime;
            break;
        }
    }
    if (ai.State() == UnitAiState::Wait)
        return;
    // A creep that runs from damage is not held by the leash here. Exactly at the range it still
    // stays, unlike in UpdateCreep.
    if (!def.questCreepRunFromDamage && def.creepHasLeash && DistanceFromStart() > def.creepLeashRange)
    {
        if (ai.State() != UnitAiState::ReturningToCreepStartBasis)
            ai.SetState(UnitAiState::ReturningToCreepStartBasis);
    }
    // The walk home has its own end below: it only ends at the start basis and at full health.
    else if (!HasCurrentOrder() && ai.State() != UnitAiState::SelfOrder &&
             ai.State() != UnitAiState::ReturningToCreepStartBasis)
    {
        ai.SetState(UnitAiState::SelfOrder);
    }
    switch (ai.State())
    {
    case UnitAiState::SelfOrder:
        // Wander picks points around the start, so a creep that strayed too far is drawn back even
        // while another order runs.
        if (def.questCreepWanderRange > 0.0f && (!HasCurrentOrder() || DistanceFromStart() > def.questCreepWanderRange))
            Wander();
        ai.TryAutoCastOrAttack();
        break;
    case UnitAiState::AttackingAutoAcquiredTarget:
        ai.TryAutoCastOrAttack();
        break;
    case UnitAiState::UsingAbilityOnAutoAcquiredTarget:
        if (unit.orders.CurrentOrderType() != OrderType::UseAbility)
            ai.SetState(UnitAiState::SelfOrder);
        break;
    case UnitAiState::ReturningToCreepStartBasis:
        OrderWayHome();
        // Paused collision avoidance counts as arrival, so a creep that cannot reach its exact
        // start still leaves this state once healed.
        if ((IsAtStart() || unit.movePhysics.IsAvoidingCollisionPaused()) && IsHealthy())
            ai.SetState(UnitAiState::SelfOrder);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

void UnitAiCreepUpdate::Wander()
{
    World& world = *thisEntity.World();
    if (!ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
        return;
    RandomStream& random = world.GetRandomStream();
    // The direction first, then the distance: the order of the draws is part of the simulation.
    const Vector2 direction = random.UnitVector2();
    const float distance = random.FloatInRange(0.0f, ai.Def().questCreepWanderRange);
    // The direction's y becomes the world's z, and the height stays that of the start. Direction
    // (0.6, 0.8) and distance 5 give an offset of (3, 0, 4).
    const Vector3 target = unit.creep.StartBasis().position + Vector3(direction.x, 0.0f, direction.y) * distance;
    OrderParams params;
    params.SetupMoveToPosition(OrderSourceType::UnitAi, thisEntity, target, OrderParams::kAttackMoveAll, Vector3());
    GetUnitCommandOrders().AddOrder(thisEntity, params);
}

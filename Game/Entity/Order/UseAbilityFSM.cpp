/*
 * Runs one order's ability use as a state machine: Start resolves the target, and Update then
 * moves, turns, waits for detection or uses the ability until an end state is reached. SetState is
 * the usual way to change state, and its OnExit and OnEnter start and stop the movement and the
 * use that belong to a state. Movement goes through the order, whose success or failure Update
 * reads back. Start needs a machine in Invalid without an ability, which is how Stop and Clear
 * leave it.
 */
#include "Game/Entity/Order/UseAbilityFSM.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/RangedEnumArchive.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <limits>

namespace
{
// Bounds both IsFinished and the archived range, so a state placed after OutOfRange would count as
// unfinished and be read back as -1.
constexpr int32_t kMaxStateValue = static_cast<int32_t>(UseAbilityFSMState::OutOfRange);
// A target walking within this angle of the way from the owner to it is moving away.
constexpr float kMovingAwayHalfAngle = 1.5708f;
// Of the target's top speed, the share by which a chaser stops short of its range: the target
// walks on while the chaser's use begins.
constexpr float kChaseSpeedShare = 0.2f;
// In radians, a little over half a degree. It gives an ability with a firing arc of 0 a direction
// it can still be facing.
constexpr float kMinFacingHalfArc = 0.01f;

bool HasTrait(const Entity* unit, UnitTrait trait)
{
    return unit != nullptr && unit->IUnit() != nullptr && static_cast<bool>(unit->IUnit()->traits.HasTrait(trait));
}

bool CanMoveLinear(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr &&
           static_cast<bool>(unit->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
}

// The unit of list (a hero when heroesOnly) that ability may target and that lies nearest to owner;
// the first of equals.
Entity* NearestValidUnit(const IAbility& ability, const IUnit& owner, const EntityList& list, bool heroesOnly,
                         Entity* best, float& bestDistance)
{
    for (EntityList::ConstIterator it = list.Begin(); it != list.End(); ++it)
    {
        Entity* each = *it;
        // The ability's own filter is asked last, after the cheap tests have ruled out entries
        // that are null, have no unit part or are not heroes when only heroes count.
        if (each == nullptr || each->IUnit() == nullptr || (heroesOnly && !HasTrait(each, UnitTrait::Hero)) ||
            !ability.IsEntityTargetValid(each).IsSatisfied())
            continue;
        const float distance = WorldPhysics::DistanceBetweenUnits(owner, *each->IUnit(), UnitBoundingType::WorldAction);
        if (best == nullptr || distance < bestDistance)
        {
            best = each;
            bestDistance = distance;
        }
    }
    return best;
}
} // namespace

// The order is kept by reference and asked again for its owner and parameters at each step, so it
// has to outlive the machine.
UseAbilityFSM::UseAbilityFSM(Order& order)
    : order(order)
{
}

// Depends on the order of the enumeration: the states from InvalidTarget to OutOfRange are the
// ends, and those before InvalidTarget are still running. Invalid counts as not finished.
bool UseAbilityFSM::IsFinished(State state)
{
    const int32_t value = static_cast<int32_t>(state);
    if (value >= static_cast<int32_t>(State::InvalidTarget) && value <= kMaxStateValue)
        return true;
    ASSERT(value >= static_cast<int32_t>(State::Invalid) && value < static_cast<int32_t>(State::InvalidTarget));
    return false;
}

IAbility* UseAbilityFSM::AbilityPart() const
{
    return ability != nullptr ? ability->IAbility() : nullptr;
}

// An owner that tracks its target does not end in Used while it has a target entity: it goes back
// to FaceTarget and from there decides on the next use.
bool UseAbilityFSM::DoesOwnerTrackTarget() const
{
    const Entity* owner = order.OrderOwner();
    return owner != nullptr && owner->IUnit() != nullptr && owner->IUnit()->ai.Def().trackTarget;
}

// Takes the ability, settles the target and runs the first update at once, so a use that is ready
// begins within this call and the state may already be an end state on return. Without an ability
// part the machine stays in Invalid.
void UseAbilityFSM::Start(Entity* newAbility)
{
    ASSERT_AS(state == State::Invalid, "state == State::Invalid");
    ASSERT_AS(ability == nullptr, "ability == NULL");
    const IAbility* part = newAbility != nullptr ? newAbility->IAbility() : nullptr;
    if (!ASSERT_AS(part != nullptr, "_ability != NULL"))
        return;
    ASSERT_AS(!part->IsUsingAbility(), "!_ability->IAbility()->IsUsingAbility()");
    ASSERT_AS(part->Level() != -1, "_ability->IAbility()->Level() != -1");
    ability = newAbility;
    const bool isResolved = ResolveTarget(ability, order, targetEntity, targetPositionAtStart);
    // Comes before the early return because ResolveTarget has written targetEntity even when it
    // fails, and the order's links have to follow it.
    order.RefreshTargetLinks();
    if (!isResolved)
    {
        SetState(State::InvalidTarget);
        return;
    }
    // Asked once, so that the entry and exit steps of one run agree on whether the movement is
    // theirs to control. EnterUseAbility asks the ability again before it turns the owner.
    canUseAbilityWhileMovingAtStart = part->CanUseWhileMoving(targetEntity, targetPositionAtStart);
    SetState(State::Decide);
    Update();
}

// Begins with the order's own target and point, then lets the smart cast replace one of them. An
// ability that targets an entity gets the chosen unit as target; otherwise the unit's position
// becomes the point and target stays as the order gave it. With Self, for example, the result is
// the owner itself or the place where it stands. False means that the smart cast found nothing to
// use the ability on.
bool UseAbilityFSM::ResolveTarget(const Entity* ability, const Order& order, Entity*& target, Vector3& point)
{
    const OrderParams& params = order.OrderParams();
    target = params.targetEntity;
    point = params.targetPosition;
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    Entity* owner = order.OrderOwner();
    Entity* chosen = nullptr;
    switch (params.smartCastTarget)
    {
    case AbilitySmartCastTarget::Invalid:
    case AbilitySmartCastTarget::Untargeted:
        return true;
    case AbilitySmartCastTarget::AttackTarget:
        chosen = params.lastKnownAttackTarget;
        break;
    case AbilitySmartCastTarget::AttackTargetNotStructure:
        chosen = HasTrait(params.lastKnownAttackTarget, UnitTrait::Structure) ? nullptr : params.lastKnownAttackTarget;
        break;
    case AbilitySmartCastTarget::Self:
        chosen = owner;
        break;
    case AbilitySmartCastTarget::NearbyFriendlyHero:
    case AbilitySmartCastTarget::NearbyValidTarget:
    {
        if (part == nullptr || owner == nullptr || owner->IUnit() == nullptr)
            return false;
        const bool heroesOnly = params.smartCastTarget == AbilitySmartCastTarget::NearbyFriendlyHero;
        const IUnit& unit = *owner->IUnit();
        float distance = std::numeric_limits<float>::max();
        chosen = NearestValidUnit(*part, unit, unit.ai.nearbyFriendlyUnits, heroesOnly, nullptr, distance);
        // The friendly result and its distance carry over into the second search. With a friendly
        // unit at distance 4, an enemy at 3.5 is chosen but one at 4 is not, as only a smaller
        // distance wins.
        if (!heroesOnly)
            chosen = NearestValidUnit(*part, unit, unit.ai.nearbyEnemyUnits, false, chosen, distance);
        break;
    }
    // Replaces only the point and returns directly, since there is no chosen unit to take a
    // position from.
    case AbilitySmartCastTarget::SpawnPoint:
    {
        if (owner == nullptr || owner->IUnit() == nullptr || owner->IUnit()->death.IsDead() ||
            owner->World() == nullptr)
            return false;
        // A player without a spawn location gives no point to use the ability at.
        return WorldActionLookups::GetPlayerSpawnLocation(*owner->World(), owner->IUnit()->ownership.PlayerIndex(),
                                                          point);
    }
    default:
        ASSERT(false);
        return false;
    }
    if (chosen == nullptr || chosen->IUnit() == nullptr)
        return false;
    if (part != nullptr && part->ActiveTargettingType() == WorldActionTargetingType::EntityTarget)
        target = chosen;
    else
        point = chosen->IUnit()->basis.Basis().position;
    return true;
}

// Ends the run from whatever state it is in. Target and start values stay as they are until Clear
// or the next Start.
void UseAbilityFSM::Stop()
{
    // A machine already put to Invalid with its ability (the ability was released, or the start
    // found none) has nothing left to stop.
    if (state == State::Invalid && ability == nullptr)
        return;
    ASSERT_AS(ability != nullptr, "ability != NULL");
    // The state changes while ability is still set, because leaving UseAbility needs it to stop a
    // use in progress.
    SetState(State::Invalid);
    ability = nullptr;
}

// Resets the fields directly, without the exit steps of SetState, so it ends neither a move nor a
// use. Stop does that.
void UseAbilityFSM::Clear()
{
    ability = nullptr;
    state = State::Invalid;
    targetEntity = nullptr;
    targetPositionAtStart = Vector3();
    canUseAbilityWhileMovingAtStart = false;
    startWaitingForDetectionTime = -1.0f;
    isTargetMovingAway = false;
    isTargetDetected = false;
}

// Leaves the state alone. For an ability that targets an entity, IsTargetDetected and
// IsTargetValid both answer false on a null target, so the next Update outside UseAbility acts on
// the loss.
void UseAbilityFSM::OnEntityRemoved(const Entity* entity)
{
    if (entity != nullptr && entity == targetEntity)
        targetEntity = nullptr;
}

void UseAbilityFSM::OnAbilityRemoved(const Entity* entity)
{
    if (entity == nullptr || entity != ability)
        return;
    // Done before the reference is dropped, so that the exit step can still stop the use through
    // the ability.
    SetState(State::Invalid);
    ability = nullptr;
}

// The exit step runs with the old state still set and the entry step with the new one. Setting the
// current state again runs both, which would restart its move or use.
void UseAbilityFSM::SetState(State newState)
{
    OnExit(state);
    state = newState;
    OnEnter(newState);
}

// Undoes what OnEnter began, whichever state follows. This is why Update can jump to an end state
// without cleaning up itself.
void UseAbilityFSM::OnExit(State leaving)
{
    switch (leaving)
    {
    case State::MoveToTarget:
    case State::MoveToLastKnownTargetPosition:
        ASSERT_AS(!canUseAbilityWhileMovingAtStart, "!canUseAbilityWhileMovingAtStart");
        order.StopMoving();
        break;
    case State::UseAbility:
    {
        // An ability that could be used on the move leaves the order's movement running.
        if (!canUseAbilityWhileMovingAtStart)
            order.StopMoving();
        IAbility* part = AbilityPart();
        // Still in use only when the state is left early, as by Stop or by a chase that resumes. A
        // use that ended by itself is not stopped again.
        if (ASSERT_AS(part != nullptr, "ability != NULL") && part->IsUsingAbility())
            part->StopUse(false, false);
        break;
    }
    case State::FaceTarget:
        order.StopMoving();
        break;
    case State::WaitForDetection:
        startWaitingForDetectionTime = -1.0f;
        break;
    default:
        break;
    }
}

// Starts the work of a state, while Update judges how it went. Decide and TryUse need nothing
// here, because Update passes straight through them.
void UseAbilityFSM::OnEnter(State entering)
{
    switch (entering)
    {
    case State::MoveToTarget:
        ASSERT_AS(!canUseAbilityWhileMovingAtStart, "!canUseAbilityWhileMovingAtStart");
        MoveToTarget();
        break;
    case State::MoveToLastKnownTargetPosition:
        ASSERT_AS(!canUseAbilityWhileMovingAtStart, "!canUseAbilityWhileMovingAtStart");
        MoveToLastKnownTargetPosition();
        break;
    case State::UseAbility:
        EnterUseAbility();
        break;
    case State::FaceTarget:
        ASSERT_AS(targetEntity != nullptr, "targetEntity != NULL");
        ASSERT_AS(DoesOwnerTrackTarget(), "orderOwner->IUnit()->ai.Def()->trackTarget");
        FaceTarget();
        break;
    case State::WaitForDetection:
        startWaitingForDetectionTime = order.WorldTime();
        break;
    case State::CannotUse:
        ShowCannotUseFeedback();
        break;
    default:
        break;
    }
}

void UseAbilityFSM::ShowCannotUseFeedback() const
{
    // Only the client's own hero is told why, and never for its attacks, which simply wait.
    const IAbility* part = AbilityPart();
    // Owner, world and client may each be missing, and then nothing is shown.
    const Entity* owner = order.OrderOwner();
    World* world = owner != nullptr ? owner->World() : nullptr;
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    if (part == nullptr || part->Def() == nullptr || part->Def()->context == AbilityContext::Attack ||
        client == nullptr || client->GetActivePlayer().HeroUnit() != owner)
        return;
    UseAbilityQuery query;
    part->CreateUseAbilityQuery(false, query);
    client->ShowUseAbilityFeedback(query);
}

// Begins the turn towards the target and the use in the same call: the use does not wait for the
// turn to finish.
void UseAbilityFSM::EnterUseAbility()
{
    IAbility* part = AbilityPart();
    if (!ASSERT_AS(part != nullptr, "ability != NULL"))
        return;
    // Turning is itself a move and would replace the current one, so an ability that can be used
    // while moving skips it. A tracking owner turns even when it already faces the target, in
    // order to keep following it.
    if ((!IsFacingTarget() || DoesOwnerTrackTarget()) && !part->CanUseWhileMoving(targetEntity, targetPositionAtStart))
        FaceTarget();
    UseAbilityQuery query;
    part->CreateUseAbilityQuery(false, query);
    // Only for the log: the use was decided on in TryUse.
    query.CanUse(false, true);
    ASSERT_AS(!part->IsUsingAbility(), "!ability->IAbility()->IsUsingAbility()");
    UseAbility();
}

// Advances the machine. The blocks below stand in the order of the states, so one call can pass
// through several: a ready ability with its target in range goes from Decide through TryUse to
// UseAbility. Range, detection and readiness are taken once at the top and hold for the whole
// pass. An end state is returned unchanged.
UseAbilityFSM::State UseAbilityFSM::Update()
{
    if (!ASSERT_AS(state != State::Invalid, "state != State::Invalid") || IsFinished(state))
        return state;
    ProfilerScope scope("UseAbilityFSM::Update");
    const State oldState = state;
    Entity* owner = order.OrderOwner();
    if (!ASSERT_AS(owner != nullptr && owner->IUnit() != nullptr, "orderOwner != NULL"))
        return state;
    IAbility* part = AbilityPart();
    if (!ASSERT_AS(part != nullptr, "ability != NULL"))
    {
        // A state read without its ability cannot go on with the use.
        SetState(State::InvalidTarget);
        return state;
    }
    const OrderParams& params = order.OrderParams();
    isTargetDetected = IsTargetDetected();
    const bool inRange = part->IsInCastingRange(targetPositionAtStart, targetEntity);
    // A point beyond the range counts as in range when the order accepts the best position,
    // because UseAbility then picks a point the ability can reach.
    const bool inRangeOrBest = inRange || params.canCastToBestPositionIfNotInCastingRange;
    const bool canUse = part->CanUseAbility();
    // Kept from the previous update, so that the MoveToTarget block can notice a change of course.
    const bool wasTargetMovingAway = isTargetMovingAway;
    isTargetMovingAway = targetEntity != nullptr && targetEntity->IUnit() != nullptr &&
                         WorldPhysics::IsMovingAwayFrom(*targetEntity->IUnit(), *owner->IUnit(), kMovingAwayHalfAngle);
    const bool isAttack = params.orderType == OrderType::Attack;
    // An attack that may chase also waits for the ability itself. In range but not yet usable, it
    // goes from Decide to MoveToTarget and stays with its target, where another order would go to
    // TryUse and find the ability unusable.
    const bool isReady = isAttack && params.canMoveToGetInCastingRange ? inRangeOrBest && canUse : inRangeOrBest;
    const bool tracksTarget = DoesOwnerTrackTarget();

    // Once the use has begun, losing sight of the target or a change in its validity no longer
    // ends it here.
    if (state != State::UseAbility)
    {
        if (!isTargetDetected)
        {
            if (params.canMoveToUndetectedTargets)
            {
                // The use goes on towards a target it cannot see.
            }
            else if (canUseAbilityWhileMovingAtStart)
            {
                ASSERT_AS(part->Def()->canUseWhileMoving != AbilityCanUseWhileMoving::Always,
                          "ability->IAbility()->Def()->canUseWhileMoving != AbilityCanUseWhileMoving::Always");
                // The moving states are closed to an ability that can be used while moving, so it
                // cannot go looking for the target.
                SetState(State::TargetLost);
            }
            else if (params.canMoveToGetInCastingRange && params.canUseAbilityFSMMoveToLastKnownTargetPosition &&
                     targetEntity != nullptr)
            {
                // Without this test each update would enter the state again, restarting the walk
                // or breaking off the wait.
                if (state != State::MoveToLastKnownTargetPosition && state != State::WaitForDetection)
                    SetState(State::MoveToLastKnownTargetPosition);
            }
            else
                SetState(State::TargetLost);
        }
        // The target's filters are asked only where the answer counts: nothing has changed state
        // in this update yet, so it is the answer at its start.
        else if (!IsTargetValid())
            SetState(State::InvalidTarget);
        // Stands after the checks of detection and validity, so for an order that may not walk,
        // OutOfRange takes the place of a TargetLost or InvalidTarget set just above.
        if (!inRangeOrBest && !params.canMoveToGetInCastingRange)
            SetState(State::OutOfRange);
    }

    // Facing lasts until the next update. If the ability still cannot be used, a tracking owner
    // comes back here through TryUse with a fresh turn, which keeps it pointed at a moving target.
    if (state == State::FaceTarget)
        SetState(State::Decide);
    if (state == State::MoveToLastKnownTargetPosition)
    {
        // Seeing the target again comes first, even when the walk has just succeeded or failed.
        if (isTargetDetected)
            SetState(State::Decide);
        else if (order.HasMoveSucceeded())
            SetState(State::WaitForDetection);
        else if (order.HasMoveFailed())
            SetState(State::MoveFailed);
    }
    if (state == State::WaitForDetection)
    {
        // Reached in the same update in which the walk ended, so a target that shows itself at any
        // time during the wait leads back to Decide.
        if (isTargetDetected)
            SetState(State::Decide);
        else if (order.WorldTime() - startWaitingForDetectionTime > kDetectionWaitSeconds)
            SetState(State::TargetLost);
    }
    if (state == State::MoveToTarget)
    {
        // Arriving leads to TryUse even when the ability is not ready, because there is no walking
        // left to do. TryUse then sorts out whether it can be used.
        if ((isReady && isTargetDetected) || order.HasMoveSucceeded())
            SetState(State::TryUse);
        else if (order.HasMoveFailed() || !CanMoveLinear(owner))
            SetState(State::MoveFailed);
        else if (oldState == State::MoveToTarget && wasTargetMovingAway != isTargetMovingAway)
        {
            // The chase distance follows the target's change of course.
            order.StopMoving();
            MoveToTarget();
        }
    }
    // Stands below the MoveToTarget block, so a move begun here is first judged in the next
    // update.
    if (state == State::Decide)
        SetState(isReady ? State::TryUse : State::MoveToTarget);
    if (state == State::TryUse)
    {
        // Uses the answer taken at the top of the update. Only a tracking owner with a target
        // entity waits for the ability by facing it; the others end in CannotUse.
        if (canUse)
            SetState(State::UseAbility);
        else if (tracksTarget && targetEntity != nullptr)
            SetState(State::FaceTarget);
        else
            SetState(State::CannotUse);
    }
    if (state == State::UseAbility)
    {
        // Also asked right after the use was started above, so a use that is already over, or did
        // not begin, leaves the state in the same update.
        if (!part->IsUsingAbility())
            SetState(tracksTarget && targetEntity != nullptr ? State::FaceTarget : State::Used);
        else if (isAttack && !inRangeOrBest && params.canMoveToGetInCastingRange && part->useState.hasCommitCompleted)
            SetState(State::MoveToTarget);
    }
    return state;
}

// The owner, the target and the ability must exist, which MoveToTarget has checked. The range is
// measured between WorldAction bounds, and the offset carries it over to Collision bounds. With
// distances of 4 by Collision and 3.5 by WorldAction the offset is 0.5; a range of 6 and a target
// moving away at a top speed of 3 then give 6 + 0.5 - 0.6 = 5.9.
float UseAbilityFSM::ArrivalDistanceToTarget() const
{
    const IUnit& owner = *order.OrderOwner()->IUnit();
    const IUnit& target = *targetEntity->IUnit();
    const IAbility& part = *AbilityPart();
    const float offset = WorldPhysics::DistanceBetweenUnits(owner, target, UnitBoundingType::Collision) -
                         WorldPhysics::DistanceBetweenUnits(owner, target, UnitBoundingType::WorldAction);
    ASSERT_AS(offset >= 0.0f, "boundingTypeCompensationOffset >= 0.f");
    const float chase = isTargetMovingAway
                            ? -kChaseSpeedShare * target.attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed)
                            : 0.0f;
    // A fast target walking away from a short range would give a negative distance, which the
    // movement does not take: the chaser then walks right up to it.
    const float distance = part.ActiveRangeForTargeting() + offset + chase;
    // A range of 0.5 with no offset and a top speed of 4 comes to -0.3 and gives 0.
    return distance > 0.0f ? distance : 0.0f;
}

void UseAbilityFSM::StartMove(const UnitMoveParams& move)
{
    // A turn started on entering a use replaces one this order still runs.
    order.StopMoving();
    order.StartMoving(move);
}

// Chooses the walk by the ability's targeting type. It is called on entering the state and again
// whenever the target starts or stops moving away, since the arrival distance depends on that.
void UseAbilityFSM::MoveToTarget()
{
    ProfilerScope scope("MoveToTarget");
    const OrderParams& params = order.OrderParams();
    Entity* owner = order.OrderOwner();
    IAbility* part = AbilityPart();
    if (!ASSERT_AS(params.canMoveToGetInCastingRange, "orderParams.canMoveToGetInCastingRange") ||
        !ASSERT_AS(owner != nullptr && owner->IUnit() != nullptr, "orderOwner != NULL") ||
        !ASSERT_AS(part != nullptr, "ability != NULL"))
        return;
    UnitMoveParams move;
    move.avoidTowers = params.avoidTowers;
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
    {
        if (!ASSERT_AS(targetEntity != nullptr && targetEntity->IUnit() != nullptr, "targetEntity != NULL"))
            return;
        move.moveType = OrderParams::MoveTypeToEntity(targetEntity);
        move.targetEntity = targetEntity;
        // A target that is not detected gets no arrival distance, so the walk is not cut short by
        // the range.
        if (isTargetDetected)
        {
            // While the ability is not usable and the target is drawing away beyond its range, the
            // chaser does not hold back. With a range of 2 and the target at 3, the move gets no
            // arrival distance.
            const bool walksUpToTarget =
                isTargetMovingAway && !part->CanUseAbility() &&
                part->ActiveRangeForTargeting() <
                    WorldPhysics::DistanceFromPointToUnit(targetEntity->IUnit()->basis.Basis().position,
                                                          *owner->IUnit(), true, UnitBoundingType::WorldAction);
            if (!walksUpToTarget)
                move.SetArrivalDistance(ArrivalDistanceToTarget());
        }
        StartMove(move);
        break;
    }
    case WorldActionTargetingType::PointTarget:
        // No arrival distance is needed for a point: Update leaves the state as soon as it finds
        // the point in range and the order ready.
        move.moveType = UnitMovePhysicsMoveType::MoveToPosition;
        move.targetPosition = targetPositionAtStart;
        StartMove(move);
        break;
    case WorldActionTargetingType::Untargeted:
    case WorldActionTargetingType::DirectionTarget:
        break;
    default:
        ASSERT(false);
        break;
    }
    // Attack orders leave the priority target alone. With no target entity, this clears it.
    if (params.orderType == OrderType::UseAbility && params.canUpdatePriorityAutoAttackTarget)
        owner->IUnit()->ai.priorityAutoAttackTarget = targetEntity;
}

// Walks to where the target was last seen. Update goes back to Decide if the target is detected on
// the way, and waits at the spot if it is not.
void UseAbilityFSM::MoveToLastKnownTargetPosition()
{
    ProfilerScope scope("MoveToLastKnownTargetPosition");
    const OrderParams& params = order.OrderParams();
    const Entity* owner = order.OrderOwner();
    if (!ASSERT_AS(params.canMoveToGetInCastingRange, "orderParams.canMoveToGetInCastingRange") ||
        !ASSERT_AS(owner != nullptr && owner->IUnit() != nullptr, "orderOwner != NULL") ||
        !ASSERT_AS(targetEntity != nullptr && targetEntity->IUnit() != nullptr, "targetEntity != NULL"))
        return;
    const IUnit& target = *targetEntity->IUnit();
    UnitMoveParams move;
    move.moveType = UnitMovePhysicsMoveType::MoveToPosition;
    move.avoidTowers = params.avoidTowers;
    // The last position known to the owner's team is used, so the walk does not give away where a
    // hidden target really is. A unit that is always visible has nothing to hide, and its present
    // position serves.
    move.targetPosition = target.traits.HasTrait(UnitTrait::AlwaysVisible)
                              ? target.basis.Basis().position
                              : target.detect.DetectedInfo(owner->IUnit()->ownership.TeamIndex()).lastDetectedPosition;
    StartMove(move);
}

// Only starts the turn. It serves both the FaceTarget state and the beginning of a use, and an
// untargeted ability has nothing to turn to.
void UseAbilityFSM::FaceTarget()
{
    ProfilerScope scope("FaceTarget");
    const IAbility* part = AbilityPart();
    if (!ASSERT_AS(part != nullptr, "ability != NULL"))
        return;
    UnitMoveParams move;
    move.canAngularBeDone = !DoesOwnerTrackTarget();
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
        move.moveType = UnitMovePhysicsMoveType::TurnToEntity;
        move.targetEntity = targetEntity;
        StartMove(move);
        break;
    case WorldActionTargetingType::PointTarget:
    case WorldActionTargetingType::DirectionTarget:
        move.moveType = UnitMovePhysicsMoveType::TurnToPosition;
        move.targetPosition = targetPositionAtStart;
        StartMove(move);
        break;
    case WorldActionTargetingType::Untargeted:
        break;
    default:
        ASSERT(false);
        break;
    }
}

// Hands the ability only what its targeting type needs: an entity, a point or neither. The state
// has to be UseAbility already, since leaving that state is what stops the use.
void UseAbilityFSM::UseAbility()
{
    ProfilerScope scope("UseAbility");
    IAbility* part = AbilityPart();
    const Entity* owner = order.OrderOwner();
    if (!ASSERT_AS(part != nullptr, "ability != NULL") || owner == nullptr || owner->IUnit() == nullptr)
        return;
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
        part->StartUse(targetEntity, Vector3());
        break;
    case WorldActionTargetingType::Untargeted:
        part->StartUse(nullptr, Vector3());
        break;
    case WorldActionTargetingType::DirectionTarget:
        part->StartUse(nullptr, targetPositionAtStart);
        break;
    case WorldActionTargetingType::PointTarget:
    {
        Vector3 point = targetPositionAtStart;
        // A point within range is used as it is; only one beyond it is replaced by a point in the
        // same direction.
        if (order.OrderParams().canCastToBestPositionIfNotInCastingRange &&
            !part->IsInCastingRange(targetPositionAtStart, nullptr))
        {
            Vector3 direction = targetPositionAtStart - owner->IUnit()->basis.Basis().position;
            // A target point exactly at the owner's position gives a zero vector, which has no
            // direction to normalize.
            if (direction.LengthSquared() > 0.0f)
                direction.Normalize();
            // With the owner at (0, 0, 0) and the target at (30, 0, 0), the direction handed over
            // is (1, 0, 0).
            point = part->PositionAtRange(direction);
        }
        part->StartUse(nullptr, point);
        break;
    }
    default:
        ASSERT(false);
        break;
    }
}

// Without an ability or an owner with a unit part the answer is false, so Update treats the target
// as out of sight.
bool UseAbilityFSM::IsTargetDetected() const
{
    const IAbility* part = AbilityPart();
    const Entity* owner = order.OrderOwner();
    if (part == nullptr || owner == nullptr || owner->IUnit() == nullptr)
        return false;
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
        return targetEntity != nullptr && DetectGrid::IsUnitDetectedBy(owner, targetEntity);
    case WorldActionTargetingType::PointTarget:
    {
        // An owner that can move takes a point as detected wherever it lies. Only one that cannot
        // needs its team to see the tile.
        if (CanMoveLinear(owner))
            return true;
        const World* world = owner->World();
        if (world == nullptr)
            return false;
        const DetectGrid& grid = world->GetDetectGrid();
        return grid.IsTileDetectedByTeam(grid.GetTileIndex(targetPositionAtStart),
                                         owner->IUnit()->ownership.TeamIndex());
    }
    case WorldActionTargetingType::Untargeted:
    case WorldActionTargetingType::DirectionTarget:
        return true;
    default:
        ASSERT(false);
        return false;
    }
}

// Asks the ability's filters about the target, while sight and range are judged separately. A
// missing target entity is invalid, and types without an entity or a point have nothing to check.
bool UseAbilityFSM::IsTargetValid() const
{
    const IAbility* part = AbilityPart();
    if (part == nullptr)
        return false;
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
        return targetEntity != nullptr && part->IsEntityTargetValid(targetEntity).IsSatisfied();
    case WorldActionTargetingType::PointTarget:
        return part->IsPointTargetValid(targetPositionAtStart).IsValid();
    case WorldActionTargetingType::Untargeted:
    case WorldActionTargetingType::DirectionTarget:
        return true;
    default:
        ASSERT(false);
        return false;
    }
}

bool UseAbilityFSM::IsFacingTarget() const
{
    const IAbility* part = AbilityPart();
    const Entity* owner = order.OrderOwner();
    if (part == nullptr || part->Def() == nullptr || owner == nullptr || owner->IUnit() == nullptr)
        return false;
    // The arc is a full angle in degrees and IsFacing takes half of it in radians: 60 degrees
    // become 30, or about 0.524.
    float halfArc = part->Def()->firingArcAngle * 0.5f * (kPi / 180.0f);
    halfArc = halfArc < kMinFacingHalfArc ? kMinFacingHalfArc : halfArc;
    const UnitBasis& basis = owner->IUnit()->basis;
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
        if (targetEntity == nullptr || targetEntity->IUnit() == nullptr)
            return false;
        // The owner faces itself by definition, as there is no direction from its position to the
        // same position.
        return targetEntity == owner || basis.IsFacing(targetEntity->IUnit()->basis.Basis().position, halfArc);
    case WorldActionTargetingType::PointTarget:
    case WorldActionTargetingType::DirectionTarget:
        return basis.IsFacing(targetPositionAtStart, halfArc);
    case WorldActionTargetingType::Untargeted:
        return true;
    default:
        ASSERT(false);
        return false;
    }
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UseAbilityFSM)

template <typename Io>
void UseAbilityFSM::Visit(Io& io)
{
    // Without the world's entities the two references cannot be resolved, so no field is read or
    // written.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.EntityReference(*entities, "ability", &ability, EntityType::Ability);
    // Reading sets the state directly and not through SetState, so no entry step runs. A number
    // above kMaxStateValue is reported and becomes -1.
    VisitRanged(io, "state", state, -1, kMaxStateValue);
    io.EntityReference(*entities, "targetEntity", &targetEntity, EntityType::Unit);
    io.Vector3("targetPositionAtStart", targetPositionAtStart);
    io.Bool("canUseAbilityWhileMovingAtStart", canUseAbilityWhileMovingAtStart);
    io.Float("startWaitingForDetectionTime", startWaitingForDetectionTime);
    io.Bool("isTargetMovingAway", isTargetMovingAway);
    io.Bool("isTargetDetected", isTargetDetected);
}

// Adds up the plain values only; ability and targetEntity do not contribute. A negative state
// wraps round in the unsigned sum, which is well defined.
uint32_t UseAbilityFSM::SumValues() const
{
    return static_cast<uint32_t>(static_cast<int32_t>(state)) + ElementChecksum(targetPositionAtStart) +
           ElementChecksum(startWaitingForDetectionTime) + ElementChecksum(canUseAbilityWhileMovingAtStart) +
           ElementChecksum(isTargetMovingAway) + ElementChecksum(isTargetDetected);
}

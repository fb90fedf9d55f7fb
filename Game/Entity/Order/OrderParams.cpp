/*
 * Fills, archives and sums the record that describes an order. Each set-up begins with InitCommon,
 * which derives the AI and movement permissions from the source and the owner, then writes just
 * the fields its kind of order needs. The other fields keep their constructed values, so a set-up
 * expects a fresh record; SetFollowTarget and the queue setters refine it afterwards. Visit is the
 * one walk for both reading and writing, and the checksum is split so that Order can keep the sum
 * of the plain values and add the reference ids anew.
 */
#include "Game/Entity/Order/OrderParams.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/RangedEnumArchive.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// An owner that isn't a unit can't move, so it gives false. The trait is asked for without
// suppression, so a temporary hold on movement doesn't change what the order is allowed to do
// later.
bool CanParamsMoveLinear(const Entity& owner)
{
    const IUnit* unit = owner.IUnit();
    return unit != nullptr && static_cast<bool>(unit->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
}

// Every targeting check first asks for an active action at all.
bool HasActiveTargeting(const Entity* ability, WorldActionTargetingType targeting)
{
    // A null ability, or an entity without an ability part, ends in the same failed assertion as a
    // missing active action. The result is then false, which makes the caller's own assertion fail
    // too.
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    if (!ASSERT_AS(part != nullptr && part->HasActiveAction(), "HasActiveAction()"))
        return false;
    return part->ActiveTargettingType() == targeting;
}

// Highest accepted values when a record is visited, each inclusive, with -1 as the lowest. For
// order types 6 is PickUp, the last of seven kinds. They are written out by hand, so they must
// grow along with their enumerations.
constexpr int32_t kMaxParamsOrderTypeValue = 6;
constexpr int32_t kMaxSourceTypeValue = 6;
constexpr int32_t kMaxMoveTypeValue = 7;
constexpr int32_t kMaxSmartCastTargetValue = 6;

} // namespace

// Derives five permissions. For an owner that can move, a Command turns all five on, UnitAi leaves
// only canMoveToGetInCastingRange on, and Script leaves that one and blocksAi on. For an owner
// that can't move, a Command still sets blocksAi, canUpdatePriorityAutoAttackTarget and
// canUpdateShouldUnitMoveToAttack, but neither of the two that involve walking.
void OrderParams::InitCommon(const Entity& owner, OrderSourceType source)
{
    sourceType = source;
    blocksAi = true;
    canUseAbilityFSMMoveToLastKnownTargetPosition = false;
    canUpdatePriorityAutoAttackTarget = false;
    canUpdateShouldUnitMoveToAttack = false;
    const bool canMove = CanParamsMoveLinear(owner);
    canMoveToGetInCastingRange = canMove;
    // The AI must stay free to revise its own orders, so they don't block it. Sources other than
    // these two keep the defaults set above.
    if (source == OrderSourceType::UnitAi)
        blocksAi = false;
    else if (source == OrderSourceType::Command)
    {
        canUseAbilityFSMMoveToLastKnownTargetPosition = canMove;
        canUpdatePriorityAutoAttackTarget = true;
        canUpdateShouldUnitMoveToAttack = true;
    }
}

// A null target, or one that isn't a unit, has no movement definition to ask and is approached by
// position.
UnitMovePhysicsMoveType OrderParams::MoveTypeToEntity(const Entity* target)
{
    const IUnit* unit = target != nullptr ? target->IUnit() : nullptr;
    if (unit != nullptr && unit->Def()->movePhysics.useMoveToEntityBoundary)
        return UnitMovePhysicsMoveType::MoveToEntityBoundary;
    return UnitMovePhysicsMoveType::MoveToEntityPosition;
}

void OrderParams::SetupMoveToEntity(OrderSourceType source, const Entity& owner, Entity* target, int32_t attackMove,
                                    const Vector3& offset)
{
    InitCommon(owner, source);
    orderType = OrderType::Move;
    ASSERT_AS(target != NULL, "_targetEntity != NULL");
    targetEntity = target;
    // The choice is made once, from the target's definition at set-up time, and stored with the
    // order.
    moveType = MoveTypeToEntity(target);
    attackMoveType = attackMove;
    pointOffset = offset;
}

void OrderParams::SetupMoveToPosition(OrderSourceType source, const Entity& owner, const Vector3& position,
                                      int32_t attackMove, const Vector3& offset)
{
    InitCommon(owner, source);
    orderType = OrderType::Move;
    // The move type tells later readers how to take targetPosition: here it is a place, while
    // SetupMoveInDirection puts a direction in the same field.
    moveType = UnitMovePhysicsMoveType::MoveToPosition;
    targetPosition = position;
    attackMoveType = attackMove;
    pointOffset = offset;
}

void OrderParams::SetupMoveInDirection(OrderSourceType source, const Entity& owner, const Vector3& direction)
{
    InitCommon(owner, source);
    orderType = OrderType::Move;
    moveType = UnitMovePhysicsMoveType::MoveInDirection;
    targetPosition = direction;
    // Written out although it equals the constructed value, so this holds even on a record used
    // before.
    attackMoveType = kAttackMoveNone;
}

void OrderParams::SetupReturnMove(const Entity& owner, const Vector3& position)
{
    // The UnitAi source leaves blocksAi false, so the AI keeps running while the unit walks back.
    // attackMoveType isn't written, which on a fresh record means no auto-attacks on the way.
    InitCommon(owner, OrderSourceType::UnitAi);
    orderType = OrderType::Move;
    // The AI's return carries the last move kind; the movement decides what it does with it.
    moveType = UnitMovePhysicsMoveType::TurnToDirection;
    targetPosition = position;
}

void OrderParams::SetupMoveOnPointGroup(const Entity& owner, int32_t groupIndex, bool reverse, const Vector3& forward,
                                        const Vector3& offset, int32_t attackMove)
{
    // The source is fixed to Script, so the order blocks the AI but gets none of the extras of a
    // Command. Neither moveType nor targetPosition is set, since the path comes from the group
    // index.
    InitCommon(owner, OrderSourceType::Script);
    orderType = OrderType::MoveOnPointGroup;
    pointGroupIndex = groupIndex;
    reversePointGroupOrder = reverse;
    pointForward = forward;
    pointOffset = offset;
    attackMoveType = attackMove;
}

void OrderParams::SetupUseAbility(OrderSourceType source, const Entity& owner, Entity* useAbility)
{
    InitCommon(owner, source);
    orderType = OrderType::UseAbility;
    ability = useAbility;
    // Checked after the fields are filled, because the condition reads the ability member. The
    // check has no influence on what is stored.
    ASSERT_AS(HasActiveTargeting(ability, WorldActionTargetingType::Untargeted),
              "ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::Untargeted");
}

void OrderParams::SetupUseAbilityOnEntity(OrderSourceType source, const Entity& owner, Entity* useAbility,
                                          Entity* target)
{
    InitCommon(owner, source);
    orderType = OrderType::UseAbility;
    ability = useAbility;
    targetEntity = target;
    ASSERT_AS(HasActiveTargeting(ability, WorldActionTargetingType::EntityTarget),
              "ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::EntityTarget");
}

void OrderParams::SetupUseAbilityAtPoint(OrderSourceType source, const Entity& owner, Entity* useAbility,
                                         bool canCastToBestPosition, const Vector3& point)
{
    InitCommon(owner, source);
    orderType = OrderType::UseAbility;
    ability = useAbility;
    // Lets the order settle for another position when the point is out of casting range. Only this
    // set-up and SetupSmartCast write it; the others leave it false on a fresh record.
    canCastToBestPositionIfNotInCastingRange = canCastToBestPosition;
    targetPosition = point;
    ASSERT_AS(HasActiveTargeting(ability, WorldActionTargetingType::PointTarget),
              "ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::PointTarget");
}

void OrderParams::SetupUseAbilityInDirection(OrderSourceType source, const Entity& owner, Entity* useAbility,
                                             const Vector3& point)
{
    InitCommon(owner, source);
    orderType = OrderType::UseAbility;
    ability = useAbility;
    // The argument is stored as given, without normalising it or subtracting the owner's position.
    targetPosition = point;
    ASSERT_AS(HasActiveTargeting(ability, WorldActionTargetingType::DirectionTarget),
              "ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::DirectionTarget");
}

void OrderParams::SetupSmartCast(const Entity& owner, Entity* useAbility, bool canCastToBestPosition,
                                 AbilitySmartCastTarget target, Entity* lastKnownTarget)
{
    // Smart casts are always treated as a Command. targetEntity is left unset, because only the
    // rule in smartCastTarget and the last known target are recorded here.
    InitCommon(owner, OrderSourceType::Command);
    orderType = OrderType::UseAbility;
    ability = useAbility;
    canCastToBestPositionIfNotInCastingRange = canCastToBestPosition;
    smartCastTarget = target;
    lastKnownAttackTarget = lastKnownTarget;
    // Casting to a best position makes sense only for a point, so the targeting is checked just in
    // that case. Without the flag no targeting check is made.
    if (canCastToBestPositionIfNotInCastingRange)
        ASSERT_AS(HasActiveTargeting(ability, WorldActionTargetingType::PointTarget),
                  "!canCastToBestPositionIfNotInCastingRange || ability->IAbility()->ActiveTargettingType() == "
                  "WorldActionTargetingType::PointTarget");
}

void OrderParams::SetFollowTarget(float distance)
{
    // Worked out before the checks, which is fine because MoveTypeToEntity accepts null.
    const UnitMovePhysicsMoveType followMoveType = MoveTypeToEntity(targetEntity);
    // Both conditions are evaluated before the return, so a record that breaks both reports both.
    // After a failure the record is left unchanged.
    const bool isMove = ASSERT(orderType == OrderType::Move);
    const bool hasTarget = ASSERT(targetEntity != NULL);
    if (!isMove || !hasTarget)
        return;
    hasfollowTarget = true;
    arrivalDistance = distance;
    // Replaces whatever the set-up chose, so the move type matches the followed entity.
    moveType = followMoveType;
}

// The value is stored first and the pair checked afterwards. Both setters do this, so a clash
// shows up whichever is called second, while clearing a flag always passes.
void OrderParams::SetIsQueued(bool queued)
{
    isQueued = queued;
    ASSERT(!isQueued || !shouldAddInFront);
}

void OrderParams::SetShouldAddInFront(bool inFront)
{
    shouldAddInFront = inFront;
    ASSERT(!isQueued || !shouldAddInFront);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(OrderParams)

template <typename Io>
void OrderParams::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // Without world entities the references can't be resolved, so no field at all is visited, and
    // a record being read keeps its current values.
    if (entities == nullptr)
        return;
    VisitRanged(io, "orderType", orderType, -1, kMaxParamsOrderTypeValue);
    io.Bool("isQueued", isQueued);
    io.Bool("forceAttemptStopAllOrders", forceAttemptStopAllOrders);
    io.Bool("shouldAddInFront", shouldAddInFront);
    VisitRanged(io, "sourceType", sourceType, -1, kMaxSourceTypeValue);
    // The target may be an entity of any type, so no type is given; the other references each name
    // the type they require.
    io.EntityReference(*entities, "targetEntity", &targetEntity);
    io.Vector3("targetPosition", targetPosition);
    io.Float("duplicateTargetPositionTolerence", duplicateTargetPositionTolerence);
    VisitRanged(io, "moveType", moveType, -1, kMaxMoveTypeValue);
    // The range ends at the last attack move constant, 2, so a new constant after it must replace
    // it here.
    VisitRanged(io, "attackMoveType", attackMoveType, -1, kAttackMoveNearDestination);
    io.Bool("hasfollowTarget", hasfollowTarget);
    io.Float("arrivalDistance", arrivalDistance);
    io.Bool("avoidTowers", avoidTowers);
    io.Bool("ignoreIfDuplicateLastOrder", ignoreIfDuplicateLastOrder);
    io.Bool("ignoreOffsetInDuplicateOrderParams", ignoreOffsetInDuplicateOrderParams);
    io.EntityReference(*entities, "ability", &ability, EntityType::Ability);
    io.Bool("canMoveToGetInCastingRange", canMoveToGetInCastingRange);
    io.Bool("canCastToBestPositionIfNotInCastingRange", canCastToBestPositionIfNotInCastingRange);
    io.EntityReference(*entities, "buff", &buff, EntityType::Buff);
    io.EntityReference(*entities, "player", &player, EntityType::Player);
    io.Field("structureDefId", structureDefId);
    // An id that is set but matches no definition is cleared after the report, so later code sees
    // either an empty id or a valid one. The checksum relies on this, as it takes the index of any
    // id that isn't empty.
    if (io.IsReading() && !structureDefId.IsEmpty() && !structureDefId.IsValid())
    {
        io.archive.ReportErrorFormat("structureDefId names no definition: %s", structureDefId.GetName());
        structureDefId.Clear();
    }
    io.Float("leashRange", leashRange);
    io.Float("directionChangeMaxInterval", directionChangeMaxInterval);
    VisitRanged(io, "smartCastTarget", smartCastTarget, -1, kMaxSmartCastTargetValue);
    io.Int("pointGroupIndex", pointGroupIndex);
    io.Bool("reversePointGroupOrder", reversePointGroupOrder);
    io.Vector3("pointForward", pointForward);
    io.Vector3("pointOffset", pointOffset);
    io.EntityReference(*entities, "lastKnownAttackTarget", &lastKnownAttackTarget, EntityType::Unit);
    io.Bool("blocksAi", blocksAi);
    io.Bool("canUseAbilityFSMMoveToLastKnownTargetPosition", canUseAbilityFSMMoveToLastKnownTargetPosition);
    io.Bool("canUpdatePriorityAutoAttackTarget", canUpdatePriorityAutoAttackTarget);
    io.Bool("canUpdateShouldUnitMoveToAttack", canUpdateShouldUnitMoveToAttack);
    io.Bool("ignoreAutoAttackHeroes", ignoreAutoAttackHeroes);
    io.Bool("canMoveToUndetectedTargets", canMoveToUndetectedTargets);
    // A state from outside may hold both; the queue then treats the order as queued.
    if (io.IsReading() && isQueued && shouldAddInFront)
    {
        io.archive.ReportError("isQueued and shouldAddInFront are both set; the order is read as queued.");
        shouldAddInFront = false;
    }
}

void OrderParams::GetChecksum(int32_t& checksum) const
{
    // Unsigned addition gives the same total in any order, so adding the two parts here matches
    // Order adding a kept values sum to fresh ids.
    checksum = static_cast<int32_t>(ValuesChecksum() + ReferencesChecksum());
}

// A new plain field must be added to one of the lists below, and a new entity reference to
// ReferencesChecksum instead. Code that changes a plain field of a running order must also mark
// the order's kept sum, or the old value stays in its checksum.
uint32_t OrderParams::ValuesChecksum() const
{
    // The definition's index stands for it; an empty one counts -1.
    const int32_t structureChecksum = structureDefId.IsEmpty() ? -1 : structureDefId.Index();
    // On a fresh record only canMoveToGetInCastingRange and blocksAi are true, so the sixteen
    // flags add 2.
    const bool flags[] = {isQueued,
                          forceAttemptStopAllOrders,
                          shouldAddInFront,
                          hasfollowTarget,
                          avoidTowers,
                          ignoreIfDuplicateLastOrder,
                          ignoreOffsetInDuplicateOrderParams,
                          canMoveToGetInCastingRange,
                          canCastToBestPositionIfNotInCastingRange,
                          reversePointGroupOrder,
                          blocksAi,
                          canUseAbilityFSMMoveToLastKnownTargetPosition,
                          canUpdatePriorityAutoAttackTarget,
                          canUpdateShouldUnitMoveToAttack,
                          ignoreAutoAttackHeroes,
                          canMoveToUndetectedTargets};
    // A sum of 32-bit words wraps around.
    uint32_t sum = 0;
    for (const bool flag : flags)
        sum += ElementChecksum(flag);
    // A value of -1 is added as 4294967295, which through the wrap equals subtracting 1. With the
    // 2 from the flags of a fresh record, the unset pointGroupIndex and the empty structure bring
    // those parts to 0.
    for (const int32_t value :
         {static_cast<int32_t>(orderType), static_cast<int32_t>(sourceType), static_cast<int32_t>(moveType),
          attackMoveType, static_cast<int32_t>(smartCastTarget), pointGroupIndex, structureChecksum})
        sum += ElementChecksum(value);
    // The list holds pointers so that the vectors aren't copied into it.
    for (const Vector3* vector : {&targetPosition, &pointForward, &pointOffset})
        sum += ElementChecksum(*vector);
    for (const float value :
         {duplicateTargetPositionTolerence, arrivalDistance, leashRange, directionChangeMaxInterval})
        sum += ElementChecksum(value);
    return sum;
}

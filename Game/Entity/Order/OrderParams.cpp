#include "Game/Entity/Order/OrderParams.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

namespace
{
bool CanMoveLinear(const Entity& owner)
{
    const IUnit* unit = owner.IUnit();
    return unit != nullptr && static_cast<bool>(unit->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
}

// A target whose movement definition asks to be reached at its boundary.
UnitMovePhysicsMoveType MoveTypeToEntity(const Entity* target)
{
    const IUnit* unit = target != nullptr ? target->IUnit() : nullptr;
    if (unit != nullptr && unit->Def()->movePhysics.useMoveToEntityBoundary)
        return UnitMovePhysicsMoveType::MoveToEntityBoundary;
    return UnitMovePhysicsMoveType::MoveToEntityPosition;
}

int32_t IdOf(const Entity* entity)
{
    return entity != nullptr ? entity->GetId() : 0;
}

int32_t FloatTerm(float value)
{
    return static_cast<int32_t>(ElementChecksum(value));
}

int32_t VectorTerm(const Vector3& value)
{
    return static_cast<int32_t>(ElementChecksum(value));
}
} // namespace

void OrderParams::InitCommon(const Entity& owner, OrderSourceType source)
{
    sourceType = source;
    blocksAi = true;
    canUseAbilityFSMMoveToLastKnownTargetPosition = false;
    canUpdatePriorityAutoAttackTarget = false;
    canUpdateShouldUnitMoveToAttack = false;
    const bool canMove = CanMoveLinear(owner);
    canMoveToGetInCastingRange = canMove;
    if (source == OrderSourceType::UnitAi)
        blocksAi = false;
    else if (source == OrderSourceType::Command)
    {
        canUseAbilityFSMMoveToLastKnownTargetPosition = canMove;
        canUpdatePriorityAutoAttackTarget = true;
        canUpdateShouldUnitMoveToAttack = true;
    }
}

void OrderParams::SetupMoveToEntity(OrderSourceType source, const Entity& owner, Entity* target, int32_t attackMove,
                                    const Vector3& offset)
{
    InitCommon(owner, source);
    orderType = OrderType::Move;
    ASSERT_AS(target != NULL, "_targetEntity != NULL");
    targetEntity = target;
    moveType = MoveTypeToEntity(target);
    attackMoveType = attackMove;
    pointOffset = offset;
}

void OrderParams::SetupMoveToPosition(OrderSourceType source, const Entity& owner, const Vector3& position,
                                      int32_t attackMove, const Vector3& offset)
{
    InitCommon(owner, source);
    orderType = OrderType::Move;
    moveType = UnitMovePhysicsMoveType::MoveToPosition;
    targetPosition = position;
    attackMoveType = attackMove;
    pointOffset = offset;
}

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

void OrderParams::GetChecksum(int32_t& checksum) const
{
    // The definition's index stands for it; an empty one counts -1.
    const int32_t structureChecksum = structureDefId.IsEmpty() ? -1 : structureDefId.Index();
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
    int32_t sum = 0;
    for (const bool flag : flags)
        sum += flag ? 1 : 0;
    sum += static_cast<int32_t>(orderType) + static_cast<int32_t>(sourceType) + static_cast<int32_t>(moveType) +
           attackMoveType + static_cast<int32_t>(smartCastTarget) + pointGroupIndex;
    sum += IdOf(targetEntity) + IdOf(ability) + IdOf(buff) + IdOf(player) + IdOf(lastKnownAttackTarget);
    sum += VectorTerm(targetPosition) + VectorTerm(pointForward) + VectorTerm(pointOffset);
    sum += FloatTerm(duplicateTargetPositionTolerence) + FloatTerm(arrivalDistance) + FloatTerm(leashRange) +
           FloatTerm(directionChangeMaxInterval);
    checksum = sum + structureChecksum;
}

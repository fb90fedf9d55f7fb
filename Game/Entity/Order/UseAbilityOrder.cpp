/*
 * Runs one ability use by handing the order's start, update, stop and reset to the embedded state
 * machine, which takes its ability, target and owner from this order. Update turns the machine's
 * state into the order's finished answer. The remaining methods are queries: they combine the
 * ability's part with the machine's state and resolve the target afresh where they need one. For
 * point-targeted abilities, start and stop also show and fade a ground marker in a client's world.
 */
#include "Game/Entity/Order/UseAbilityOrder.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/UserInterfaceOrderBillboards.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
const IAbility* PartOf(const Entity* ability)
{
    // A null entity passes through as a null part, so callers need to test only the part.
    return ability != nullptr ? ability->IAbility() : nullptr;
}

// The ground markers of the client whose world the unit is in; null on the host's world and on a
// client that draws nothing.
UserInterfaceOrderBillboards* BillboardsOf(const Entity* unit)
{
    const World* world = unit != nullptr ? unit->World() : nullptr;
    const WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    return client != nullptr ? client->GetOrderBillboards() : nullptr;
}

bool IsPointTargeted(const Entity* ability)
{
    const IAbility* part = PartOf(ability);
    return part != nullptr && part->HasActiveAction() &&
           part->ActiveTargettingType() == WorldActionTargetingType::PointTarget;
}
} // namespace

// The machine holds a reference to this order, so it must not outlive it; being a member ensures
// that.
UseAbilityOrder::UseAbilityOrder(Entity* orderEntity)
    : Order(orderEntity)
    , useAbilityFSM(*this)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UseAbilityOrder)

template <typename Io>
void UseAbilityOrder::Visit(Io& io)
{
    Order::Visit(io);
    io.Object("useAbilityFSM", useAbilityFSM);
}

void UseAbilityOrder::GetChecksum(int32_t& checksum) const
{
    // Each GetChecksum overwrites its argument instead of adding to it, so the two sums need their
    // own locals. They are added unsigned because signed overflow is undefined, while unsigned
    // wraps.
    int32_t base = 0;
    Order::GetChecksum(base);
    int32_t machine = 0;
    useAbilityFSM.GetChecksum(machine);
    checksum = static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(machine));
}

OrderLocks UseAbilityOrder::Locks() const
{
    OrderLocks locks;
    const UseAbilityFSM::State state = useAbilityFSM.GetState();
    const IAbility* part = PartOf(params.ability);
    locks.willMove =
        state == UseAbilityFSM::State::MoveToTarget || state == UseAbilityFSM::State::MoveToLastKnownTargetPosition;
    // Asked only when no walking state has settled the answer. In TryUse, for example, an ability
    // that cannot be used on the move still sets willMove.
    if (!locks.willMove && part != nullptr)
    {
        Entity* target = nullptr;
        Vector3 point;
        UseAbilityFSM::ResolveTarget(params.ability, *this, target, point);
        locks.willMove = !part->CanUseWhileMoving(target, point);
    }
    // Set whatever the machine's state, whereas isUsingAbilityNow holds in UseAbility alone.
    locks.willUseAbility = true;
    locks.isUsingAbilityNow = state == UseAbilityFSM::State::UseAbility;
    locks.canUseDuringAttack =
        part != nullptr && part->Def()->actionWhileAttacking != AbilityActionWhileAttacking::InterruptAttack;
    return locks;
}

bool UseAbilityOrder::ShouldKeepInFront() const
{
    const IAbility* part = PartOf(params.ability);
    if (part == nullptr)
    {
        // Only a stopped order may be without its ability part.
        ASSERT(IsStopped());
        return false;
    }
    // Unlike CanKeepInFront, this also depends on the use in progress: it turns true when the use
    // begins and false once the commit has completed.
    return part->Def()->shouldKeepInFrontIfBeingUsed && part->IsUsingAbility() && !part->useState.hasCommitCompleted;
}

bool UseAbilityOrder::CanKeepInFront() const
{
    const IAbility* part = PartOf(params.ability);
    if (part == nullptr)
    {
        ASSERT(IsStopped());
        return false;
    }
    return part->Def()->shouldKeepInFrontIfBeingUsed;
}

OrderStopFilter UseAbilityOrder::StopFilter() const
{
    const IAbility* part = PartOf(params.ability);
    Entity* target = nullptr;
    Vector3 point;
    if (part == nullptr || !UseAbilityFSM::ResolveTarget(params.ability, *this, target, point))
        return OrderStopFilter();
    return part->DecideOrderStopFilter(target, point);
}

bool UseAbilityOrder::IsDuplicateOf(const ::OrderParams& other) const
{
    // Past this test both orders name the same ability, so one part answers for both.
    if (other.ability != params.ability)
        return false;
    const IAbility* part = PartOf(params.ability);
    if (!ASSERT_AS(part != nullptr, "OrderParams().ability != NULL"))
        return false;
    if (other.canCastToBestPositionIfNotInCastingRange != params.canCastToBestPositionIfNotInCastingRange)
        return false;
    // Two uses on entity 7 are duplicates, while uses on 7 and 9 are not. Two ground casts at the
    // very same point still count as separate orders.
    switch (part->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
        return other.targetEntity == params.targetEntity;
    case WorldActionTargetingType::Untargeted:
        return true;
    case WorldActionTargetingType::PointTarget:
    case WorldActionTargetingType::DirectionTarget:
        return false;
    default:
        ASSERT(false);
        return false;
    }
}

void UseAbilityOrder::OnEntityRemoved(const Entity* entity)
{
    Order::OnEntityRemoved(entity);
    useAbilityFSM.OnEntityRemoved(entity);
}

void UseAbilityOrder::OnAbilityRemoved(const Entity* entity)
{
    // Losing its ability puts the machine in Invalid, which the next OnOrderUpdate reports as
    // finished.
    Order::OnAbilityRemoved(entity);
    useAbilityFSM.OnAbilityRemoved(entity);
}

void UseAbilityOrder::OnStart()
{
    // Start may already end in InvalidTarget. The marker resolves the target for itself, so none
    // is shown when that fails.
    useAbilityFSM.Start(params.ability);
    UserInterfaceOrderBillboards* billboards = BillboardsOf(OrderOwner());
    if (billboards == nullptr || !IsPointTargeted(params.ability))
        return;
    Entity* target = nullptr;
    Vector3 point;
    if (UseAbilityFSM::ResolveTarget(params.ability, *this, target, point))
        billboards->ShowOrderBillboard(*OrderOwner(), *params.ability, point);
}

bool UseAbilityOrder::OnOrderUpdate()
{
    ProfilerScope scope("UseAbilityOrder::OnOrderUpdate");
    // A use that could not start (no ability) or whose ability was released has nothing to wait
    // for.
    if (useAbilityFSM.GetState() == UseAbilityFSM::State::Invalid)
        return true;
    // An end state reached during Start comes back from Update unchanged, so such an order
    // finishes on its first update.
    return UseAbilityFSM::IsFinished(useAbilityFSM.Update());
}

void UseAbilityOrder::OnStop()
{
    // Stop runs the exit action of the current state and drops the machine's ability. The marker
    // check below still works because it reads the order's own params.ability.
    useAbilityFSM.Stop();
    UserInterfaceOrderBillboards* billboards = BillboardsOf(OrderOwner());
    if (billboards != nullptr && IsPointTargeted(params.ability))
        billboards->FadeOrderBillboard(*OrderOwner());
}

void UseAbilityOrder::ResetState()
{
    // Clear runs no state actions, unlike Stop.
    useAbilityFSM.Clear();
}

void UseAbilityOrder::UpdateShouldUnitMoveToAttack()
{
    const IAbility* part = PartOf(params.ability);
    // Untargeted uses leave the flag as it was; nothing here sets it to false.
    if (part != nullptr && part->ActiveTargettingType() != WorldActionTargetingType::Untargeted)
        OrderOwner()->IUnit()->ai.shouldUnitMoveToAttack = true;
}

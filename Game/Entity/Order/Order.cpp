/*
 * Runs an order's life cycle on behalf of its kind: Init fills it, Start and Stop wrap the virtual
 * OnStart and OnStop with the two flags, Update passes the kind's answer through, and Reset
 * returns it to the state just after Init. The movement helpers drive the owner's single movement
 * and use the order entity as the mark of who started it. Removed entities and abilities are
 * cleared from the parameters, and a removal that takes the target or the ability stops the order
 * first.
 */
#include "Game/Entity/Order/Order.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

Order::Order(Entity* orderEntity)
    : orderEntity(orderEntity)
{
}

Order::~Order() = default;

namespace
{
template <typename Io>
void VisitOrderBaseFields(Io& io, ::OrderParams& params, Entity** owner, bool& started, bool& stopped)
{
    io.Object("params", params);
    // Without world entities the owner key is skipped, as a reference can't be resolved, while
    // both flags are still visited.
    if (WorldEntities* entities = io.Entities())
        io.EntityReference(*entities, "owner", owner, EntityType::Unit);
    io.Bool("isStarted", started);
    io.Bool("isStopped", stopped);
}
} // namespace

void Order::ReadBaseFields(Archive& archive, ::OrderParams& params, Entity** owner, bool& started, bool& stopped)
{
    GameFieldReader reader{{archive}};
    VisitOrderBaseFields(reader, params, owner, started, stopped);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(Order)

template <typename Io>
void Order::Visit(Io& io)
{
    // The visit may overwrite the parameters behind the kept sum's back, so the sum is marked for
    // recomputation afterwards.
    VisitOrderBaseFields(io, params, &owner, isStarted, isStopped);
    paramsSum.MarkChanged();
}

template void Order::Visit(GameFieldReader& io);
template void Order::Visit(GameFieldWriter& io);

bool Order::ShouldAddInFront() const
{
    return params.ShouldAddInFront();
}

void Order::OnEntityRemoved(const Entity* entity)
{
    if (entity == nullptr)
        return;
    if (entity == params.targetEntity)
    {
        // Stopping comes first so that OnStop still finds the target in the parameters. Clearing a
        // reference needs no MarkChanged, because the kept sum covers only the plain values.
        Stop();
        params.targetEntity = nullptr;
    }
    if (entity == params.lastKnownAttackTarget)
        params.lastKnownAttackTarget = nullptr;
    // The issuing buff and the player are only carried, but a reference to a released entity
    // would be read by the checksum and the archive.
    if (entity == params.buff)
        params.buff = nullptr;
    if (entity == params.player)
        params.player = nullptr;
}

void Order::OnAbilityRemoved(const Entity* entity)
{
    if (entity == nullptr || entity != params.ability)
        return;
    Stop();
    params.ability = nullptr;
}

void Order::Init(Entity* newOwner, const ::OrderParams& newParams)
{
    ASSERT_AS(owner == nullptr, "owner == NULL");
    ASSERT_AS(newOwner != nullptr, "_owner != NULL");
    params = newParams;
    paramsSum.MarkChanged();
    owner = newOwner;
}

void Order::Start()
{
    const IUnit* unit = owner != nullptr ? owner->IUnit() : nullptr;
    ASSERT_AS(unit != nullptr && unit->orders.IsUpdatingOrders(), "owner->IUnit()->orders.IsUpdatingOrders()");
    ASSERT(!isStarted);
    ASSERT(!isStopped);
    // Set before OnStart runs, so a Stop issued from inside OnStart still reaches OnStop.
    isStarted = true;
    if (params.canUpdateShouldUnitMoveToAttack)
        UpdateShouldUnitMoveToAttack();
    OnStart();
}

void Order::Reset()
{
    if (isStarted)
        OnStop();
    // The copies must be taken before the members are cleared, and the owner must be null again
    // because Init asserts it. Init then also marks the kept sum as changed.
    const ::OrderParams kept = params;
    Entity* keptOwner = owner;
    params = ::OrderParams();
    owner = nullptr;
    ResetState();
    Init(keptOwner, kept);
    isStarted = false;
    ASSERT(!isStopped);
    isStopped = false;
}

bool Order::Update()
{
    ASSERT(isStarted);
    if (isStopped)
    {
        const FixedString<kEntityTextCapacity> ownerText =
            owner != nullptr ? owner->ToString() : FixedString<kEntityTextCapacity>("null");
        REPORT_ERROR("UpdateOrder when isStopped { OrderType:%s , Owner:%s }", ToString(params.orderType),
                     ownerText.GetBuffer());
    }
    return OnOrderUpdate();
}

void Order::Stop()
{
    // An order stopped before it started only gets the flag, without OnStop. The flag is set after
    // OnStop returns, so OnStop must not call Stop itself.
    if (isStarted && !isStopped)
        OnStop();
    isStopped = true;
}

void Order::LinkTargets()
{
    // The flag has to be set first, since RefreshTargetLinks returns at once without it.
    isLinkingTargets = true;
    RefreshTargetLinks();
}

void Order::ClearTargetLinks()
{
    targetLinks.Clear();
    isLinkingTargets = false;
}

void Order::RefreshTargetLinks()
{
    if (!isLinkingTargets)
        return;
    // Unused slots stay null. UseTarget is virtual, so a kind that resolves a target later must
    // refresh the links again.
    Entity* const targets[OrderTargetLinks::kCapacity] = {params.targetEntity, params.lastKnownAttackTarget,
                                                          params.buff, params.player, UseTarget()};
    targetLinks.Refresh(*this, targets);
}

void Order::UpdateShouldUnitMoveToAttack()
{
    if (owner != nullptr && owner->IUnit() != nullptr)
        owner->IUnit()->ai.shouldUnitMoveToAttack = false;
}

// Requires an owner that is a unit; the callers here check that before they call.
UnitMovePhysics& Order::OwnerMovement() const
{
    return owner->IUnit()->movePhysics;
}

void Order::StartMoving(const UnitMoveParams& move)
{
    if (!ASSERT(owner != NULL && owner->IUnit() != NULL))
        return;
    OwnerMovement().Start(orderEntity, move);
}

void Order::StopMoving()
{
    if (IsMovingForThisOrder())
        OwnerMovement().Stop(orderEntity);
}

bool Order::IsMovingForThisOrder() const
{
    if (owner == nullptr || owner->IUnit() == nullptr)
        return false;
    const UnitMovePhysics& move = OwnerMovement();
    // Another order may have taken over the movement, so a started movement alone proves nothing.
    // This check keeps StopMoving from ending someone else's move.
    return move.IsStarted() && move.Order() == orderEntity;
}

// False while still under way, and also when the movement belongs to another order, so a false
// result here doesn't mean failure.
bool Order::HasMoveSucceeded() const
{
    return IsMovingForThisOrder() && OwnerMovement().HasArrived();
}

bool Order::HasMoveFailed() const
{
    return IsMovingForThisOrder() && OwnerMovement().HasFailed();
}

float Order::WorldTime() const
{
    const World* world = orderEntity != nullptr ? orderEntity->World() : nullptr;
    return world != nullptr ? world->GetTimeSeconds() : 0.0f;
}

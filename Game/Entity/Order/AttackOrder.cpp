/*
 * An order to attack one target again and again. OnStart marks the target and starts the ability
 * state machine, OnOrderUpdate drives that machine and restarts it after each attack, and OnStop
 * takes the mark back and stops it. The attack ability is not stored by the order but looked up
 * from the owner's active ability set whenever it is needed. The mark is a count on the target, so
 * wasAttackTargetMarked records whether this order raised it.
 */
#include "Game/Entity/Order/AttackOrder.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/GameFieldIo.h"

AttackOrder::AttackOrder(Entity* orderEntity)
    : Order(orderEntity)
    , useAbilityFSM(*this)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(AttackOrder)

template <typename Io>
void AttackOrder::Visit(Io& io)
{
    Order::Visit(io);
    io.Object("useAbilityFSM", useAbilityFSM);
    io.Bool("wasAttackTargetMarked", wasAttackTargetMarked);
}

void AttackOrder::GetChecksum(int32_t& checksum) const
{
    int32_t base = 0;
    Order::GetChecksum(base);
    int32_t machine = 0;
    useAbilityFSM.GetChecksum(machine);
    // Added as unsigned values so that a large sum wraps around; overflow of signed integers would
    // be undefined. The result replaces what checksum held before.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(machine) +
                                    ElementChecksum(wasAttackTargetMarked));
}

OrderLocks AttackOrder::Locks() const
{
    OrderLocks locks;
    locks.willMove = true;
    locks.willUseAbility = true;
    // Moving and using an ability are claimed for the whole order, but these two hold only while
    // the machine is in its UseAbility state, not while it is in any other.
    locks.isUsingAbilityNow = useAbilityFSM.GetState() == UseAbilityFSM::State::UseAbility;
    locks.isAttackingNow = locks.isUsingAbilityNow;
    return locks;
}

// Compares the parameters alone, not the progress of the attack. A new parameter that changes how
// the order behaves has to be added here, or orders differing in it would pass for duplicates.
bool AttackOrder::IsDuplicateOf(const ::OrderParams& other) const
{
    return other.orderType == params.orderType && other.targetEntity == params.targetEntity &&
           other.sourceType == params.sourceType &&
           other.canMoveToGetInCastingRange == params.canMoveToGetInCastingRange &&
           other.canUseAbilityFSMMoveToLastKnownTargetPosition ==
               params.canUseAbilityFSMMoveToLastKnownTargetPosition &&
           other.canUpdatePriorityAutoAttackTarget == params.canUpdatePriorityAutoAttackTarget &&
           other.canUpdateShouldUnitMoveToAttack == params.canUpdateShouldUnitMoveToAttack &&
           other.blocksAi == params.blocksAi;
}

// Looked up at each call, so a change of the active ability set shows at the next attack. Null
// without an owner or its unit part.
Entity* AttackOrder::Ability() const
{
    const Entity* owner = OrderOwner();
    if (owner == nullptr || owner->IUnit() == nullptr)
        return nullptr;
    const UnitAbilities& abilities = owner->IUnit()->abilities;
    return abilities.AttackAbilityOfSet(abilities.ActiveAbilitySetIndex());
}

void AttackOrder::OnEntityRemoved(const Entity* entity)
{
    Order::OnEntityRemoved(entity);
    useAbilityFSM.OnEntityRemoved(entity);
}

void AttackOrder::OnAbilityRemoved(const Entity* entity)
{
    Order::OnAbilityRemoved(entity);
    useAbilityFSM.OnAbilityRemoved(entity);
}

bool AttackOrder::OwnerShowsAttackTargetEffect() const
{
    const Entity* owner = OrderOwner();
    return owner != nullptr && owner->IUnit() != nullptr && owner->IUnit()->Def()->attack.showAttackTargetEffect;
}

bool AttackOrder::ShouldMarkTarget(const Entity* target) const
{
    const Entity* attack = Ability();
    // An ability that is not null implies an owner with a unit part, which is why the range test
    // below can use both untested.
    if (!OwnerShowsAttackTargetEffect() || attack == nullptr || target->IUnit() == nullptr)
        return false;
    const IAbility& part = *attack->IAbility();
    // The range is that of the attack at its current level.
    return OrderOwner()->IUnit()->ai.IsUnitWithinRange(*target->IUnit(), part.ActiveRange(part.Level()));
}

void AttackOrder::OnStart()
{
    Entity* target = AttackTarget();
    if (ASSERT_AS(target != nullptr, "attackTarget != NULL"))
    {
        if (params.canUpdatePriorityAutoAttackTarget)
            OrderOwner()->IUnit()->ai.priorityAutoAttackTarget = target;
        // Decided once, at the start: a target out of range now stays unmarked by this order even
        // if the owner reaches it later.
        wasAttackTargetMarked = ShouldMarkTarget(target);
        if (wasAttackTargetMarked)
            target->IUnit()->damage.IncrementAttackTargetEffectCount();
    }
    Entity* attack = Ability();
    if (attack != nullptr)
        ASSERT_AS(!attack->IsProxy(), "!thisEntity->IsProxy()");
    // The machine is started even when there is no target or no ability; its state then decides at
    // the next update whether the order goes on.
    useAbilityFSM.Start(attack);
}

bool AttackOrder::OnOrderUpdate()
{
    ProfilerScope scope("AttackOrder::OnOrderUpdate");
    if (useAbilityFSM.GetState() == UseAbilityFSM::State::Invalid)
        return true;
    const UseAbilityFSM::State state = useAbilityFSM.Update();
    // Neither a finished attack nor one that cannot be used ends the order. Both start another
    // round, and only the other states that IsFinished accepts do end it.
    if (state == UseAbilityFSM::State::Used || state == UseAbilityFSM::State::CannotUse)
    {
        // The next attack, with the attack of the set the owner holds now.
        useAbilityFSM.Stop();
        useAbilityFSM.Start(Ability());
        return false;
    }
    return UseAbilityFSM::IsFinished(state);
}

void AttackOrder::OnStop()
{
    Entity* target = params.targetEntity;
    // Takes back the increment made in OnStart. Without the flag, a target that was out of range
    // at the start would lose a count this order never added.
    if (wasAttackTargetMarked && target != nullptr && target->IUnit() != nullptr && OwnerShowsAttackTargetEffect())
        target->IUnit()->damage.DecrementAttackTargetEffectCount();
    useAbilityFSM.Stop();
}

// Drops the flag without lowering the target's count, so a marked target needs OnStop first;
// afterwards OnStop would no longer know of the mark.
void AttackOrder::ResetState()
{
    useAbilityFSM.Clear();
    wasAttackTargetMarked = false;
}

// The order must have an owner with a unit part.
void AttackOrder::UpdateShouldUnitMoveToAttack()
{
    OrderOwner()->IUnit()->ai.shouldUnitMoveToAttack = true;
}

// Attack a target unit again and again with the owner's current attack ability, until the target
// is no longer valid, is lost or cannot be reached. Each attack that ends or cannot be made now
// starts the next one in the same update, so an attack on cooldown simply waits. The target is
// marked so that the view can show that it is being attacked.
#pragma once

#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/UseAbilityFSM.h"

class AttackOrder : public Order
{
public:
    explicit AttackOrder(Entity* orderEntity);

    // "useAbilityFSM" and "wasAttackTargetMarked" after the base keys.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // Moves and attacks; attacking now while the machine is in its UseAbility state.
    OrderLocks Locks() const override;
    // The same kind, target, source, movement permissions, AI flags and AI blocking.
    bool IsDuplicateOf(const ::OrderParams& other) const override;
    Entity* AttackTarget() const override { return params.targetEntity; }
    // The attack ability of the owner's active ability set.
    Entity* Ability() const override;
    // The machine forgets a released target too.
    Entity* UseTarget() const override { return useAbilityFSM.TargetEntity(); }
    void OnEntityRemoved(const Entity* entity) override;
    // A released ability that the machine uses puts it to Invalid.
    void OnAbilityRemoved(const Entity* entity) override;

    const UseAbilityFSM& UseAbilityFsm() const { return useAbilityFSM; }
    bool WasAttackTargetMarked() const { return wasAttackTargetMarked; }

protected:
    void OnStart() override;
    void OnStop() override;
    void ResetState() override;
    bool OnOrderUpdate() override;
    void UpdateShouldUnitMoveToAttack() override;

private:
    // The owner's definition asks for the mark and target lies within its attack range.
    bool ShouldMarkTarget(const Entity* target) const;
    bool OwnerShowsAttackTargetEffect() const;

    UseAbilityFSM useAbilityFSM;
    bool wasAttackTargetMarked = false;

    template <typename Io>
    void Visit(Io& io);
};

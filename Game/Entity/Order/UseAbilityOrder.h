// Carry out one use of params.ability through the ability-use state machine; the order finishes
// when the machine reaches an end state.
#pragma once

#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/UseAbilityFSM.h"

class UseAbilityOrder : public Order
{
public:
    explicit UseAbilityOrder(Entity* orderEntity);

    // "useAbilityFSM" after the base keys.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // Moves while walking into range, or when the ability cannot be used on the move towards its
    // target; may be used during an attack unless the ability interrupts attacks.
    OrderLocks Locks() const override;
    // While its definition asks for it, until the committed part of the use is over.
    bool ShouldKeepInFront() const override;
    bool CanKeepInFront() const override;
    // What the ability decides for its resolved target; nothing preserved without one.
    OrderStopFilter StopFilter() const override;
    // The same ability and best-position rule; then by targeting: the same target for entity
    // targets, always for untargeted uses, never for point and direction uses.
    bool IsDuplicateOf(const ::OrderParams& other) const override;
    Entity* Ability() const override { return params.ability; }
    Entity* UseTarget() const override { return useAbilityFSM.TargetEntity(); }
    void OnEntityRemoved(const Entity* entity) override;
    void OnAbilityRemoved(const Entity* entity) override;

    const UseAbilityFSM& UseAbilityFsm() const { return useAbilityFSM; }

protected:
    void OnStart() override;
    void OnStop() override;
    void ResetState() override;
    bool OnOrderUpdate() override;
    void UpdateShouldUnitMoveToAttack() override;

private:
    UseAbilityFSM useAbilityFSM;

    template <typename Io>
    void Visit(Io& io);
};

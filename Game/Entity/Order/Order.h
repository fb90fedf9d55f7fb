// The behaviour of one order: a copy of the parameters it was created with, its owner unit and
// whether it has started and stopped. The unit's queue alone starts, updates, resets and stops
// it; each kind of order says what it does through the virtual operations. A behaviour lives in
// the internal order pool beside its order entity and never outside a world.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Order/OrderLocks.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/OrderStopFilter.h"
#include "Game/Entity/Order/OrderTargetLinks.h"

#include <cstdint>

class Entity;
class UnitMovePhysics;
class UnitMoveParams;

class Order : public Archivable, public Checksummable
{
public:
    // orderEntity: the order entity that owns the behaviour.
    explicit Order(Entity* orderEntity);
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    // "params", "owner", "isStarted", "isStopped"; a kind with members of its own adds them after.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    virtual ~Order();
    virtual bool ShouldAddInFront() const;
    // While running, later orders that would conflict with it wait behind it.
    virtual bool ShouldKeepInFront() const { return false; }
    // May stay ahead of an order placed behind the orders kept in front.
    virtual bool CanKeepInFront() const { return false; }
    // Which orders survive when this one replaces the others: none by default.
    virtual OrderStopFilter StopFilter() const { return OrderStopFilter(); }
    virtual OrderLocks Locks() const = 0;
    // Whether an order of params would repeat this one.
    virtual bool IsDuplicateOf(const ::OrderParams& other) const = 0;
    virtual bool AllowsAutoAttack() const { return false; }
    virtual Entity* AttackTarget() const { return nullptr; }
    virtual Entity* MoveTarget() const { return nullptr; }
    virtual Vector3 GetPosition() const { return Vector3(); }
    virtual bool IsHoldPosition() const { return false; }
    virtual bool StopsOnDamage() const { return false; }
    virtual Entity* Ability() const { return nullptr; }
    // The target the order's ability use resolved, when it has one.
    virtual Entity* UseTarget() const { return nullptr; }
    // An entity leaves the world: an order aimed at it stops and forgets it; a last known attack
    // target is forgotten.
    virtual void OnEntityRemoved(const Entity* entity);
    // An ability leaves play: an order using it stops and forgets it.
    virtual void OnAbilityRemoved(const Entity* entity);

    // The parameters' checksum + the owner's id + the two flags; a kind with members of its own
    // adds them. Inline, so that a kind adds it without a call while the parameters' sum stands.
    void GetChecksum(int32_t& checksum) const override
    {
        const uint32_t sum = paramsSum.Get([this] { return params.ValuesChecksum(); }) + params.ReferencesChecksum() +
                             EntityIdTerm(owner) + (isStarted ? 1u : 0u) + (isStopped ? 1u : 0u);
        checksum = static_cast<int32_t>(sum);
    }

    // Once, right after construction: the owner and a copy of params.
    void Init(Entity* newOwner, const ::OrderParams& newParams);
    // Only while the owner's queue updates.
    void Start();
    // A started order that must begin again later: stopped if started, rebuilt as new with the
    // same params and owner.
    void Reset();
    // True when the order has finished.
    bool Update();
    // The queue's only way to end an order; a second stop does nothing.
    void Stop();
    // The order joins its owner's queue: from now on it is linked to every entity it refers to, so
    // that their release reaches it (an order in no queue hears of no release).
    void LinkTargets();
    // After the order's references were set: the links follow them, once the order is linked.
    void RefreshTargetLinks();
    // The order is released.
    void ClearTargetLinks();

    bool IsStarted() const { return isStarted; }
    bool IsStopped() const { return isStopped; }
    const ::OrderParams& OrderParams() const { return params; }
    Entity* OrderOwner() const { return owner; }
    Entity* OrderEntity() const { return orderEntity; }

    // The owner's movement, driven by this order entity (the ability-use state machine an order
    // embeds drives it too).
    UnitMovePhysics& OwnerMovement() const;
    void StartMoving(const UnitMoveParams& move);
    // Stops the owner's movement when it is this order's.
    void StopMoving();
    bool IsMovingForThisOrder() const;
    // Both parts of the movement done.
    bool HasMoveSucceeded() const;
    // Either part failed.
    bool HasMoveFailed() const;
    float WorldTime() const;

    // The base keys into the given fields: the reading of an order without a behaviour consumes
    // them too.
    static void ReadBaseFields(Archive& archive, ::OrderParams& params, Entity** owner, bool& started, bool& stopped);

protected:
    // The base keys; a kind with members of its own visits them first, then its own (defined for
    // the game's field reader and writer, GameFieldIo.h).
    template <typename Io>
    void Visit(Io& io);

    virtual void OnStart() = 0;
    virtual void OnStop() = 0;
    // Every member of the kind back to its constructed value.
    virtual void ResetState() = 0;
    // True when the order has finished.
    virtual bool OnOrderUpdate() = 0;
    // The owner's AI is told whether it should move to attack: by default it should not.
    virtual void UpdateShouldUnitMoveToAttack();

    ::OrderParams params;

private:
    Entity* orderEntity;
    Entity* owner = nullptr;
    bool isStarted = false;
    bool isStopped = false;
    OrderTargetLinks targetLinks;
    bool isLinkingTargets = false;
    // The sum of the parameters' values: they are written only where the order is given (Init)
    // and where it is read, which mark it; a kind writes nothing but the references, whose ids
    // are summed afresh. Kept rather than compared: the parameters are some 200 bytes.
    KeptChecksum paramsSum;
};

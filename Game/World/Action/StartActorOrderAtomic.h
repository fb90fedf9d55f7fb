// Gives an actor unit an order: to attack, to move away from, towards or to a point, to wander
// around where it stands, or to use an untargeted ability. Unless told otherwise the order belongs
// to the running buff and ends with it.
#pragma once

#include "Game/Entity/Order/OrderEnums.h"
#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class OrderParams;

class StartActorOrderAtomic : public WorldActionAtomic
{
public:
    // "orderType", "isQueued", "shouldAddInFront", "stopOrderWhenBuffRemoved",
    // "orderSourceTypeToBuildAs", "orderSourceActor", then by the order type: "orderTargetActor" and
    // "canMoveToUndetectedTargets"; "orderTargetPosition"; "leashRangeValue" and
    // "newDirectionIntervalValue"; or the object "abilityToUse".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A missing or dead unit gives no order.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // An order tied to the buff must go to the current spawner; only the source ability or a
    // special slot can be the ability to use.
    void Validate(const EntityDef& def) const override;

    StartActorOrderType orderType = StartActorOrderType::Invalid;
    bool isQueued = false;
    bool shouldAddInFront = false;
    bool stopOrderWhenBuffRemoved = true;
    OrderSourceType orderSourceTypeToBuildAs = OrderSourceType::Invalid;
    WorldActionActor orderSourceActor = WorldActionActor::Invalid;
    WorldActionActor orderTargetActor = WorldActionActor::Invalid;
    bool canMoveToUndetectedTargets = false;
    WorldActionVector3ValueType orderTargetPosition = WorldActionVector3ValueType::Invalid;
    WorldActionValueType leashRangeValue = WorldActionValueType::Invalid;
    WorldActionValueType newDirectionIntervalValue = WorldActionValueType::Invalid;
    WorldActionAbilities abilityToUse;

private:
    // Fills order for unit by the order type; false when no order is to be given.
    bool FillOrder(const WorldActionParams& params, Entity& unit, OrderParams& order) const;
    bool FillUseAbility(const WorldActionParams& params, Entity& unit, OrderParams& order) const;

    template <typename Io>
    void Visit(Io& io);
};

// The links of one order to the entities it refers to: its target, its last known attack target,
// the buff and the player that issued it, and the target its ability use resolved. Every entity
// keeps the links to it ordered by the id of the order's owner, which is the order of the world's
// unit list, so that an entity leaving the world tells the queues of the units whose orders may
// refer to it in the same order as a walk over every unit would, and no other queue.
//
// An order is linked once it joins its unit's queue (as before, an order in no queue hears of no
// release), and the links follow its references whenever they are set: at the start of its
// ability use and after a state read. Between refreshes a reference may only be cleared, which
// leaves a link to an entity the order no longer refers to: telling that order is harmless.
#pragma once

#include "Game/Entity/Order/OrderTargetLink.h"

#include <cstdint>

class Entity;
class Order;

class OrderTargetLinks
{
public:
    static constexpr int32_t kCapacity = 5;

    OrderTargetLinks() = default;
    OrderTargetLinks(const OrderTargetLinks&) = delete;
    OrderTargetLinks& operator=(const OrderTargetLinks&) = delete;

    // Lets go of the previous links, then links order to each distinct entity of targets (null
    // entries are skipped). The order's owner must be set.
    void Refresh(Order& order, Entity* const (&targets)[kCapacity]);
    // Every link leaves its entity's list; when the order is released.
    void Clear();

    // entity leaves the world: the order queue of each unit that holds an order linked to it hears
    // of it once, in the order of the units' ids; then every link lets go of the entity.
    static void NotifyEntityRemoved(Entity& entity);

private:
    static void Insert(OrderTargetLink& link, Entity& target);
    static void Remove(OrderTargetLink& link);
    // The owner with the lowest id above previousOwnerId among the orders linked to entity, or null.
    static Entity* NextOwner(const Entity& entity, int32_t previousOwnerId);

    OrderTargetLink links[kCapacity];
};

/*
 * Threads each order's fixed array of links into doubly linked lists whose heads sit in the target
 * entities. Refresh rebuilds an order's links through Clear and Insert, and Insert keeps every
 * list sorted by owner id. NotifyEntityRemoved depends on that sorting to reach the owners in
 * ascending order before it empties the list.
 */
#include "Game/Entity/Order/OrderTargetLinks.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Unit/IUnit.h"

#include <limits>

namespace
{
int32_t OwnerIdOfLink(const OrderTargetLink& link)
{
    // An order without an owner gets the lowest value, so it sorts first and NextOwner, which asks
    // for a greater id, never returns it.
    const Entity* owner = link.order->OrderOwner();
    return owner != nullptr ? owner->GetId() : std::numeric_limits<int32_t>::min();
}
} // namespace

void OrderTargetLinks::Refresh(Order& order, Entity* const (&targets)[kCapacity])
{
    Clear();
    int32_t used = 0;
    for (int32_t i = 0; i < kCapacity; ++i)
    {
        Entity* target = targets[i];
        bool isLinked = target == nullptr;
        for (int32_t j = 0; j < used && !isLinked; ++j)
            isLinked = links[j].target == target;
        if (isLinked)
            continue;
        // Links fill the array from the front: targets A, null, A, B, null take links[0] for A and
        // links[1] for B.
        links[used].order = &order;
        Insert(links[used], *target);
        ++used;
    }
}

void OrderTargetLinks::Clear()
{
    for (OrderTargetLink& link : links)
    {
        if (link.target != nullptr)
            Remove(link);
    }
}

void OrderTargetLinks::NotifyEntityRemoved(Entity& entity)
{
    // The owner is looked for afresh after each queue heard of the entity, so that whatever the
    // queue did meanwhile leaves no link to follow.
    int32_t ownerId = std::numeric_limits<int32_t>::min();
    for (Entity* owner = NextOwner(entity, ownerId); owner != nullptr; owner = NextOwner(entity, ownerId))
    {
        // The id only rises, so an owner with several links to the entity is told once and the
        // loop ends.
        ownerId = owner->GetId();
        if (owner->IUnit() != nullptr)
            owner->IUnit()->orders.NotifyEntityRemoved(&entity);
    }
    // Remove moves the list's head on to the next link, so this runs until the list is empty.
    while (entity.FirstOrderLink() != nullptr)
        Remove(*entity.FirstOrderLink());
}

Entity* OrderTargetLinks::NextOwner(const Entity& entity, int32_t previousOwnerId)
{
    for (const OrderTargetLink* link = entity.FirstOrderLink(); link != nullptr; link = link->next)
    {
        if (OwnerIdOfLink(*link) > previousOwnerId)
            return link->order->OrderOwner();
    }
    return nullptr;
}

void OrderTargetLinks::Insert(OrderTargetLink& link, Entity& target)
{
    const int32_t ownerId = OwnerIdOfLink(link);
    OrderTargetLink* previous = nullptr;
    OrderTargetLink* next = target.FirstOrderLink();
    while (next != nullptr && OwnerIdOfLink(*next) <= ownerId)
    {
        previous = next;
        next = next->next;
    }
    link.target = &target;
    link.previous = previous;
    link.next = next;
    if (next != nullptr)
        next->previous = &link;
    if (previous != nullptr)
        previous->next = &link;
    else
        target.SetFirstOrderLink(&link);
}

void OrderTargetLinks::Remove(OrderTargetLink& link)
{
    if (link.previous != nullptr)
        link.previous->next = link.next;
    else
        link.target->SetFirstOrderLink(link.next);
    if (link.next != nullptr)
        link.next->previous = link.previous;
    // A null target marks the link as free, which keeps Clear from unlinking it twice.
    link.target = nullptr;
    link.previous = nullptr;
    link.next = nullptr;
}

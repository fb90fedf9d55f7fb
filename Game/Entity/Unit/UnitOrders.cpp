/*
 * Keeps one unit's orders in two lists and drives them. AddOrder creates an order entity and parks
 * it in addedOrders; UpdateOrders later moves each waiting order into orders, stopping or
 * outranking what is there, and then runs the first order that is not stopped. Stopping and
 * removing are separate steps: the Stop methods leave the entry in its list, and the sweep at the
 * end of UpdateOrderList takes it out and releases the entity. Lookups such as CurrentOrder read
 * the placed list alone, so an order just added does not show there until an update has placed and
 * started it.
 */
#include "Game/Entity/Unit/UnitOrders.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

namespace
{
// Null at any stage (no entity, an entity of another kind, an order without a behaviour) comes out
// as null, so callers need a single test.
Order* OrderOf(const Entity* e)
{
    const IOrder* part = e != nullptr ? e->IOrder() : nullptr;
    return part != nullptr ? part->Order() : nullptr;
}

// An entry without a behaviour counts as stopped: it can only leave.
bool IsStopped(const Entity* e)
{
    const Order* order = OrderOf(e);
    return order == nullptr || order->IsStopped();
}

// Started and not stopped. Several placed orders can be running at once, because starting one
// resets the others only when their locks conflict.
bool IsRunning(const Entity* e)
{
    const Order* order = OrderOf(e);
    return order != nullptr && order->IsStarted() && !order->IsStopped();
}

const char* TypeName(OrderType type)
{
    return type == OrderType::Invalid ? "Invalid" : ToString(type);
}

// Move orders for a stop filter: Move and PickUp orders and the uses of Capture abilities.
bool IsMoveOrder(const Order& order)
{
    const OrderType type = order.OrderParams().orderType;
    if (type == OrderType::Move || type == OrderType::PickUp)
        return true;
    const Entity* ability = order.Ability();
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    return part != nullptr && part->Def() != nullptr && part->Def()->context == AbilityContext::Capture;
}
} // namespace

UnitOrders::UnitOrders(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

// Nothing is released here, so ClearOrders or ForgetRefusedOrders must have emptied both lists
// before the unit goes.
UnitOrders::~UnitOrders()
{
    ASSERT(!isUpdatingOrders);
    ASSERT(addedOrders.Count() == 0);
    ASSERT(orders.Count() == 0);
}

// Returned by value: the buffer lives only until the end of the full expression, so pass
// GetBuffer() straight into a call and do not keep the pointer.
FixedString<kEntityTextCapacity> UnitOrders::OwnerText() const
{
    return thisEntity->ToString();
}

// Relies on the owner being a unit; IUnit() is used without a null test here and in the other
// helpers.
bool UnitOrders::IsOwnerDead() const
{
    return thisEntity->IUnit()->death.IsDead();
}

bool UnitOrders::CanOwnerMoveLinear() const
{
    return static_cast<bool>(thisEntity->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
}

// Creates the entity and queues it, but starts nothing. Placement waits for UpdateOrders, so an
// order may be added while another one is being updated without disturbing the placed list.
void UnitOrders::AddOrder(const OrderParams& params)
{
    ProfilerScope scope("AddOrder");
    if (!CanAddOrder(params))
        return;
    World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    Entity* newOrder = world->Entities().CreateOrder(params, thisEntity);
    if (!ASSERT_AS(newOrder != nullptr, "newOrder != NULL"))
        return;
    world->LogEvent("Order added { Unit:%s , OrderType:%s , SourceType:%s , Ability:%s, IsQueued:%s , OrderId:%d }",
                    OwnerText().GetBuffer(), TypeName(params.orderType), ToString(params.sourceType),
                    params.ability != nullptr ? params.ability->ToString().GetBuffer() : "NULL",
                    params.IsQueued() ? "true" : "false", newOrder->GetId());
    // These checks only report. The order joins the queue with its flags unchanged.
    if (!CanOwnerMoveLinear())
    {
        if (params.canMoveToGetInCastingRange)
            REPORT_ERROR("Unit %s can't move but shouldMoveToGetInCastingRange is true", OwnerText().GetBuffer());
        if (params.canUseAbilityFSMMoveToLastKnownTargetPosition)
            REPORT_ERROR("Unit %s can't move but canUseAbilityFSMMoveToLastKnownTargetPosition is true",
                         OwnerText().GetBuffer());
    }
    if (params.ability != nullptr && params.canCastToBestPositionIfNotInCastingRange)
    {
        const IAbility* ability = params.ability->IAbility();
        ASSERT_AS(ability != nullptr && ability->Def() != nullptr &&
                      ability->Def()->activeAction.TargetingType() == WorldActionTargetingType::PointTarget,
                  "orderParams.ability->IAbility()->Def()->activeAction.TargetingType() == "
                  "WorldActionTargetingType::PointTarget");
    }
    // The entry joins the list before its targets are linked and before the hero is marked.
    addedOrders.PushBack(newOrder);
    OrderOf(newOrder)->LinkTargets();
    MarkHeroOrdersChanged();
    // A player's command lifts the AI's disabled state; orders from other sources leave it as it
    // is.
    if (params.sourceType == OrderSourceType::Command)
        thisEntity->IUnit()->ai.disabledByStopCommand = false;
}

// The tests run from general to specific: a dead owner and a full queue refuse every order, a
// queued order then passes without a duplicate test, and only an immediate order is compared with
// what is already placed.
bool UnitOrders::CanAddOrder(const OrderParams& params) const
{
    if (IsOwnerDead())
        return false;
    // Stopped orders that have not been swept out still count. With 30 placed and 2 waiting the
    // sum is 32, so the next order is refused.
    if (addedOrders.Count() + orders.Count() >= kOrderCapacity)
    {
        World* world = thisEntity->World();
        if (world != nullptr)
            world->LogEvent("Order refused { Unit:%s , OrderType:%s , Reason:QueueFull , Capacity:%d }",
                            OwnerText().GetBuffer(), TypeName(params.orderType), kOrderCapacity);
        return false;
    }
    if (params.IsQueued())
        return true;
    const Order* current = OrderOf(CurrentOrder());
    if (current != nullptr && current->IsDuplicateOf(params))
    {
        World* world = thisEntity->World();
        if (world != nullptr)
            world->LogEvent("Order blocked { Unit:%s , OrderType:%s , Reason:HasDuplicate }", OwnerText().GetBuffer(),
                            TypeName(params.orderType));
        return false;
    }
    // Compares with the tail of the queue as well, on request. With a running Move followed by an
    // Attack, a second equal Attack passes the test above and is refused here, without a log line.
    if (params.ignoreIfDuplicateLastOrder)
    {
        const Order* last = OrderOf(LastUnstoppedOrder());
        if (last != nullptr && last->IsDuplicateOf(params))
            return false;
    }
    return true;
}

// Advances the clock first, then empties the queue of a dead owner or places and runs the orders
// of a living one. The idle time is settled last, from the state the update leaves behind.
void UnitOrders::UpdateOrders()
{
    const World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    const float now = world->GetTimeSeconds();
    const float dt = now - lastUpdateTime;
    lastUpdateTime = now;
    if (IsOwnerDead())
        ClearOrders();
    else
    {
        // The count is taken once, so orders added while this loop runs wait for the next update
        // instead of prolonging this one.
        const int32_t count = addedOrders.Count();
        for (int32_t i = 0; i < count; ++i)
        {
            PlaceFrontAddedOrder();
            // Each placed order gets a pass of its own before the next is placed, so it can start,
            // and even finish, before a later one replaces it. Two waiting orders make three
            // passes in all, counting the one after the loop.
            UpdateOrderList();
        }
        UpdateOrderList();
    }
    // An order that starts and ends within this update leaves nothing running, so the idle time
    // grows by dt rather than returning to zero.
    if (CurrentOrder() != nullptr)
        totalTimeWithoutOrders = 0.0f;
    else
        totalTimeWithoutOrders += dt;
}

// Moves the oldest waiting order into the placed list in two steps: first it stops what the order
// replaces, then it picks the position. The position depends on what still runs after the stops,
// so the steps cannot be swapped.
void UnitOrders::PlaceFrontAddedOrder()
{
    if (addedOrders.IsEmpty())
        return;
    const Order* added = OrderOf(addedOrders.First());
    if (added != nullptr)
    {
        const OrderParams& params = added->OrderParams();
        // Unstarted UseAbility orders survive the replacement. With a running Move and an
        // unstarted UseAbility, an immediate Attack whose filter preserves nothing stops the Move
        // alone and goes to the front: Attack, stopped Move, UseAbility.
        if ((!params.IsQueued() && !added->ShouldAddInFront()) || params.forceAttemptStopAllOrders)
            StopOrders(orders, true, added->StopFilter(), true);
    }
    Entity* addedOrderToMove = addedOrders.First();
    ASSERT_AS(OrderOf(addedOrderToMove) == nullptr || !OrderOf(addedOrderToMove)->IsStarted(),
              "!addedOrderToMove->IOrder()->IsStarted()");
    const Order* order = OrderOf(addedOrderToMove);
    // Looked up after the stops above, so this is a running order that survived them, or null.
    const Order* current = OrderOf(CurrentOrder());
    if (order != nullptr && order->OrderParams().IsQueued())
        orders.PushBack(addedOrderToMove);
    else if (current != nullptr && current->ShouldKeepInFront() && MustWaitBehindRunningOrders(addedOrderToMove))
    {
        EntityList::Iterator i = orders.Begin();
        for (; i != orders.End(); ++i)
        {
            const Order* each = OrderOf(*i);
            if (each != nullptr && !each->CanKeepInFront() && !each->IsStopped())
                break;
        }
        orders.Insert(i, addedOrderToMove);
    }
    else
        orders.Insert(orders.Begin(), addedOrderToMove);
    // Removed only after the insert, so the entity is in one of the lists throughout.
    addedOrders.Remove(addedOrderToMove);
}

// Compares what running orders are doing now with what e will do once started. Entries that are
// not running hold no locks, and e is never compared with itself.
bool UnitOrders::MustWaitBehindRunningOrders(const Entity* e) const
{
    const Order* waiting = OrderOf(e);
    if (waiting == nullptr)
        return false;
    const OrderLocks b = waiting->Locks();
    for (EntityList::ConstIterator i = orders.Begin(); i != orders.End(); ++i)
    {
        if (*i == e || !IsRunning(*i))
            continue;
        const OrderLocks a = OrderOf(*i)->Locks();
        // Take a running attack that is using its ability: a waiting ability marked
        // canUseDuringAttack passes the second test, so the two conflict only if both will move.
        // Without that mark, the waiting ability conflicts.
        if ((a.willMove && b.willMove) ||
            (a.isUsingAbilityNow && b.willUseAbility && !(a.isAttackingNow && b.canUseDuringAttack)))
            return true;
    }
    return false;
}

// Runs orders from the front until one wants more time, then sweeps out the stopped ones. Removal
// is left to the second loop, so no order is released while its own Update is on the stack.
void UnitOrders::UpdateOrderList()
{
    // A nested call, for instance from an order's own Update, is reported and ignored; it would
    // otherwise release entries the outer pass still uses.
    if (!ASSERT(!isUpdatingOrders))
        return;
    isUpdatingOrders = true;
    for (;;)
    {
        // Entries without a behaviour count as stopped, so a non-null result here has an Order and
        // needs no further test.
        Entity* first = FirstUnstoppedOrder();
        if (first == nullptr)
            break;
        Order* order = OrderOf(first);
        if (!order->IsStarted())
        {
            // Everything ahead of first is stopped, so conflicting orders can only be running
            // behind it. One conflict is enough to reset every other running order, not just the
            // one that caused it.
            if (MustWaitBehindRunningOrders(first))
            {
                for (EntityList::Iterator i = orders.Begin(); i != orders.End(); ++i)
                {
                    if (*i != first && IsRunning(*i))
                        OrderOf(*i)->Reset();
                }
            }
            order->Start();
        }
        // False means the order needs more time and ends the pass; orders behind it get no Update,
        // even if they are running. True means it is finished, so it is stopped and the next one
        // gets its turn at once: three orders can follow each other within one pass if the first
        // two finish immediately.
        if (!order->Update())
            break;
        order->Stop();
    }
    for (;;)
    {
        // The search starts again from the front after each removal, because RemoveOrder changes
        // the list being walked.
        Entity* stopped = nullptr;
        for (EntityList::Iterator i = orders.Begin(); i != orders.End(); ++i)
        {
            if (IsStopped(*i))
            {
                stopped = *i;
                break;
            }
        }
        if (stopped == nullptr)
            break;
        RemoveOrder(stopped);
    }
    isUpdatingOrders = false;
}

// Unlike CurrentOrder, this also returns an order that has not started. With an unstarted C ahead
// of a running A, it gives C while CurrentOrder gives A.
Entity* UnitOrders::FirstUnstoppedOrder() const
{
    for (EntityList::ConstIterator i = orders.Begin(); i != orders.End(); ++i)
    {
        if (!IsStopped(*i))
            return *i;
    }
    return nullptr;
}

Entity* UnitOrders::LastUnstoppedOrder() const
{
    Entity* last = nullptr;
    for (EntityList::ConstIterator i = orders.Begin(); i != orders.End(); ++i)
    {
        if (!IsStopped(*i))
            last = *i;
    }
    return last;
}

// Leaves the entry in its list. A waiting order stopped here is still placed by the next update,
// whose sweep then removes it.
void UnitOrders::StopOrder(Entity* e)
{
    Order* order = OrderOf(e);
    if (order != nullptr && !order->IsStopped())
        order->Stop();
    MarkHeroOrdersChanged();
}

// Logs, stops, unlists and releases, in that order: the log reads the entity's id, and the list
// must not hold an entity that has been released.
void UnitOrders::RemoveOrder(Entity* e)
{
    // What a refused or unrestored state left behind is no order entity to release.
    if (!ASSERT_AS(e != nullptr && e->IOrder() != nullptr, "order != NULL"))
    {
        // The entry must leave even so, since ClearOrders and the sweep both repeat until no such
        // entry remains.
        orders.Remove(e);
        return;
    }
    Order* order = OrderOf(e);
    World* world = thisEntity->World();
    const OrderType type = order != nullptr ? order->OrderParams().orderType : OrderType::Invalid;
    if (world != nullptr)
        world->LogEvent("Order removed { Unit:%s , OrderType:%s , OrderId:%d }", OwnerText().GetBuffer(),
                        TypeName(type), e->GetId());
    // Only reached with a running order from ClearOrders; the sweep passes entries that are
    // stopped already.
    if (order != nullptr && order->IsStarted() && !order->IsStopped())
        order->Stop();
    orders.Remove(e);
    if (world != nullptr)
        world->Entities().ReleaseEntity(e);
}

// Works like RemoveOrder without the stop, since a waiting order has not been started.
void UnitOrders::RemoveAddedOrder(Entity* e)
{
    if (!ASSERT_AS(e != nullptr && e->IOrder() != nullptr, "addedOrder != NULL"))
    {
        addedOrders.Remove(e);
        return;
    }
    World* world = thisEntity->World();
    const Order* order = OrderOf(e);
    const OrderType type = order != nullptr ? order->OrderParams().orderType : OrderType::Invalid;
    if (world != nullptr)
        world->LogEvent("Added Order removed { Unit:%s , OrderType:%s , OrderId:%d }", OwnerText().GetBuffer(),
                        TypeName(type), e->GetId());
    addedOrders.Remove(e);
    if (world != nullptr)
        world->Entities().ReleaseEntity(e);
}

void UnitOrders::ClearOrders()
{
    while (!addedOrders.IsEmpty())
        RemoveAddedOrder(addedOrders.First());
    while (!orders.IsEmpty())
        RemoveOrder(orders.First());
}

// Clears the lists without looking at a single entry, because the pointers may name entities of
// any kind.
void UnitOrders::ForgetRefusedOrders()
{
    addedOrders.Clear();
    orders.Clear();
}

Entity* UnitOrders::CurrentOrder() const
{
    for (EntityList::ConstIterator i = orders.Begin(); i != orders.End(); ++i)
    {
        if (IsRunning(*i))
            return *i;
    }
    return nullptr;
}

OrderType UnitOrders::CurrentOrderType() const
{
    const Order* order = OrderOf(CurrentOrder());
    return order != nullptr ? order->OrderParams().orderType : OrderType::Invalid;
}

Entity* UnitOrders::CurrentOrderTargetEntity() const
{
    const Order* order = OrderOf(CurrentOrder());
    return order != nullptr ? order->OrderParams().targetEntity : nullptr;
}

Entity* UnitOrders::CurrentAttackTarget() const
{
    const Order* order = OrderOf(CurrentOrder());
    return order != nullptr && order->OrderParams().orderType == OrderType::Attack ? order->OrderParams().targetEntity
                                                                                   : nullptr;
}

Entity* UnitOrders::CurrentFollowTarget() const
{
    const Order* order = OrderOf(CurrentOrder());
    return order != nullptr && order->OrderParams().hasfollowTarget ? order->OrderParams().targetEntity : nullptr;
}

bool UnitOrders::CurrentOrderStopsOnDamage() const
{
    const Order* order = OrderOf(CurrentOrder());
    return order != nullptr && order->StopsOnDamage();
}

// A non-null CurrentOrder is running and so has a behaviour, which makes the unchecked OrderOf
// valid.
void UnitOrders::StopCurrentOrderIfStopsOnDamage()
{
    Entity* current = CurrentOrder();
    if (current != nullptr && OrderOf(current)->StopsOnDamage())
        StopOrder(current);
}

// Waiting orders do not count, while a stopped command order counts until it is swept out.
bool UnitOrders::HasOrderFromCommand() const
{
    for (EntityList::ConstIterator i = orders.Begin(); i != orders.End(); ++i)
    {
        const Order* order = OrderOf(*i);
        if (order != nullptr && order->OrderParams().sourceType == OrderSourceType::Command)
            return true;
    }
    return false;
}

// Orders issued by a buff keep running even here, because StopOrders spares them whatever its
// arguments are; StopOrdersFromBuff ends those.
void UnitOrders::StopAllOrders()
{
    StopOrders(addedOrders, false, OrderStopFilter(), false);
    StopOrders(orders, false, OrderStopFilter(), false);
}

void UnitOrders::StopAllOrdersExceptKeptInFront()
{
    StopOrders(addedOrders, true, OrderStopFilter(), false);
    StopOrders(orders, true, OrderStopFilter(), false);
}

void UnitOrders::StopOrders(EntityList& list, bool respectKeepInFront, const OrderStopFilter& filter,
                            bool keepUnstartedUseAbilityOrders)
{
    for (EntityList::Iterator i = list.Begin(); i != list.End(); ++i)
    {
        const Order* order = OrderOf(*i);
        if (order == nullptr)
            continue;
        const OrderParams& params = order->OrderParams();
        // One matching reason is enough to keep an order. The buff test depends on no argument,
        // while each of the others has to be switched on by the caller.
        const bool keep =
            params.buff != nullptr || (respectKeepInFront && order->ShouldKeepInFront()) ||
            (filter.preserveMoveOrder && IsMoveOrder(*order)) ||
            (filter.preserveAttackOrder && params.orderType == OrderType::Attack) ||
            (keepUnstartedUseAbilityOrders && params.orderType == OrderType::UseAbility && !order->IsStarted());
        if (!keep)
            StopOrder(*i);
    }
}

void UnitOrders::StopAttackOrders()
{
    for (EntityList* list : {&addedOrders, &orders})
    {
        for (EntityList::Iterator i = list->Begin(); i != list->End(); ++i)
        {
            const Order* order = OrderOf(*i);
            if (order != nullptr && order->OrderParams().orderType == OrderType::Attack &&
                order->OrderParams().buff == nullptr && !order->ShouldKeepInFront())
                StopOrder(*i);
        }
    }
}

void UnitOrders::StopOrdersFromBuff(const Entity* buff)
{
    // Orders that no buff issued carry a null buff, so a null argument would match and stop all of
    // those.
    if (buff == nullptr)
        return;
    for (EntityList* list : {&addedOrders, &orders})
    {
        for (EntityList::Iterator i = list->Begin(); i != list->End(); ++i)
        {
            const Order* order = OrderOf(*i);
            if (order != nullptr && !order->IsStopped() && order->OrderParams().buff == buff)
                StopOrder(*i);
        }
    }
}

// Stopped orders still in a list are told too, as they stay there until the next sweep.
void UnitOrders::NotifyEntityRemoved(const Entity* entity)
{
    for (EntityList* list : {&addedOrders, &orders})
    {
        for (EntityList::Iterator i = list->Begin(); i != list->End(); ++i)
        {
            Order* order = OrderOf(*i);
            if (order != nullptr)
                order->OnEntityRemoved(entity);
        }
    }
}

void UnitOrders::OnAbilityRemoved(const Entity* ability)
{
    for (EntityList* list : {&addedOrders, &orders})
    {
        for (EntityList::Iterator i = list->Begin(); i != list->End(); ++i)
        {
            Order* order = OrderOf(*i);
            if (order != nullptr)
                order->OnAbilityRemoved(ability);
        }
    }
}

// Does nothing for units without the Hero trait, so callers need not test for it.
void UnitOrders::MarkHeroOrdersChanged()
{
    World* world = thisEntity->World();
    if (world == nullptr || !thisEntity->IUnit()->traits.HasTrait(UnitTrait::Hero))
        return;
    world->Simulation().AddHeroWithChangedOrders(thisEntity);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitOrders)

template <typename Io>
void UnitOrders::Visit(Io& io)
{
    io.Float("lastUpdateTime", lastUpdateTime);
    io.Float("totalTimeWithoutOrders", totalTimeWithoutOrders);
    // Without an entity registry references cannot be resolved, so only the two times are read or
    // written and the lists stay as they are.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    // Entries of another kind are dropped after the read rather than refusing the whole state.
    io.EntityReferenceList(*entities, "addedOrders", addedOrders);
    io.EntityReferenceList(*entities, "orders", orders);
}

// Unusable entries go first, which is what lets the loop below use OrderOf without a null test.
// addedOrders is cleaned before orders, so an entity named in both keeps its place among the
// waiting ones.
void UnitOrders::RestoreNonArchivableState()
{
    DropUnusableEntries(addedOrders, "addedOrders");
    DropUnusableEntries(orders, "orders");
    // The references of the orders read resolve only now.
    for (EntityList* list : {&addedOrders, &orders})
    {
        for (EntityList::Iterator i = list->Begin(); i != list->End(); ++i)
            OrderOf(*i)->LinkTargets();
    }
}

// Drops one entry per scan and starts again, rather than walking on from an erased iterator. The
// reported index is therefore the position in the shortened list: two bad entries at the front are
// both reported as entry 0.
void UnitOrders::DropUnusableEntries(EntityList& list, const char* key)
{
    bool dropped = true;
    while (dropped)
    {
        dropped = false;
        int32_t index = 0;
        for (EntityList::Iterator i = list.Begin(); i != list.End(); ++i, ++index)
        {
            Entity* e = *i;
            const IOrder* part = e != nullptr ? e->IOrder() : nullptr;
            const Order* order = part != nullptr ? part->Order() : nullptr;
            // A repeat would be released twice.
            const bool repeats = (&list == &orders && addedOrders.Contains(e)) || list.Find(list.Begin(), i, e) != i;
            if (order != nullptr && order->OrderOwner() == thisEntity && !repeats)
                continue;
            REPORT_ERROR("Unit %s: %s entry %d (%s) is no order of the unit; it is dropped.", OwnerText().GetBuffer(),
                         key, index, e != nullptr ? e->ToString().GetBuffer() : "null");
            // An order entity of this unit without a behaviour is this queue's to release.
            const bool isOwnOrder =
                part != nullptr && order == nullptr && part->UnreadOwner() == thisEntity && !repeats;
            list.Erase(i);
            World* world = thisEntity->World();
            if (isOwnOrder && world != nullptr)
                world->Entities().ReleaseEntity(e);
            dropped = true;
            break;
        }
    }
}

// The unit's order queue: it owns the unit's order entities and decides which one runs. Orders
// added since the last update wait in addedOrders; each update places them one by one (replacing,
// preceding or following the placed orders) and runs the first order that is not stopped; orders
// that finish or are stopped leave and are released in the same update. It also answers what the
// game asks about the unit's orders and keeps how long the unit has gone without one.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/KeptListGroupChecksum.h"
#include "Core/Type/RepeatedValueChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Order/OrderStopFilter.h"

#include <cstdint>

class Entity;
class Order;
class OrderParams;

class UnitOrders : public Archivable, public Checksummable
{
public:
    // The most orders a unit holds, placed and waiting together: a player queues a handful, the AI
    // one or two. An order beyond is refused with a log line, so that a source that keeps giving
    // orders no update places (a stalled order pass) cannot grow the queue without end.
    static constexpr int32_t kOrderCapacity = 32;

    explicit UnitOrders(Entity* thisEntity);
    // Both lists are empty and no update runs by now; otherwise reported.
    virtual ~UnitOrders();
    UnitOrders(const UnitOrders&) = delete;
    UnitOrders& operator=(const UnitOrders&) = delete;

    // A new order entity from params joins addedOrders, unless CanAddOrder refuses it (a dead
    // owner, a full queue, a duplicate).
    void AddOrder(const OrderParams& params);
    // One update of the queue; the world's order step and the physics step call it.
    void UpdateOrders();
    // Removes and releases every added and placed order; at the owner's death and release.
    void ClearOrders();
    // A refused state read: the entries, which may name anything, are let go of without a release.
    void ForgetRefusedOrders();

    // The first placed order that is started and not stopped, or null.
    Entity* CurrentOrder() const;
    // -1 without a current order.
    OrderType CurrentOrderType() const;
    Entity* CurrentOrderTargetEntity() const;
    // The current order's target when it is an Attack order.
    Entity* CurrentAttackTarget() const;
    // The current order's target when it follows it.
    Entity* CurrentFollowTarget() const;
    bool CurrentOrderStopsOnDamage() const;
    // The unit took damage.
    void StopCurrentOrderIfStopsOnDamage();
    // Some placed order came from a player's command.
    bool HasOrderFromCommand() const;
    bool IsUpdatingOrders() const { return isUpdatingOrders; }

    void StopAllOrders();
    void StopAllOrdersExceptKeptInFront();
    // Stops every entry of list except those issued by a buff, those kept in front (when
    // respectKeepInFront), those the filter preserves and, when asked, unstarted UseAbility orders.
    void StopOrders(EntityList& list, bool respectKeepInFront, const OrderStopFilter& filter,
                    bool keepUnstartedUseAbilityOrders);
    // Every Attack order of both lists that no buff issued and that does not stay in front.
    void StopAttackOrders();
    // Every order of both lists that buff issued.
    void StopOrdersFromBuff(const Entity* buff);
    // entity leaves the world: every order of both lists hears of it.
    void NotifyEntityRemoved(const Entity* entity);
    // ability leaves play: every order of both lists hears of it.
    void OnAbilityRemoved(const Entity* ability);
    // A hero's orders are looked at again in the world's next order step.
    void MarkHeroOrdersChanged();

    const EntityList& AddedOrders() const { return addedOrders; }
    const EntityList& Orders() const { return orders; }
    float LastUpdateTime() const { return lastUpdateTime; }
    float TotalTimeWithoutOrders() const { return totalTimeWithoutOrders; }

    // "lastUpdateTime", "totalTimeWithoutOrders", "addedOrders", "orders"; the lists as entity
    // references.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Each float's Fletcher-32 plus each list's id checksum. Inline, so that a unit adds it without
    // a call. The time of the last update is the world's time of the last tick for every unit
    // updated.
    void GetChecksum(int32_t& checksum) const override
    {
        const uint32_t sum = Fletcher32OfRepeatedValue(lastUpdateTime) +
                             timeWithoutOrdersSum.Get([this] { return ComputeFletcher32(totalTimeWithoutOrders); },
                                                      totalTimeWithoutOrders) +
                             listsSum.Get(addedOrders, orders);
        checksum = static_cast<int32_t>(sum);
    }
    // After a state read: an entry that names no order entity of this unit, that repeats, or whose
    // order has no behaviour is reported and dropped (an order entity of this unit is released).
    void RestoreNonArchivableState();

private:
    bool CanAddOrder(const OrderParams& params) const;
    void PlaceFrontAddedOrder();
    void UpdateOrderList();
    // Whether e conflicts with a running order: both move, or e uses an ability while a running
    // one is using its own (unless that is an attack and e's ability may be used during attacks).
    bool MustWaitBehindRunningOrders(const Entity* e) const;
    // The first entry whose order is not stopped, or null.
    Entity* FirstUnstoppedOrder() const;
    // The last such entry, or null.
    Entity* LastUnstoppedOrder() const;
    void StopOrder(Entity* e);
    void RemoveOrder(Entity* e);
    void RemoveAddedOrder(Entity* e);
    void DropUnusableEntries(EntityList& list, const char* key);
    // The owner as "name:id".
    FixedString<kEntityTextCapacity> OwnerText() const;
    bool IsOwnerDead() const;
    bool CanOwnerMoveLinear() const;

    Entity* thisEntity;
    float lastUpdateTime = 0.0f;
    float totalTimeWithoutOrders = 0.0f;
    EntityList addedOrders;
    EntityList orders;
    bool isUpdatingOrders = false;
    // The time without orders stays while the unit has orders, which most units have most of the
    // time; the time of the last update moves at every tick and is summed directly.
    ComparedChecksum<float> timeWithoutOrdersSum;
    // The lists change as orders come and go, through inserts, removals and clears alone, and an
    // order leaves them before it is released: their sum is kept while their stamps and counts stay.
    KeptListGroupChecksum<Entity*, 2> listsSum;

    template <typename Io>
    void Visit(Io& io);
};

// The order kind's part: it owns the one behaviour of the order's type, taken from the entity
// pools' internal order pool and returned when the order entity is released. An order whose
// type has no behaviour in the program holds none; its unit's queue drops it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Order/OrderLocks.h"
#include "Game/Entity/Order/OrderParams.h"

#include <cstdint>

class Entity;
class Order;

class IOrder : public Archivable, public Checksummable
{
public:
    explicit IOrder(Entity* thisEntity);
    // A part still holding a behaviour is reported.
    ~IOrder();
    IOrder(const IOrder&) = delete;
    IOrder& operator=(const IOrder&) = delete;

    // The behaviour of params.orderType, initialised with owner and params; false, reported,
    // when the type has none.
    bool Setup(const OrderParams& params, Entity* owner);
    // "type" (the order type as a whole number, -1 to 6), then the behaviour's keys. A type
    // without a behaviour is reported; its base keys are read and dropped.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The behaviour's checksum; 0 without one.
    void GetChecksum(int32_t& checksum) const override;
    // The entity leaves its world: the behaviour goes back to its pool.
    void OnReleased();

    ::Order* Order() const { return order; }
    bool HasBehaviour() const { return order != nullptr; }
    // The behaviour's answers; without a behaviour none, and the type -1.
    OrderLocks Locks() const;
    OrderType Type() const;
    bool IsStarted() const;
    bool IsStopped() const;
    Entity* ThisEntity() const { return thisEntity; }
    // A refused state read: an order entity whose record was never read has no behaviour, and its
    // release expects none.
    void ForgetUnreadBehaviour()
    {
        if (order == nullptr)
            isWithoutBehaviour = true;
    }
    // The owner an order without a behaviour was read with.
    Entity* UnreadOwner() const { return unreadOwner; }

private:
    Entity* thisEntity;
    ::Order* order = nullptr;
    // Where an order without a behaviour reads its base keys; entity references resolve into it.
    OrderParams unreadParams;
    Entity* unreadOwner = nullptr;
    // Its type had no behaviour: its release is expected without one.
    bool isWithoutBehaviour = false;

    template <typename Io>
    void Visit(Io& io);
    // The behaviour of a read type, true when its keys follow; otherwise the record's remaining
    // keys are consumed (or refused) here.
    bool CreateReadBehaviour(Archive& archive, int32_t type);
};

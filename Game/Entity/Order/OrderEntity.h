// The entity of the order kind: it owns its IOrder part and answers the IOrder accessors. Its
// definition is the plain one: the single order definition carries no fields of its own.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/IOrder.h"

class OrderEntity : public Entity
{
public:
    explicit OrderEntity(EntityDef* def);
    ~OrderEntity() override;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;
    // The behaviour goes with the entity.
    void OnReleased() override;
    const ::IOrder* IOrder() const override { return &order; }
    ::IOrder* IOrder() override { return &order; }

private:
    ::IOrder order;

    template <typename Io>
    void Visit(Io& io);
};

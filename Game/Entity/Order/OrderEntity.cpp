#include "Game/Entity/Order/OrderEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"

OrderEntity::OrderEntity(EntityDef* def)
    : Entity(def)
    , order(this)
{
}

OrderEntity::~OrderEntity() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(OrderEntity)

template <typename Io>
void OrderEntity::Visit(Io& io)
{
    io.Inline(order);
}

void OrderEntity::GetChecksum(int32_t& checksum) const
{
    order.GetChecksum(checksum);
}

void OrderEntity::OnReleased()
{
    Entity::OnReleased();
    order.OnReleased();
}

#include "Game/Entity/Order/OrderEntity.h"

OrderEntity::OrderEntity(EntityDef* def)
    : Entity(def)
    , order(this)
{
}

OrderEntity::~OrderEntity() = default;

void OrderEntity::Read(Archive& archive)
{
    order.Read(archive);
}

void OrderEntity::Write(Archive& archive)
{
    order.Write(archive);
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

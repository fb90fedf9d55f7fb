/*
 * Makes an order an entity by holding its IOrder part as a member and forwarding archive, checksum
 * and release calls to it. The entity adds no state of its own to any of them.
 */
#include "Game/Entity/Order/OrderEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Order/AttackOrder.h"
#include "Game/Entity/Order/HoldPositionOrder.h"
#include "Game/Entity/Order/MoveInRandomDirectionsOrder.h"
#include "Game/Entity/Order/MoveOnPointGroupOrder.h"
#include "Game/Entity/Order/MoveOrder.h"
#include "Game/Entity/Order/PickUpOrder.h"
#include "Game/Entity/Order/UseAbilityOrder.h"

// The walk over the orders asks for every byte of the largest behaviour: a larger one would have
// lines its checksum reads asked for by no one.
static_assert(sizeof(AttackOrder) <= OrderEntity::kBehaviourChecksumBytes &&
              sizeof(UseAbilityOrder) <= OrderEntity::kBehaviourChecksumBytes &&
              sizeof(HoldPositionOrder) <= OrderEntity::kBehaviourChecksumBytes &&
              sizeof(MoveInRandomDirectionsOrder) <= OrderEntity::kBehaviourChecksumBytes &&
              sizeof(MoveOnPointGroupOrder) <= OrderEntity::kBehaviourChecksumBytes &&
              sizeof(MoveOrder) <= OrderEntity::kBehaviourChecksumBytes &&
              sizeof(PickUpOrder) <= OrderEntity::kBehaviourChecksumBytes);

// The part is handed the entity while the entity is still under construction, with only the Entity
// base complete.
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

// Only the part's checksum is reported; nothing from the Entity base is added.
void OrderEntity::GetChecksum(int32_t& checksum) const
{
    order.GetChecksum(checksum);
}

void OrderEntity::OnReleased()
{
    // The base handles its release first, and the part follows while the entity object still
    // exists.
    Entity::OnReleased();
    order.OnReleased();
}

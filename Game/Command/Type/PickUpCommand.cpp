/*
 * Gives a pick-up order for one target to each suitable unit of a list. The target is looked up
 * once, and without it no unit gets an order. Each unit is then tested and ordered by itself.
 */
#include "Game/Command/Type/PickUpCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PickUpCommand)

template <typename Io>
void PickUpCommand::Visit(Io& io)
{
    io.LinkedList("sourceIdCount", "sourceId", sourceIds);
    io.LabelledValue("targetId", targetId);
    io.Bool("isQueued", isQueued);
}

void PickUpCommand::Execute(World& world, int32_t playerIndex)
{
    Entity* target = world.Entities().FindEntity(targetId.id, EntityType::Unit);
    if (target == nullptr)
        return;
    for (EntityIdList::ConstIterator i = sourceIds.Begin(); i != sourceIds.End(); ++i)
    {
        // Only the player's own units go, and only for a target their side sees.
        Entity* unit = world.Entities().FindControllableEntity(playerIndex, i->GetId(), EntityType::Unit);
        // Skips just this unit; the rest of the list still gets its orders.
        if (unit == nullptr || !DetectGrid::IsUnitDetectedBy(unit, target))
            continue;
        OrderParams params = HeroCommandOrders::CommandOrder(*unit, OrderType::PickUp);
        params.targetEntity = target;
        // The sender chooses whether the order is queued, and the one flag holds for all the
        // units.
        params.SetIsQueued(isQueued);
        HeroCommandOrders::AddOrder(*unit, params);
    }
}

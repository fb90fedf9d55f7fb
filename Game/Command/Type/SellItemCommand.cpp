#include "Game/Command/Type/SellItemCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Player/SellItemJob.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SellItemCommand)

template <typename Io>
void SellItemCommand::Visit(Io& io)
{
    io.LabelledValue("playerId", playerId);
    io.LabelledValue("itemId", itemId);
}

void SellItemCommand::Execute(World& world, int32_t playerIndex)
{
    SellItemJob job;
    job.player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    // Any item: the sale query refuses one that holds no slot among the player's items.
    job.item = world.Entities().FindEntity(itemId.id, EntityType::Item);
    if (job.IsJobValid() && job.BuildQuery().CanSell())
        job.Execute();
}

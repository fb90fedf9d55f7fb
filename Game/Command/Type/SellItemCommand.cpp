#include "Game/Command/Type/SellItemCommand.h"

#include "Game/Entity/Player/SellItemJob.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

void SellItemCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    itemId.Read("itemId", archive);
}

void SellItemCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    itemId.Write("itemId", archive);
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

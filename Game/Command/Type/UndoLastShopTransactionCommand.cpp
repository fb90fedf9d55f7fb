#include "Game/Command/Type/UndoLastShopTransactionCommand.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

void UndoLastShopTransactionCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
}

void UndoLastShopTransactionCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
}

void UndoLastShopTransactionCommand::Execute(World& world, int32_t playerIndex)
{
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    PlayerShopTransactionHistory& history = player->IPlayer()->shopTransactionHistory;
    if (history.HasUndoableTransaction())
        history.UndoLastTransaction();
}

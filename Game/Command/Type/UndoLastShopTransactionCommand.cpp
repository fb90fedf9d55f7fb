/*
 * Finds the player the issuer may control and asks that player's shop history to take back its
 * last transaction.
 */
#include "Game/Command/Type/UndoLastShopTransactionCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UndoLastShopTransactionCommand)

template <typename Io>
void UndoLastShopTransactionCommand::Visit(Io& io)
{
    io.LabelledValue("playerId", playerId);
}

void UndoLastShopTransactionCommand::Execute(World& world, int32_t playerIndex)
{
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    PlayerShopTransactionHistory& history = player->IPlayer()->shopTransactionHistory;
    // With nothing left to undo the command does nothing, so a repeated or late request is
    // harmless to the history.
    if (history.HasUndoableTransaction())
        history.UndoLastTransaction();
}

#include "Game/Command/Type/UndoLastShopTransactionCommand.h"

void UndoLastShopTransactionCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
}

void UndoLastShopTransactionCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
}

void UndoLastShopTransactionCommand::Execute(World&, int32_t)
{
}

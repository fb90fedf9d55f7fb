#include "Game/Command/Type/SellItemCommand.h"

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

void SellItemCommand::Execute(World&, int32_t)
{
}

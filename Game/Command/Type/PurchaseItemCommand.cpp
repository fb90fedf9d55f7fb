#include "Game/Command/Type/PurchaseItemCommand.h"

void PurchaseItemCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    itemDefId.Read("itemDefId", archive);
    archive.ReadInt("itemSlotIndex", itemSlotIndex);
}

void PurchaseItemCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    itemDefId.Write("itemDefId", archive);
    archive.WriteInt("itemSlotIndex", itemSlotIndex);
}

void PurchaseItemCommand::Execute(World&, int32_t)
{
}

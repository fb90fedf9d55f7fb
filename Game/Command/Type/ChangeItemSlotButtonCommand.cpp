#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"

#include "Core/Type/EnumNames.h"

void ChangeItemSlotButtonCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    ReadEnumNumber(archive, "itemType", itemType);
    archive.ReadInt("sourceButton", sourceButton);
    archive.ReadInt("destinationButton", destinationButton);
}

void ChangeItemSlotButtonCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    WriteEnumNumber(archive, "itemType", itemType);
    archive.WriteInt("sourceButton", sourceButton);
    archive.WriteInt("destinationButton", destinationButton);
}

void ChangeItemSlotButtonCommand::Execute(World&, int32_t)
{
}

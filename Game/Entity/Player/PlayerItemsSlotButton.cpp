#include "Game/Entity/Player/PlayerItemsSlotButton.h"

void PlayerItemsSlotButton::Read(Archive& archive)
{
    archive.ReadInt("itemIndex", itemIndex);
    archive.ReadBool("isConsumable", isConsumable);
}

void PlayerItemsSlotButton::Write(Archive& archive)
{
    archive.WriteInt("itemIndex", itemIndex);
    archive.WriteBool("isConsumable", isConsumable);
}

void PlayerItemsSlotButton::GetChecksum(int32_t& checksum) const
{
    checksum = itemIndex + (isConsumable ? 1 : 0);
}

#include "Game/World/Const/UserInterfaceConstData.h"

void UserInterfaceConstData::Read(Archive& archive)
{
    archive.ReadInt("consumableItemSlotCount", consumableItemSlotCount);
}

void UserInterfaceConstData::Write(Archive& archive)
{
    archive.WriteInt("consumableItemSlotCount", consumableItemSlotCount);
}

#include "Game/World/PlayerSlots/PlayerSlotHumanLoadState.h"

void PlayerSlotHumanLoadState::Read(Archive& archive)
{
    archive.ReadInt("worldTick", worldTick);
    archive.ReadFloat("worldLoadProgress", worldLoadProgress);
}

void PlayerSlotHumanLoadState::Write(Archive& archive)
{
    archive.WriteInt("worldTick", worldTick);
    archive.WriteFloat("worldLoadProgress", worldLoadProgress);
}

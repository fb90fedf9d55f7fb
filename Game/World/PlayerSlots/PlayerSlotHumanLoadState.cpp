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

FixedString<512> PlayerSlotHumanLoadState::ToText() const
{
    FixedString<512> text;
    text.Format("Tick:%d , Progress:%f", worldTick, static_cast<double>(worldLoadProgress));
    return text;
}

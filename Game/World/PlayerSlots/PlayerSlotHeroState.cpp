#include "Game/World/PlayerSlots/PlayerSlotHeroState.h"

void PlayerSlotHeroState::Read(Archive& archive)
{
    archive.ReadBool("isLocked", _isLocked);
    archive.ReadField("heroDefId", _heroDefId);
    archive.ReadField("heroSkinDefId", _heroSkinDefId);
    archive.ReadField("familiarItemDefId", _familiarItemDefId);
    archive.ReadObject("heroKit", _heroKit);
}

void PlayerSlotHeroState::Write(Archive& archive)
{
    archive.WriteBool("isLocked", _isLocked);
    archive.WriteField("heroDefId", _heroDefId);
    archive.WriteField("heroSkinDefId", _heroSkinDefId);
    archive.WriteField("familiarItemDefId", _familiarItemDefId);
    archive.WriteObject("heroKit", _heroKit);
}

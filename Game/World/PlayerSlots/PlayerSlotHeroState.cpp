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

FixedString<512> PlayerSlotHeroState::ToText() const
{
    FixedString<512> text;
    text.Format("IsLocked:%s , Hero:%s , Skin:%s, Familiar:%s", _isLocked ? "true" : "false", _heroDefId.GetName(),
                _heroSkinDefId.GetName(), _familiarItemDefId.GetName());
    return text;
}

#include "Game/Entity/Skin/UnitSkinFrontEndDef.h"

void UnitSkinFrontEndDef::Read(Archive& archive)
{
    archive.ReadField("ambientSoundId", ambientSoundId);
    archive.ReadField("selectedSoundId", selectedSoundId);
    archive.ReadField("lockedInSoundId", lockedInSoundId);
}

void UnitSkinFrontEndDef::Write(Archive& archive)
{
    archive.WriteField("ambientSoundId", ambientSoundId);
    archive.WriteField("selectedSoundId", selectedSoundId);
    archive.WriteField("lockedInSoundId", lockedInSoundId);
}

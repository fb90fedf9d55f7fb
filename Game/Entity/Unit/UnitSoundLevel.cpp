#include "Game/Entity/Unit/UnitSoundLevel.h"

void UnitSoundLevel::Read(Archive& archive)
{
    archive.ReadField("soundId", soundId);
    archive.ReadInt("minLevel", minLevel);
}

void UnitSoundLevel::Write(Archive& archive)
{
    archive.WriteField("soundId", soundId);
    archive.WriteInt("minLevel", minLevel);
}

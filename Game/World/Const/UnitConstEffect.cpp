#include "Game/World/Const/UnitConstEffect.h"

void UnitConstEffect::Read(Archive& archive)
{
    archive.ReadField("effectId", effectId);
    archive.ReadField("soundId", soundId);
    archive.ReadBool("canPlayIfNotDetected", canPlayIfNotDetected);
    ReadEnum(archive, "attachPoint", attachPoint);
}

void UnitConstEffect::Write(Archive& archive)
{
    archive.WriteField("effectId", effectId);
    archive.WriteField("soundId", soundId);
    archive.WriteBool("canPlayIfNotDetected", canPlayIfNotDetected);
    WriteEnum(archive, "attachPoint", attachPoint);
}

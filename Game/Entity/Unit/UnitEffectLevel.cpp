#include "Game/Entity/Unit/UnitEffectLevel.h"

void UnitEffectLevel::Read(Archive& archive)
{
    archive.ReadField("effectId", effectId);
    archive.ReadInt("minLevel", minLevel);
}

void UnitEffectLevel::Write(Archive& archive)
{
    archive.WriteField("effectId", effectId);
    archive.WriteInt("minLevel", minLevel);
}

#include "Game/Entity/Unit/UnitFootDef.h"

void UnitFootDef::Read(Archive& archive)
{
    ReadEnum(archive, "footType", footType);
    archive.ReadObject("footstepTypeDatas", footstepTypeDatas);
}

void UnitFootDef::Write(Archive& archive)
{
    WriteEnum(archive, "footType", footType);
    archive.WriteObject("footstepTypeDatas", footstepTypeDatas);
}

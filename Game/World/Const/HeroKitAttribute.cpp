#include "Game/World/Const/HeroKitAttribute.h"

void HeroKitAttribute::Read(Archive& archive)
{
    ReadEnum(archive, "type", type);
    ReadEnum(archive, "barType", barType);
    archive.ReadFloat("normalPointValue", normalPointValue);
    archive.ReadFloat("weakPenaltyPointValue", weakPenaltyPointValue);
    archive.ReadFloat("strongPenaltyPointValue", strongPenaltyPointValue);
    archive.ReadFloat("lowLevelPlayerPointValue", lowLevelPlayerPointValue);
    ReadEnum(archive, "infoCardValueFormat", infoCardValueFormat);
}

void HeroKitAttribute::Write(Archive& archive)
{
    WriteEnum(archive, "type", type);
    WriteEnum(archive, "barType", barType);
    archive.WriteFloat("normalPointValue", normalPointValue);
    archive.WriteFloat("weakPenaltyPointValue", weakPenaltyPointValue);
    archive.WriteFloat("strongPenaltyPointValue", strongPenaltyPointValue);
    archive.WriteFloat("lowLevelPlayerPointValue", lowLevelPlayerPointValue);
    WriteEnum(archive, "infoCardValueFormat", infoCardValueFormat);
}

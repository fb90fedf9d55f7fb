#include "Game/World/Const/LastHitChallengeUnitData.h"

void LastHitChallengeUnitData::Read(Archive& archive)
{
    archive.ReadField("unitDef", unitDef);
    archive.ReadField("unitName", unitName);
    archive.ReadField("statisticIcon", statisticIcon);
    archive.ReadInt("pointValue", pointValue);
}

void LastHitChallengeUnitData::Write(Archive& archive)
{
    archive.WriteField("unitDef", unitDef);
    archive.WriteField("unitName", unitName);
    archive.WriteField("statisticIcon", statisticIcon);
    archive.WriteInt("pointValue", pointValue);
}

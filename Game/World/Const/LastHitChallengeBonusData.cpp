#include "Game/World/Const/LastHitChallengeBonusData.h"

void LastHitChallengeBonusData::Read(Archive& archive)
{
    ReadEnum(archive, "bonusType", bonusType);
    archive.ReadField("name", name);
    archive.ReadInt("basePoints", basePoints);
    archive.ReadInt("pointsSizeScalar", pointsSizeScalar);
    archive.ReadFloat("duration", duration);
}

void LastHitChallengeBonusData::Write(Archive& archive)
{
    WriteEnum(archive, "bonusType", bonusType);
    archive.WriteField("name", name);
    archive.WriteInt("basePoints", basePoints);
    archive.WriteInt("pointsSizeScalar", pointsSizeScalar);
    archive.WriteFloat("duration", duration);
}

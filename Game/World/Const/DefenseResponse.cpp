#include "Game/World/Const/DefenseResponse.h"

void DefenseResponse::Read(Archive& archive)
{
    archive.ReadField("soundId", soundId);
    archive.ReadFloat("minDamagePercentage", minDamagePercentage);
    archive.ReadFloat("maxDamagePercentage", maxDamagePercentage);
}

void DefenseResponse::Write(Archive& archive)
{
    archive.WriteField("soundId", soundId);
    archive.WriteFloat("minDamagePercentage", minDamagePercentage);
    archive.WriteFloat("maxDamagePercentage", maxDamagePercentage);
}

#include "Game/World/Const/DamageResponse.h"

void DamageResponse::Read(Archive& archive)
{
    archive.ReadField("effectId", effectId);
    archive.ReadField("soundId", soundId);
    ReadEnum(archive, "spawnPoint", spawnPoint);
    archive.ReadFloat("chanceToCreateEffect", chanceToCreateEffect);
    archive.ReadFloat("minHitPointsPercentage", minHitPointsPercentage);
    archive.ReadFloat("maxHitPointsPercentage", maxHitPointsPercentage);
    archive.ReadFloat("minDamageAmount", minDamageAmount);
    archive.ReadFloat("maxDamageAmount", maxDamageAmount);
    archive.ReadBool("mustBeCriticalDamage", mustBeCriticalDamage);
}

void DamageResponse::Write(Archive& archive)
{
    archive.WriteField("effectId", effectId);
    archive.WriteField("soundId", soundId);
    WriteEnum(archive, "spawnPoint", spawnPoint);
    archive.WriteFloat("chanceToCreateEffect", chanceToCreateEffect);
    archive.WriteFloat("minHitPointsPercentage", minHitPointsPercentage);
    archive.WriteFloat("maxHitPointsPercentage", maxHitPointsPercentage);
    archive.WriteFloat("minDamageAmount", minDamageAmount);
    archive.WriteFloat("maxDamageAmount", maxDamageAmount);
    archive.WriteBool("mustBeCriticalDamage", mustBeCriticalDamage);
}

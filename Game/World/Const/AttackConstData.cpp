#include "Game/World/Const/AttackConstData.h"

void AttackConstData::Read(Archive& archive)
{
    archive.ReadFloat("baseAttackCriticalDamagePercent", baseAttackCriticalDamagePercent);
    archive.ReadFloat("minAttackCooldownTime", minAttackCooldownTime);
    archive.ReadFloat("multiKillTimeThreshold", multiKillTimeThreshold);
    archive.ReadInt("multiKillMinAlertTriggerAmount", multiKillMinAlertTriggerAmount);
    archive.ReadInt("killStreakMinAlertTriggerAmount", killStreakMinAlertTriggerAmount);
}

void AttackConstData::Write(Archive& archive)
{
    archive.WriteFloat("baseAttackCriticalDamagePercent", baseAttackCriticalDamagePercent);
    archive.WriteFloat("minAttackCooldownTime", minAttackCooldownTime);
    archive.WriteFloat("multiKillTimeThreshold", multiKillTimeThreshold);
    archive.WriteInt("multiKillMinAlertTriggerAmount", multiKillMinAlertTriggerAmount);
    archive.WriteInt("killStreakMinAlertTriggerAmount", killStreakMinAlertTriggerAmount);
}

/*
 * Sends the attack constants through one Visit for both directions; the values are passed on as
 * they are, with no range check or conversion here.
 */
#include "Game/World/Const/AttackConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AttackConstData)

template <typename Io>
void AttackConstData::Visit(Io& io)
{
    io.Float("baseAttackCriticalDamagePercent", baseAttackCriticalDamagePercent);
    io.Float("minAttackCooldownTime", minAttackCooldownTime);
    io.Float("multiKillTimeThreshold", multiKillTimeThreshold);
    io.Int("multiKillMinAlertTriggerAmount", multiKillMinAlertTriggerAmount);
    io.Int("killStreakMinAlertTriggerAmount", killStreakMinAlertTriggerAmount);
}

// The "attack" section of the world constants: basic-attack timing and the multi-kill and
// kill-streak alerts.
#pragma once

#include "Game/World/WorldConstData.h"

#include <cstdint>

class AttackConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Damage of a critical basic attack, in percent of normal.
    float baseAttackCriticalDamagePercent = 0.0f;
    // Seconds.
    float minAttackCooldownTime = 0.0f;
    // Longest time in seconds between kills that still continue a multi-kill.
    float multiKillTimeThreshold = 0.0f;
    int32_t multiKillMinAlertTriggerAmount = 0;
    int32_t killStreakMinAlertTriggerAmount = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};

// One noteworthy simulation event as the combat log hands it to its listeners. A producer fills
// one on its stack and notifies the log at once; nothing keeps it afterwards. Which fields a
// producer fills depends on the kind:
//   Damage, Heal: source is the dealer or healer and sourcePlayer its player; damageInfo,
//     the amounts, healContext, the two proxy abilities and countsForStatistics come from the
//     pending damage.
//   Death: source and sourcePlayer are the killer; damageInfo and the proxies those of the
//     killing blow; countsForStatistics is always set.
//   LevelGained: level is the unit's new level.
//   BuffActivated, BuffValuesChanged: buff, its source unit, that unit's player and the buff's
//     source ability.
//   ItemPurchased: item is the item the purchase created, none when it stacked.
//   ChallengePointsEarned ... KillUnderTowerBonusEarned: value is the points or count.
#pragma once

#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/World/CombatLog/CombatLogEventKind.h"

class DamageInfo;
class Entity;

class WorldCombatLogEvent
{
public:
    // The time is the target's world time (tick x 0.01); a target outside a world gives 0.
    WorldCombatLogEvent(CombatLogEventKind kind, Entity* target);
    virtual ~WorldCombatLogEvent() = default;
    WorldCombatLogEvent(const WorldCombatLogEvent&) = default;
    WorldCombatLogEvent& operator=(const WorldCombatLogEvent&) = default;

    CombatLogEventKind _kind;
    // Seconds.
    float _time = 0.0f;
    Entity* _target;
    Entity* _source = nullptr;
    Entity* _sourcePlayer = nullptr;
    const DamageInfo* _damageInfo = nullptr;
    float _damageDealt = 0.0f;
    float _damageBlocked = 0.0f;
    float _healAmount = 0.0f;
    float _overHealAmount = 0.0f;
    HealContext _healContext = HealContext::Invalid;
    Entity* _proxyRootTriggerEventAbility = nullptr;
    Entity* _proxyAbilityUsed = nullptr;
    DeathType _deathType = DeathType::Invalid;
    Entity* _buff = nullptr;
    bool _countsForStatistics = false;
    int32_t _level = -1;
    Entity* _item = nullptr;
    float _value = 0.0f;
};

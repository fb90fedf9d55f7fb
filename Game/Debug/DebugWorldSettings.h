// The developers' cheats and tuning scalars of a match: 36 settings, 28 of the group
// "Debug-World", one of "Debug" and seven of "Debug-Hero". They are never added to the setting
// system, so every run starts from the defaults below. Nothing reads them directly: a host builds
// its worlds' DebugWorldState from them (MakeState), and while the match client's game runs every
// change is sent to the host as one SyncDebugWorldState command, so that all worlds of the match
// take the same switches at the same tick. Each setting is a member named after its key, which is
// also the name of its field in DebugWorldState. Main thread only.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Type/FixedArray.h"
#include "Core/Utility/Setting.h"

#include <cstdint>

class DebugWorldState;
class WorldClient;

// Each setting once, in construction order: its value type, key, setting group, default and the
// name the debug windows show (all under the display group "World").
#define DEBUG_WORLD_SETTINGS(ENTRY)                                                                                 \
    ENTRY(bool, ignoreDamage, "Debug-World", false, "Ignore Damage")                                                \
    ENTRY(bool, ignoreDeath, "Debug-World", false, "Ignore Death")                                                  \
    ENTRY(bool, ignoreStructureDeath, "Debug-World", false, "Ignore Structure Death")                               \
    ENTRY(bool, ignorePurchaseRestrictions, "Debug-World", false, "Ignore Purchase Restrictions")                   \
    ENTRY(bool, ignoreAbilityCooldowns, "Debug-World", false, "Ignore Ability Cooldowns")                           \
    ENTRY(bool, ignoreAbilityCosts, "Debug-World", false, "Ignore Ability Costs")                                   \
    ENTRY(bool, includeDebugShopItems, "Debug-World", false, "Include Debug Items In Shop")                         \
    ENTRY(bool, ignorePassiveRegeneration, "Debug-World", false, "Ignore Passive Regen")                            \
    ENTRY(bool, ignoreScript, "Debug-World", false, "Ignore Script")                                                \
    ENTRY(bool, ignorePassiveIncome, "Debug-World", false, "Ignore Passive Income")                                 \
    ENTRY(bool, ignoreMovePhysics, "Debug-World", false, "Ignore Move Physics")                                     \
    ENTRY(bool, ignoreSimulationDetection, "Debug-World", false, "Ignore Simulation Detection")                     \
    ENTRY(bool, ignoreVisualDetection, "Debug-World", false, "Ignore Visual Detection")                             \
    ENTRY(bool, alwaysCriticalHit, "Debug-World", false, "Always Critical Hit")                                     \
    ENTRY(bool, alwaysIncreaseAttackCooldown, "Debug-World", false, "Always Reduce Attack Cooldowns")               \
    ENTRY(bool, instantRespawnTimes, "Debug-World", false, "Instant Respawn Times")                                 \
    ENTRY(bool, instantQuestStartTimes, "Debug-World", false, "Instant Quest Start Times")                          \
    ENTRY(bool, disableAutomaticQuestStarts, "Debug-World", false, "Disable Automatic Quest Starts")                \
    ENTRY(bool, disableWaves, "Debug-World", false, "Disable Wave Spawning")                                        \
    ENTRY(bool, disableCreepSpawning, "Debug-World", false, "Disable Creep Spawning")                               \
    ENTRY(bool, disableDayNightUpdate, "Debug-World", false, "Disable Day Night Update")                            \
    ENTRY(bool, disableExperienceGain, "Debug-World", false, "Disable Experience Gain")                             \
    ENTRY(bool, instantCaptures, "Debug-World", false, "Instant Captures")                                          \
    ENTRY(bool, treatAllDamageAsPure, "Debug-World", false, "All Damage Is Pure")                                   \
    ENTRY(bool, ignoreCannotBeDamagedTrait, "Debug-World", false, "Ignore Cannot-Be-Damaged")                       \
    ENTRY(bool, fastStartWaves, "Debug-World", false, "Fast Start Waves")                                           \
    ENTRY(bool, fastSurrender, "Debug-World", false, "Fast Surrender Votes")                                        \
    ENTRY(bool, alwaysShowFirstSpawnerEnemyEffects, "Debug-World", false, "Always Show FirstSpawner Enemy Effects") \
    ENTRY(float, defaultIncomeRateBoost, "Debug", 0.0f, "Default Income Rate Boost")                                \
    ENTRY(float, heroDamageScalar, "Debug-Hero", 1.0f, "Hero Damage Scalar")                                        \
    ENTRY(float, heroHealingScalar, "Debug-Hero", 1.0f, "Hero Healing Scalar")                                      \
    ENTRY(float, heroTimeToMaxSpeedLinearScalar, "Debug-Hero", 0.5f, "Hero Time To Max Speed Linear Scalar")        \
    ENTRY(float, heroMaxSpeedAngularScalar, "Debug-Hero", 3.5f, "Hero Max Speed Angular Scalar")                    \
    ENTRY(float, heroMaxSpeedAngularForMoveTurnsScalar, "Debug-Hero", 1.5f,                                         \
          "Hero Max Speed Angular For Move Turns Scalar")                                                           \
    ENTRY(float, heroTimeToMaxSpeedAngularScalar, "Debug-Hero", 0.8f, "Hero Time To Max Speed Angular Scalar")      \
    ENTRY(bool, overrideHeroAttackCommitTimesWithExecuteTimes, "Debug-Hero", true, "Hero Attack Commit == Execute")

class DebugWorldSettings : public ReflectionAdaptor, public SettingChangedCallback
{
public:
    static constexpr const char* kReflectionGroupName = "World";
    static constexpr int32_t kSettingCount = 36;

    // Watches each of its settings.
    DebugWorldSettings();
    ~DebugWorldSettings() override;
    DebugWorldSettings(const DebugWorldSettings&) = delete;
    DebugWorldSettings& operator=(const DebugWorldSettings&) = delete;

    // All 36, the wave, creep, day-night, experience, capture, pure-damage and cannot-be-damaged
    // switches after the three that follow them in the table.
    void AddValues(ReflectionValueList& list) override;

    // Sends the whole state to the host while the match client's game runs; nothing otherwise.
    void OnSettingChanged(SettingBase& setting) override;

    // Every field of state from the current values.
    void MakeState(DebugWorldState& state) const;

    // The match client the changes go to; null outside a match.
    void SetWorldClient(WorldClient* client) { worldClient = client; }

    // The settings in construction order.
    SettingBase& GetSetting(int32_t index) const { return *settings[index]; }

#define DEBUG_WORLD_SETTINGS_DECLARE(type, key, group, defaultValue, name) Setting<type> key;
    DEBUG_WORLD_SETTINGS(DEBUG_WORLD_SETTINGS_DECLARE)
#undef DEBUG_WORLD_SETTINGS_DECLARE

private:
    FixedArray<SettingBase*, kSettingCount> settings;
    WorldClient* worldClient = nullptr;
};

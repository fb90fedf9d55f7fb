// The debug switches that every world of a match shares. They travel in the world state, in
// recordings and in the debug command that synchronises them, so that host and clients
// simulate alike.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

// Each switch once, in archive order: its name, which is also its key.
#define DEBUG_WORLD_STATE_FLAGS(FLAG)  \
    FLAG(ignoreDamage)                 \
    FLAG(ignoreDeath)                  \
    FLAG(ignoreStructureDeath)         \
    FLAG(ignorePurchaseRestrictions)   \
    FLAG(ignoreAbilityCooldowns)       \
    FLAG(ignoreAbilityCosts)           \
    FLAG(includeDebugShopItems)        \
    FLAG(ignorePassiveRegeneration)    \
    FLAG(ignoreScript)                 \
    FLAG(ignorePassiveIncome)          \
    FLAG(ignoreMovePhysics)            \
    FLAG(ignoreSimulationDetection)    \
    FLAG(ignoreVisualDetection)        \
    FLAG(alwaysCriticalHit)            \
    FLAG(alwaysIncreaseAttackCooldown) \
    FLAG(instantRespawnTimes)          \
    FLAG(instantQuestStartTimes)       \
    FLAG(disableAutomaticQuestStarts)  \
    FLAG(disableWaves)                 \
    FLAG(disableCreepSpawning)         \
    FLAG(disableDayNightUpdate)        \
    FLAG(disableExperienceGain)        \
    FLAG(instantCaptures)              \
    FLAG(treatAllDamageAsPure)         \
    FLAG(ignoreCannotBeDamagedTrait)   \
    FLAG(fastStartWaves)               \
    FLAG(fastSurrender)                \
    FLAG(alwaysShowFirstSpawnerEnemyEffects)

// The scalars after the switches, in archive order, with their defaults.
#define DEBUG_WORLD_STATE_SCALARS(SCALAR)               \
    SCALAR(defaultIncomeRateBoost, 0.0f)                \
    SCALAR(heroDamageScalar, 1.0f)                      \
    SCALAR(heroHealingScalar, 1.0f)                     \
    SCALAR(heroTimeToMaxSpeedLinearScalar, 1.0f)        \
    SCALAR(heroMaxSpeedAngularScalar, 1.0f)             \
    SCALAR(heroMaxSpeedAngularForMoveTurnsScalar, 1.0f) \
    SCALAR(heroTimeToMaxSpeedAngularScalar, 1.0f)

class DebugWorldState : public Archivable, public Checksummable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // One per switch that is on, plus the Fletcher-32 term of each scalar's bits.
    void GetChecksum(int32_t& checksum) const override;

    // Takes every field of rhs; when a detection switch changed, the detection displays are told
    // (game signal DebugDetectionSettingChanged).
    void Assign(const DebugWorldState& rhs);

    // Every field equal, the scalars bit for bit.
    bool operator==(const DebugWorldState& rhs) const;

#define DEBUG_WORLD_STATE_DECLARE_FLAG(name) bool name = false;
#define DEBUG_WORLD_STATE_DECLARE_SCALAR(name, initial) float name = initial;
    DEBUG_WORLD_STATE_FLAGS(DEBUG_WORLD_STATE_DECLARE_FLAG)
    DEBUG_WORLD_STATE_SCALARS(DEBUG_WORLD_STATE_DECLARE_SCALAR)
#undef DEBUG_WORLD_STATE_DECLARE_FLAG
#undef DEBUG_WORLD_STATE_DECLARE_SCALAR
    bool overrideHeroAttackCommitTimesWithExecuteTimes = false;

private:
    template <typename Io>
    void Visit(Io& io);
};

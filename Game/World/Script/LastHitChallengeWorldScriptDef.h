// The rules of the last-hit challenge, read from its game mode's definition item: where the
// players spawn and shop, what they start with, the multiplier steps, the labels of the enemy wave
// spawner and towers, the power-up and the alerts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/Script/LastHitChallengeMultiplierDef.h"
#include "Game/World/Script/PassiveIncomeDef.h"
#include "Game/World/Script/UnitImmunityDependenciesDef.h"

#include <cstdint>

class LastHitChallengeWorldScriptDef : public Archivable
{
public:
    static constexpr int32_t kMaxMultiplierCount = 4;
    static constexpr int32_t kMaxTowerCount = 3;
    static constexpr int32_t kTextCapacity = 256;
    using Text = FixedString<kTextCapacity>;

    // The keys in the order of the members; a list longer than its bound is refused.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t laneCount = 0;
    // Seconds at every hero level.
    float playerRespawnTime = 0.0f;
    // World point names.
    Text playerSpawnLocation;
    Text shopLocation;
    // Only its "startingAssets" is read: the challenge pays no passive income.
    PassiveIncomeDef income;
    EffectId pointsOnLastHitEffectId;
    SoundId pointsOnLastHitSoundId;
    UnitMeshPointGroupId pointsOnLastHitEffectAttachPointGroup = UnitMeshPointGroupId::Invalid;
    UnitMeshPointGroupId acquiredMultiplierEffectAttachPointGroup = UnitMeshPointGroupId::Invalid;
    // In rising order of threshold.
    FixedVector<LastHitChallengeMultiplierDef, kMaxMultiplierCount> lastHitMultipliers;
    Text enemyWaveSpawnerLabel;
    FixedVector<Text, kMaxTowerCount> enemyTowerLabels;
    EntityDefId powerUpSpawningUnitDef;
    EntityDefId powerUpUnitDef;
    // Game times of the three opening alerts; the last is also when the first minions spawn.
    float welcomeMajorAlertTime = 0.0f;
    float minionSpawnCountdownMajorAlertTime = 0.0f;
    float minionSpawnDelayTime = 0.0f;
    MajorAlertDef welcomeAlert;
    MajorAlertDef minionSpawnCountdownAlert;
    MajorAlertDef minionSpawnAlert;
    MajorAlertDef firstBloodMajorAlert;
    MajorAlertDef multiKillMajorAlert;
    MajorAlertDef powerUpPickedUpMajorAlert;
    EntityDefId recallAbility;
    SoundId musicId;
    WorldDayNightDef dayNightDef;
    UnitImmunityDependenciesDef unitImmunityDependenciesDef;

private:
    template <typename Io>
    void Visit(Io&& io);
};

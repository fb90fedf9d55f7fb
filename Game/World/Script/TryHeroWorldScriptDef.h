// The rules of the practice mode in which a player tries a hero against computer players, read
// from its game mode's definition item.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/Script/HeroDeathRewardDef.h"
#include "Game/World/Script/SkirmishWorldScriptDef.h"
#include "Game/World/Script/UnitImmunityDependenciesDef.h"

#include <cstdint>

class TryHeroWorldScriptDef : public Archivable
{
public:
    using PointName = SkirmishWorldScriptDef::PointName;
    static constexpr int32_t kMaxPlayerSpawnLocationCount = SkirmishWorldScriptDef::kMaxPlayerSpawnLocationCount;
    static constexpr int32_t kMaxTipTypeCount = SkirmishWorldScriptDef::kMaxTipTypeCount;

    // The keys in the order of the members; a list longer than its bound is reported and read as
    // empty.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Seconds every hero stays dead, whatever its level.
    float playerRespawnTime = 0.0f;
    int32_t laneCount = 0;
    // Game times of the two opening alerts; the second is also when the first minions spawn.
    float welcomeMajorAlertTime = 0.0f;
    float minionSpawnDelayTime = 0.0f;
    MajorAlertDef welcomeAlert;
    MajorAlertDef minionSpawnAlert;
    // The ability every hero gets for recalling.
    EntityDefId recallAbility;
    HeroDeathRewardDef heroDeathRewardDef;
    // World point names by player index.
    FixedVector<PointName, kMaxPlayerSpawnLocationCount> playerSpawnLocations;
    UnitImmunityDependenciesDef unitImmunityDependenciesDef;
    SoundId musicId;
    FixedVector<LoadingScreenTipType, kMaxTipTypeCount> validLoadingScreenTipTypes;
    WorldDayNightDef dayNightDef;

private:
    template <typename Io>
    void Visit(Io& io);
};

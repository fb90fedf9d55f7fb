// The rules of the duel, read from its game mode's definition item: the kill limits both teams
// play for, and the lane game's economy, respawns, alerts and places.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/Script/HeroDeathRewardDef.h"
#include "Game/World/Script/LaneGameRules.h"
#include "Game/World/Script/PassiveExperienceDef.h"
#include "Game/World/Script/PassiveIncomeDef.h"
#include "Game/World/Script/UnitImmunityDependenciesDef.h"
#include "Game/World/Script/WorldScriptKillLimitDef.h"
#include "Game/World/Surrender/TeamSurrenderDef.h"

#include <cstdint>

class DuelWorldScriptDef : public Archivable
{
public:
    static constexpr int32_t kMaxKillLimitCount = 3;
    static constexpr int32_t kMaxPlayerSpawnLocationCount = 16;
    static constexpr int32_t kMaxTeamShopLocationCount = 2;
    static constexpr int32_t kMaxTipTypeCount = 6;
    static constexpr int32_t kPointNameCapacity = 256;
    using PointName = FixedString<kPointNameCapacity>;
    using KillLimitDefs = FixedVector<WorldScriptKillLimitDef, kMaxKillLimitCount>;

    // The keys in the order of the members. A respawn table of another length than 15 is
    // reported and keeps its values; a list longer than its bound is reported and keeps its
    // entries.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The same list serves both teams.
    KillLimitDefs killLimitDefs;
    // Seconds by hero level.
    LaneGameRules::RespawnTable basePlayerRespawnTime;
    // Game time after which respawns grow longer, by the factor per second up to the cap.
    float longerRespawnGameLengthThreshold = 0.0f;
    float longerRespawnScalarPerSecond = 0.0f;
    float longerRespawnScalarCap = 0.0f;
    PassiveExperienceDef passiveExperienceDef;
    PassiveIncomeDef passiveIncomeDef;
    HeroDeathRewardDef heroDeathRewardDef;
    int32_t laneCount = 0;
    // Game times of the three opening alerts; the last is also when the first minions spawn.
    float welcomeMajorAlertTime = 0.0f;
    float minionSpawnCountdownMajorAlertTime = 0.0f;
    float minionSpawnDelayTime = 0.0f;
    MajorAlertDef welcomeAlert;
    MajorAlertDef minionSpawnCountdownAlert;
    MajorAlertDef minionSpawnAlert;
    // The ability every hero gets for recalling.
    EntityDefId recallAbility;
    // World point names by player index and by team index.
    FixedVector<PointName, kMaxPlayerSpawnLocationCount> playerSpawnLocations;
    FixedVector<PointName, kMaxTeamShopLocationCount> teamShopLocations;
    UnitImmunityDependenciesDef unitImmunityDependenciesDef;
    SoundId musicId;
    FixedVector<LoadingScreenTipType, kMaxTipTypeCount> validLoadingScreenTipTypes;
    WorldDayNightDef dayNightDef;
    TeamSurrenderDef teamSurrenderDef;

private:
    template <typename Io>
    void Visit(Io& io);
};

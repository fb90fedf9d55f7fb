// The single-player last-hit practice. The challenger (player 0) scores for each killing blow on
// an enemy unit of the four kinds worth points, times a multiplier that grows with the unbroken
// streak of last hits; first blood, multi-kills, chains of basic-attack kills and kills under an
// enemy tower pay bonuses; a designated unit drops a power-up. Waves come from one labelled enemy
// wave spawner. The run is over once that spawner has no waves left and all it spawned is dead;
// the live client world that ran it then hands its report to the online service. No passive
// income, no glyphs, and no asset award through this script.
#pragma once

#include "Game/Render/MainViewFloatingTextEnums.h"
#include "Game/World/CombatLog/CombatLogEventKind.h"
#include "Game/World/Script/LastHitChallengeWorldScriptDef.h"
#include "Game/World/Script/LastHitChallengeWorldScriptState.h"
#include "Game/World/Script/UnitImmunityDependencies.h"
#include "Game/World/Script/WorldScript.h"

class BrushId;
class MajorAlertDef;
namespace Qor
{
class LastHitChallengeReport;
}

class LastHitChallengeWorldScript : public WorldScript
{
public:
    static constexpr int32_t kChallengerPlayerIndex = 0;

    LastHitChallengeWorldScript();

    void ResolveReferences(const char* gameModeId) override;
    void OnNewGameStarted() override;
    void Update(float dt) override;
    int32_t GetLaneCount() const override { return def.laneCount; }
    // The hero of the first player; null without one.
    Entity* GetAfterVictoryFocusUnit() const override;
    // Every player spawns at the one world point, on the ground.
    Basis PlayerSpawnLocation(int32_t playerIndex) const override;
    // Both teams shop at the one world point, on the ground.
    Vector3 TeamShopLocation(int32_t teamIndex) const override;
    float PlayerRespawnTime(int32_t) const override { return def.playerRespawnTime; }
    float GetMinionSpawnDelayTime() const override { return def.minionSpawnDelayTime; }
    bool HasPassiveIncomeStarted() const override { return false; }
    bool AreGlyphsEnabled() const override { return false; }
    const SoundId* GetMusicId() const override { return &def.musicId; }
    const WorldDayNightDef* GetDayNightDef() const override { return &def.dayNightDef; }
    Entity* GetRecallAbility() const override;
    const LastHitChallengeWorldScript* GetLastHitChallengeWorldScript() const override { return this; }
    LastHitChallengeWorldScript* GetLastHitChallengeWorldScript() override { return this; }
    void OnUnitCreated(Entity& unit) override;
    void OnUnitKilled(Entity& killedUnit, Entity* killingUnit, Entity* creditedPlayer) override;
    void OnUnitDamaged(Entity& damagedUnit, Entity* dealer, float damageDealt, const DamageInfo& damageInfo,
                       Entity* proxyRootTriggerEventAbility, Entity* proxyAbilityUsed) override;
    void OnUnitMadeAlive(Entity& unit) override;
    void OnUnitReleased(Entity& unit) override;
    // The items of the statistics follow purchases, what they consumed, and their undos.
    void OnShopTransaction(const PlayerShopTransaction& transaction, bool isUndo) override;
    // Drops the attack-chain entries older than a chain's duration; a dropped damaged unit breaks
    // the chain.
    void OnSimulationUpdated() override;
    void ReadDef(Archive& archive) override { def.Read(archive); }
    void WriteDef(Archive& archive) override { def.Write(archive); }
    void ReadState(Archive& archive) override { state.Read(archive); }
    void WriteState(Archive& archive) override { state.Write(archive); }
    void GetChecksum(int32_t& checksum) const override { state.GetChecksum(checksum); }

    // The statistic icon of the kind of unit (0 to 3); null, reported, for another index.
    const BrushId* GetSignificantUnitIcon(int32_t unitIndex) const;
    // The display name of the kind of unit; empty for an index outside 0 to 3 or a kind that
    // names no unit definition.
    const char* GetSignificantUnitName(int32_t unitIndex) const;
    // The kind (0 to 3) whose definition the unit is of; -1 for none.
    static int32_t SignificantUnitIndexOf(const Entity& unit);
    // The factor of the multiplier in force: 1 without multipliers.
    int32_t CurrentMultiplierValue() const;

    const LastHitChallengeWorldScriptDef& Def() const { return def; }
    LastHitChallengeWorldScriptDef& Def() { return def; }
    const LastHitChallengeWorldScriptState& State() const { return state; }
    LastHitChallengeWorldScriptState& State() { return state; }

private:
    Entity* Challenger() const;
    Entity* ChallengerHero() const;
    int32_t ChallengerTeamIndex() const;
    // The online service is asked and told only by the live client world: a server world or one
    // that plays a recording back stays silent.
    bool ReachesOnlineService() const;
    void FindSpawnerAndTowers();
    void UpdateAlert(float time, const MajorAlertDef& alert, bool& spawned) const;
    void ResolveMultiKill();
    void UpdateCompletion();
    void FillReport(Qor::LastHitChallengeReport& report) const;
    void ScoreLastHit(Entity& killedUnit, int32_t significantUnitIndex);
    void StepStreak(bool hit);
    void ScoreFirstBlood();
    void ScoreKillUnderTower(Entity& killedUnit);
    void DropPowerUp(Entity& killedUnit);
    void BreakAttackChain();
    // A combat-log event of the kind from the challenger's hero, with the points.
    void ReportPoints(CombatLogEventKind kind, int32_t points) const;
    void ShowFloatingText(Entity* unit, MainViewFloatingTextType type, int32_t points) const;
    void ShowAlert(const MajorAlertDef& alert) const;

    LastHitChallengeWorldScriptDef def;
    LastHitChallengeWorldScriptState state;
    UnitImmunityDependencies unitImmunityDependencies;
};

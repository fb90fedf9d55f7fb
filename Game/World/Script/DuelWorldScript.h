// The small two-team match won by reaching a kill limit. Each team plays for the definition's kill
// limits: so many kills of enemy units of a trait, or the death of one labelled enemy unit. The
// first limit a team reaches ends the match for it with the limit's game-over type; a surrender
// ends it too. Structures never respawn and the ace and tower alerts stay off; otherwise the
// duel shares the lane game's economy, respawns, opening alerts and immunity dependencies.
#pragma once

#include "Game/World/Script/DuelWorldScriptDef.h"
#include "Game/World/Script/DuelWorldScriptState.h"
#include "Game/World/Script/HeroKillRewards.h"
#include "Game/World/Script/PassiveExperience.h"
#include "Game/World/Script/UnitImmunityDependencies.h"
#include "Game/World/Script/WorldScript.h"

class DuelWorldScript : public WorldScript
{
public:
    DuelWorldScript();

    void ResolveReferences(const char* gameModeId) override;
    // Builds both teams' kill limits, team 0 first, then gives the starting assets and makes the
    // dependent units immune.
    void OnNewGameStarted() override;
    void Update(float dt) override;
    int32_t GetLaneCount() const override { return def.laneCount; }
    void SetAfterVictoryFocusUnit(Entity* unit) override { state.afterVictoryFocusUnit = unit; }
    Entity* GetAfterVictoryFocusUnit() const override { return state.afterVictoryFocusUnit; }
    Basis PlayerSpawnLocation(int32_t playerIndex) const override;
    Vector3 TeamShopLocation(int32_t teamIndex) const override;
    float PlayerRespawnTime(int32_t heroLevel) const override;
    bool CanStructuresRespawn(const Entity&) const override { return false; }
    float GetMinionSpawnDelayTime() const override { return def.minionSpawnDelayTime; }
    bool IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const override;
    bool HasPassiveIncomeStarted() const override { return PassiveIncomeHasStarted(def.passiveIncomeDef); }
    Assets GetPassiveIncomeRate(int32_t) const override { return def.passiveIncomeDef.passiveIncomeRate; }
    Assets HeroKillReward(const Entity& killedUnit) const override { return heroKillRewards.Compute(killedUnit); }
    const SoundId* GetMusicId() const override { return &def.musicId; }
    const WorldDayNightDef* GetDayNightDef() const override { return &def.dayNightDef; }
    const TeamSurrenderDef* GetTeamSurrenderDef() const override { return &def.teamSurrenderDef; }
    Entity* GetRecallAbility() const override;
    // Every alert but the ace and a tower's fall.
    bool IsMajorAlertTypeEnabled(MajorAlertType type) const override;
    const DuelWorldScript* GetDuelWorldScript() const override { return this; }
    DuelWorldScript* GetDuelWorldScript() override { return this; }
    // The killed unit's opponent counts the kill against its limits; a neutral victim counts for
    // no team.
    void OnUnitKilled(Entity& killedUnit, Entity* killingUnit, Entity* creditedPlayer) override;
    void OnUnitMadeAlive(Entity& unit) override;
    // A released unit stops being a target and the focus.
    void OnUnitReleased(Entity& unit) override;
    void AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                     bool showEffect) override;
    void ReadDef(Archive& archive) override { def.Read(archive); }
    void WriteDef(Archive& archive) override { def.Write(archive); }
    void ReadState(Archive& archive) override { state.Read(archive); }
    void WriteState(Archive& archive) override { state.Write(archive); }
    void GetChecksum(int32_t& checksum) const override { state.GetChecksum(checksum); }

    // What the score window reads.
    const DuelWorldScriptDef& GetDef() const { return def; }
    DuelWorldScriptDef& GetDef() { return def; }
    // Team 0 or 1; another index is reported and answers team 0's.
    const DuelWorldScriptTeamState::KillLimits& GetKillLimits(int32_t teamIndex) const;
    const DuelWorldScriptState& GetState() const { return state; }

private:
    // Each limit's warning, once, to the team it names.
    void UpdateKillLimitWarnings();
    void UpdateSurrender() const;

    DuelWorldScriptDef def;
    DuelWorldScriptState state;
    PassiveExperience passiveExperience;
    HeroKillRewards heroKillRewards;
    UnitImmunityDependencies unitImmunityDependencies;
};

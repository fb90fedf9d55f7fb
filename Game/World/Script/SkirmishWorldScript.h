// The two-team lane game. Players start with the starting assets and earn passive income and
// experience; capture targets stay uncapturable for an opening period; three timed alerts
// announce the match and the first minion wave; labelled units stay immune while their
// prerequisites stand; map events start from the definition's list; dead structures respawn;
// the match ends when one side alone keeps a living keep, or when a side surrenders.
#pragma once

#include "Game/World/Script/HeroKillRewards.h"
#include "Game/World/Script/PassiveExperience.h"
#include "Game/World/Script/SkirmishWorldScriptDef.h"
#include "Game/World/Script/SkirmishWorldScriptState.h"
#include "Game/World/Script/UnitImmunityDependencies.h"
#include "Game/World/Script/WorldScript.h"

class MajorAlertDef;

class SkirmishWorldScript : public WorldScript
{
public:
    SkirmishWorldScript();

    void ResolveReferences(const char* gameModeId) override;
    void OnNewGameStarted() override;
    void Update(float dt) override;
    int32_t GetLaneCount() const override { return def.laneCount; }
    Entity* GetAfterVictoryFocusUnit() const override { return state.afterVictoryFocusUnit; }
    // The world point of the player's entry of the definition, on the ground.
    Basis PlayerSpawnLocation(int32_t playerIndex) const override;
    Vector3 TeamShopLocation(int32_t teamIndex) const override;
    // The level's entry of the table, longer by the growing factor once the game has run past the
    // threshold. A level outside 0 to 14 is reported and reads the nearest entry.
    float PlayerRespawnTime(int32_t heroLevel) const override;
    bool CanStructuresRespawn(const Entity&) const override { return true; }
    float GetStructureRespawnTime() const override { return def.structureRespawnTime; }
    float GetMinionSpawnDelayTime() const override { return def.minionSpawnDelayTime; }
    bool IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const override;
    bool HasPassiveIncomeStarted() const override { return PassiveIncomeHasStarted(def.passiveIncomeDef); }
    Assets GetPassiveIncomeRate(int32_t) const override { return def.passiveIncomeDef.passiveIncomeRate; }
    Assets HeroKillReward(const Entity& killedUnit) const override { return heroKillRewards.Compute(killedUnit); }
    float GetNextQuestStartTime(bool isFirstQuest) const override;
    float GetQuestStartDelay(bool isFirstQuest) const override;
    const SoundId* GetMusicId() const override { return &def.musicId; }
    const WorldDayNightDef* GetDayNightDef() const override { return &def.dayNightDef; }
    const TeamSurrenderDef* GetTeamSurrenderDef() const override { return &def.teamSurrenderDef; }
    const EntityDefIdList* GetAvailableQuests() const override { return &def.quests.availableQuests; }
    Entity* GetRecallAbility() const override;
    const SkirmishWorldScript* GetSkirmishWorldScript() const override { return this; }
    SkirmishWorldScript* GetSkirmishWorldScript() override { return this; }
    void OnUnitKilled(Entity& killedUnit, Entity* killingUnit, Entity* creditedPlayer) override;
    void OnUnitMadeAlive(Entity& unit) override;
    void OnQuestFinished(Entity& quest) override;
    void AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                     bool showEffect) override;
    void ReadDef(Archive& archive) override { def.Read(archive); }
    void WriteDef(Archive& archive) override { def.Write(archive); }
    void ReadState(Archive& archive) override { state.Read(archive); }
    void WriteState(Archive& archive) override { state.Write(archive); }
    void GetChecksum(int32_t& checksum) const override { state.GetChecksum(checksum); }

    // The proxy of the ability cast for a side that wins a map event; null without one.
    Entity* GetQuestVictoryAbility() const;

    const SkirmishWorldScriptDef& Def() const { return def; }
    SkirmishWorldScriptDef& Def() { return def; }
    const SkirmishWorldScriptState& State() const { return state; }

private:
    // Lifts the opening period's hold on the capture targets once it has run out.
    void UpdateCaptureTargets();
    // Sends the alert once, strictly after its time; the flag is set in every world.
    void UpdateAlert(float time, const MajorAlertDef& alert, bool& spawned) const;
    void UpdateVictory();
    // Adds (hold) or removes one reference of CannotBeCaptured on every capture target that
    // (when removing) has one.
    void HoldCaptureTargets(bool hold) const;

    SkirmishWorldScriptDef def;
    SkirmishWorldScriptState state;
    PassiveExperience passiveExperience;
    HeroKillRewards heroKillRewards;
    UnitImmunityDependencies unitImmunityDependencies;
};

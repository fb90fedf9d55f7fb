// The practice mode in which a player tries a hero against computer players. Human players buy
// for free and shop anywhere; whenever a human's items come to be worth more than any human's
// ever were in the match, every computer player is paid the difference, so that the bots keep
// pace. No passive income or experience, no starting assets and no victory rule; every hero waits
// the same time to respawn; two timed alerts open the match, and the Ace alert stays silent.
#pragma once

#include "Game/World/Script/HeroKillRewards.h"
#include "Game/World/Script/TryHeroWorldScriptDef.h"
#include "Game/World/Script/TryHeroWorldScriptState.h"
#include "Game/World/Script/UnitImmunityDependencies.h"
#include "Game/World/Script/WorldScript.h"

class TryHeroWorldScript : public WorldScript
{
public:
    TryHeroWorldScript();

    void ResolveReferences(const char* gameModeId) override;
    void OnNewGameStarted() override;
    void Update(float dt) override;
    int32_t GetLaneCount() const override { return def.laneCount; }
    // The world point of the player's entry of the definition, on the ground.
    Basis PlayerSpawnLocation(int32_t playerIndex) const override;
    float PlayerRespawnTime(int32_t) const override { return def.playerRespawnTime; }
    float GetMinionSpawnDelayTime() const override { return def.minionSpawnDelayTime; }
    // True for no player and for a human player; a computer player pays.
    bool IgnoreCostsWhenPurchasingItems(const Entity* player) const override;
    // No range applies to a hero's trades.
    ShopRangeQuery GetShopRangeQuery(const Entity* hero) const override;
    // Only the income this mode pays the computer players counts.
    bool CountsIncomeInStatistics(EconomyReason reason) const override;
    bool IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const override;
    bool HasPassiveIncomeStarted() const override { return false; }
    Assets HeroKillReward(const Entity& killedUnit) const override { return heroKillRewards.Compute(killedUnit); }
    const SoundId* GetMusicId() const override { return &def.musicId; }
    const WorldDayNightDef* GetDayNightDef() const override { return &def.dayNightDef; }
    Entity* GetRecallAbility() const override;
    // Every alert but Ace; a value outside the alert types is reported.
    bool IsMajorAlertTypeEnabled(MajorAlertType type) const override;
    const TryHeroWorldScript* GetTryHeroWorldScript() const override { return this; }
    TryHeroWorldScript* GetTryHeroWorldScript() override { return this; }
    void OnUnitKilled(Entity& killedUnit, Entity* killingUnit, Entity* creditedPlayer) override;
    void OnUnitMadeAlive(Entity& unit) override;
    // A human player's items rising above the highest value any human's reached pays every
    // computer player the rise.
    void OnPlayerItemsChanged(Entity& player) override;
    // A purchase is what raises the value of a player's items.
    void OnInventoryItemPurchased(Entity& player) override { OnPlayerItemsChanged(player); }
    void AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                     bool showEffect) override;
    void ReadDef(Archive& archive) override { def.Read(archive); }
    void WriteDef(Archive& archive) override { def.Write(archive); }
    void ReadState(Archive& archive) override { state.Read(archive); }
    void WriteState(Archive& archive) override { state.Write(archive); }
    void GetChecksum(int32_t& checksum) const override { state.GetChecksum(checksum); }

    const TryHeroWorldScriptDef& Def() const { return def; }
    TryHeroWorldScriptDef& Def() { return def; }
    const TryHeroWorldScriptState& State() const { return state; }

private:
    // A player whose hero no bot plays; null is no human.
    static bool IsHumanPlayer(const Entity* player);

    TryHeroWorldScriptDef def;
    TryHeroWorldScriptState state;
    HeroKillRewards heroKillRewards;
    UnitImmunityDependencies unitImmunityDependencies;
};

// The rules of a match's game mode. The world owns one script, created for the
// mode's script type, and asks it everything that differs between modes: times,
// rewards, income, quests, music, alerts; it tells it the game's events. This
// base class is the script of the type None and answers every question
// neutrally; each mode's class answers its own way. A script draws no random
// numbers and runs on the main thread inside the world's tick.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/ShopRangeQuery.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"

#include <cstdint>

class DuelWorldScript;
class DamageInfo;
class Entity;
class EntityDefIdList;
class LastHitChallengeWorldScript;
class PassiveIncomeDef;
class PlayerShopTransaction;
class SkirmishWorldScript;
class SoundId;
class TeamSurrenderDef;
class TryHeroWorldScript;
class World;
class WorldDayNightDef;
class WorldPackage;
enum class EconomyReason : int32_t;
enum class MajorAlertType : int32_t;

class WorldScript : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kGameModeIdCapacity = 256;
    using GameModeId = FixedString<kGameModeIdCapacity>;
    // The definition item of a game mode, named by its id.
    static constexpr const char* kDefItemNameFormat = "%s.worldScript";

    WorldScript() = default;
    WorldScript(const WorldScript&) = delete;
    WorldScript& operator=(const WorldScript&) = delete;

    // The mode's state, saved with the world.
    void Read(Archive& archive) final { ReadState(archive); }
    void Write(Archive& archive) final { WriteState(archive); }
    virtual ~WorldScript() = default;

    // Resolves the definition ids of the mode's definition.
    virtual void ResolveReferences(const char* gameModeId);
    virtual void OnNewGameStarted() {}
    // dt in seconds of game time.
    virtual void Update(float dt);
    // The seats per team of the game mode; 0 without a game mode and, reported, for one that no
    // package declares.
    virtual int32_t GetPlayersPerTeam() const;
    virtual int32_t GetLaneCount() const { return 0; }
    virtual void SetAfterVictoryFocusUnit(Entity* unit);
    virtual Entity* GetAfterVictoryFocusUnit() const { return nullptr; }
    // Where the player's hero spawns and respawns: the base answers the terrain's centre on the
    // ground, facing along the identity rotation.
    virtual Basis PlayerSpawnLocation(int32_t playerIndex) const;
    // Seconds a hero of that level stays dead.
    virtual float PlayerRespawnTime(int32_t heroLevel) const;
    virtual bool CanStructuresRespawn(const Entity& structureUnit) const;
    virtual float GetStructureRespawnTime() const { return 0.0f; }
    virtual float GetMinionSpawnDelayTime() const { return 0.0f; }
    virtual bool IgnoreCostsWhenPurchasingItems(const Entity* player) const;
    // Whether the hero may trade: all zero without a hero; otherwise the range applies from the
    // hero's position to its team's shop, and a dead hero trades from anywhere.
    virtual ShopRangeQuery GetShopRangeQuery(const Entity* hero) const;
    // Where the team's shop stands; the base answers the terrain's centre on the ground.
    virtual Vector3 TeamShopLocation(int32_t teamIndex) const;
    virtual bool CountsIncomeInStatistics(EconomyReason reason) const;
    virtual bool IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const;
    virtual bool HasPassiveIncomeStarted() const { return true; }
    virtual bool AreGlyphsEnabled() const { return true; }
    // Gold per second.
    virtual Assets GetPassiveIncomeRate(int32_t playerIndex) const;
    virtual Assets HeroKillReward(const Entity& killedUnit) const;
    // Seconds of game time.
    virtual float GetNextQuestStartTime(bool isFirstQuest) const;
    virtual float GetQuestStartDelay(bool isFirstQuest) const;
    // Null for none; the script keeps what it answers.
    virtual const SoundId* GetMusicId() const { return nullptr; }
    virtual const WorldDayNightDef* GetDayNightDef() const { return nullptr; }
    virtual const TeamSurrenderDef* GetTeamSurrenderDef() const { return nullptr; }
    virtual const EntityDefIdList* GetAvailableQuests() const { return nullptr; }
    // The proxy entity of the recall ability, or null.
    virtual Entity* GetRecallAbility() const { return nullptr; }
    virtual bool IsMajorAlertTypeEnabled(MajorAlertType type) const;
    virtual const SkirmishWorldScript* GetSkirmishWorldScript() const { return nullptr; }
    virtual SkirmishWorldScript* GetSkirmishWorldScript() { return nullptr; }
    virtual const DuelWorldScript* GetDuelWorldScript() const { return nullptr; }
    virtual DuelWorldScript* GetDuelWorldScript() { return nullptr; }
    virtual const TryHeroWorldScript* GetTryHeroWorldScript() const { return nullptr; }
    virtual TryHeroWorldScript* GetTryHeroWorldScript() { return nullptr; }
    virtual const LastHitChallengeWorldScript* GetLastHitChallengeWorldScript() const { return nullptr; }
    virtual LastHitChallengeWorldScript* GetLastHitChallengeWorldScript() { return nullptr; }
    // Called by the world right after LoadDef, and when it tears down.
    virtual void OnWorldPackageLoaded() {}
    virtual void OnWorldTeardown() {}
    // Game events; the killing unit and the credited player may be null.
    virtual void OnUnitCreated(Entity& unit);
    virtual void OnUnitKilled(Entity& killedUnit, Entity* killingUnit, Entity* creditedPlayer);
    // A damage landed on the unit; the dealer and the two abilities may be null.
    virtual void OnUnitDamaged(Entity& damagedUnit, Entity* dealer, float damageDealt, const DamageInfo& damageInfo,
                               Entity* proxyRootTriggerEventAbility, Entity* proxyAbilityUsed);
    virtual void OnUnitMadeAlive(Entity& unit);
    virtual void OnUnitReleased(Entity& unit);
    virtual void OnPlayerItemsChanged(Entity& player);
    // After a purchase of an inventory item.
    virtual void OnInventoryItemPurchased(Entity& player);
    // A carried item was dropped as the unit.
    virtual void OnItemDroppedOff(Entity& item, Entity& unit);
    virtual void OnQuestFinished(Entity& quest);
    virtual void OnShopTransaction(const PlayerShopTransaction& transaction, bool isUndo);
    // Once per tick, after every simulation pass.
    virtual void OnSimulationUpdated() {}
    // A world action's trigger: its label, an entity or null, a position and a value; the modes
    // that listen for labels answer them.
    virtual void OnTrigger(const char*, Entity*, const Vector3&, float) {}
    // Gives a player assets and shows them; unit is the source of the award, or null.
    virtual void AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit, bool showEffect);
    // The mode's definition (read from its item, never changed in a match) and state.
    virtual void ReadDef(Archive& archive);
    virtual void WriteDef(Archive& archive);
    virtual void ReadState(Archive& archive);
    virtual void WriteState(Archive& archive);
    // The script's part of the world checksum.
    void GetChecksum(int32_t& checksum) const override;

    // Reads the definition from the item "<gameModeId>.worldScript" of the package, then resolves
    // its references. Without a game mode, or without the item, the definition keeps its defaults,
    // silently: a mode may do without one.
    void LoadDef(const WorldPackage& worldPackage);

    World* GetWorld() const { return world; }
    // The world that owns the script; set by it right after creation.
    void SetWorld(World* owner) { world = owner; }
    const char* GetGameModeId() const { return gameModeId; }
    void SetGameModeId(const char* id) { gameModeId = id; }

    // Seconds of game time: the world's tick count times 0.01; 0 without a world.
    float GetGameTime() const;

protected:
    // The rules several modes share. Every player gets the starting assets as passive income.
    void GiveStartingAssets(const PassiveIncomeDef& def) const;
    bool PassiveIncomeHasStarted(const PassiveIncomeDef& def) const;
    // The world point of the name on the ground, with its rotation; false, reported, for a name
    // that names none.
    bool FindGroundPoint(const char* name, Basis& basis) const;
    // The economy takes the assets first; only what it took is shown, and only in the view of the
    // local client's active player: the gold over the unit (the hero's for no unit or objective
    // income), the gain effect when asked for, the objective-income sound.
    void GiveAndShowAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                           bool showEffect) const;

private:
    World* world = nullptr;
    GameModeId gameModeId;
};

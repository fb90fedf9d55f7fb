// The computer's play of one player's hero. The side's missions decide what the side wants and
// hand the bot an objective; the bot adds the hero's own upkeep (abilities, glyphs, items, healing,
// retreating, keeping away from enemy heroes) and carries the objective out through the mission
// object of its type. Random choices come only from the world's stream.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Player/Ai/AttackUnitMissionAi.h"
#include "Game/Entity/Player/Ai/CaptureMissionAi.h"
#include "Game/Entity/Player/Ai/LaneMissionAi.h"
#include "Game/Entity/Player/Ai/MoveToPositionMissionAi.h"
#include "Game/Entity/Player/Ai/MoveToUnitMissionAi.h"
#include "Game/Entity/Player/Ai/NearbyUnits.h"
#include "Game/Entity/Player/Ai/PickUpUnitMissionAi.h"
#include "Game/Entity/Player/PlayerEnums.h"

class Entity;

class PlayerHeroAi2 : public Archivable, public Checksummable
{
public:
    explicit PlayerHeroAi2(Entity* owner);
    PlayerHeroAi2(const PlayerHeroAi2&) = delete;
    PlayerHeroAi2& operator=(const PlayerHeroAi2&) = delete;

    // "_playerAiDifficulty", "mission", "missionObjective", the six mission objects, "nearbyUnits",
    // "nextItemToBuy", "itemGuideIndex", "glyphPairIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // A new mission starts from the default objective; the same mission again changes nothing.
    void SetMission(Entity* newMission);
    // Only from the bot's current mission (else reported and refused); an objective equal to the
    // one the bot has is ignored, so that the hero's work is not restarted.
    void SetMissionObjective(Entity* fromMission, const MissionObjective& objective);

    // One decision pass for the player's hero (the player-AI pass, when the hero is played by
    // the computer): upkeep first, then the mission's objective. The pass ends at the first step
    // that handles it.
    void Update();
    // A disconnected player's hero walks home to its sanctuary.
    void ReturnToSanctuary();
    // Refreshes the hero and refills the nearby lists; the player-AI pass calls it before Update
    // or ReturnToSanctuary. False when the player has no hero.
    bool PrepareHero();

    // A unit died or left the world: the mission hears of it first, then a recruited hero is
    // disbanded and the unit is forgotten from the nearby lists. A released unit that the
    // objective names also resets the objective.
    void OnUnitKilled(Entity& unit);
    void OnUnitReleased(Entity& unit);
    // The player's hero stops being played by the computer: the mission lets it go.
    void OnHeroAiDisabled(Entity& playerHero);

    // Whether the bot's hero may fight target (a hero unit): an Easy bot fights a human enemy
    // hero only once it attacks the bot's hero; a Hard bot fights any.
    bool CanTargetHero(const Entity& target) const;
    // The side last saw unit at most 7.5 s ago, and it stands within 37.5 of where it was seen.
    static bool WasRecentlySeenByTeam(const Entity& unit, int32_t teamIndex);
    // The side's team entity, by the hero's team; null without a hero or a side.
    Entity* GetTeam() const;
    Entity* GetHero() const { return hero; }

    Entity* GetMission() const { return mission; }
    const MissionObjective& GetMissionObjective() const { return missionObjective; }
    const NearbyUnits& GetNearbyUnits() const { return nearbyUnits; }
    NearbyUnits& GetNearbyUnits() { return nearbyUnits; }
    PlayerAiDifficulty GetDifficulty() const { return static_cast<PlayerAiDifficulty>(playerAiDifficulty); }
    void SetDifficulty(PlayerAiDifficulty difficulty) { playerAiDifficulty = static_cast<int32_t>(difficulty); }
    const EntityDefId& GetNextItemToBuy() const { return nextItemToBuy; }
    int32_t GetItemGuideIndex() const { return itemGuideIndex; }
    int32_t GetGlyphPairIndex() const { return glyphPairIndex; }

private:
    // The steps of Update; each returns true when it handles the pass.
    bool LevelUpAbility();
    bool IsBusyUsingAbility() const;
    bool Retreat();
    bool WaitToHeal() const;
    bool KeepAwayFromEnemyHeroes();
    void RunMissionObject();
    // _mission hears of the unit, then lets it go when it is one of its heroes.
    void DisbandFromMission(Entity& unit, bool released);

    Entity* owner;
    // The player's hero, refreshed at the start of each pass; not archived.
    Entity* hero = nullptr;
    int32_t playerAiDifficulty = -1;
    Entity* mission = nullptr;
    MissionObjective missionObjective;
    MoveToPositionMissionAi moveToPositionMissionAi;
    MoveToUnitMissionAi moveToUnitMissionAi;
    AttackUnitMissionAi attackUnitMissionAi;
    PickUpUnitMissionAi pickUpUnitMissionAi;
    CaptureMissionAi captureMissionAi;
    LaneMissionAi laneMissionAi;
    NearbyUnits nearbyUnits;
    // The item the bot saves for; empty when none.
    EntityDefId nextItemToBuy;
    // The current step of the hero's item guide; only grows.
    int32_t itemGuideIndex = 0;
    // The recommended glyph pair, drawn once; -1 before.
    int32_t glyphPairIndex = -1;

    template <typename Io>
    void Visit(Io& io);
};

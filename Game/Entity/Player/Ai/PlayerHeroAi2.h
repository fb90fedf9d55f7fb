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

    // "_playerAiDifficulty", "mission", "missionObjective", the mission objects, "nearbyUnits",
    // "nextItemToBuy", "itemGuideIndex", "glyphPairIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // A new mission starts from the default objective; the same mission again changes nothing.
    void SetMission(Entity* newMission);
    // Only from the bot's current mission (else reported and refused); an objective equal to the
    // one the bot has is ignored, so that the hero's work is not restarted.
    void SetMissionObjective(Entity* fromMission, const MissionObjective& objective);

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
    NearbyUnits nearbyUnits;
    // The item the bot saves for; empty when none.
    EntityDefId nextItemToBuy;
    // The current step of the hero's item guide; only grows.
    int32_t itemGuideIndex = 0;
    // The recommended glyph pair, drawn once; -1 before.
    int32_t glyphPairIndex = -1;
};

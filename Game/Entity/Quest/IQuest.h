// The quest kind's part: what every quest shares (its definition, level, start time, run state,
// winner and which players took part) and the behaviour that holds its type's rules. The world's
// quest schedule starts, updates and ends it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Quest/QuestInstructionStates.h"
#include "Game/Entity/Quest/QuestState.h"

#include <cstdint>

class BrushId;
class Entity;
class EntityDefId;
class IQuestDef;
class Painter;
class QuestBehavior;
class QuestMiniMapMarkers;
class QuestPaintContext;
struct Rect;
class QuestStatusDrawing;

class IQuest : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxLevel = 4;
    static constexpr int32_t kPlayerCount = 16;
    using PlayerIndices = FixedVector<int32_t, kPlayerCount>;

    IQuest(Entity* thisEntity, const IQuestDef& def);
    // A part that still holds a behaviour is reported.
    ~IQuest();
    IQuest(const IQuest&) = delete;
    IQuest& operator=(const IQuest&) = delete;

    // The behaviour's state first (made first when there is none), then "questLevel", "startTime",
    // "state", "winningTeamIndex", "didPlayerParticipateCount" (exactly 16) and the flags.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The behaviour's checksum + level + time + state + winner + the flags as a sequence.
    void GetChecksum(int32_t& checksum) const override;

    // The quest joins a schedule: its type's behaviour from the internal quest pool, waiting.
    // False, reported, for a type outside the enumeration; a type whose rules the program does
    // not hold yet runs without a behaviour.
    bool CreateBehavior();
    // A behaviour the caller owns (a test's), in place of the pool's.
    void SetBehavior(QuestBehavior* newBehavior);
    QuestBehavior* Behavior() const { return behavior; }
    // The entity leaves its world: the pool's behaviour goes back to the pool.
    void ReleaseBehavior();

    // Becomes the world's running quest at the world time now.
    void Start(float now);
    // The finish: the type's results, the reward of the winning team's players, then Finished.
    void Complete();
    bool HasTimeLimit() const;
    // Seconds; 0, reported, without a limit.
    float GetTimeLimit() const;
    // Seconds left; 0 without a limit (reported) or once it is over.
    float GetTimeRemaining() const;
    // 0 to 1 of the limit left; 0 without a limit (reported).
    float GetPercentageTimeRemaining() const;
    // Counts a player of seat 0 to 15 once per quest.
    void RecordParticipation(int32_t playerIndex);
    // The seated players of the team (any team for -1) whose value is above 0, largest value
    // first, equal values in seat order.
    PlayerIndices GetPlayersSortedByValue(int32_t teamIndex) const;
    int32_t GetPerPlayerValue(int32_t playerIndex) const;
    const BrushId* GetPerPlayerValueIcon() const;
    bool HasPerPlayerValues() const;
    bool HasParticipantUI() const;
    bool IsParticipant(int32_t playerIndex) const;
    // For the HUD of a world with a client; two empty lists elsewhere (reported).
    QuestInstructionStates GetInstructionStates() const;
    // The behaviour's minimap marks, for the HUD of a world with a client; nothing elsewhere
    // (reported).
    void RenderMinimap(QuestMiniMapMarkers& markers) const;
    // The behaviour's mark over the hero within its overlay area, at the root window's layout and
    // text scales, on a world with a client (reported elsewhere); nothing without a hero.
    void RenderMainViewOverlay(QuestPaintContext& context, Entity* hero, const Rect& area, float layoutScale,
                               float textScale) const;
    // The behaviour's mark over a unit with a quest overlay (reported for one without), on a world
    // with a client (reported elsewhere); nothing without a unit.
    void RenderUnitQuestOverlay(QuestPaintContext& context, Entity* unit, float scale) const;
    // The behaviour draws the quest's status through the panel's operations, for the HUD of a world
    // with a client; nothing elsewhere (reported).
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const;
    // One item of the definition, at the quest's level, for each player of the team.
    void GiveRewardItemToTeam(int32_t teamIndex, const EntityDefId& itemDefId) const;
    // One item of the definition, at the quest's level, for the player (nothing for null).
    void GiveRewardItemToPlayer(Entity* player, const EntityDefId& itemDefId) const;
    // Ends the unit's active buffs that carry the Quest trait.
    static void RemoveQuestBuffs(Entity* unit);

    const IQuestDef& Def() const { return def; }
    Entity* ThisEntity() const { return thisEntity; }

    // 0 to 4: the quest's place in the schedule, clamped.
    int32_t questLevel = 0;
    // World seconds at which the quest became active.
    float startTime = 0.0f;
    QuestState state = QuestState::Invalid;
    // 0 or 1; -1 for none (or expired).
    int32_t winningTeamIndex = -1;
    FixedArray<bool, kPlayerCount> didPlayerParticipate;

private:
    Entity* thisEntity;
    const IQuestDef& def;
    QuestBehavior* behavior = nullptr;
    // Whether behavior came from the internal quest pool.
    bool ownsBehavior = false;

    template <typename Io>
    void Visit(Io& io);
};

// The quest kind's part: what every quest shares (its definition, level, start time, run state,
// winner and which players took part) and the behaviour that holds its type's rules. The world's
// quest schedule starts, updates and ends it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Quest/QuestState.h"

#include <cstdint>

class Entity;
class IQuestDef;
class QuestBehavior;

class IQuest : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxLevel = 4;
    static constexpr int32_t kPlayerCount = 16;

    IQuest(Entity* thisEntity, const IQuestDef& def);
    // A part that still holds a behaviour is reported.
    ~IQuest();
    IQuest(const IQuest&) = delete;
    IQuest& operator=(const IQuest&) = delete;

    // The behaviour's state first, then "questLevel", "startTime", "state", "winningTeamIndex",
    // "didPlayerParticipateCount" (exactly 16) and the flags.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The behaviour's checksum + level + time + state + winner + the flags as a sequence.
    void GetChecksum(int32_t& checksum) const override;

    // The quest joins a schedule: its type's behaviour, waiting. The types' behaviours join with
    // the types; until then a quest runs without one.
    void CreateBehavior();
    // The behaviour of a type the program holds, or a test's; not owned.
    void SetBehavior(QuestBehavior* newBehavior) { behavior = newBehavior; }
    QuestBehavior* Behavior() const { return behavior; }
    // The entity leaves its world: the behaviour goes.
    void ReleaseBehavior() { behavior = nullptr; }

    // Becomes the world's running quest at the world time now.
    void Start(float now);
    // The finish: the type's results, the reward of the winning team's players, then Finished.
    void Complete();
    bool HasTimeLimit() const;
    // Seconds left; 0 without a limit (reported) or once it is over.
    float GetTimeRemaining() const;
    // 0 to 1 of the limit left; 0 without a limit (reported).
    float GetPercentageTimeRemaining() const;
    // Counts a player of seat 0 to 15 once per quest.
    void RecordParticipation(int32_t playerIndex);
    bool HasParticipantUI() const;
    bool IsParticipant(int32_t playerIndex) const;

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
};

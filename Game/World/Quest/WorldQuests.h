// The world's schedule of quests (map events): the quest entities planned for the match in run
// order, the index of the next one, the running one and the time from which the next may start.
// The game mode fills the schedule at a new game and tells the time between quests; the world's
// tick starts each quest when its time comes and ends it when its time limit runs out or its
// behaviour finishes it. Random picks draw from the world's stream, so every world plans alike.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/ActivePlayerQuestStatus.h"
#include "Game/Entity/Quest/QuestEnums.h"

#include <cstdint>

class BrushId;
class Entity;
class QuestBehavior;
class EntityDefId;
class EntityDefIdList;
class IQuestDef;
class World;

class WorldQuests : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxQuestLevel = 4;
    static constexpr int32_t kMaxLockedOutQuestCount = 11;
    static constexpr int32_t kMaxQuestTypesWon = 11;
    using QuestTypes = FixedVector<QuestType, kMaxQuestTypesWon>;

    explicit WorldQuests(World* world);
    // The active quest is gone by now.
    ~WorldQuests();
    WorldQuests(const WorldQuests&) = delete;
    WorldQuests& operator=(const WorldQuests&) = delete;

    // "currentQuestIndex", "quests", "maxQuestCount", "nextStartQuestAttemptTime", "activeQuest",
    // "lastUpdateTime"; references through the world's registry.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // The first quest may start at the game mode's time for it.
    void OnNewGameStarted();
    // Releases every quest of the world (the active one without a finish) and empties the schedule.
    void ReleaseAllQuests();
    // At state teardown, once the quests are released.
    void Reset();
    // One tick: starts the quest that is due, runs the active one and ends it when it is over.
    void Update();

    // Fills the empty schedule with maxQuestCount quests drawn from the available definitions.
    void GenerateRandomQuests(const EntityDefIdList& availableQuestIds);
    // Schedules the definitions in their order, up to maxQuestCount.
    void CreateQuestsInOrder(const EntityDefIdList& questIds);
    // Appends one more quest drawn from the available definitions; maxQuestCount grows by one.
    void AddRandomQuest(const EntityDefIdList& availableQuestIds);
    // Appends the definition that follows the schedule's places in list order (from the start again
    // past its end), skipping one whose quest cannot be made; maxQuestCount grows by one when a
    // quest is added.
    void AddNextQuest(const EntityDefIdList& availableQuestIds);
    // Schedules a quest to run next: after the active one, before the rest.
    void InsertNextQuest(const EntityDefId& questDefId);
    // Ends the active quest without a winner, then starts this one at the level (clamped to 0..4).
    void ForceStartQuest(Entity* quest, int32_t level);
    // Makes the quest the running one.
    void StartQuest(Entity* quest);
    // Ends the active quest with the winner its behaviour set.
    void FinishActiveQuest();

    bool IsQuestIndexValid(int32_t questIndex) const;
    // How a scheduled quest stands for the client's active player; Invalid where no answer exists.
    ActivePlayerQuestStatus QuestState(int32_t questIndex) const;
    const BrushId* QuestStateIcon(int32_t questIndex) const;
    // Seconds until the active quest's limit, or until the next quest may start.
    float TimeRemaining() const;
    // The same as a fraction of the limit or of the game mode's interval.
    float PercentageRemaining() const;
    int32_t CountQuestsWonBy(int32_t teamIndex) const;
    QuestTypes QuestTypesWonBy(int32_t teamIndex) const;
    // The world's events that reach the active quest's behaviour; each does nothing while no quest
    // runs or the running quest has no behaviour.
    void OnUnitCreated(Entity& unit);
    // killer: the dealing unit or null; playerOfDeath: the player the death names as the damage's
    // source; creditedPlayer: who earns the kill, null when nobody does.
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* playerOfDeath, Entity* creditedPlayer);
    void OnUnitReleased(Entity& unit);
    void OnItemCreated(Entity& item);
    void OnItemReleased(Entity& item);
    // hero finished picking up pickedUnit (null when the item came another way) into item; isMore:
    // the hero held the item already and its count grew.
    void OnUnitPickUpFinished(Entity& hero, Entity* pickedUnit, Entity& item, bool isMore);
    void OnItemDroppedOff(Entity& item, Entity& unit);
    // source captured target, which belonged to previousTeamIndex.
    void OnUnitCaptured(int32_t previousTeamIndex, Entity& target, Entity& source);
    // A hit on unit; a player index other than -1 takes part in the quest first.
    void OnUnitDamaged(Entity* dealer, Entity& unit, int32_t participantPlayerIndex);
    // Every scheduled quest prepares its data.
    void PreLoadData();

    const EntityList& Quests() const { return quests; }
    Entity* ActiveQuest() const { return activeQuest; }
    // The active quest's behaviour, or null.
    QuestBehavior* ActiveBehavior() const;
    int32_t CurrentQuestIndex() const { return currentQuestIndex; }
    int32_t MaxQuestCount() const { return maxQuestCount; }
    // The game mode's choice of how many quests a match holds.
    void SetMaxQuestCount(int32_t count) { maxQuestCount = count; }
    float NextStartQuestAttemptTime() const { return nextStartQuestAttemptTime; }
    float LastUpdateTime() const { return lastUpdateTime; }

    // A quest entity of the definition with its behaviour, or null (reported by the registry). It
    // is the caller's to schedule or start.
    Entity* CreateQuest(const EntityDefId& questDefId);

private:
    // Whether the definition may take schedule place index: resolved, of the quest kind, enabled by
    // the world constants, its type not locked out and the place within its range.
    bool IsCandidate(const EntityDefId& id, int32_t place,
                     const FixedVector<QuestType, kMaxLockedOutQuestCount>& lockedOut) const;
    bool IsScheduled(const EntityDefId& id) const;
    // The index of one of count candidates: without a draw for one, else from the world's stream.
    int32_t DrawCandidate(int32_t count);
    float GameModeNextStartTime(bool isFirstQuest) const;
    float GameModeStartDelay(bool isFirstQuest) const;
    float Now() const;

    World* world;
    int32_t currentQuestIndex = 0;
    EntityList quests;
    int32_t maxQuestCount = 0;
    float nextStartQuestAttemptTime = 0.0f;
    Entity* activeQuest = nullptr;
    float lastUpdateTime = 0.0f;

    template <typename Io>
    void Visit(Io& io);
};

/*
 * Runs a match's quests one at a time from an ordered schedule. GenerateRandomQuests or
 * CreateQuestsInOrder fills the schedule; Update starts the entry at currentQuestIndex when its
 * time has come, drives its behavior and ends it through FinishActiveQuest, which advances the
 * index and sets the next start time. Finished quests stay in the list, where results, icons and
 * repeat checks still read them. Unit and item events go to the active quest's behavior and are
 * dropped between quests. ReleaseAllQuests has to run before Reset and before destruction, as both
 * expect no active quest.
 */
#include "Game/World/Quest/WorldQuests.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cstring>

namespace
{
using LockedOutTypes = FixedVector<QuestType, WorldQuests::kMaxLockedOutQuestCount>;

// Keeps a level within 0 to kMaxQuestLevel; schedule places beyond the maximum all share the top
// level.
int32_t ClampLevel(int32_t level)
{
    return level < 0 ? 0 : (level > WorldQuests::kMaxQuestLevel ? WorldQuests::kMaxQuestLevel : level);
}

// Compares names, not ids, so two list entries count as the same quest when they name the same
// definition.
bool SameName(const EntityDefId& a, const EntityDefId& b)
{
    return std::strcmp(a.GetName(), b.GetName()) == 0;
}

bool Contains(const LockedOutTypes& types, QuestType type)
{
    for (QuestType each : types)
    {
        if (each == type)
            return true;
    }
    return false;
}

// Adds the definition's locked-out types that are not in the set yet, as long as it has room.
void AddLockedOutTypes(const IQuestDef& def, LockedOutTypes& lockedOut)
{
    for (QuestType type : def.lockedOutQuest)
    {
        if (!Contains(lockedOut, type) && lockedOut.CanPushBack())
            lockedOut.PushBack(type);
    }
}

// The id must already be known to name a quest, since the proxy is used without a test;
// IsCandidate checks the entity type before calling this.
const IQuestDef& DefOf(const EntityDefId& id)
{
    return id.GetProxyQuest()->IQuest()->Def();
}
} // namespace

WorldQuests::WorldQuests(World* world)
    : world(world)
{
}

WorldQuests::~WorldQuests()
{
    // A quest still running here means ReleaseAllQuests was not called.
    ASSERT_AS(activeQuest == NULL, "activeQuest == NULL");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(WorldQuests)

template <typename Io>
void WorldQuests::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // The quest list and activeQuest are references into the world's entities, so without those
    // nothing is archived, not even the plain numbers.
    if (entities == nullptr)
        return;
    io.Int("currentQuestIndex", currentQuestIndex);
    io.EntityReferenceList(*entities, "quests", quests, EntityType::Quest);
    io.Int("maxQuestCount", maxQuestCount);
    io.Float("nextStartQuestAttemptTime", nextStartQuestAttemptTime);
    io.EntityReference(*entities, "activeQuest", &activeQuest, EntityType::Quest);
    io.Float("lastUpdateTime", lastUpdateTime);
}

void WorldQuests::GetChecksum(int32_t& checksum) const
{
    // Sums the same state that Visit archives. The sum is unsigned because it may wrap, which is
    // defined for unsigned numbers but not for signed ones; no active quest counts as 0.
    const uint32_t sum = static_cast<uint32_t>(currentQuestIndex) + quests.IdChecksum() +
                         static_cast<uint32_t>(maxQuestCount) + ComputeFletcher32(nextStartQuestAttemptTime) +
                         (activeQuest != nullptr ? static_cast<uint32_t>(activeQuest->GetId()) : 0u) +
                         ComputeFletcher32(lastUpdateTime);
    checksum = static_cast<int32_t>(sum);
}

float WorldQuests::Now() const
{
    return world->GetTimeSeconds();
}

float WorldQuests::GameModeNextStartTime(bool isFirstQuest) const
{
    const WorldScript* script = world->GetScript();
    // Without a script the start time is 0, so the next quest is due at once.
    return script != nullptr ? script->GetNextQuestStartTime(isFirstQuest) : 0.0f;
}

float WorldQuests::GameModeStartDelay(bool isFirstQuest) const
{
    const WorldScript* script = world->GetScript();
    return script != nullptr ? script->GetQuestStartDelay(isFirstQuest) : 0.0f;
}

void WorldQuests::OnNewGameStarted()
{
    ASSERT_AS(activeQuest == NULL, "activeQuest == NULL");
    // Expects the state Reset leaves, but does not test the quest list, so a schedule may already
    // be in place.
    ASSERT_AS(currentQuestIndex == 0, "currentQuestIndex == 0");
    ProfilerScope scope("WorldQuests::OnNewGameStarted");
    nextStartQuestAttemptTime = GameModeNextStartTime(true);
    lastUpdateTime = 0.0f;
}

void WorldQuests::ReleaseAllQuests()
{
    // The match is over: the running quest goes without a finish. The registry's quests are
    // released, not the schedule's: a refused state read may have scheduled anything.
    activeQuest = nullptr;
    // The list and activeQuest are emptied before the entities go, so neither points at a released
    // quest.
    quests.Clear();
    WorldEntities& entities = world->Entities();
    // The list is fetched anew on each turn because releasing a quest changes it; an iterator held
    // across the release would not be reliable.
    while (!entities.EntitiesOfType(EntityType::Quest).IsEmpty())
        entities.ReleaseEntity(entities.EntitiesOfType(EntityType::Quest).First());
}

void WorldQuests::Reset()
{
    // Clears only the counters and times; the quests themselves have to be gone already through
    // ReleaseAllQuests.
    ASSERT_AS(quests.Count() == 0, "quests.Count() == 0");
    ASSERT_AS(activeQuest == NULL, "activeQuest == NULL");
    currentQuestIndex = 0;
    nextStartQuestAttemptTime = 0.0f;
    maxQuestCount = 0;
    lastUpdateTime = 0.0f;
}

void WorldQuests::Update()
{
    const DebugWorldState& debug = world->GetDebugWorldState();
    // The debug switch instantQuestStartTimes waives only the waiting time: the quest still comes
    // from the schedule in order and never starts beside a running one.
    if (!debug.disableAutomaticQuestStarts && currentQuestIndex < quests.Count() && activeQuest == nullptr &&
        (Now() >= nextStartQuestAttemptTime || debug.instantQuestStartTimes))
        StartQuest(quests.GetAt(currentQuestIndex));
    if (activeQuest == nullptr)
        return;
    const float now = Now();
    // StartQuest also sets lastUpdateTime, so the wait between two quests is not counted in the
    // first dt of the new one.
    const float dt = now - lastUpdateTime;
    lastUpdateTime = now;
    IQuest& quest = *activeQuest->IQuest();
    // Time is checked before the behavior, so a quest that has run out ends without one more
    // behavior update. Quests without a limit skip this test.
    if (quest.HasTimeLimit() && quest.GetPercentageTimeRemaining() <= 0.0f)
    {
        FinishActiveQuest();
        return;
    }
    // The behavior ends the quest by returning true. With neither a limit nor a behavior, a quest
    // stays active until something else ends it, such as ForceStartQuest.
    if (quest.Behavior() != nullptr && quest.Behavior()->Update(dt))
        FinishActiveQuest();
}

void WorldQuests::StartQuest(Entity* quest)
{
    // Refused while another quest runs; ForceStartQuest therefore finishes that one first.
    if (!ASSERT_AS(quest != NULL && quest->IQuest() != NULL, "quest != NULL && quest->IQuest() != NULL") ||
        !ASSERT_AS(activeQuest == NULL, "activeQuest == NULL"))
        return;
    // Set before Start, so that events raised while the quest starts already reach its behavior.
    activeQuest = quest;
    quest->IQuest()->Start(Now());
    // Buffs the quest's start handed out act from this tick on.
    world->Simulation().UpdateBuffsOfAllUnits();
    lastUpdateTime = Now();
    // Each team's AI gets the quest as a mission here and gives it back in FinishActiveQuest; the
    // two loops have to stay paired.
    const EntityList& teams = world->Entities().EntitiesOfType(EntityType::Team);
    for (EntityList::ConstIterator i = teams.Begin(); i != teams.End(); ++i)
        (*i)->ITeam()->ai.AddQuestMission(*quest);
    if (world->ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::QuestStarted);
        signal.entity = quest;
        SendGameSignal(signal);
    }
}

// Does nothing without an active quest. The order matters: the schedule moves on first, Complete
// runs while the quest is still active, and the cleanup, missions, script and signal follow once
// it no longer is.
void WorldQuests::FinishActiveQuest()
{
    Entity* quest = activeQuest;
    if (quest == nullptr)
        return;
    // The players' quest items go here once players carry them.
    nextStartQuestAttemptTime = GameModeNextStartTime(false);
    // A quest started out of order leaves the schedule where it was.
    if (IsQuestIndexValid(currentQuestIndex) && quests.GetAt(currentQuestIndex) == quest)
        ++currentQuestIndex;
    IQuest& part = *quest->IQuest();
    part.Complete();
    // Cleared before Cleanup, so events that Cleanup raises find no active behavior and do not
    // come back to the one being taken down.
    activeQuest = nullptr;
    if (part.Behavior() != nullptr)
        part.Behavior()->Cleanup();
    const EntityList& teams = world->Entities().EntitiesOfType(EntityType::Team);
    for (EntityList::ConstIterator i = teams.Begin(); i != teams.End(); ++i)
        (*i)->ITeam()->ai.ReleaseQuestMission(*quest);
    // The script hears of the end after activeQuest is cleared and the missions are released, so
    // it already finds no quest running.
    if (world->GetScript() != nullptr)
        world->GetScript()->OnQuestFinished(*quest);
    if (world->ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::QuestEnded);
        signal.entity = quest;
        signal.teamIndex = part.winningTeamIndex;
        SendGameSignal(signal);
    }
}

// Starts the given quest now, whether or not it is scheduled. Unless it is the entry at
// currentQuestIndex, finishing it does not advance the schedule.
void WorldQuests::ForceStartQuest(Entity* quest, int32_t level)
{
    if (!ASSERT_AS(quest != NULL && quest->IQuest() != NULL, "quest != NULL && quest->IQuest() != NULL"))
        return;
    if (activeQuest != nullptr)
    {
        // -1 means no winner, so a scheduled quest cut short here shows as Expired once the index
        // has passed it.
        activeQuest->IQuest()->winningTeamIndex = -1;
        FinishActiveQuest();
    }
    quest->IQuest()->questLevel = ClampLevel(level);
    StartQuest(quest);
}

// Returns null for an invalid id, a definition that is no quest, or a quest without a behavior. In
// the last case the entity already exists and is released again, so a failed call leaves no quest
// behind in the world.
Entity* WorldQuests::CreateQuest(const EntityDefId& questDefId)
{
    ::EntityDef* def = questDefId.IsValid() ? questDefId.EntityDef() : nullptr;
    if (def == nullptr || def->entityType != EntityType::Quest)
        return nullptr;
    Entity* quest = world->Entities().CreateEntity(def, nullptr);
    if (!ASSERT_AS(quest != NULL && quest->IQuest() != NULL, "quest != NULL && quest->IQuest() != NULL"))
        return nullptr;
    // A quest whose type names no rules is never scheduled.
    if (!quest->IQuest()->CreateBehavior())
    {
        world->Entities().ReleaseEntity(quest);
        return nullptr;
    }
    return quest;
}

// Looks through the whole schedule, finished quests included, since finishing advances
// currentQuestIndex without removing the entry.
bool WorldQuests::IsScheduled(const EntityDefId& id) const
{
    for (EntityList::ConstIterator i = quests.Begin(); i != quests.End(); ++i)
    {
        if (SameName((*i)->Def()->entityDefId, id))
            return true;
    }
    return false;
}

// A quest qualifies for a place when its type is valid and not locked out, the place lies within
// its range and its name is on the world's enabled list. Both ends of the range count: a minimum
// of 1 and a maximum of 3 allow places 1, 2 and 3, while a maximum of -1 sets no upper end.
bool WorldQuests::IsCandidate(const EntityDefId& id, int32_t place, const LockedOutTypes& lockedOut) const
{
    const ::EntityDef* def = id.IsValid() ? id.EntityDef() : nullptr;
    if (def == nullptr || def->entityType != EntityType::Quest)
        return false;
    const IQuestDef& questDef = DefOf(id);
    if (questDef.questType == QuestType::Invalid || Contains(lockedOut, questDef.questType) ||
        questDef.minWorldQuestIndex > place ||
        (questDef.maxWorldQuestIndex != -1 && place > questDef.maxWorldQuestIndex))
        return false;
    // Without world constants there is no enabled list, so nothing qualifies.
    if (g_worldConst == nullptr)
        return false;
    const DynamicVector<EntityDefId>& enabled = g_worldConst->quest.enabledQuests.normalEntities.ids;
    for (const EntityDefId& each : enabled)
    {
        if (SameName(each, id))
            return true;
    }
    return false;
}

// Needs a count of at least 1 and returns an index below it. A count of 4 and a draw of 0.6 give
// 2.4, cut to 2.
int32_t WorldQuests::DrawCandidate(int32_t count)
{
    // A single candidate needs no draw, so the world's random stream does not advance; drawing
    // here anyway would shift the numbers taken from it later.
    if (count == 1)
        return 0;
    const int32_t index = static_cast<int32_t>(world->GetRandomStream().NextFloat() * static_cast<float>(count));
    // Guards the top end, where a product that reaches count would be one past the last candidate.
    return index < count - 1 ? index : count - 1;
}

// Fills places 0 to maxQuestCount - 1 in turn. Each pick narrows the later ones: a scheduled name
// is not offered again, and the types its definition locks out are barred from the following
// places.
void WorldQuests::GenerateRandomQuests(const EntityDefIdList& availableQuestIds)
{
    const DynamicVector<EntityDefId>& available = availableQuestIds.ids;
    ASSERT_AS(quests.Count() == 0, "quests.Count() == 0");
    ASSERT_AS(available.Count() > 0, "availableQuests.Count() > 0");
    LockedOutTypes lockedOut;
    DynamicVector<int32_t> candidates;
    for (int32_t place = 0; place < maxQuestCount; ++place)
    {
        candidates.Clear();
        for (int32_t i = 0; i < available.Count(); ++i)
        {
            // Candidates are kept once per name, so a quest listed twice does not get twice the
            // chance.
            bool isRepeated = false;
            for (int32_t candidate : candidates)
                isRepeated = isRepeated || SameName(available[candidate], available[i]);
            if (!isRepeated && !IsScheduled(available[i]) && IsCandidate(available[i], place, lockedOut))
                candidates.PushBack(i);
        }
        // A place that cannot be filled is skipped and the later ones are still tried, so the
        // schedule can end up shorter than maxQuestCount, which the last check reports.
        if (!ASSERT_AS(candidates.Count() > 0, "potentialQuestIds.Count() > 0") ||
            !ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
            continue;
        const EntityDefId& chosen = available[candidates[DrawCandidate(candidates.Count())]];
        Entity* quest = CreateQuest(chosen);
        if (quest == nullptr)
            continue;
        // The level follows the place, not the position in the list: if place 1 stays empty, the
        // quests get levels 0 and 2.
        quest->IQuest()->questLevel = ClampLevel(place);
        quests.PushBack(quest);
        AddLockedOutTypes(quest->IQuest()->Def(), lockedOut);
    }
    ASSERT_AS(quests.Count() == maxQuestCount, "quests.Count() == maxQuestCount");
}

// Takes the ids as listed, without the candidate and lockout tests of the random schedule, up to
// maxQuestCount entries. An id that makes no quest is skipped, yet its place still counts for the
// levels of those after it.
void WorldQuests::CreateQuestsInOrder(const EntityDefIdList& questIds)
{
    for (int32_t place = 0; place < questIds.ids.Count() && place < maxQuestCount; ++place)
    {
        Entity* quest = CreateQuest(questIds.ids[place]);
        if (quest == nullptr)
            continue;
        quest->IQuest()->questLevel = ClampLevel(place);
        quests.PushBack(quest);
    }
}

// Appends one quest drawn from the list and raises maxQuestCount with it. Lockouts are gathered
// from the whole schedule, and when nothing qualifies or the quest cannot be made, both schedule
// and count stay as they are.
void WorldQuests::AddRandomQuest(const EntityDefIdList& availableQuestIds)
{
    const DynamicVector<EntityDefId>& available = availableQuestIds.ids;
    LockedOutTypes lockedOut;
    for (EntityList::ConstIterator i = quests.Begin(); i != quests.End(); ++i)
        AddLockedOutTypes((*i)->IQuest()->Def(), lockedOut);
    DynamicVector<int32_t> candidates;
    DynamicVector<int32_t> fresh;
    for (int32_t i = 0; i < available.Count(); ++i)
    {
        bool isRepeated = false;
        for (int32_t candidate : candidates)
            isRepeated = isRepeated || SameName(available[candidate], available[i]);
        if (isRepeated || !IsCandidate(available[i], currentQuestIndex, lockedOut))
            continue;
        candidates.PushBack(i);
        if (!IsScheduled(available[i]))
            fresh.PushBack(i);
    }
    // Quests not scheduled yet are preferred; a repeat is drawn only when every candidate has been
    // scheduled before.
    const DynamicVector<int32_t>& pool = fresh.Count() > 0 ? fresh : candidates;
    if (pool.Count() == 0)
        return;
    Entity* quest = CreateQuest(available[pool[DrawCandidate(pool.Count())]]);
    if (quest == nullptr)
        return;
    quest->IQuest()->questLevel = ClampLevel(maxQuestCount);
    quests.PushBack(quest);
    ++maxQuestCount;
}

void WorldQuests::AddNextQuest(const EntityDefIdList& availableQuestIds)
{
    const DynamicVector<EntityDefId>& available = availableQuestIds.ids;
    // The schedule's places were filled from the list's start, one entry a place.
    for (int32_t attempt = 0; attempt < available.Count(); ++attempt)
    {
        // The search goes on from the next list entry and wraps around: with maxQuestCount 5 and
        // three ids it tries indices 2, 0 and 1. An empty list never gets here, so the remainder
        // is not taken by 0.
        Entity* quest = CreateQuest(available[(maxQuestCount + attempt) % available.Count()]);
        if (quest == nullptr)
            continue;
        quest->IQuest()->questLevel = ClampLevel(maxQuestCount);
        quests.PushBack(quest);
        ++maxQuestCount;
        return;
    }
}

void WorldQuests::InsertNextQuest(const EntityDefId& questDefId)
{
    Entity* quest = CreateQuest(questDefId);
    if (quest == nullptr)
        return;
    // A running quest keeps its place and the new one goes behind it. With currentQuestIndex 2 the
    // new quest lands at 3 while a quest is active and at 2 between quests.
    int32_t position = currentQuestIndex + (activeQuest != nullptr ? 1 : 0);
    if (position > quests.Count())
        position = quests.Count();
    quest->IQuest()->questLevel = ClampLevel(position);
    EntityList::Iterator after =
        quests.Insert(position < quests.Count() ? quests.IteratorAt(position) : quests.End(), quest);
    // The quests behind the new one move one place back, so each level rises by one, up to the
    // maximum.
    for (++after; after != quests.End(); ++after)
    {
        IQuest& later = *(*after)->IQuest();
        later.questLevel = ClampLevel(later.questLevel + 1);
    }
}

bool WorldQuests::IsQuestIndexValid(int32_t questIndex) const
{
    return questIndex >= 0 && questIndex < quests.Count();
}

// Judges by position first: an entry at or after currentQuestIndex is Normal, the running one
// included. A passed entry is Expired without a winner, and otherwise Won or Lost as seen by the
// active player's team, which needs a world client.
ActivePlayerQuestStatus WorldQuests::QuestState(int32_t questIndex) const
{
    if (!ASSERT(IsQuestIndexValid(questIndex)))
        return ActivePlayerQuestStatus::Invalid;
    const Entity* quest = quests.GetAt(questIndex);
    if (quest == nullptr || quest->IQuest() == nullptr)
        return ActivePlayerQuestStatus::Invalid;
    if (questIndex >= currentQuestIndex)
        return ActivePlayerQuestStatus::Normal;
    const int32_t winningTeamIndex = quest->IQuest()->winningTeamIndex;
    if (winningTeamIndex == -1)
        return ActivePlayerQuestStatus::Expired;
    WorldClientRoles* client = world->GetWorldClient();
    if (client == nullptr)
        return ActivePlayerQuestStatus::Invalid;
    return winningTeamIndex == client->GetActivePlayer().TeamIndex() ? ActivePlayerQuestStatus::Won
                                                                     : ActivePlayerQuestStatus::Lost;
}

const BrushId* WorldQuests::QuestStateIcon(int32_t questIndex) const
{
    const ActivePlayerQuestStatus status = QuestState(questIndex);
    // Invalid also covers a bad index and a missing quest, so the lookup below has an entry to
    // work with.
    if (status == ActivePlayerQuestStatus::Invalid)
        return nullptr;
    return quests.GetAt(questIndex)->IQuest()->Def().GetQuestIcon(status);
}

// Gives the running quest's remaining time or, between quests, the wait until the next start. A
// quest without a time limit gives 0, the same as one that has run out.
float WorldQuests::TimeRemaining() const
{
    float timeRemaining = 0.0f;
    if (activeQuest != nullptr)
    {
        const IQuest& quest = *activeQuest->IQuest();
        timeRemaining = quest.HasTimeLimit() ? quest.GetTimeRemaining() : 0.0f;
    }
    else if (GameModeStartDelay(currentQuestIndex == 0) > 0.0f)
    {
        const float untilStart = nextStartQuestAttemptTime - Now();
        // The start time can already have passed, for instance while automatic starts are
        // disabled; the wait then stays at 0.
        timeRemaining = untilStart > 0.0f ? untilStart : 0.0f;
    }
    else
    {
        ASSERT_AS(false, "timeLimit > 0.f");
    }
    ASSERT_AS(timeRemaining >= 0.0f, "timeRemaining >= 0.f");
    return timeRemaining;
}

float WorldQuests::PercentageRemaining() const
{
    float percentageRemaining = 0.0f;
    if (activeQuest != nullptr)
    {
        const IQuest& quest = *activeQuest->IQuest();
        percentageRemaining = quest.HasTimeLimit() ? quest.GetPercentageTimeRemaining() : 0.0f;
    }
    else
    {
        const float interval = GameModeStartDelay(currentQuestIndex == 0);
        if (ASSERT_AS(interval > 0.0f, "timeLimit > 0.f"))
        {
            // The share of the start delay still to come: a start at 90, a time of 75 and a delay
            // of 60 give 15 / 60 = 0.25. A start further off than one whole delay is held at 1, a
            // missed one at 0.
            const float fraction = (nextStartQuestAttemptTime - Now()) / interval;
            percentageRemaining = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
        }
    }
    ASSERT_AS(percentageRemaining >= 0.0f, "percentageRemaining >= 0.f");
    ASSERT_AS(percentageRemaining <= 1.0f, "percentageRemaining <= 1.f");
    return percentageRemaining;
}

int32_t WorldQuests::CountQuestsWonBy(int32_t teamIndex) const
{
    // -1 marks a quest without a winner, so counting it as a team would return the undecided
    // quests.
    if (teamIndex == -1)
        return 0;
    int32_t count = 0;
    for (EntityList::ConstIterator i = quests.Begin(); i != quests.End(); ++i)
    {
        if ((*i)->IQuest()->winningTeamIndex == teamIndex)
            ++count;
    }
    return count;
}

// Lists one type for each scheduled quest the team won, in schedule order, so a type won twice
// appears twice. When the result is full, the rest is reported and left out.
WorldQuests::QuestTypes WorldQuests::QuestTypesWonBy(int32_t teamIndex) const
{
    QuestTypes types;
    if (teamIndex == -1)
        return types;
    for (EntityList::ConstIterator i = quests.Begin(); i != quests.End(); ++i)
    {
        const IQuest& quest = *(*i)->IQuest();
        if (quest.winningTeamIndex != teamIndex)
            continue;
        if (!ASSERT(types.CanPushBack()))
            break;
        types.PushBack(quest.Def().questType);
    }
    return types;
}

void WorldQuests::PreLoadData()
{
    // Covers the whole schedule, not just the active quest, so later quests have their data
    // requested ahead of their start.
    for (EntityList::ConstIterator i = quests.Begin(); i != quests.End(); ++i)
    {
        QuestBehavior* behavior = (*i)->IQuest()->Behavior();
        if (behavior != nullptr)
            behavior->PreLoadData();
    }
}

// Null both between quests and for a quest without a behavior; the event handlers below drop the
// event in either case.
QuestBehavior* WorldQuests::ActiveBehavior() const
{
    return activeQuest != nullptr ? activeQuest->IQuest()->Behavior() : nullptr;
}

void WorldQuests::OnUnitCreated(Entity& unit)
{
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnUnitCreated(unit);
}

void WorldQuests::OnUnitKilled(Entity& killed, Entity* killer, Entity* playerOfDeath, Entity* creditedPlayer)
{
    QuestBehavior* behavior = ActiveBehavior();
    if (behavior == nullptr)
        return;
    Entity* killingPlayer = playerOfDeath;
    // A killer that is a unit decides the killing player through its owner, replacing
    // playerOfDeath, which stands only when the killer is missing or is no unit.
    if (killer != nullptr && killer->IUnit() != nullptr)
        killingPlayer = killer->IUnit()->ownership.GetPlayer();
    behavior->OnUnitKilled(killed, killer, killingPlayer, creditedPlayer);
}

void WorldQuests::OnUnitReleased(Entity& unit)
{
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnUnitReleased(unit);
}

void WorldQuests::OnItemCreated(Entity& item)
{
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnItemCreated(item);
}

void WorldQuests::OnItemReleased(Entity& item)
{
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnItemReleased(item);
}

void WorldQuests::OnUnitPickUpFinished(Entity& hero, Entity* pickedUnit, Entity& item, bool isMore)
{
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnUnitPickUpFinished(hero, pickedUnit, item, isMore);
}

void WorldQuests::OnItemDroppedOff(Entity& item, Entity& unit)
{
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnItemDroppedOff(item, unit);
}

void WorldQuests::OnUnitCaptured(int32_t previousTeamIndex, Entity& target, Entity& source)
{
    // The behavior takes the previous team last, while this handler takes it first.
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnUnitCaptured(target, source, previousTeamIndex);
}

void WorldQuests::OnUnitDamaged(Entity* dealer, Entity& unit, int32_t participantPlayerIndex)
{
    if (activeQuest == nullptr)
        return;
    // Participation is noted even for a quest without a behavior, which is why activeQuest is
    // tested separately above; -1 means no player took part.
    if (participantPlayerIndex != -1)
        activeQuest->IQuest()->RecordParticipation(participantPlayerIndex);
    if (QuestBehavior* behavior = ActiveBehavior())
        behavior->OnUnitDamaged(dealer, unit);
}

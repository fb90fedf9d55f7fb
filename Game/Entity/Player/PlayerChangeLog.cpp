/*
 * Records who healed, buffed, damaged or debuffed a player's units, and works out from it who
 * assisted in a hero kill. AddEntry sorts each change into the allied or the enemy list and puts
 * it at the front, RemoveExpiredEntries cuts the old tail off, and GetAssistingPlayersOfUnitKilled
 * reads the victim's enemy list and then the allied lists of the damagers. The walks stop at the
 * first entry that is too old, so they rely on both lists running newest first. The logs of a
 * world share one limit on their entries.
 */
#include "Game/Entity/Player/PlayerChangeLog.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

// Shared by the lists of every player's log. The constructor passes it on, so it has to be set
// before a player is created.
ListNodeFactory* g_playerChangeLogEntryListNodeFactory = nullptr;

ListNodeFactory* CreatePlayerChangeLogEntryListNodeFactory()
{
    // The caller owns the new factory; nothing here stores it in the global.
    return new ListNodeFactory("PlayerChangeLogEntryPoolListNodeFactory", PlayerChangeLogEntryList::kNodeSize,
                               PlayerChangeLog::kNodeFactoryCapacity);
}

namespace
{
// Whole seconds toward zero: the windows count whole seconds back from now.
float WholeSecondsBefore(float now, float window)
{
    // At 100.7 seconds a window of 10 gives 90.7 and so 90, which keeps entries up to a second
    // longer than the window. Early in a match the result is zero or negative and no entry from
    // time 0 on is too old.
    return static_cast<float>(static_cast<int32_t>(now - window));
}

// Erases the first entry older than cutoff and everything after it: the lists run newest first.
// oldestBound is no later than any entry's time: a cutoff not past it finds nothing to erase, and a
// walk leaves it at the oldest time it kept.
void EraseOlderThan(PlayerChangeLogEntryList& list, float cutoff, float& oldestBound)
{
    // Cutoffs are whole seconds, so calls within the same second usually end here without a walk.
    if (oldestBound >= cutoff)
        return;
    float oldestKept = cutoff;
    for (PlayerChangeLogEntryList::Iterator i = list.Begin(); i != list.End(); ++i)
    {
        if (i->timeOfChange < cutoff)
        {
            // The walk has to end after this, because i stood on an erased entry.
            list.EraseRange(i, list.End());
            break;
        }
        // A time that is no number is never erased, so it bounds nothing.
        if (i->timeOfChange < oldestKept)
            oldestKept = i->timeOfChange;
    }
    oldestBound = oldestKept;
}

const Entity* PlayerAt(const World& world, int32_t playerIndex)
{
    // -1 is the normal mark for no player and passes quietly; another index outside the slots is
    // reported.
    if (playerIndex == -1)
        return nullptr;
    if (!ASSERT_AS(playerIndex >= 0 && playerIndex < MaxPlayerCount, "players.IsIndexValid(i)"))
        return nullptr;
    return world.Players().GetPlayer(playerIndex);
}

// Adds to result, once each, the source of every entry of list within the window that changed
// targetUnitId, except sources of the excluded player or of no player.
void AddSourcesOfChangesTo(const PlayerChangeLogEntryList& list, int32_t targetUnitId, float cutoff,
                           int32_t excludedPlayerIndex, AssistingUnitDataList& result)
{
    // Stopping at the first entry before the cutoff is enough because the list runs newest first.
    for (PlayerChangeLogEntryList::ConstIterator i = list.Begin(); i != list.End() && i->timeOfChange >= cutoff; ++i)
    {
        // An excludedPlayerIndex of -1 excludes nobody further, as sources without a player are
        // dropped already.
        if (i->targetUnitId != targetUnitId || i->sourcePlayerIndex == -1 ||
            i->sourcePlayerIndex == excludedPlayerIndex)
            continue;
        const AssistingUnitData source{i->sourcePlayerIndex, i->sourceUnitId};
        if (!result.Contains(source))
            result.PushBack(source);
    }
}
} // namespace

PlayerChangeLog::PlayerChangeLog(Entity* thisEntity)
    : thisEntity(thisEntity)
    , alliedChanges(g_playerChangeLogEntryListNodeFactory)
    , enemyChanges(g_playerChangeLogEntryListNodeFactory)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerChangeLog)

template <typename Io>
void PlayerChangeLog::Visit(Io& io)
{
    // Reading starts from -1, so a state without the key does not pass for this player's log. A
    // wrong id is reported and the lists are read all the same.
    int32_t playerId = io.IsReading() ? -1 : thisEntity->GetId();
    io.Int("player", playerId);
    if (io.IsReading() && playerId != thisEntity->GetId())
        io.archive.ReportErrorFormat("The change log of player %d names player %d", thisEntity->GetId(), playerId);
    io.LinkedList("alliedChangesCount", "alliedChange", alliedChanges);
    io.LinkedList("enemyChangesCount", "enemyChange", enemyChanges);
    if (io.IsReading())
    {
        changesSum.MarkChanged();
        // The bounds described the lists from before the read, so they start over.
        alliedOldestBound = kNoEntryBound;
        enemyOldestBound = kNoEntryBound;
    }
}

void PlayerChangeLog::GetChecksum(int32_t& checksum) const
{
    // The entity id is added outside the kept sum, which covers the two lists alone.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(thisEntity->GetId()) + changesSum.Get([this] {
        return alliedChanges.Checksum() + enemyChanges.Checksum();
    }));
}

// The return value tells whether the type is known; isAllied carries the answer and is left
// untouched for an unknown type.
bool PlayerChangeLog::IsAlliedChange(PlayerChangeType type, bool& isAllied)
{
    switch (type)
    {
    case PlayerChangeType::Heal:
    case PlayerChangeType::Buff:
        isAllied = true;
        return true;
    case PlayerChangeType::Damage:
    case PlayerChangeType::Debuff:
        isAllied = false;
        return true;
    default:
        ASSERT(false);
        return false;
    }
}

void PlayerChangeLog::ReportRefusedEntry(const char* reason, const PlayerChangeLogEntry& entry) const
{
    REPORT_ERROR("%s { sourceTeamIndex:%d , changeType:%s , proxyAbilityUsed:%s , proxySourceUnit:%s , "
                 "timeOfChange:%.2f }",
                 reason, entry.sourceTeamIndex, ToString(entry.changeType),
                 PlayerChangeLogEntry::DescribeProxy(entry.proxyAbilityUsed).GetBuffer(),
                 PlayerChangeLogEntry::DescribeProxy(entry.proxySourceUnit).GetBuffer(),
                 static_cast<double>(entry.timeOfChange));
}

void PlayerChangeLog::AddEntry(const PlayerChangeLogEntry& entry)
{
    bool isAllied = false;
    if (!IsAlliedChange(entry.changeType, isAllied))
        return;
    const IPlayer& player = *thisEntity->IPlayer();
    // For a player of team 0, a heal from team 0 and damage from team 1 pass, while damage from
    // team 0 is refused. A source without a team (-1) passes with either kind.
    if (entry.sourceTeamIndex != -1 && (entry.sourceTeamIndex == player.teamIndex) != isAllied)
    {
        ReportRefusedEntry(isAllied ? "new allied PlayerChangeLogEntry has invalid sourceTeamIndex"
                                    : "new enemy PlayerChangeLogEntry has invalid sourceTeamIndex",
                           entry);
        return;
    }
    PlayerChangeLogEntryList& list = isAllied ? alliedChanges : enemyChanges;
    float& oldestBound = isAllied ? alliedOldestBound : enemyOldestBound;
    // Keeps the bound no later than any entry; otherwise EraseOlderThan would skip a list that
    // holds an expired one.
    if (entry.timeOfChange < oldestBound)
        oldestBound = entry.timeOfChange;
    // The limit counts the entries of the whole world, but room is made in the list that takes the
    // new entry, by dropping its last one.
    if (CountWorldEntries() >= kMaxEntriesPerWorld)
    {
        OUTPUT_PRINT("PlayerChangeLogEntry pool limit reached, flushing old entry from P%d", player.playerIndex);
        if (!list.IsEmpty())
            list.Erase(list.IteratorAt(list.Count() - 1));
    }
    // Goes to the front without comparing times, so callers must add changes in the order they
    // happen to keep the newest first.
    list.Insert(list.Begin(), entry);
    changesSum.MarkChanged();
}

int32_t PlayerChangeLog::CountWorldEntries() const
{
    const World* world = thisEntity->World();
    // Without a world the other players' logs cannot be reached, and the log counts its own
    // entries.
    if (world == nullptr)
        return alliedChanges.Count() + enemyChanges.Count();
    int32_t count = 0;
    for (int32_t i = 0; i < MaxPlayerCount; ++i)
    {
        const Entity* player = world->Players().GetPlayer(i);
        if (player != nullptr && player->IPlayer() != nullptr)
        {
            const PlayerChangeLog& log = player->IPlayer()->changeLog;
            count += log.alliedChanges.Count() + log.enemyChanges.Count();
        }
    }
    return count;
}

void PlayerChangeLog::RemoveExpiredEntries()
{
    const HeroConstData& hero = g_worldConst->hero;
    // The longer window decides, since the entries serve both uses: with 10 and 15 seconds they
    // stay for 15.
    const float window = Max(hero.assistTimeThreshold, hero.deathSummaryHistoryThreshold);
    const float cutoff = WholeSecondsBefore(thisEntity->World()->GetTimeSeconds(), window);
    const int32_t countBefore = alliedChanges.Count() + enemyChanges.Count();
    EraseOlderThan(alliedChanges, cutoff, alliedOldestBound);
    EraseOlderThan(enemyChanges, cutoff, enemyOldestBound);
    // Expiry can only remove entries, so an equal count means unchanged lists and the kept sum
    // stays valid.
    if (alliedChanges.Count() + enemyChanges.Count() != countBefore)
        changesSum.MarkChanged();
}

void PlayerChangeLog::GetAssistingPlayersOfUnitKilled(const Entity& killedUnit, const Entity* killerUnit,
                                                      const Entity* killerPlayer, float timeOfDeath,
                                                      AssistingUnitDataList& result)
{
    ASSERT_AS(UnitHasTrait(&killedUnit, UnitTrait::Hero), "killedUnit->IUnit()->traits.HasTrait(UnitTrait::Hero)");
    ProfilerScope scope("GetAssistingPlayersOfUnitKilled");
    const World& world = *killedUnit.World();
    // Counted back from the time of death, not from the time of the call.
    const float cutoff = WholeSecondsBefore(timeOfDeath, g_worldConst->hero.assistTimeThreshold);
    // The owner of the killing unit goes first; killerPlayer is used when there is no such unit.
    // -1 means that no player is left out.
    int32_t excluded = -1;
    if (killerUnit != nullptr && killerUnit->IUnit() != nullptr)
        excluded = killerUnit->IUnit()->ownership.PlayerIndex();
    else if (killerPlayer != nullptr && killerPlayer->IPlayer() != nullptr)
        excluded = killerPlayer->IPlayer()->playerIndex;
    // Cleared before the victim is looked up, so a unit without a player gives an empty list and
    // not an earlier result.
    result.Clear();
    const Entity* victim = PlayerAt(world, killedUnit.IUnit()->ownership.PlayerIndex());
    if (victim == nullptr)
        return;
    // The damagers keep the killer for now: a helper of the killer's own unit assists too.
    AddSourcesOfChangesTo(victim->IPlayer()->changeLog.enemyChanges, killedUnit.GetId(), cutoff, -1, result);
    // The supporters get a list of their own, so the walk over the damagers does not grow while it
    // runs. Help counts one step deep: whoever helped a supporter does not assist.
    AssistingUnitDataList supporters(g_assistingUnitDataListNodeFactory);
    for (AssistingUnitDataList::Iterator d = result.Begin(); d != result.End(); ++d)
    {
        const Entity* damager = PlayerAt(world, d->playerIndex);
        if (damager != nullptr && d->unitId != -1)
            AddSourcesOfChangesTo(damager->IPlayer()->changeLog.alliedChanges, d->unitId, cutoff, excluded, supporters);
    }
    for (AssistingUnitDataList::ConstIterator s = supporters.Begin(); s != supporters.End(); ++s)
        result.PushBack(*s);
    // The killer can go only now, after its helpers were found. If player 1 kills the hero and
    // player 2 healed the unit player 1 used, the list holds 1, then 1 and 2, and ends as 2.
    AssistingUnitDataList::Iterator i = result.Begin();
    while (i != result.End())
    {
        // Erase returns the entry after the removed one, so the iterator moves on only in the
        // other branch. With excluded at -1 nothing is removed, as no source without a player gets
        // into the list.
        if (i->playerIndex == excluded)
            i = result.Erase(i);
        else
            ++i;
    }
}

// What recently hurt or hindered a player's units (damage, debuffs: the enemy changes) and what
// recently helped them (heals, buffs: the allied changes), newest first, to credit assists when a
// hero dies. Unit deaths trim both lists to the assist window.
//
// The entries' nodes come from one pool for the whole process, which the host's and the client's
// worlds share. A world's entries are counted against a limit of its own, so that when a world
// must drop its oldest entries it does so by its own state alone: a host and its clients then
// drop the same entries.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptChecksum.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Entity/Player/AssistingUnitData.h"
#include "Game/Entity/Player/PlayerChangeLogEntry.h"

#include <cstdint>
#include <limits>

class Entity;
class World;

using PlayerChangeLogEntryList = List<PlayerChangeLogEntry>;

class PlayerChangeLog : public Archivable, public Checksummable
{
public:
    // The entries one world may hold over all its players.
    static constexpr int32_t kMaxEntriesPerWorld = 60000;
    // A process runs at most a host's and a client's world; the pool holds both worlds' entries.
    static constexpr uint32_t kNodeFactoryCapacity = 2 * kMaxEntriesPerWorld;

    explicit PlayerChangeLog(Entity* thisEntity);
    PlayerChangeLog(const PlayerChangeLog&) = delete;
    PlayerChangeLog& operator=(const PlayerChangeLog&) = delete;

    // "player" (the id of the log's player), "alliedChangesCount" and its "alliedChange"
    // entries, "enemyChangesCount" and its "enemyChange" entries, newest first.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The player's id plus the checksums of both lists.
    void GetChecksum(int32_t& checksum) const override;

    // Heals and buffs from this player's side or no side join the allied changes; damage and
    // debuffs from another side or no side the enemy changes. An entry from the wrong side is
    // reported and dropped.
    void AddEntry(const PlayerChangeLogEntry& entry);
    // Drops the entries older than the longer of the assist and the death-summary windows.
    void RemoveExpiredEntries();

    // The players who helped kill a hero at timeOfDeath: the players whose units damaged it
    // within the assist window, then the players who helped those units in the window (one
    // level only); never the killer's player. A player may be named more than once. result is
    // emptied first.
    static void GetAssistingPlayersOfUnitKilled(const Entity& killedUnit, const Entity* killerUnit,
                                                const Entity* killerPlayer, float timeOfDeath,
                                                AssistingUnitDataList& result);

    const PlayerChangeLogEntryList& AlliedChanges() const { return alliedChanges; }
    const PlayerChangeLogEntryList& EnemyChanges() const { return enemyChanges; }
    Entity* ThisEntity() const { return thisEntity; }

private:
    // The bound of an empty list, and of one read from an archive: the lowest float, so that its first
    // trim walks it.
    static constexpr float kNoEntryBound = std::numeric_limits<float>::lowest();

    // The entries of every player of this log's world; this log's alone outside a world.
    int32_t CountWorldEntries() const;
    // A heal or buff belongs to the allied changes; false, reported, for another type.
    static bool IsAlliedChange(PlayerChangeType type, bool& isAllied);
    void ReportRefusedEntry(const char* reason, const PlayerChangeLogEntry& entry) const;

    Entity* thisEntity;
    PlayerChangeLogEntryList alliedChanges;
    PlayerChangeLogEntryList enemyChanges;
    // The lists' sums: they change only by an entry added, entries trimmed, or a read.
    KeptChecksum changesSum;
    // No entry of the list is older than its bound (it may be lower than the oldest). A trim whose
    // cutoff is not past the bound has nothing to erase and skips the walk of the list: every unit's
    // death trims every player's lists, and the windows' cutoffs move a whole second at a time. The
    // bounds are derived from the lists, so they are neither archived nor summed.
    float alliedOldestBound = kNoEntryBound;
    float enemyOldestBound = kNoEntryBound;

    template <typename Io>
    void Visit(Io& io);
};

// The node factory "PlayerChangeLogEntryPoolListNodeFactory", created at program start-up.
extern ListNodeFactory* g_playerChangeLogEntryListNodeFactory;
ListNodeFactory* CreatePlayerChangeLogEntryListNodeFactory();

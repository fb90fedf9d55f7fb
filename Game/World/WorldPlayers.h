// The world's player entities by seat: entry i holds the player of seat i, null for an empty seat.
// The world's entity registry creates and releases the players and enters them here. Archived in
// the world state under "players" and part of the world checksum.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class Entity;
class PlayerSlots;
class World;

class WorldPlayers : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxPlayerCount = 16;
    static constexpr int32_t kMaxBountyQuestNumber = 5;

    explicit WorldPlayers(World* world);
    // Every player is released by now.
    ~WorldPlayers();
    WorldPlayers(const WorldPlayers&) = delete;
    WorldPlayers& operator=(const WorldPlayers&) = delete;

    // A player for each seat held by a human or a computer player, in seat order.
    void CreatePlayers(const PlayerSlots& slots);

    // Null for an empty seat; an index outside 0 to 15 is reported and answers null.
    Entity* GetPlayer(int32_t index) const;
    // The same, but -1 (no seat: a command of no player, a replay's viewer) answers null without a
    // report.
    Entity* GetPlayerOrNone(int32_t index) const { return index != -1 ? GetPlayer(index) : nullptr; }
    // At the player's own index. An occupied entry is reported and overwritten.
    void AddPlayer(Entity* player);
    // Leaving with another entity than the entry holds is reported and clears it all the same.
    void RemovePlayer(Entity* player);

    // A map event ended: every player of the winning side earns a quest-win bounty change for
    // the first kMaxBountyQuestNumber events of the match (questNumber: the world's quest index).
    // The quest's winning team index is given by the quest code that ends it.
    void OnQuestEnded(const Entity& quest, int32_t questNumber, int32_t winningTeamIndex);

    // Whether every entry of a state read holds a player of its own index.
    bool HoldsOnlyItsPlayers() const;
    // Forgets every entry of a refused state read, whose references may name anything.
    void ForgetPlayers();

    // One reference per seat under "player", in index order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum over the seats of (i + 1) x id + i, 0 standing for an empty seat.
    void GetChecksum(int32_t& checksum) const override;

private:
    // The player's index when it names a seat; reported otherwise.
    static bool IsPlayerIndexValid(const Entity* player, int32_t& playerIndex);

    World* world;
    FixedArray<Entity*, kMaxPlayerCount> players;
    // Set by ForgetPlayers until the next state is read or set up: the teardown of a refused state
    // meets players whose index names no seat.
    bool hasForgottenPlayers = false;

    template <typename Io>
    void Visit(Io& io);
};

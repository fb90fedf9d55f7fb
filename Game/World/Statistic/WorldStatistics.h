// The statistics of a match world: 50 figures per player seat (kills, damage, healing, gold,
// streaks, wards, quests), counted from the world's combat log and by the economy, the
// experience and the quests. They are part of the world state: saved, checksummed and compared
// between host and clients, so they change only inside the simulation. Statistics the world
// constants define as compound are the sums of others and never stored.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Game/World/Statistic/WorldStatisticRow.h"
#include "Game/World/Statistic/WorldStatisticValues.h"

#include <cstdint>

class Entity;
class World;

class WorldStatistics : public WorldCombatLogListener, public Archivable, public Checksummable
{
public:
    explicit WorldStatistics(World* world);
    WorldStatistics(const WorldStatistics&) = delete;
    WorldStatistics& operator=(const WorldStatistics&) = delete;

    // "playerValues", "minValues", "maxValues".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The Fletcher-32 values of every player value, then of the minimums and maximums.
    void GetChecksum(int32_t& checksum) const override;

    // Only events that count for statistics: damage, heals and deaths.
    void OnCombatLogEvent(const WorldCombatLogEvent& event) override;
    // Every unit the world creates: minions, wards and the hero's level.
    void OnUnitCreated(const Entity& unit);

    // Adds a non-negative amount to a stored statistic of a player; writing to a compound
    // statistic is reported and changes nothing.
    void AddToPlayer(WorldStatisticType statistic, int32_t playerIndex, float amount);
    void SetPlayerValue(WorldStatisticType statistic, int32_t playerIndex, float value);
    // Sets the value only when it is higher than the current one (the best streaks).
    void RaisePlayerValue(WorldStatisticType statistic, int32_t playerIndex, float value);

    float GetPlayerValue(int32_t playerIndex, WorldStatisticType statistic) const
    {
        return playerValues.GetPlayerValue(playerIndex, statistic);
    }
    const WorldStatisticValues& PlayerValues() const { return playerValues; }
    // The sum of HeroKills over the players of the team.
    float TeamHeroKills(const Entity& team) const;
    // The highest figure a player has reached; for a compound statistic the best player's sum.
    float GetMaximum(WorldStatisticType statistic) const;
    float GetMinimum(WorldStatisticType statistic) const { return minValues[statistic]; }
    // When the world's state is torn down: every figure back to 0.
    void Reset();

private:
    // Whether the statistic may be written: stored, and inside the table.
    bool IsStored(WorldStatisticType statistic) const;
    // The minimum and maximum follow a player's new value (0 for an index outside the seats).
    void TrackExtremes(WorldStatisticType statistic, float value);
    void CountDamage(const WorldCombatLogEvent& event);
    void CountHeal(const WorldCombatLogEvent& event);
    void CountDeath(const WorldCombatLogEvent& event);
    // Every player the change logs name as a helper of the kill, once.
    void CountHeroKillAssists(const WorldCombatLogEvent& event);

    World* world;
    WorldStatisticValues playerValues;
    WorldStatisticRow minValues;
    WorldStatisticRow maxValues;

    template <typename Io>
    void Visit(Io& io);
};

// The unit component that says which team and which player own the unit, and answers the
// relation questions the simulation asks about units, teams and players. Indices compare as
// they are: two neutral units (team -1) are on the same side, and a neutral unit is on another
// side than every team's unit; callers that must leave neutrals out test TeamIndex() != -1.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Unit/Ownership.h"

#include <cstdint>

class Entity;
class WorldClientRoles;

class UnitOwnership : public Archivable, public Checksummable
{
public:
    explicit UnitOwnership(Entity* thisEntity);

    // The Ownership record's keys.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(ownershipSum.Get([this] {
            int32_t sum = 0;
            ownership.GetChecksum(sum);
            return static_cast<uint32_t>(sum);
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return ownershipSum; }

    int32_t TeamIndex() const { return ownership.teamIndex; }
    int32_t PlayerIndex() const { return ownership.playerIndex; }
    bool HasPlayer() const { return ownership.playerIndex != -1; }
    const Ownership& GetOwnership() const { return ownership; }

    // The world's player at the unit's seat; null without one, and, reported, for a seat
    // outside the sixteen.
    Entity* GetPlayer() const;
    // The world's team of the unit's side; null for a neutral unit.
    Entity* GetTeam() const;
    // Whether the unit's world is a client's whose active player owns the unit; never on the
    // host's world.
    bool IsOwnedByActivePlayer() const;
    // Whether the unit is its player's hero.
    bool IsPlayerHero() const;

    // False for a null argument; false, reported, for an entity of the wrong kind.
    static bool AreOnSameTeam(const Entity* unitA, const Entity* unitB);
    static bool AreOnDifferentTeams(const Entity* unitA, const Entity* unitB);
    static bool IsOwnedByPlayer(const Entity* unit, const Entity* player);
    // Whether the unit's team is the player's team.
    static bool IsOnPlayersTeam(const Entity* unit, const Entity* player);
    static bool IsNotOnPlayersTeam(const Entity* unit, const Entity* player);
    // Whether the client has an active player and the team is (or is not) its side; false for both
    // without an active player or without a client.
    static bool IsActiveTeam(WorldClientRoles* client, int32_t teamIndex);
    static bool IsOtherTeam(WorldClientRoles* client, int32_t teamIndex);

    // Once, while the world creates the unit; no team registry is touched. An index beyond the
    // world's tables (from data, a spawner or a debug command) is reported and not stored, so
    // the unit stays without team or player.
    void SetupTeamIndex(int32_t teamIndex);
    void SetupPlayerIndex(int32_t playerIndex);
    // Moves a living unit to another side (a capture): it leaves its team's units and joins the
    // new team's. An index beyond the two teams is reported and the unit keeps its side.
    void SetTeamIndex(int32_t teamIndex);

    Entity* ThisEntity() const { return thisEntity; }

private:
    Entity* thisEntity;
    Ownership ownership;
    // Marked wherever the team or the player is set or read.
    PartKeptChecksum ownershipSum;

    template <typename Io>
    void Visit(Io& io);
};

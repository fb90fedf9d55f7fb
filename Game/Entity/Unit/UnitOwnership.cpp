/*
 * Stores a unit's team and player indices and turns them into entities through the world's tables.
 * Every change of an index also marks the kept checksum, which would otherwise go on answering for
 * the old owner. The Setup methods fill the indices in at creation, while SetTeamIndex also moves
 * the unit between the teams' own unit lists. The static relation tests compare indices or entity
 * pointers and answer false when an argument is missing.
 */
#include "Game/Entity/Unit/UnitOwnership.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// Both units, or false: silently for a null argument, reported for another kind.
bool AreUnits(const Entity* unitA, const Entity* unitB)
{
    if (unitA == nullptr || unitB == nullptr)
        return false;
    return ASSERT_AS(unitA->IUnit() != NULL && unitB->IUnit() != NULL,
                     "unitA->IUnit() != NULL && unitB->IUnit() != NULL");
}

// Both given and of their kinds, or false: silently for a null argument, reported for a kind.
bool AreUnitAndPlayer(const Entity* unit, const Entity* player)
{
    if (unit == nullptr || player == nullptr)
        return false;
    return ASSERT_AS(unit->IUnit() != NULL, "unit->IUnit() != NULL") &&
           ASSERT_AS(player->IPlayer() != NULL, "player->IPlayer() != NULL");
}
} // namespace

UnitOwnership::UnitOwnership(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitOwnership)

template <typename Io>
void UnitOwnership::Visit(Io& io)
{
    // Serves reading and writing alike. The mark is needed after a read, which may replace both
    // indices; after a write it costs only a fresh sum.
    io.Inline(ownership);
    ownershipSum.MarkChanged();
}

Entity* UnitOwnership::GetPlayer() const
{
    const int32_t index = ownership.playerIndex;
    if (index == -1)
        return nullptr;
    // Indices can also arrive through Visit, which does no range test of its own, so the table is
    // guarded here as well as in SetupPlayerIndex.
    if (!ASSERT_AS(index >= 0 && index < MaxPlayerCount, "players.IsIndexValid(i)"))
        return nullptr;
    const World* world = thisEntity->World();
    return world != nullptr ? world->Players().GetPlayer(index) : nullptr;
}

Entity* UnitOwnership::GetTeam() const
{
    const World* world = thisEntity->World();
    if (ownership.teamIndex == -1 || world == nullptr)
        return nullptr;
    return world->Teams().GetTeam(ownership.teamIndex);
}

bool UnitOwnership::IsOwnedByActivePlayer() const
{
    World* world = thisEntity->World();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    // The HasPlayer test matters when the client has no active player: its index is then -1 and
    // would equal that of an unowned unit.
    if (!HasPlayer() || client == nullptr)
        return false;
    return client->GetActivePlayer().PlayerIndex() == ownership.playerIndex;
}

// The order of steps matters because GetTeam reads the stored index: before the assignment it
// finds the team to leave, after it the team to join. With -1 the unit leaves its team and joins
// none. Buffs are told last, when index and team lists agree again.
void UnitOwnership::SetTeamIndex(int32_t teamIndex)
{
    if (!ASSERT_AS(teamIndex >= -1 && teamIndex < MaxTeamCount, "_teamIndex < MaxTeamCount"))
        return;
    Entity* oldTeam = GetTeam();
    if (oldTeam != nullptr)
        oldTeam->ITeam()->RemoveUnit(thisEntity);
    ownership.teamIndex = teamIndex;
    ownershipSum.MarkChanged();
    Entity* newTeam = GetTeam();
    if (newTeam != nullptr)
        newTeam->ITeam()->AddUnit(thisEntity);
    if (thisEntity->IUnit() != nullptr)
        thisEntity->IUnit()->buffs.TriggerCurrentSpawnerTeamIndexChanged();
}

bool UnitOwnership::IsOwnedByPlayer(const Entity* unit, const Entity* player)
{
    if (unit == nullptr || player == nullptr)
        return false;
    if (!ASSERT_AS(unit->IUnit() != NULL && player->IPlayer() != NULL,
                   "unit->IUnit() != NULL && player->IPlayer() != NULL"))
        return false;
    // An unowned unit yields null here, which cannot equal the non-null player.
    return unit->IUnit()->ownership.GetPlayer() == player;
}

bool UnitOwnership::IsOnPlayersTeam(const Entity* unit, const Entity* player)
{
    if (!AreUnitAndPlayer(unit, player))
        return false;
    return unit->IUnit()->ownership.TeamIndex() == player->IPlayer()->teamIndex;
}

// Not the plain negation of IsOnPlayersTeam: with a null or wrong argument both answer false, so a
// caller cannot infer one from the other.
bool UnitOwnership::IsNotOnPlayersTeam(const Entity* unit, const Entity* player)
{
    if (!AreUnitAndPlayer(unit, player))
        return false;
    return unit->IUnit()->ownership.TeamIndex() != player->IPlayer()->teamIndex;
}

bool UnitOwnership::IsActiveTeam(WorldClientRoles* client, int32_t teamIndex)
{
    if (client == nullptr || client->GetActivePlayer().PlayerIndex() == -1)
        return false;
    return client->GetActivePlayer().TeamIndex() == teamIndex;
}

// With an active player on team 0, both team 1 and the neutral -1 count as other.
bool UnitOwnership::IsOtherTeam(WorldClientRoles* client, int32_t teamIndex)
{
    if (client == nullptr || client->GetActivePlayer().PlayerIndex() == -1)
        return false;
    return client->GetActivePlayer().TeamIndex() != teamIndex;
}

bool UnitOwnership::AreOnSameTeam(const Entity* unitA, const Entity* unitB)
{
    if (!AreUnits(unitA, unitB))
        return false;
    return unitA->IUnit()->ownership.TeamIndex() == unitB->IUnit()->ownership.TeamIndex();
}

// Like the player tests, this is false together with AreOnSameTeam when a unit is missing, so
// !AreOnSameTeam is no substitute.
bool UnitOwnership::AreOnDifferentTeams(const Entity* unitA, const Entity* unitB)
{
    if (!AreUnits(unitA, unitB))
        return false;
    return unitA->IUnit()->ownership.TeamIndex() != unitB->IUnit()->ownership.TeamIndex();
}

void UnitOwnership::SetupTeamIndex(int32_t teamIndex)
{
    // A second setup is reported but still stores the new index; only the range test below
    // refuses. The unit is not added to a team's list here, so use SetTeamIndex for a unit already
    // in play.
    ASSERT_AS(ownership.teamIndex == -1, "ownership.teamIndex == -1");
    if (!ASSERT_AS(teamIndex >= -1 && teamIndex < MaxTeamCount, "_teamIndex < MaxTeamCount"))
        return;
    ownership.teamIndex = teamIndex;
    ownershipSum.MarkChanged();
}

// Follows the same pattern as SetupTeamIndex: -1 is accepted and means no player, and a refused
// index leaves the stored one and the kept sum untouched.
void UnitOwnership::SetupPlayerIndex(int32_t playerIndex)
{
    ASSERT_AS(ownership.playerIndex == -1, "ownership.playerIndex == -1");
    if (!ASSERT_AS(playerIndex >= -1 && playerIndex < MaxPlayerCount, "_playerIndex < MaxPlayerCount"))
        return;
    ownership.playerIndex = playerIndex;
    ownershipSum.MarkChanged();
}

// Being owned is not enough: the player's avatar must name this very entity as its hero, so the
// player's other units answer false.
bool UnitOwnership::IsPlayerHero() const
{
    const Entity* player = GetPlayer();
    return player != nullptr && player->IPlayer() != nullptr && player->IPlayer()->avatar.Hero() == thisEntity;
}

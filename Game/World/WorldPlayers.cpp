/*
 * Keeps one pointer per seat to players that the entity registry creates and releases. Players
 * enter through AddPlayer and must leave through RemovePlayer before the destructor runs. Entries
 * read from a state can name any entity, so HoldsOnlyItsPlayers tests them and ForgetPlayers drops
 * them, after which RemovePlayer tolerates players that were never entered.
 */
#include "Game/World/WorldPlayers.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"

WorldPlayers::WorldPlayers(World* world)
    : world(world)
{
    for (int32_t i = 0; i < kMaxPlayerCount; ++i)
        players[i] = nullptr;
    // Until a player is added or a state is read, no entry is known, as after ForgetPlayers.
    hasForgottenPlayers = true;
}

WorldPlayers::~WorldPlayers()
{
    for (int32_t i = 0; i < kMaxPlayerCount; ++i)
        ASSERT_AS(players[i] == NULL, "players.At(i) == NULL");
}

void WorldPlayers::CreatePlayers(const PlayerSlots& slots)
{
    ProfilerScope scope("CreatePlayers");
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        // The seat number is handed on with the slot, and skipped seats leave gaps: with seats 0
        // and 3 occupied, the players get 0 and 3, not 0 and 1.
        if (slots.Slot(i).IsOccupiedWithHumanOrAi())
            world->Entities().CreatePlayer(i, slots.Slot(i));
    }
}

void WorldPlayers::OnQuestEnded(const Entity& quest, int32_t questNumber, int32_t winningTeamIndex)
{
    // Quest number 5 still earns the change, 6 no longer does.
    if (questNumber > kMaxBountyQuestNumber)
        return;
    for (int32_t i = 0; i < kMaxPlayerCount; ++i)
    {
        Entity* player = players[i];
        if (player != nullptr && player->IPlayer()->teamIndex == winningTeamIndex)
            player->IPlayer()->bountyPointChanges.AddQuestWinChange(quest);
    }
}

Entity* WorldPlayers::GetPlayer(int32_t index) const
{
    if (!ASSERT_AS(players.IsIndexValid(index), "players.IsIndexValid(i)"))
        return nullptr;
    return players[index];
}

bool WorldPlayers::IsPlayerIndexValid(const Entity* player, int32_t& playerIndex)
{
    if (!ASSERT(player != NULL) || !ASSERT(player->IPlayer() != NULL))
        return false;
    // The index is written even when it turns out to name no seat, so callers may use it only
    // after a true answer.
    playerIndex = player->IPlayer()->playerIndex;
    using PlayerArray = FixedArray<Entity*, kMaxPlayerCount>;
    return ASSERT_AS(PlayerArray::IsIndexValid(playerIndex), "players.IsIndexValid(i)");
}

void WorldPlayers::AddPlayer(Entity* player)
{
    // Cleared before the checks, so even a player that is turned away ends the tolerance in
    // RemovePlayer.
    hasForgottenPlayers = false;
    int32_t playerIndex = -1;
    if (!IsPlayerIndexValid(player, playerIndex))
        return;
    ASSERT_AS(players[playerIndex] == NULL, "players.At(playerIndex) == NULL");
    players[playerIndex] = player;
}

void WorldPlayers::RemovePlayer(Entity* player)
{
    // A player of a refused state read may hold any index: it was never entered.
    if (hasForgottenPlayers && player != nullptr && player->IPlayer() != nullptr &&
        !FixedArray<Entity*, kMaxPlayerCount>::IsIndexValid(player->IPlayer()->playerIndex))
        return;
    int32_t playerIndex = -1;
    if (!IsPlayerIndexValid(player, playerIndex))
        return;
    // The entries of a refused state read are forgotten: the player was never entered.
    if (players[playerIndex] != nullptr)
        ASSERT_AS(players[playerIndex] == player, "players.At(playerIndex) == player");
    players[playerIndex] = nullptr;
}

bool WorldPlayers::HoldsOnlyItsPlayers() const
{
    for (int32_t i = 0; i < kMaxPlayerCount; ++i)
    {
        const Entity* player = players[i];
        // A player of index 3 found at entry 5 fails. This also rules out one player in two
        // entries, since its index can match only one of them.
        if (player != nullptr && (player->IPlayer() == nullptr || player->IPlayer()->playerIndex != i))
            return false;
    }
    return true;
}

void WorldPlayers::ForgetPlayers()
{
    // The entities are not touched, as these pointers need not lead to players at all. Releasing
    // them stays with the registry.
    for (int32_t i = 0; i < kMaxPlayerCount; ++i)
        players[i] = nullptr;
    hasForgottenPlayers = true;
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(WorldPlayers)

template <typename Io>
void WorldPlayers::Visit(Io& io)
{
    // Only reading brings in new entries; writing must leave the flag as it is.
    if (io.IsReading())
        hasForgottenPlayers = false;
    io.EntityReferences("player", &players[0], kMaxPlayerCount);
}

void WorldPlayers::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeContainerChecksum(players));
}

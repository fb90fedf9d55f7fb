/*
 * Records the end of a match once and starts the handling that follows it. SetGameOver stores the
 * result, then calls the server role and the client role, each only if the world has it.
 * GetGameOverTime and GetChecksum work from the stored fields, and Reset returns those to their
 * initial values, after which SetGameOver is accepted again.
 */
#include "Game/World/WorldGameOver.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"
#include "Game/WorldServer/WorldServerRoles.h"

WorldGameOver::WorldGameOver(World* world)
    : world(world)
{
}

void WorldGameOver::SetGameOver(int32_t newWinningTeamIndex, WorldGameOverType newGameOverType)
{
    if (!ASSERT_AS(!isGameOver && newGameOverType != WorldGameOverType::Invalid,
                   "!isGameOver && _gameOverType != WorldGameOverType::Invalid"))
        return;
    const int32_t tick = world->GetTick();
    OUTPUT_PRINT("GameOver. WinningTeamIndex=%d GameOverType=%s Tick=%d", newWinningTeamIndex,
                 ToString(newGameOverType), tick);
    // All four fields are set before the calls below, which can then read the finished result.
    isGameOver = true;
    winningTeamIndex = newWinningTeamIndex;
    gameOverType = newGameOverType;
    gameOverTick = tick;
    WorldServerMatchRewards* server = world->GetWorldServer();
    if (server != nullptr)
    {
        server->AddBountyPointChanges();
        server->GivePlayersRewardPoints();
        server->GivePlayersRewards();
        server->SendPlayerGameRewardStates();
    }
    WorldClientRoles* client = world->GetWorldClient();
    if (client != nullptr)
        client->OnGameOver();
}

float WorldGameOver::GetGameOverTime() const
{
    ASSERT(isGameOver);
    // One tick counts as 0.01, so tick 6000 gives 60.
    return static_cast<float>(gameOverTick) * 0.01f;
}

void WorldGameOver::Reset()
{
    isGameOver = false;
    winningTeamIndex = -1;
    gameOverType = WorldGameOverType::Invalid;
    gameOverTick = -1;
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldGameOver)

template <typename Io>
void WorldGameOver::Visit(Io& io)
{
    io.Bool("isGameOver", isGameOver);
    io.Int("winningTeamIndex", winningTeamIndex);
    io.Int("gameOverTick", gameOverTick);
    io.Enum("gameOverType", gameOverType);
}

void WorldGameOver::GetChecksum(int32_t& checksum) const
{
    // Unsigned, so a team index of -1 wraps and takes 1 off the sum: over, team 0,
    // LastHitChallengeComplete (5) and tick 6000 give 6006, and team -1 gives 6005.
    const uint32_t sum = (isGameOver ? 1u : 0u) + static_cast<uint32_t>(winningTeamIndex) +
                         static_cast<uint32_t>(gameOverType) + static_cast<uint32_t>(gameOverTick);
    checksum = static_cast<int32_t>(sum);
}

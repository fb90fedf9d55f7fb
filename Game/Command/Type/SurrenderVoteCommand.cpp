#include "Game/Command/Type/SurrenderVoteCommand.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"

void SurrenderVoteCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    archive.ReadBool("desiresSurrender", desiresSurrender);
    archive.ReadInt("votingPlayerCount", votingPlayerCount);
}

void SurrenderVoteCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    archive.WriteBool("desiresSurrender", desiresSurrender);
    archive.WriteInt("votingPlayerCount", votingPlayerCount);
}

void SurrenderVoteCommand::Execute(World& world, int32_t playerIndex)
{
    OUTPUT_PRINT("SurrenderVoteCommand::Execute - playerIndex: %d , desiresSurrender: %s , votingPlayerCount:%d",
                 playerIndex, desiresSurrender ? "true" : "false", votingPlayerCount);
    // The host counts the team's connected players into the command; a team without any has no vote.
    if (votingPlayerCount < 1)
        return;
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    const IPlayer& part = *player->IPlayer();
    if (!ASSERT_AS(part.playerIndexOnTeam != -1 && part.teamIndex != -1, "playerIndexOnTeam != -1 && teamIndex != -1"))
        return;
    OUTPUT_PRINT("SurrenderVoteCommand::Execute - teamIndex: %d playerIndexOnTeam: %d", part.teamIndex,
                 part.playerIndexOnTeam);
    WorldSurrender& surrender = world.Surrender();
    if (surrender.IsVoteActive(part.teamIndex))
    {
        OUTPUT_PRINT("SurrenderVoteCommand::Execute - IsVoteActive: TRUE");
        surrender.AddVote(part.teamIndex, part.playerIndexOnTeam, desiresSurrender);
    }
    else if (!surrender.CanTeamInitiateVote(part.teamIndex) || !desiresSurrender)
    {
        OUTPUT_PRINT("SurrenderVoteCommand::Execute - FAILED");
    }
    else
    {
        OUTPUT_PRINT("SurrenderVoteCommand::Execute - CanTeamInitiateSurrenderVote: TRUE");
        surrender.StartSurrenderVote(votingPlayerCount, part.playerIndexOnTeam, part.teamIndex);
    }
}

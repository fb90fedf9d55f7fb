/*
 * Carries one player's answer to a surrender vote through three stages. The client first tests the
 * vote against its own world and shows the reason when it holds the command back. The host then
 * replaces the voting count with the number of connected seats on the sender's team. Execute
 * finally either adds the answer to a running vote or starts a new one with that count.
 */
#include "Game/Command/Type/SurrenderVoteCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"
#include "Game/WorldServer/WorldServerSeatsView.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SurrenderVoteCommand)

template <typename Io>
void SurrenderVoteCommand::Visit(Io& io)
{
    io.LabelledValue("playerId", playerId);
    io.Bool("desiresSurrender", desiresSurrender);
    // Archived with the answer, so that the number the host fills in can travel on with the
    // command to Execute.
    io.Int("votingPlayerCount", votingPlayerCount);
}

bool SurrenderVoteCommand::EvaluateShouldSendCommandOnClient(WorldClientRoles* worldClient)
{
    if (!ASSERT_AS(worldClient != NULL, "worldClient != NULL"))
        return false;
    World* world = worldClient->GetWorld();
    const Entity* player = world != nullptr ? world->Entities().FindEntity(playerId.id, EntityType::Player) : nullptr;
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return false;
    const IPlayer& part = *player->IPlayer();
    const WorldSurrender& surrender = world->Surrender();
    InputFeedbackId refusal = InputFeedbackId::Invalid;
    // A running vote takes a yes or a no from a player who has not voted yet. The limits on time
    // and on repeated votes concern starting one, so they are skipped here.
    if (surrender.IsVoteActive(part.teamIndex))
    {
        if (surrender.HasPlayerVoted(part.teamIndex, part.playerIndexOnTeam))
            refusal = InputFeedbackId::SurrenderVoteFailedAlreadyVoted;
    }
    else if (!desiresSurrender)
        refusal = InputFeedbackId::SurrenderVoteFailedNoActiveVote;
    else if (!surrender.IsVoteAllowedByTime())
        refusal = InputFeedbackId::SurrenderVoteFailedEarlyGame;
    else if (!surrender.CanTeamInitiateVote(part.teamIndex))
        refusal = InputFeedbackId::SurrenderVoteFailedVotedRecently;
    if (refusal == InputFeedbackId::Invalid)
        return true;
    worldClient->ShowInputFeedback(refusal);
    return false;
}

void SurrenderVoteCommand::OnReceivedByServer(WorldServerSeatsView* worldServer)
{
    // The result is not used: after a failed check the count is still reset and taken anew.
    ASSERT_AS(votingPlayerCount == 0, "votingPlayerCount == 0");
    // Whatever count the sender wrote, a command the host cannot count for starts no vote.
    votingPlayerCount = 0;
    if (!ASSERT_AS(worldServer != NULL, "worldServer != NULL"))
        return;
    World* world = worldServer->GetWorld();
    const Entity* player = world != nullptr ? world->Entities().FindEntity(playerId.id, EntityType::Player) : nullptr;
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    const PlayerSlots& seats = worldServer->GetPlayerSlots();
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        const PlayerSlot& seat = seats.Slot(i);
        // A seat without a socket does not count. With five seats on the team and one of them
        // disconnected, the count becomes 4.
        if (seat._serverState._hasSocket && seat.GetTeamIndex() == player->IPlayer()->teamIndex)
            ++votingPlayerCount;
    }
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
    // Both indices address the team's vote below, and -1 stands for none.
    if (!ASSERT_AS(part.playerIndexOnTeam != -1 && part.teamIndex != -1, "playerIndexOnTeam != -1 && teamIndex != -1"))
        return;
    OUTPUT_PRINT("SurrenderVoteCommand::Execute - teamIndex: %d playerIndexOnTeam: %d", part.teamIndex,
                 part.playerIndexOnTeam);
    WorldSurrender& surrender = world.Surrender();
    // Tested again here because the world may have moved on since the client's check. When two
    // teammates both ask for a vote, the first command starts it and the second is added as a yes.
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
        // Takes the player's index before the team's, the reverse of AddVote.
        surrender.StartSurrenderVote(votingPlayerCount, part.playerIndexOnTeam, part.teamIndex);
    }
}

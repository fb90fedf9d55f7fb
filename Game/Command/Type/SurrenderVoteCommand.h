// A player's vote to surrender; the host fills in how many of the team may vote.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

#include <cstdint>

class SurrenderVoteCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::SurrenderVote;

    SurrenderVoteCommand()
        : Command(kCommandId)
    {
    }
    SurrenderVoteCommand(const SurrenderVoteCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Not sent when the client's own world tells the vote would fail: a second vote, a vote that
    // starts too early or too soon after the team's last, a "no" without a vote to answer.
    bool EvaluateShouldSendCommandOnClient(WorldClientRoles* worldClient) override;
    // The host counts the team's connected seats into the command; the sender's own count never
    // passes on.
    void OnReceivedByServer(WorldServerSeatsView* worldServer) override;
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;
    bool desiresSurrender = false;
    int32_t votingPlayerCount = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};

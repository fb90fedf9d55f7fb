// The client's match chat, as the world announces surrender votes and debug actions in it and the
// client shows the players' messages.
#pragma once

#include "Game/Network/Packets/SendChatDestination.h"

#include <cstdint>

class WorldClientMatchChat
{
public:
    // A player of the team started a surrender vote.
    virtual void ShowSurrenderVoteStarted(int32_t teamIndex, int32_t playerIndexOnTeam) = 0;
    // The team's vote ended; noCount includes the counted players who did not vote.
    virtual void ShowSurrenderVoteFinished(int32_t teamIndex, bool didSucceed, int32_t yesCount, int32_t noCount) = 0;
    // A line of the match's own, such as a debug action a player ran.
    virtual void ShowMatchMessage(const char* text) = 0;
    // A player's message that passed the user's chat rules, from the player of that index.
    virtual void ShowPlayerChat(int32_t senderPlayerIndex, SendChatDestination destination, const char* text) = 0;

protected:
    ~WorldClientMatchChat() = default;
};

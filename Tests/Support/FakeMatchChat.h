// A client's match chat that records what it is asked to show: the surrender announcements, the
// match's own lines and the players' messages, in order.
#pragma once

#include "Game/WorldClient/WorldClientMatchChat.h"

#include <cstdint>
#include <string>
#include <vector>

class FakeMatchChat : public WorldClientMatchChat
{
public:
    struct SurrenderLine
    {
        int32_t teamIndex;
        // The starter's index on the team for a start; -1 for an end.
        int32_t playerIndexOnTeam;
        bool didSucceed;
        int32_t yesCount;
        int32_t noCount;
    };
    struct PlayerChat
    {
        int32_t senderPlayerIndex;
        SendChatDestination destination;
        std::string text;
    };

    void ShowSurrenderVoteStarted(int32_t teamIndex, int32_t playerIndexOnTeam) override
    {
        surrenderLines.push_back({teamIndex, playerIndexOnTeam, false, 0, 0});
    }
    void ShowSurrenderVoteFinished(int32_t teamIndex, bool didSucceed, int32_t yesCount, int32_t noCount) override
    {
        surrenderLines.push_back({teamIndex, -1, didSucceed, yesCount, noCount});
    }
    void ShowMatchMessage(const char* text) override { matchMessages.push_back(text); }
    void ShowPlayerChat(int32_t senderPlayerIndex, SendChatDestination destination, const char* text) override
    {
        playerChats.push_back({senderPlayerIndex, destination, text});
    }

    std::vector<SurrenderLine> surrenderLines;
    std::vector<std::string> matchMessages;
    std::vector<PlayerChat> playerChats;
};

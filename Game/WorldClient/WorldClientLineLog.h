// Where the world's announcements for the player go while the client has no HUD to show them:
// the match chat lines are logged.
#pragma once

#include "Game/WorldClient/WorldClientMatchChat.h"

class WorldClientLineLog : public WorldClientMatchChat
{
public:
    void ShowSurrenderVoteStarted(int32_t teamIndex, int32_t playerIndexOnTeam) override;
    void ShowSurrenderVoteFinished(int32_t teamIndex, bool didSucceed, int32_t yesCount, int32_t noCount) override;
    void ShowMatchMessage(const char* text) override;
    void ShowPlayerChat(int32_t senderPlayerIndex, SendChatDestination destination, const char* text) override;
};

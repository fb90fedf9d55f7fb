// A world server that records, in order, the end-of-match steps and the players' activity marks
// its world hands it.
#pragma once

#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerAfk.h"

#include <cstdint>
#include <string>
#include <vector>

class FakeWorldServer : public WorldServer, public WorldServerAfk
{
public:
    WorldServerAfk& GetAfk() override { return *this; }
    void AddBountyPointChanges() override { steps.push_back("AddBountyPointChanges"); }
    void GivePlayersRewardPoints() override { steps.push_back("GivePlayersRewardPoints"); }
    void GivePlayersRewards() override { steps.push_back("GivePlayersRewards"); }
    void SendPlayerGameRewardStates() override { steps.push_back("SendPlayerGameRewardStates"); }

    void OnPlayerEvent(int32_t playerIndex) override { activePlayers.push_back(playerIndex); }

    std::vector<std::string> steps;
    std::vector<int32_t> activePlayers;
};

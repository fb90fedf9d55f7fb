// A world server that records, in order, the end-of-match steps and the players' activity marks
// its world hands it. Its world and seats are the test's.
#pragma once

#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerAfk.h"

#include <cstdint>
#include <string>
#include <vector>

class FakeWorldServer : public WorldServer, public WorldServerAfk
{
public:
    WorldServerAfk& GetAfk() override { return *this; }
    World* GetWorld() override { return world; }
    const PlayerSlots& GetPlayerSlots() const override { return seats; }
    void AddBountyPointChanges() override { steps.push_back("AddBountyPointChanges"); }
    void GivePlayersRewardPoints() override { steps.push_back("GivePlayersRewardPoints"); }
    void GivePlayersRewards() override { steps.push_back("GivePlayersRewards"); }
    void SendPlayerGameRewardStates() override { steps.push_back("SendPlayerGameRewardStates"); }

    void OnPlayerEvent(int32_t playerIndex) override { activePlayers.push_back(playerIndex); }

    std::vector<std::string> steps;
    std::vector<int32_t> activePlayers;
    // The host's world and seats; none and empty seats unless a test gives them.
    World* world = nullptr;
    PlayerSlots seats;
};

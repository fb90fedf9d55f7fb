// A host double that plays only the host's roles: it records, in order, the end-of-match steps,
// the players' activity marks its world hands it and what its lobby asks of it (kicks, game
// start). Its world, seats, connected clients and whether the game has started are the test's.
#pragma once

#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/WorldServer/WorldServerRoles.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FakeWorldServer : public WorldServerRoles
{
public:
    World* GetWorld() override { return world; }
    const PlayerSlots& GetPlayerSlots() const override { return seats; }
    void AddBountyPointChanges() override { steps.push_back("AddBountyPointChanges"); }
    void GivePlayersRewardPoints() override { steps.push_back("GivePlayersRewardPoints"); }
    void GivePlayersRewards() override { steps.push_back("GivePlayersRewards"); }
    void SendPlayerGameRewardStates() override { steps.push_back("SendPlayerGameRewardStates"); }

    void OnPlayerActivity(int32_t playerIndex) override { activePlayers.push_back(playerIndex); }

    bool IsGameStarted() const override { return gameStarted; }
    bool HasClient(int32_t socketUid) const override
    {
        return std::find(clients.begin(), clients.end(), socketUid) != clients.end();
    }
    void KickClient(int32_t socketUid, KickReason reason) override
    {
        steps.push_back("KickClient " + std::to_string(socketUid) + " " + ToString(reason));
    }
    void KickPlayersWithoutHero() override { steps.push_back("KickPlayersWithoutHero"); }
    bool StartGame() override
    {
        steps.push_back("StartGame");
        if (onStartGame)
            onStartGame();
        return true;
    }

    std::vector<std::string> steps;
    std::vector<int32_t> activePlayers;
    // The host's world and seats; none and empty seats unless a test gives them.
    World* world = nullptr;
    PlayerSlots seats;
    bool gameStarted = false;
    // The sockets of the clients the host knows.
    std::vector<int32_t> clients;
    // What starting the game does beyond the record (a host sets its lobby's state to None).
    std::function<void()> onStartGame;
};

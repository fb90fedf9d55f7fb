// A match on the shipped map Highmoor for the world benchmarks: ten players with their heroes,
// 200 lane minions of both teams, and each team's towers, keep and shop keeper, all taking part
// in the tick (created and promoted by a first tick). A benchmark checks Refusal before it measures.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/UnitPoolRoom.h"

#include <cstdint>
#include <string>

class HighmoorMatch
{
public:
    static constexpr int32_t kPlayerCount = 10;
    static constexpr int32_t kMinionCount = 200;
    static constexpr int32_t kTowersPerTeam = 6;
    // A fight of the match's units: its length in ticks and the reach of a blow in metres, within
    // which the units' places put heroes, minions and towers of both teams.
    static constexpr int32_t kFightTicks = 3000;
    static constexpr float kFightRange = 6.0f;

    HighmoorMatch()
    {
        refusal = UnitPoolRefusal(kPlayerCount + kMinionCount + 2 * (kTowersPerTeam + 2));
        world.LoadWorld("Highmoor_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        world.StartNewGame(20261214, seats, DebugWorldState(), "Highmoor_Open");
        for (int32_t i = 0; i < kPlayerCount; ++i)
        {
            if (world.Players().GetPlayer(i) == nullptr)
            {
                PlayerSlot seat;
                seat._coreState.status = PlayerSlotStatus::OccupiedWithAi;
                seat._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
                seat._coreState.teamIndex = i < kPlayerCount / 2 ? 0 : 1;
                if (world.Entities().CreatePlayer(i, seat) == nullptr)
                    Refuse("player " + std::to_string(i));
            }
            CreateUnit(i % 2 == 0 ? "Hero_Marrowind" : "Hero_Sedgeborn", i, -1, static_cast<float>(i));
        }
        for (int32_t i = 0; i < kMinionCount; ++i)
            CreateUnit("Minion_Fenguard", -1, i % 2, static_cast<float>(i % 64));
        for (int32_t team = 0; team < 2; ++team)
        {
            for (int32_t i = 0; i < kTowersPerTeam; ++i)
                CreateUnit("Tower_Highmoor", -1, team, static_cast<float>(20 * i));
            CreateUnit("Keep_Highmoor", -1, team, 8.0f);
            CreateUnit("ShopKeeper_Highmoor", -1, team, 4.0f);
        }
        world.ExecuteTick();
        world.SetTick(world.GetTick() + 1);
    }

    ~HighmoorMatch()
    {
        world.TeardownState();
        world.Teardown();
    }

    HighmoorMatch(const HighmoorMatch&) = delete;
    HighmoorMatch& operator=(const HighmoorMatch&) = delete;

    World& GetWorld() { return world; }
    // Why the match is not all there (a unit or player that was not created), empty when it is.
    const std::string& Refusal() const { return refusal; }

private:
    void Refuse(const std::string& what)
    {
        if (refusal.empty())
            refusal = what + " was not created";
    }

    void CreateUnit(const char* defName, int32_t playerIndex, int32_t teamIndex, float x)
    {
        if (!refusal.empty())
            return;
        EntityDefId id;
        id.SetName(defName);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(x, 0.0f, 2.0f * x), Matrix33());
        params.playerIndex = playerIndex;
        params.teamIndex = teamIndex;
        params.isHero = playerIndex != -1;
        if (world.Entities().CreateUnit(params) == nullptr)
            Refuse(defName);
    }

    ScopedWorldSystems systems;
    World world{"Server"};
    std::string refusal;
};

// The shipped map's skirmish for the standing missions: computer players' heroes at seats 0 to 3
// of team 0 and human players' heroes at seats 5 and 6 of team 1, each hero placed where a test
// wants it. Team 0's sanctuary stands at (11, 11) behind its innermost towers at (17, 38) on the
// top lane, (31, 27) on the middle one and (38, 17) on the bottom one; team 1's mirror them about
// (64, 64). The open field about (60, 40) lies off every lane, far from any structure.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerAi.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/LaneUnitSteps.h"
#include "Support/OutputCapture.h"
#include "Support/ReleaseWorldMissions.h"
#include "Support/RunAsSimulation.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstdint>

class SkirmishMissionMatch : public HighmoorMatch
{
protected:
    static constexpr int32_t kBotCount = 4;
    static constexpr int32_t kEnemyCount = 2;

    struct Seated
    {
        Entity* bots[kBotCount] = {};
        Entity* enemies[kEnemyCount] = {};
    };

    SkirmishMissionMatch()
        : HighmoorMatch("Highmoor_Skirmish")
    {
        Seat(world, seated);
    }

    ~SkirmishMissionMatch() override
    {
        for (World* each : {&world, &other})
        {
            if (each->IsStateValid())
                ReleaseWorldMissions(*each);
        }
    }

    // The bots and the enemies of the fixture in target, every hero parked at its side's
    // sanctuary corner until a test moves it.
    static void Seat(World& target, Seated& into)
    {
        // Seats for every player, so that the ticking passes find each one's settings.
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        target.GetPlayerSlots() = seats;
        for (int32_t i = 0; i < kBotCount; ++i)
            into.bots[i] = AddBotPlayer(target, i, 0);
        for (int32_t i = 0; i < kEnemyCount; ++i)
        {
            into.enemies[i] = AddHeroPlayer(target, 5 + i, 1);
            target.GetPlayerSlots().Slot(5 + i)._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
            TeleportUnit(target, HeroOf(into.enemies[i]), 112.0f + 2.0f * i, 112.0f);
        }
    }

    static Entity* CreateMission(World& target, const char* name, int32_t teamIndex = 0)
    {
        EntityDefId id;
        id.SetName(name);
        return target.Entities().CreateMission(id, target.Teams().GetTeam(teamIndex));
    }
    Entity* CreateMission(const char* name, int32_t teamIndex = 0) { return CreateMission(world, name, teamIndex); }

    // The mission's update as the team AI runs it inside the simulation; true once finished.
    static bool Update(World& target, Entity* mission)
    {
        bool finished = false;
        RunAsSimulation(target, [&] { finished = mission->IMission()->Update(0.5f); });
        return finished;
    }
    bool Update(Entity* mission) { return Update(world, mission); }

    static Entity* HeroOf(const Entity* player) { return player->IPlayer()->avatar.Hero(); }
    static Entity* MissionOfPlayer(const Entity* player) { return player->IPlayer()->ai.GetMission(); }
    static Mission& Behaviour(Entity* mission) { return *mission->IMission()->_mission; }
    static const MissionObjective& ObjectiveOf(Entity* player)
    {
        return player->IPlayer()->ai.HeroAi().GetMissionObjective();
    }
    static NearbyUnits& NearbyOf(Entity* player) { return player->IPlayer()->ai.HeroAi().GetNearbyUnits(); }

    Entity* Bot(int32_t index) const { return seated.bots[index]; }
    Entity* BotHero(int32_t index) const { return HeroOf(seated.bots[index]); }
    Entity* Enemy(int32_t index) const { return seated.enemies[index]; }
    Entity* EnemyHero(int32_t index) const { return HeroOf(seated.enemies[index]); }
    ITeam& Team(int32_t index) const { return *world.Teams().GetTeam(index)->ITeam(); }

    void MoveTo(Entity* unit, float x, float z) { TeleportUnit(world, unit, x, z); }
    static void Kill(World& target, Entity* unit)
    {
        RunAsSimulation(target, [&] { unit->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    }
    void Kill(Entity* unit) { Kill(world, unit); }
    static float AttackRange(const Entity* unit)
    {
        return unit->IUnit()->attributes.GetAttributeValue(UnitAttributeType::DerivedAttackRange);
    }

    Seated seated;
};

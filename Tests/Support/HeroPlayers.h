// Human players with heroes joining a running match.
#pragma once

#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/World.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <cstdint>

// The player of the seat with its hero; the world's seat too, when it has one, as a match's
// players have: what reads the seats finds the player's settings there.
inline Entity* CreateSeatedPlayer(World& world, int32_t playerIndex, PlayerSlot& seat, const char* heroName)
{
    seat._heroState._heroDefId.SetName(heroName);
    if (playerIndex >= 0 && playerIndex < world.GetPlayerSlots().Count())
        world.GetPlayerSlots().Slot(playerIndex) = seat;
    OutputCapture capture;
    World::RandModifiableScope simulating(world);
    return world.Entities().CreatePlayer(playerIndex, seat);
}

// A human player with a hero at a seat of a team.
inline Entity* AddHeroPlayer(World& world, int32_t playerIndex, int32_t teamIndex,
                             const char* heroName = "Hero_Marrowind")
{
    PlayerSlot seat;
    seat._coreState.teamIndex = teamIndex;
    SeatHuman(seat, "Seat");
    return CreateSeatedPlayer(world, playerIndex, seat, heroName);
}

// A computer player with a hero at a seat of a team and a difficulty.
inline Entity* AddBotPlayer(World& world, int32_t playerIndex, int32_t teamIndex,
                            PlayerAiDifficulty difficulty = PlayerAiDifficulty::Hard,
                            const char* heroName = "Hero_Marrowind")
{
    PlayerSlot seat;
    seat._coreState.teamIndex = teamIndex;
    SeatAi(seat, difficulty);
    return CreateSeatedPlayer(world, playerIndex, seat, heroName);
}

// The shipped map's match with two human players and their heroes: seat 3 on team 0 and seat 4
// on team 1.
class HighmoorHeroesMatch : public HighmoorMatch
{
protected:
    HighmoorHeroesMatch()
        : player(AddHeroPlayer(world, 3, 0))
        , enemyPlayer(AddHeroPlayer(world, 4, 1))
        , hero(player->IPlayer()->avatar.Hero())
        , enemyHero(enemyPlayer->IPlayer()->avatar.Hero())
    {
    }

    Entity* player;
    Entity* enemyPlayer;
    Entity* hero;
    Entity* enemyHero;
};

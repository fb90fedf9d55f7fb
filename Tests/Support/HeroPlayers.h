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

// A human player with a hero at a seat of a team.
inline Entity* AddHeroPlayer(World& world, int32_t playerIndex, int32_t teamIndex,
                             const char* heroName = "Hero_Marrowind")
{
    PlayerSlot seat;
    seat._coreState.teamIndex = teamIndex;
    SeatHuman(seat, "Seat");
    seat._heroState._heroDefId.SetName(heroName);
    // The world's seat too: the passes read the player's settings, such as its AI difficulty, there.
    if (playerIndex >= 0 && playerIndex < world.GetPlayerSlots().Count())
        world.GetPlayerSlots().Slot(playerIndex) = seat;
    OutputCapture capture;
    World::RandModifiableScope simulating(world);
    return world.Entities().CreatePlayer(playerIndex, seat);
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

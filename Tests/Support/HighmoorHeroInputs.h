// One Highmoor match for a suite with a hero of player 3 on team 0; each test has its own client,
// game inputs on the SDL input system and their targets. The client shows the world of a started
// game and seats nobody until a test calls SeatHero.
#pragma once

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/SdlGameInputs.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

class HighmoorHeroInputs : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        player = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0);
    }

    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    HighmoorHeroInputs()
    {
        client.world = &SharedHighmoorWorld::Get();
        client.isGameStarted = true;
    }

    void SeatHero()
    {
        client.activePlayerIndex = 3;
        client.activeTeamIndex = 0;
        client.heroUnit = player->IPlayer()->avatar.Hero();
    }

    // The hero's first special that targets the way asked, learned (level 0) when asked, else
    // unlearned; null for none.
    static Entity* HeroSpecial(Entity* hero, WorldActionTargetingType targeting, bool learned)
    {
        for (int32_t slot = 0; slot < 5; ++slot)
        {
            Entity* ability = hero->IUnit()->abilities.SpecialAbility(slot);
            if (ability == nullptr || !ability->IAbility()->HasActiveAction() ||
                ability->IAbility()->ActiveTargettingType() != targeting)
                continue;
            ability->IAbility()->internalLevel = learned ? 0 : -1;
            return ability;
        }
        return nullptr;
    }

    static inline Entity* player = nullptr;
    OutputCapture capture;
    FakeMatchClient client;
    SdlGameInputs sdl{&client};
    FakeGameInputTargets targets{sdl.Inputs()};
};

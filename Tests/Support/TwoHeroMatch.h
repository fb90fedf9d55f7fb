// Two heroes of the shipped roster face each other three units apart in the open middle of the
// shipped map, on two worlds: player 0 on team 0 and player 1 on team 1. They act only on their
// players' commands, which go to both worlds, and the worlds must stay equal after every tick.
#pragma once

#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldPlayers.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TwoHeroMatch : public HighmoorMatch
{
protected:
    static constexpr int32_t kFirstPlayer = 0;
    static constexpr int32_t kSecondPlayer = 1;
    static constexpr int32_t kTicksPerSecond = 100;

    // Seats the two heroes on both worlds; prepare readies each hero (its levels, its abilities)
    // inside the simulation before the first tick.
    void StartHeroes(const char* firstHero, const char* secondHero, const std::function<void(Entity& hero)>& prepare)
    {
        StartMatch(other);
        for (World* each : {&world, &other})
        {
            Place(*each, *AddHeroPlayer(*each, kFirstPlayer, 0, firstHero), 94.0f, prepare);
            Place(*each, *AddHeroPlayer(*each, kSecondPlayer, 1, secondHero), 97.0f, prepare);
        }
        // The two sides see each other once detection has run.
        Run(5);
    }

    static Entity* Hero(const World& target, int32_t playerIndex)
    {
        return target.Players().GetPlayer(playerIndex)->IPlayer()->avatar.Hero();
    }

    static Entity* Ability(const Entity& hero, const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return hero.IUnit()->abilities.FindAbilityByProxy(id.GetProxyEntity());
    }

    // The buff of that kind active on the hero, if any.
    static const Entity* ActiveBuff(const Entity& hero, const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return hero.IUnit()->buffs.FindActiveBuff(id.GetProxyEntity());
    }

    static float HitPoints(const Entity& hero) { return hero.IUnit()->damage.CurrentHitPoints(); }

    // The command to both worlds, for the player of playerIndex; aimed at the other hero when
    // the ability asks for a target.
    void Use(int32_t playerIndex, const char* abilityName)
    {
        for (World* each : {&world, &other})
        {
            HeroUseAbilityCommand use;
            use.abilityDefId.SetName(abilityName);
            const int32_t otherPlayer = playerIndex == kFirstPlayer ? kSecondPlayer : kFirstPlayer;
            use.targetId.id = Hero(*each, otherPlayer)->GetId();
            each->ExecuteCommand(use, playerIndex);
        }
    }

    // The command to both worlds, for the player of playerIndex, aimed at a point of the ground.
    void UseAt(int32_t playerIndex, const char* abilityName, const Vector3& point)
    {
        for (World* each : {&world, &other})
        {
            HeroUseAbilityCommand use;
            use.abilityDefId.SetName(abilityName);
            use.targetPosition = point;
            each->ExecuteCommand(use, playerIndex);
        }
    }

    void MoveBy(int32_t playerIndex, float dx)
    {
        for (World* each : {&world, &other})
        {
            const Vector3 position = Hero(*each, playerIndex)->IUnit()->basis.Basis().position;
            HeroMoveToPositionCommand move;
            move.x = position.x + dx;
            move.z = position.z;
            each->ExecuteCommand(move, playerIndex);
        }
    }

    // Ticks both worlds, checking after each tick that they are equal.
    void Run(int32_t ticks)
    {
        OutputCapture capture;
        for (int32_t i = 0; i < ticks; ++i)
        {
            ASSERT_TRUE(RunTickInBothWorlds(world, other, world.GetTick(), WorldChecksumParams::Whole()));
        }
        asserts.insert(asserts.end(), capture.Asserts().begin(), capture.Asserts().end());
    }

    // Ticks until the hero carries the buff, at most a second; the ticks it took.
    int32_t RunUntilBuffed(const Entity& hero, const char* buffName)
    {
        int32_t ticks = 0;
        for (; ticks < kTicksPerSecond && ActiveBuff(hero, buffName) == nullptr && !HasFailure(); ++ticks)
            Run(1);
        return ticks;
    }

    // The assertions the ticks reported.
    std::vector<std::string> asserts;

private:
    void Place(World& target, Entity& player, float x, const std::function<void(Entity& hero)>& prepare)
    {
        player.IPlayer()->ai.SetUnitAiEnabled(false);
        Entity* hero = player.IPlayer()->avatar.Hero();
        Basis basis = hero->IUnit()->basis.Basis();
        basis.position = Vector3(x, basis.position.y, 25.0f);
        RunAsSimulation(target, [&] {
            hero->IUnit()->basis.TeleportTo(basis);
            prepare(*hero);
        });
    }
};

// The game signals a death and a return to life raise on a client world: a hero kill, a second
// one, a death without a killer and a tower's fall, on a client seated as the first player beside
// a world without a client that must stay equal to it after every tick.
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/FakeWorldClient.h"
#include "Support/RecordingGameSlots.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
bool IsDeathOrRespawnSignal(GameSignalType type)
{
    return type == GameSignalType::UnitKilled || type == GameSignalType::ActiveHeroRespawned ||
           type == GameSignalType::StructureDestroyed || type == GameSignalType::UnitRespawned;
}
} // namespace

class DeathSignalsTest : public TwoHeroMatch
{
protected:
    DeathSignalsTest()
    {
        client.world = &other;
        client.activePlayerIndex = kFirstPlayer;
        client.activeTeamIndex = 0;
        other.SetWorldClient(&client, nullptr);
        StartHeroes("Hero_Marrowind", "Hero_Sedgeborn", [](Entity&) {});
        client.heroUnit = Hero(other, kFirstPlayer);
    }
    ~DeathSignalsTest() override
    {
        client.shouldSendGameSignals = false;
        TeardownWorlds();
    }

    // The death and return signals sent since the last call.
    std::vector<GameSignal> TakeSignals()
    {
        std::vector<GameSignal> taken;
        for (const GameSignal& signal : slots.signals)
            if (IsDeathOrRespawnSignal(signal.Type()))
                taken.push_back(signal);
        slots.signals.clear();
        return taken;
    }

    // The unit that unitOf picks in each world dies to the unit that killerOf picks (none for a
    // death without a killer); the death is processed on the next tick.
    void Kill(Entity* (*unitOf)(World&), Entity* (*killerOf)(World&))
    {
        for (World* each : {&world, &other})
        {
            Entity* unit = unitOf(*each);
            Entity* killer = killerOf != nullptr ? killerOf(*each) : nullptr;
            RunAsSimulation(*each, [&] {
                unit->IUnit()->death.MakeDead(DeathType::NoHitPoints, killer, -1, DamageInfo(), nullptr, nullptr);
            });
        }
        Run(1);
    }
    void Respawn(Entity* (*unitOf)(World&))
    {
        for (World* each : {&world, &other})
        {
            Entity* unit = unitOf(*each);
            RunAsSimulation(*each, [&] { unit->IUnit()->death.RespawnInPlace(); });
        }
        Run(1);
    }

    static Entity* FirstHero(World& target) { return Hero(target, kFirstPlayer); }
    static Entity* SecondHero(World& target) { return Hero(target, kSecondPlayer); }
    static Entity* Player(World& target, int32_t index) { return target.Players().GetPlayer(index); }
    // The first tower of the second team in the world's unit list.
    static Entity* EnemyTower(World& target)
    {
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit* unit = (*i)->IUnit();
            if (unit->Def()->structure.isTower && unit->ownership.TeamIndex() == 1 && !unit->death.IsDead())
                return *i;
        }
        return nullptr;
    }

    RecordingGameSlots slots;
    FakeWorldClient client;
};

TEST_F(DeathSignalsTest, AHeroKillCarriesItsFactsAndTheReturnsAreTold)
{
    TakeSignals();
    Kill(SecondHero, FirstHero);
    std::vector<GameSignal> signals = TakeSignals();
    ASSERT_EQ(signals.size(), 1u);
    const GameSignal& first = signals[0];
    EXPECT_EQ(first.Type(), GameSignalType::UnitKilled);
    EXPECT_EQ(first.entity, SecondHero(other));
    EXPECT_EQ(first.killerUnit, FirstHero(other));
    EXPECT_EQ(first.killerPlayer, Player(other, kFirstPlayer));
    EXPECT_EQ(first.timeOfDeath, SecondHero(other)->IUnit()->death.TimeOfDeath());
    EXPECT_GT(first.timeOfDeath, 0.0f);
    EXPECT_TRUE(first.isHeroKill);
    EXPECT_TRUE(first.isFirstHeroKill);
    EXPECT_TRUE(first.areAllTeamHeroesDead) << "the second side has one hero";
    EXPECT_EQ(first.killStreak, 1);
    EXPECT_EQ(first.multiKill, 1);

    Respawn(SecondHero);
    signals = TakeSignals();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].Type(), GameSignalType::UnitRespawned) << "not the active player's hero";
    EXPECT_EQ(signals[0].entity, SecondHero(other));

    Kill(SecondHero, FirstHero);
    signals = TakeSignals();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_TRUE(signals[0].isHeroKill);
    EXPECT_FALSE(signals[0].isFirstHeroKill);
    EXPECT_EQ(signals[0].killStreak, 2);

    // Without a killer the death is told with none and no hero kill.
    Kill(FirstHero, nullptr);
    signals = TakeSignals();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].Type(), GameSignalType::UnitKilled);
    EXPECT_EQ(signals[0].entity, FirstHero(other));
    EXPECT_EQ(signals[0].killerUnit, nullptr);
    EXPECT_EQ(signals[0].killerPlayer, nullptr);
    EXPECT_FALSE(signals[0].isHeroKill);
    EXPECT_FALSE(signals[0].areAllTeamHeroesDead);
    EXPECT_EQ(signals[0].killStreak, 0);

    Respawn(FirstHero);
    signals = TakeSignals();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].Type(), GameSignalType::ActiveHeroRespawned);
    EXPECT_EQ(signals[0].entity, FirstHero(other));
    EXPECT_TRUE(asserts.empty()) << testing::PrintToString(asserts);
}

TEST_F(DeathSignalsTest, ATowerKilledByAHeroIsADeathAndADestroyedStructure)
{
    ASSERT_NE(EnemyTower(other), nullptr);
    Entity* tower = EnemyTower(other);
    TakeSignals();
    Kill(EnemyTower, FirstHero);
    const std::vector<GameSignal> signals = TakeSignals();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].Type(), GameSignalType::UnitKilled);
    EXPECT_EQ(signals[0].entity, tower);
    EXPECT_FALSE(signals[0].isHeroKill);
    EXPECT_EQ(signals[1].Type(), GameSignalType::StructureDestroyed);
    EXPECT_EQ(signals[1].entity, tower);
    EXPECT_EQ(signals[1].killerUnit, FirstHero(other));
    EXPECT_EQ(signals[1].killerPlayer, Player(other, kFirstPlayer));
    EXPECT_TRUE(asserts.empty()) << testing::PrintToString(asserts);
}

TEST_F(DeathSignalsTest, AClientWithItsSignalsOffSendsNone)
{
    client.shouldSendGameSignals = false;
    TakeSignals();
    Kill(SecondHero, FirstHero);
    Kill(EnemyTower, FirstHero);
    Respawn(SecondHero);
    EXPECT_TRUE(TakeSignals().empty());
    EXPECT_TRUE(asserts.empty()) << testing::PrintToString(asserts);
}

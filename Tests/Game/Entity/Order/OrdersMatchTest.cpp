/*
 * Plays one attack command in two worlds built alike and compares their checksums after each tick
 * from the command on, through the kill and beyond it. The fixture brings the second world and
 * steps both together, so whatever a test does to one world it must also do to the other. A
 * checksum that differs names the first tick at which the two simulations parted.
 */
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

namespace
{
// The shipped map twice over, each world with the same two heroes; the commands go to both.
class OrdersMatchTest : public HighmoorHeroesMatch
{
protected:
    OrdersMatchTest()
    {
        StartMatch(other);
        AddHeroPlayer(other, 3, 0);
        AddHeroPlayer(other, 4, 1);
    }

    void Tick()
    {
        RunWorldTick(world);
        RunWorldTick(other);
    }

    static WorldChecksumParams FullParams() { return WorldChecksumParams::Whole(); }

    testing::AssertionResult AreEqual() const { return HaveEqualChecksums(world, other); }
};

TEST_F(OrdersMatchTest, AHeroToldToAttackKillsAMinionAndBothWorldsStayEqual)
{
    ASSERT_NE(hero, nullptr);
    const Vector3 start = hero->IUnit()->basis.Basis().position;
    Entity* minions[] = {CreateUnit(world, "Minion_Fenguard", 1, start.x + 4.0f, start.z),
                         CreateUnit(other, "Minion_Fenguard", 1, start.x + 4.0f, start.z)};
    // The command names its target by id, so a single command serves both worlds only while the
    // two minions share one.
    ASSERT_EQ(minions[0]->GetId(), minions[1]->GetId());
    OutputCapture capture;
    // The hero's side sees the minion once detection has run.
    for (int32_t tick = 0; tick < 5; ++tick)
        Tick();
    HeroAttackTargetCommand attack;
    attack.targetId.id = minions[0]->GetId();
    world.ExecuteCommand(attack, 3);
    other.ExecuteCommand(attack, 3);
    const Entity* order = hero->IUnit()->orders.AddedOrders().First();
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->IOrder()->Type(), OrderType::Attack);
    int32_t tick = 0;
    // The limit turns a hero that never kills into failed expectations below instead of an endless
    // loop.
    for (; tick < 3000 && !minions[0]->IUnit()->death.IsDead(); ++tick)
    {
        Tick();
        ASSERT_TRUE(AreEqual()) << "tick " << tick;
    }
    EXPECT_TRUE(minions[0]->IUnit()->death.IsDead());
    EXPECT_TRUE(minions[1]->IUnit()->death.IsDead());
    EXPECT_EQ(minions[0]->IUnit()->death.GetDeathType(), minions[1]->IUnit()->death.GetDeathType());
    // What follows a death is compared too. These ticks also give the hero time to drop its attack
    // order, which the last expectation relies on.
    for (int32_t more = 0; more < 40; ++more)
    {
        Tick();
        ASSERT_TRUE(AreEqual()) << "tick " << more << " after the kill";
    }
    EXPECT_EQ(hero->IUnit()->orders.CurrentOrder(), nullptr);
}
} // namespace

// The shipped map's shop, pick-up and capture objective at work in a small match, on two worlds
// fed alike.
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Query/CaptureTargetQuery.h"
#include "Game/Entity/Unit/Query/PickUpQuery.h"
#include "Game/Entity/Unit/Query/ShopQuery.h"
#include "Game/World/Action/WorldActionEntityOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldChecksum.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/LaneUnitSteps.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class ShippedMapUnitsTest : public HighmoorMatch
{
protected:
    static Entity* FindPlaced(const World& target, const char* defName, int32_t teamIndex)
    {
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit* unit = (*i)->IUnit();
            if (unit->HasMetaData() && std::string((*i)->Def()->entityDefId.GetName()) == defName &&
                unit->ownership.TeamIndex() == teamIndex)
                return *i;
        }
        return nullptr;
    }

    static WorldChecksumParams Params()
    {
        WorldChecksumParams params;
        params.includeSystems = true;
        params.includeEntityContents = true;
        return params;
    }

    // The capture operator as the capture ability's action and its buff apply it: the shrine is the
    // primary entity, the capturer (or none) the secondary.
    static void ChangeCaptureSource(World& target, Entity* shrine, Entity* capturer)
    {
        WorldActionEntityOperator change;
        change.SetType(WorldActionEntityOperatorType::ChangeCaptureSourceToSecondaryEntity);
        WorldActionParams params;
        World::RandModifiableScope simulating(target);
        change.Apply(params, shrine, capturer, 1.0f, 0.0f, 0.0f);
    }
};
} // namespace

TEST_F(ShippedMapUnitsTest, ShopPickUpAndObjectiveWorkAlikeOnTwoWorlds)
{
    StartMatch(other);
    for (World* each : {&world, &other})
    {
        AddHeroPlayer(*each, 3, 0);
        AddHeroPlayer(*each, 4, 1, "Hero_Sedgeborn");
    }
    for (World* each : {&world, &other})
    {
        World& target = *each;
        Entity* hero = target.Players().GetPlayer(3)->IPlayer()->avatar.Hero();
        Entity* enemyHero = target.Players().GetPlayer(4)->IPlayer()->avatar.Hero();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(enemyHero, nullptr);

        // Each base's shop serves its own heroes.
        Entity* shop = FindPlaced(target, "ShopKeeper_Highmoor", 0);
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(ShopQuery::CanUseShop(hero, shop));
        EXPECT_FALSE(ShopQuery::CanUseShop(enemyHero, shop));

        // The relic shard lying on the middle lane goes to the hero who picks it up.
        Entity* pile = FindPlaced(target, "Pickup_RelicShard", -1);
        ASSERT_NE(pile, nullptr);
        EXPECT_EQ(pile->IUnit()->MetaData()->laneIndex, 1);
        pile->IUnit()->pickUp.SetPickUp(pile->IUnit()->Def()->pickUp.pickUpItemVector.ids[0], 0, 1);
        EXPECT_TRUE(PickUpQuery::CanPickUp(hero, pile, pile->IUnit()->pickUp.GetItemToPickUp()));
        {
            OutputCapture capture;
            World::RandModifiableScope simulating(target);
            EXPECT_TRUE(pile->IUnit()->pickUp.PickUp(*hero));
        }
        EXPECT_TRUE(pile->IUnit()->death.IsDead());
        EXPECT_NE(target.Players().GetPlayer(3)->IPlayer()->items.FindItem(pile->IUnit()->pickUp.GetItemToPickUp()),
                  nullptr);

        // The shrine in the middle of the map, neutral at the start, is being captured by the hero.
        Entity* shrine = FindPlaced(target, "Shrine_Highmoor", -1);
        ASSERT_NE(shrine, nullptr);
        const Vector3 position = shrine->IUnit()->basis.Basis().position;
        EXPECT_FALSE(position.x == 0.0f && position.z == 0.0f);
        EXPECT_TRUE(shrine->IUnit()->Def()->captureTarget.isCaptureTarget);
        EXPECT_TRUE(hero->IUnit()->Def()->captureSource.isCaptureSource);
        EXPECT_TRUE(CaptureTargetQuery::CanCapture(hero, shrine)) << "through the hero's capture ability";
        EXPECT_FALSE(CaptureTargetQuery::CanCapture(hero, shop)) << "a shop is no capture target";
        EXPECT_FALSE(CaptureTargetQuery::CanCapture(shop, shrine)) << "a shop captures nothing";
        ChangeCaptureSource(target, shrine, hero);
        EXPECT_EQ(shrine->IUnit()->captureTarget.CaptureSource(), hero);
    }

    // The world's capture pass runs every tick; both worlds stay equal all the way to the capture.
    Entity* shrine = FindPlaced(world, "Shrine_Highmoor", -1);
    Entity* otherShrine = FindPlaced(other, "Shrine_Highmoor", -1);
    int32_t capturedAt = -1;
    for (int32_t tick = 0; tick < 700; ++tick)
    {
        {
            OutputCapture capture;
            ASSERT_TRUE(RunTickInBothWorlds(world, other, tick, Params()));
        }
        if (capturedAt < 0 && shrine->IUnit()->ownership.TeamIndex() == 0)
        {
            capturedAt = tick;
            // The capture ability's buff ends the capture once it hears of it.
            ChangeCaptureSource(world, shrine, nullptr);
            ChangeCaptureSource(other, otherShrine, nullptr);
        }
    }
    EXPECT_NEAR(capturedAt, 600, 2);
    EXPECT_EQ(otherShrine->IUnit()->ownership.TeamIndex(), 0);
    EXPECT_EQ(shrine->IUnit()->captureTarget.CaptureSource(), nullptr);
}

TEST_F(ShippedMapUnitsTest, AHeroOrderedToThePileWalksThereAndTakesItsShard)
{
    Entity* player = AddHeroPlayer(world, 0, 0);
    Entity* hero = player->IPlayer()->avatar.Hero();
    Entity* pile = FindPlaced(world, "Pickup_RelicShard", -1);
    ASSERT_NE(pile, nullptr);
    Basis start = hero->IUnit()->basis.Basis();
    start.position = pile->IUnit()->basis.Basis().position + Vector3(4.0f, 0.0f, 0.0f);
    RunAsSimulation(world, [&] { hero->IUnit()->basis.TeleportTo(start); });
    pile->IUnit()->pickUp.SetPickUp(pile->IUnit()->Def()->pickUp.pickUpItemVector.ids[0], 0, 1);
    Entity* shard = pile->IUnit()->pickUp.GetItemToPickUp();
    OrderParams pickUp;
    pickUp.InitCommon(*hero, OrderSourceType::Command);
    pickUp.orderType = OrderType::PickUp;
    pickUp.targetEntity = pile;

    OutputCapture capture;
    RunAsSimulation(world, [&] {
        hero->IUnit()->orders.AddOrder(pickUp);
        hero->IUnit()->orders.UpdateOrders();
    });
    for (int32_t tick = 0; tick < 600 && !pile->IUnit()->death.IsDead(); ++tick)
    {
        world.ExecuteTick();
        world.SetTick(world.GetTick() + 1);
    }
    EXPECT_TRUE(pile->IUnit()->death.IsDead()) << "all of it was taken";
    EXPECT_NE(player->IPlayer()->items.FindItem(shard), nullptr);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

// The hero's own capture ability: its buff attaches the hero to the shrine and, once the capture
// is complete, lets go and ends. A capture that held on would complete again at every tick and
// pay its rewards each time.
TEST_F(ShippedMapUnitsTest, TheCaptureAbilityTakesTheShrineOnceAndLetsGo)
{
    AddHeroPlayer(world, 3, 0);
    Entity* hero = world.Players().GetPlayer(3)->IPlayer()->avatar.Hero();
    Entity* shrine = FindPlaced(world, "Shrine_Highmoor", -1);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(shrine, nullptr);
    const Vector3 at = shrine->IUnit()->basis.Basis().position;
    TeleportUnit(world, hero, at.x + 1.5f, at.z);
    Entity* capture = hero->IUnit()->abilities.CaptureAbility(0);
    ASSERT_NE(capture, nullptr);
    OrderParams order;
    order.SetupUseAbilityOnEntity(OrderSourceType::Command, *hero, capture, shrine);
    RunAsSimulation(world, [&] { GetUnitCommandOrders().AddOrder(*hero, order); });

    const auto capturingBuffs = [&] {
        int32_t count = 0;
        const EntityList& buffs = hero->IUnit()->buffs.ActiveBuffs();
        for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
            count += std::string((*i)->Def()->entityDefId.GetName()) == "Buff_Capturing" ? 1 : 0;
        return count;
    };
    int32_t capturedAt = -1;
    bool wasAttached = false;
    float goldAtCapture = 0.0f;
    Entity* player = world.Players().GetPlayer(3);
    for (int32_t tick = 1; tick <= 800; ++tick)
    {
        OutputCapture capture;
        world.SetTick(tick);
        world.ExecuteTick();
        wasAttached = wasAttached || shrine->IUnit()->captureTarget.CaptureSource() == hero;
        if (capturedAt < 0 && shrine->IUnit()->ownership.TeamIndex() == 0)
        {
            capturedAt = tick;
            goldAtCapture = player->IPlayer()->economy.GetGold();
        }
    }
    EXPECT_TRUE(wasAttached);
    ASSERT_NE(capturedAt, -1);
    EXPECT_EQ(shrine->IUnit()->ownership.TeamIndex(), 0);
    EXPECT_EQ(shrine->IUnit()->captureTarget.CaptureSource(), nullptr);
    EXPECT_EQ(hero->IUnit()->captureSource.CaptureTarget(), nullptr);
    EXPECT_EQ(capturingBuffs(), 0);
    // Nothing more was paid after the capture than the passing time pays everyone.
    EXPECT_LT(player->IPlayer()->economy.GetGold() - goldAtCapture, 100.0f);
}

// One capturer at a time: a second hero's capture of a shrine another holds is refused before it
// starts, and a capturer that dies before the capture is complete lets the shrine go, so that the
// second can take it then.
TEST_F(ShippedMapUnitsTest, AShrineHeldByOneCapturerRefusesASecondUntilTheFirstDies)
{
    AddHeroPlayer(world, 3, 0);
    AddHeroPlayer(world, 8, 1, "Hero_Sedgeborn");
    Entity* first = world.Players().GetPlayer(3)->IPlayer()->avatar.Hero();
    Entity* second = world.Players().GetPlayer(8)->IPlayer()->avatar.Hero();
    Entity* shrine = FindPlaced(world, "Shrine_Highmoor", -1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(shrine, nullptr);
    const Vector3 at = shrine->IUnit()->basis.Basis().position;
    TeleportUnit(world, first, at.x + 1.5f, at.z);
    TeleportUnit(world, second, at.x - 1.5f, at.z);
    const auto captureWith = [&](Entity* hero) {
        OrderParams order;
        order.SetupUseAbilityOnEntity(OrderSourceType::Command, *hero, hero->IUnit()->abilities.CaptureAbility(0),
                                      shrine);
        RunAsSimulation(world, [&] { GetUnitCommandOrders().AddOrder(*hero, order); });
    };
    OutputCapture capture;
    const auto runUntil = [&](const auto& isDone) {
        for (int32_t tick = 0; tick < 200 && !isDone(); ++tick)
        {
            world.SetTick(world.GetTick() + 1);
            world.ExecuteTick();
        }
    };
    const auto heldBy = [&] { return shrine->IUnit()->captureTarget.CaptureSource(); };
    captureWith(first);
    runUntil([&] { return heldBy() == first; });
    ASSERT_EQ(heldBy(), first);
    captureWith(second);
    for (int32_t tick = 0; tick < 60; ++tick)
    {
        world.SetTick(world.GetTick() + 1);
        world.ExecuteTick();
    }
    EXPECT_EQ(heldBy(), first);

    RunAsSimulation(world, [&] { first->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired); });
    runUntil([&] { return heldBy() == nullptr; });
    EXPECT_EQ(heldBy(), nullptr);
    EXPECT_EQ(first->IUnit()->captureSource.CaptureTarget(), nullptr);
    captureWith(second);
    runUntil([&] { return heldBy() == second; });
    EXPECT_EQ(heldBy(), second);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

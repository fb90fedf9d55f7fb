/*
 * Checks how entities, definitions, proxies and order behaviours are created and released through
 * the entity pools. A definition's entityType decides which pool serves CreateEntity, so the tests
 * set it before they create anything. Entities go back through ReleaseEntity and order behaviours
 * through ReleaseInternalOrder, while definitions from CreateDef and proxies from CreateProxy are
 * deleted by the test. ScopedEntitySystems comes first in each test because the pools are reached
 * through it, and OutputCapture records the asserts and prints that refusals leave behind.
 */
#include "Game/Entity/EntityPool.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/PlainEntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEntityDef.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EntityPoolTest, TheThirteenPoolsAreSetUpInOrderWithTheirMaximums)
{
    ScopedEntitySystems systems;
    struct Expected
    {
        const char* name;
        uint32_t maxCount;
    };
    const Expected expected[] = {
        {"EntityPool-Player", 32},          {"EntityPool-Unit", 1200},          {"EntityPool-Buff", 2400},
        {"EntityPool-Order", 2400},         {"EntityPool-InternalOrder", 2400}, {"EntityPool-Ability", 3600},
        {"EntityPool-Addon", 6000},         {"EntityPool-Item", 448},           {"EntityPool-Team", 4},
        {"EntityPool-QuestPool", 30},       {"EntityPool-InternalQuest", 30},   {"EntityPool-MissionPool", 50},
        {"EntityPool-InternalMission", 50},
    };
    // The seven list-node factories come first.
    ASSERT_EQ(g_pools->Count(), 20);
    // The table starts at index 7, behind the list nodes: entry 0 is g_pools[7] and entry 12 is
    // g_pools[19], the last of the 20. A pool added or moved shifts these positions.
    for (int32_t i = 0; i < 13; ++i)
    {
        const Pool* pool = (*g_pools)[i + 7];
        EXPECT_STREQ(pool->Name(), expected[i].name);
        EXPECT_EQ(pool->MaxObjectCount(), expected[i].maxCount);
        // This holds for the unit pool too, so the refusal of a unit past the maximum does not
        // come from this flag.
        EXPECT_TRUE(pool->CanExceedMaxObjectCount());
    }
}

TEST(EntityPoolTest, ThePlayerPastTheMaximumComesFromTheHeapWithOneWarning)
{
    ScopedEntitySystems systems;
    PlayerEntityDef def;
    def.entityType = EntityType::Player;
    def.entityDefId.SetName("Player");
    OutputCapture capture;
    std::vector<Entity*> players;
    // The maximum is 32, so this makes two too many: index 31 takes the last slot, 32 is the first
    // from the heap, and 33 shows that the warning is not repeated.
    for (int32_t i = 0; i < 34; ++i)
    {
        Entity* player = systems.Pool().CreateEntity(&def);
        ASSERT_NE(player, nullptr);
        player->SetId(i);
        players.push_back(player);
    }
    Pool* pool = systems.Pool().GetKindPool(EntityType::Player);
    EXPECT_FALSE(pool->IsPtrInPool(players[32]));
    EXPECT_TRUE(pool->IsPtrInPool(players[31]));
    EXPECT_EQ(capture.Prints(), std::vector<std::string>{"*** Warning: Pool(EntityPool-Player) has run out of "
                                                         "allocated memory.  new/delete is being used as a "
                                                         "fallback...\n"});
    // Pool and heap players are released by the same call, and both leave the object count, which
    // must end at zero.
    for (Entity* player : players)
        systems.Pool().ReleaseEntity(player);
    EXPECT_EQ(pool->ObjectCount(), 0u);
    EXPECT_TRUE(capture.IsClean());
}

TEST(EntityPoolTest, AUnitPastTheMaximumIsRefusedWithOneLogLineUntilThePoolHasRoomAgain)
{
    ScopedEntitySystems systems;
    UnitEntityDef def;
    def.entityType = EntityType::Unit;
    def.entityDefId.SetName("Unit");
    Pool* pool = systems.Pool().GetKindPool(EntityType::Unit);
    std::vector<Entity*> units;
    // Fills the pool exactly to its maximum, with ids 0 to 1199, so the very next creation is the
    // one refused.
    for (uint32_t i = 0; i < pool->MaxObjectCount(); ++i)
    {
        Entity* unit = systems.Pool().CreateEntity(&def);
        ASSERT_NE(unit, nullptr);
        unit->SetId(static_cast<int32_t>(i));
        units.push_back(unit);
    }
    const std::vector<std::string> fullOnce{"Pool(EntityPool-Unit) is full at 1200 units: no further unit is created "
                                            "while it is\n"};
    OutputCapture capture;
    // Two refusals in a row but a single log line: the message is given once for as long as the
    // pool stays full.
    EXPECT_EQ(systems.Pool().CreateEntity(&def), nullptr);
    EXPECT_EQ(systems.Pool().CreateEntity(&def), nullptr);
    EXPECT_EQ(capture.Prints(), fullOnce);
    EXPECT_EQ(pool->ObjectCount(), pool->MaxObjectCount());

    // A freed slot serves the next unit from the pool; filling it again is told again.
    capture.Clear();
    systems.Pool().ReleaseEntity(units.back());
    units.back() = systems.Pool().CreateEntity(&def);
    ASSERT_NE(units.back(), nullptr);
    // The vector still has 1200 elements because the last one was replaced, so the new unit gets
    // id 1200, which no earlier unit had.
    units.back()->SetId(static_cast<int32_t>(units.size()));
    EXPECT_TRUE(pool->IsPtrInPool(units.back()));
    EXPECT_EQ(systems.Pool().CreateEntity(&def), nullptr);
    EXPECT_EQ(capture.Prints(), fullOnce);
    for (Entity* unit : units)
        systems.Pool().ReleaseEntity(unit);
    EXPECT_EQ(pool->ObjectCount(), 0u);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST(EntityPoolTest, TeamsComeFromTheirPoolAndAnswerOnlyTheirKind)
{
    ScopedEntitySystems systems;
    OutputCapture capture;
    // The caller owns this definition. It is deleted at the end of the test, after the team made
    // from it has been released.
    EntityDef* def = systems.Pool().CreateDef(EntityType::Team);
    ASSERT_NE(def, nullptr);
    def->entityType = EntityType::Team;
    Entity* team = systems.Pool().CreateEntity(def);
    ASSERT_NE(team, nullptr);
    EXPECT_NE(team->ITeam(), nullptr);
    EXPECT_EQ(team->IPlayer(), nullptr);
    // A fresh team belongs to no index yet; -1 keeps it apart from index 0.
    EXPECT_EQ(team->ITeam()->teamIndex, -1);
    EXPECT_EQ(systems.Pool().GetKindPool(EntityType::Team)->ObjectCount(), 1u);
    team->SetId(0);
    systems.Pool().ReleaseEntity(team);
    EXPECT_EQ(systems.Pool().GetKindPool(EntityType::Team)->ObjectCount(), 0u);
    EXPECT_TRUE(capture.IsClean());
    delete def;
}

TEST(EntityPoolTest, ProxiesAndKindsWithoutAnEntityAreRefused)
{
    ScopedEntitySystems systems;
    OutputCapture capture;
    EXPECT_EQ(systems.Pool().CreateDef(EntityType::Invalid), nullptr);
    PlainEntityDef invalid;
    EXPECT_EQ(systems.Pool().CreateEntity(&invalid), nullptr);
    // One assert comes from CreateDef and one from CreateEntity, whose definition was left with
    // the kind it was constructed with.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));

    // A skin is only ever the proxy of its definition: no world entity is made of it.
    capture.Clear();
    EntityDef* skinDef = systems.Pool().CreateDef(EntityType::Skin);
    ASSERT_NE(skinDef, nullptr);
    skinDef->entityType = EntityType::Skin;
    Entity* skinProxy = systems.Pool().CreateProxy(skinDef);
    ASSERT_NE(skinProxy, nullptr);
    EXPECT_NE(skinProxy->ISkin(), nullptr);
    EXPECT_EQ(skinProxy->IUnit(), nullptr);
    // Starts at a value other than zero, so the 0 expected below shows that GetChecksum really
    // wrote the result.
    int32_t skinChecksum = 7;
    skinProxy->GetChecksum(skinChecksum);
    EXPECT_EQ(skinChecksum, 0);
    EXPECT_EQ(systems.Pool().CreateEntity(skinDef), nullptr);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
    // A proxy does not go back through ReleaseEntity, so it is deleted directly, and before the
    // definition it stands for.
    delete skinProxy;
    delete skinDef;

    PlayerEntityDef def;
    def.entityType = EntityType::Player;
    Entity* proxy = systems.Pool().CreateProxy(&def);
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->IsProxy());
    EXPECT_EQ(proxy->World(), nullptr);
    capture.Clear();
    systems.Pool().ReleaseEntity(proxy);
    // The release stops at this assert and leaves the proxy alive, so the test still has to delete
    // it.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"!entity->IsProxy()"});
    delete proxy;
}

TEST(EntityPoolTest, AnOrderEntityGetsTheBehaviourOfItsTypeFromTheInternalPool)
{
    ScopedEntitySystems systems;
    PlainEntityDef def;
    def.entityType = EntityType::Order;
    Entity* order = systems.Pool().CreateEntity(&def);
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->IOrder(), nullptr);
    // Taken after the order entity exists, so whatever its creation put into this pool stays out
    // of the comparison.
    const uint32_t before = systems.Pool().GetInternalOrderPool().ObjectCount();
    // Each behaviour is released before the next is made, so the count goes up by one and back
    // every time, and a type that took its object from elsewhere would show at once.
    for (OrderType type : {OrderType::Move, OrderType::Attack, OrderType::UseAbility, OrderType::MoveInRandomDirections,
                           OrderType::HoldPosition, OrderType::MoveOnPointGroup, OrderType::PickUp})
    {
        SCOPED_TRACE(ToString(type));
        Order* behaviour = systems.Pool().CreateInternalOrder(type, order);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->OrderEntity(), order);
        EXPECT_EQ(systems.Pool().GetInternalOrderPool().ObjectCount(), before + 1u);
        systems.Pool().ReleaseInternalOrder(behaviour);
        EXPECT_EQ(systems.Pool().GetInternalOrderPool().ObjectCount(), before);
    }
    OutputCapture capture;
    // Neither value names a type with a behaviour. Both calls return nullptr and assert, and
    // nothing is left to release.
    EXPECT_EQ(systems.Pool().CreateInternalOrder(static_cast<OrderType>(7), order), nullptr);
    EXPECT_EQ(systems.Pool().CreateInternalOrder(OrderType::Invalid, order), nullptr);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
    systems.Pool().ReleaseEntity(order);
}

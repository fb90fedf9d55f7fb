/*
 * Creates units in a small test world and checks what follows from it: the event log, the lists
 * the tick works through, the owner, the mesh value, the spawn order and the removal with the
 * world's state. A test fills CreateUnitParams from a named proxy, changes the fields it is about
 * and hands them to the world's entity registry. The fixture's new game already holds two team
 * entities, so ids and counts start from 2. OutputCapture collects the asserts raised while it is
 * in scope, which lets a refused input be checked by the text of its assert.
 */
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAbilitiesDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class CreateUnitTest : public FenUnitWorld
{
protected:
    // Leaves owner fields at their defaults, so a unit made from these parameters alone belongs to
    // no team and no player.
    static CreateUnitParams Params(const char* name) { return CreateUnitParams(Proxy(name), Vector3(), Matrix33()); }
};
} // namespace

TEST_F(CreateUnitTest, ACreatedUnitIsLoggedWithoutAClosingBrace)
{
    ScopedTempFolder folder;
    const std::string path = folder.Path() + "/events.log";
    {
        OutputCapture capture;
        ASSERT_TRUE(world.OpenEventLog(path.c_str(), false));
    }
    // The tick is set before the unit is created because each creation line in the log starts with
    // it.
    world.SetTick(12);
    CreateUnitParams params = Params("Minion_Fenguard");
    params.teamIndex = 1;
    Entity* unit = world.Entities().CreateUnit(params);
    ASSERT_NE(unit, nullptr);
    {
        OutputCapture capture;
        // The last expected line is written by TeardownState, so the file is read only after the
        // teardown.
        world.TeardownState();
        world.Teardown();
    }
    // A text file, begun with its byte-order mark.
    EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBF"
                                   "[12] Creating unit { DefId:Minion_Fenguard , TeamIndex:1 , PlayerIndex:-1\n"
                                   "[12] Entity created { Def:Minion_Fenguard , Id:2 }\n"
                                   "[12] Entity created { Def:Ability_Attack_Melee , Id:3 }\n"
                                   "*** World::TeardownState ***\n");
}

TEST_F(CreateUnitTest, AnUnownedUnitJoinsTheTickAmongTheUnitsOfNoPlayer)
{
    Entity* unit = world.Entities().CreateUnit(Params("Minion_Fenguard"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->World(), &world);
    EXPECT_EQ(world.Entities().Units().First(), unit);
    EXPECT_EQ(unit->IUnit()->ownership.GetOwnership(), Ownership(-1, -1));
    // A new unit waits among the created units and is not updated yet. The next tick moves it to
    // the updatable units, into the part that matches its owner, and empties the waiting list.
    EXPECT_TRUE(world.Simulation().CreatedUnits().Contains(unit));
    EXPECT_FALSE(world.Simulation().UpdatableUnits().Contains(unit));
    RunTick(world);
    EXPECT_TRUE(world.Simulation().UpdatableUnitsNotPlayerOwned().Contains(unit));
    EXPECT_FALSE(world.Simulation().UpdatableUnitsPlayerOwned().Contains(unit));
    EXPECT_TRUE(world.Simulation().CreatedUnits().IsEmpty());
}

TEST_F(CreateUnitTest, WithoutAProxyNothingIsCreated)
{
    OutputCapture capture;
    EXPECT_EQ(world.Entities().CreateUnit(CreateUnitParams(nullptr, Vector3(), Matrix33())), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"params.proxyUnit != NULL"});
    // The new game's two teams only.
    EXPECT_EQ(world.Entities().EntityCount(), 2);
    // The refused call uses up no id either, so the ids of later entities are unaffected.
    EXPECT_EQ(world.Entities().NextEntityId(), 2);
}

TEST_F(CreateUnitTest, TheOwnerIsThePlayerWhenOneSitsAtTheIndexElseTheTeam)
{
    // The arguments are the player index and then the team: player 3 sits on team 1, player 0 on
    // team 0.
    AddPlayer(3, 1);
    AddPlayer(0, 0);
    struct Case
    {
        const char* name;
        int32_t playerIndex;
        int32_t teamIndex;
        // Team first, then player; -1 stands for none. Player index 3 given with team 0 yields {1,
        // 3}, since the team is taken from the player found there.
        Ownership expected;
        // Left empty where the input must pass without any assert, as with player index 16. Team 2
        // raises one, but the unit is still created, unowned.
        Strings asserts;
    };
    const Case cases[] = {
        {"the player's team wins over the given one", 3, 0, {1, 3}, {}},
        {"a player on team 0", 0, -1, {0, 0}, {}},
        {"a seat without a player leaves the unit unowned", 7, -1, {-1, -1}, {}},
        {"a seat without a player falls back to the team", 7, 1, {1, -1}, {}},
        {"a team alone", -1, 0, {0, -1}, {}},
        {"nobody", -1, -1, {-1, -1}, {}},
        {"a team beyond the two teams is refused", -1, 2, {-1, -1}, {"_teamIndex < MaxTeamCount"}},
        {"a seat beyond the sixteen names no player", 16, -1, {-1, -1}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CreateUnitParams params = Params("Minion_Fenguard");
        params.playerIndex = c.playerIndex;
        params.teamIndex = c.teamIndex;
        // One capture per case, so an assert is matched with the case that raised it.
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        Entity* unit = world.Entities().CreateUnit(params);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->IUnit()->ownership.GetOwnership(), c.expected);
        EXPECT_EQ(capture.Asserts(), c.asserts);
    }
}

TEST_F(CreateUnitTest, AUnitTakesItsMeshValueAndLeavesWithTheState)
{
    CreateUnitParams params = Params("Tower_Highmoor");
    params.meshValue = 0.75f;
    Entity* tower = world.Entities().CreateUnit(params);
    ASSERT_NE(tower, nullptr);
    // 0.75 is exact in binary floating point, so comparing with plain equality holds.
    EXPECT_EQ(tower->IUnit()->meshValue, 0.75f);
    world.Entities().CreateUnit(Params("Minion_Fenguard"));
    AddPlayer(2, 0);
    // The tower and the minion; the player just added is an entity but no unit.
    EXPECT_EQ(world.Entities().Units().Count(), 2);

    OutputCapture capture;
    world.TeardownState();
    EXPECT_EQ(world.Entities().Units().Count(), 0);
    // The two team entities and the player go with the state as well, not just the units.
    EXPECT_EQ(world.Entities().EntityCount(), 0);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// A definition's spawn ability is the unit's first order: a use with no target, from its spawn.
TEST_F(CreateUnitTest, AUnitWhoseDefinitionNamesASpawnAbilityIsOrderedToUseIt)
{
    Entity* plain = world.Entities().CreateUnit(Params("Hero_Marrowind"));
    ASSERT_NE(plain, nullptr);
    // As shipped, this hero's definition gives no order at spawn, so an order found on the second
    // hero comes from the changed index.
    EXPECT_TRUE(plain->IUnit()->orders.AddedOrders().IsEmpty());
    int32_t untargeted = -1;
    // Takes the first ability that can be used actively without a target, the kind the expected
    // order needs. The loop stops as soon as one is found.
    for (int32_t i = 0; i < plain->IUnit()->abilities.AbilityCount() && untargeted == -1; ++i)
    {
        const IAbility* ability = plain->IUnit()->abilities.AbilityAt(i)->IAbility();
        if (ability->HasActiveAction() && ability->ActiveTargettingType() == WorldActionTargetingType::Untargeted)
            untargeted = i;
    }
    ASSERT_NE(untargeted, -1);

    // The loaded definitions serve every test of the process: the index is put back.
    auto& def = const_cast<UnitAbilitiesDef&>(plain->IUnit()->abilities.Def());
    const int32_t shippedIndex = def.spawnIndex;
    def.spawnIndex = untargeted;
    Entity* spawned = world.Entities().CreateUnit(Params("Hero_Marrowind"));
    // Restored before the next assert: a failing ASSERT leaves the test at once and would let the
    // changed definition reach later tests.
    def.spawnIndex = shippedIndex;
    ASSERT_NE(spawned, nullptr);

    const EntityList& orders = spawned->IUnit()->orders.AddedOrders();
    ASSERT_EQ(orders.Count(), 1);
    const OrderParams& params = orders.First()->IOrder()->Order()->OrderParams();
    EXPECT_EQ(params.orderType, OrderType::UseAbility);
    EXPECT_EQ(params.sourceType, OrderSourceType::Spawn);
    // The order must name the new unit's own ability at that index, not the one of the hero made
    // first.
    EXPECT_EQ(params.ability, spawned->IUnit()->abilities.AbilityAt(untargeted));
    EXPECT_EQ(params.targetEntity, nullptr);
    // The order is state like any other: a copy of the world sums the same.
    ASSERT_TRUE(CopyWorldState("Fen_Open"));
    const WorldChecksumParams whole = WorldChecksumParams::Whole();
    EXPECT_TRUE(WorldChecksum::IsEqual(world.CalculateChecksum(whole), other.CalculateChecksum(whole)));
}

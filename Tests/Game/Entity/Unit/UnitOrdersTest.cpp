/*
 * Drives a unit's order queue through adding, placing, running, suspending, stopping and
 * reloading. AddOrder puts an order into AddedOrders, and UpdateOrders, called directly or by a
 * world tick, moves it into Orders, where the front one is the current order. A test that looks at
 * Orders therefore has to update first. Stopping an order only marks it, and a later update takes
 * it out of the list. The second fixture copies the whole world state into another world and
 * compares the two by ids and checksums, since their entities are different objects.
 */
#include "Game/Entity/Unit/UnitOrders.h"

#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Constraint/ActorHasOrderConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TarnUnitWorld.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class UnitOrdersTest : public TarnUnitWorld
{
protected:
    static UnitOrders& OrdersOf(Entity* unit) { return unit->IUnit()->orders; }
    static const Order* OrderOf(const Entity* order) { return order->IOrder()->Order(); }

    static OrderParams MoveTo(const Entity& unit, float x, float z)
    {
        OrderParams params;
        params.SetupMoveToPosition(OrderSourceType::Command, unit, Vector3(x, 0.0f, z), OrderParams::kAttackMoveNone,
                                   Vector3());
        return params;
    }
    static OrderParams Hold(const Entity& unit)
    {
        OrderParams params;
        params.InitCommon(unit, OrderSourceType::Command);
        params.orderType = OrderType::HoldPosition;
        return params;
    }
    // Only leaves the order in the waiting list, or refuses it; nothing starts until Update or a
    // tick. The scope is opened on the unit's own world, so the helper serves units of either
    // world.
    static void Add(Entity* unit, const OrderParams& params)
    {
        World::RandModifiableScope simulating(*unit->World());
        OrdersOf(unit).AddOrder(params);
    }
    static void Update(Entity* unit)
    {
        World::RandModifiableScope simulating(*unit->World());
        OrdersOf(unit).UpdateOrders();
    }
    // Ids in list order. They allow comparing lists of two worlds, whose entity pointers can never
    // be equal.
    static std::vector<int32_t> Ids(const EntityList& list)
    {
        std::vector<int32_t> ids;
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            ids.push_back((*i)->GetId());
        return ids;
    }
    // The lines of the world's event log that speak of orders, without their tick.
    static Strings OrderLines(const std::string& log)
    {
        Strings lines;
        std::istringstream stream(log);
        std::string line;
        while (std::getline(stream, line))
        {
            // Cuts everything up to and including the first "] ", so "7] Order added" becomes
            // "Order added"; a line without that mark is kept whole.
            const size_t text = line.find("] ");
            const std::string event = text == std::string::npos ? line : line.substr(text + 2);
            // rfind with position 0 can match only at the very start, so an event that merely
            // mentions an order further on is left out. "Added Order " needs its own test because
            // it does not begin with "Order ".
            if (event.rfind("Order ", 0) == 0 || event.rfind("Added Order ", 0) == 0)
                lines.push_back(event);
        }
        return lines;
    }
    // Ends the match and gives its event log.
    std::string CloseLog(const std::string& path)
    {
        OutputCapture capture;
        // The teardown comes before the reading because it removes the orders still held, and
        // those removals belong to the log. Afterwards no entity of the world may be used, so
        // tests copy the ids and texts they need beforehand.
        world.TeardownState();
        world.Teardown();
        return ReadWholeFile(path);
    }
    // Call it before the first order is added, or its line is not in the log. The file lies inside
    // the folder, so the folder has to live until CloseLog has read it.
    std::string OpenLog(ScopedTempFolder& folder)
    {
        const std::string path = folder.Path() + "/events.log";
        OutputCapture capture;
        EXPECT_TRUE(world.OpenEventLog(path.c_str(), false));
        return path;
    }
};

TEST_F(UnitOrdersTest, ARepeatOfTheCurrentOrderIsBlockedUnlessQueued)
{
    ScopedTempFolder folder;
    const std::string path = OpenLog(folder);
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    const std::string heroText = hero->ToString().GetBuffer();
    Add(hero, MoveTo(*hero, 20.0f, 8.0f));
    Update(hero);
    const Entity* first = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(first, nullptr);
    const int32_t firstId = first->GetId();
    EXPECT_EQ(OrdersOf(hero).CurrentOrderType(), OrderType::Move);
    EXPECT_EQ(hero->IUnit()->movePhysics.Order(), first);

    // Same target as the running move and not queued: nothing is added, and the log gets the
    // HasDuplicate line.
    Add(hero, MoveTo(*hero, 20.0f, 8.0f));
    EXPECT_TRUE(OrdersOf(hero).AddedOrders().IsEmpty());
    // Being queued lifts the block: the very same target is now accepted behind the running move.
    OrderParams queued = MoveTo(*hero, 20.0f, 8.0f);
    queued.SetIsQueued(true);
    Add(hero, queued);
    EXPECT_EQ(OrdersOf(hero).AddedOrders().Count(), 1);
    queued.targetPosition = Vector3(20.0f, 0.0f, 20.0f);
    Add(hero, queued);
    Update(hero);
    // The running move, the queued repeat and the queued move to (20, 20).
    ASSERT_EQ(OrdersOf(hero).Orders().Count(), 3);
    const int32_t queuedId = OrdersOf(hero).Orders().GetAt(1)->GetId();

    // The last unstopped order is repeated, not the current one: refused without a line.
    OrderParams again = queued;
    again.SetIsQueued(false);
    again.ignoreIfDuplicateLastOrder = true;
    Add(hero, again);
    EXPECT_TRUE(OrdersOf(hero).AddedOrders().IsEmpty());
    // Only the target differs from the refused order, which is enough for it not to be a duplicate
    // of the last one.
    again.targetPosition = Vector3(8.0f, 0.0f, 20.0f);
    Add(hero, again);
    EXPECT_EQ(OrdersOf(hero).AddedOrders().Count(), 1);

    const auto added = [&](bool isQueued, int32_t id) {
        return "Order added { Unit:" + heroText +
               " , OrderType:Move , SourceType:Command , Ability:NULL, IsQueued:" + (isQueued ? "true" : "false") +
               " , OrderId:" + std::to_string(id) + " }";
    };
    const auto removed = [&](const char* which, int32_t id) {
        return std::string(which) + " { Unit:" + heroText + " , OrderType:Move , OrderId:" + std::to_string(id) + " }";
    };
    // The ids after queuedId follow without a gap, so the silently refused order used up none. At
    // teardown the waiting order is removed first, under its own wording, and then the placed ones
    // from front to back.
    EXPECT_EQ(OrderLines(CloseLog(path)),
              (Strings{added(false, firstId),
                       "Order blocked { Unit:" + heroText + " , OrderType:Move , Reason:HasDuplicate }",
                       added(true, queuedId), added(true, queuedId + 1), added(false, queuedId + 2),
                       removed("Added Order removed", queuedId + 2), removed("Order removed", firstId),
                       removed("Order removed", queuedId), removed("Order removed", queuedId + 1)}));
}

// Placed and waiting orders together fill the queue; the order beyond is refused with a line, and
// room made by a finished order is taken again.
TEST_F(UnitOrdersTest, AFullQueueRefusesTheNextOrderWithALineUntilAnOrderLeaves)
{
    ScopedTempFolder folder;
    const std::string path = OpenLog(folder);
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    const std::string heroText = hero->ToString().GetBuffer();
    const auto queuedMove = [&](int32_t i) {
        OrderParams params = MoveTo(*hero, 8.0f + static_cast<float>(i), 20.0f);
        params.SetIsQueued(true);
        return params;
    };
    // Five orders are placed and the rest stay waiting, so that both lists hold some when the
    // limit is reached. The capacity has to be above five for this.
    constexpr int32_t kPlaced = 5;
    for (int32_t i = 0; i < kPlaced; ++i)
        Add(hero, queuedMove(i));
    Update(hero);
    ASSERT_EQ(OrdersOf(hero).Orders().Count(), kPlaced);
    for (int32_t i = kPlaced; i < UnitOrders::kOrderCapacity; ++i)
        Add(hero, queuedMove(i));
    EXPECT_EQ(OrdersOf(hero).AddedOrders().Count(), UnitOrders::kOrderCapacity - kPlaced);
    // The queue is full here, since the loops used the indices 0 to capacity - 1. The hold is
    // refused as well although it is not queued: an order that would replace others still needs a
    // free place when it is added.
    Add(hero, queuedMove(UnitOrders::kOrderCapacity));
    Add(hero, Hold(*hero));
    EXPECT_EQ(OrdersOf(hero).AddedOrders().Count(), UnitOrders::kOrderCapacity - kPlaced);

    // A stopped order leaves at the next update, and the queue takes one again.
    OrdersOf(hero).StopAllOrders();
    Update(hero);
    // The places taken are counted over both lists, as the limit applies to their sum.
    const int32_t left = OrdersOf(hero).AddedOrders().Count() + OrdersOf(hero).Orders().Count();
    ASSERT_LT(left, UnitOrders::kOrderCapacity);
    Add(hero, Hold(*hero));
    EXPECT_EQ(OrdersOf(hero).AddedOrders().Count() + OrdersOf(hero).Orders().Count(), left + 1);

    // The %s is no printf format; the refusal lambda below replaces these two characters with the
    // order type.
    const std::string refused = "Order refused { Unit:" + heroText + " , OrderType:%s , Reason:QueueFull , Capacity:" +
                                std::to_string(UnitOrders::kOrderCapacity) + " }";
    const Strings lines = OrderLines(CloseLog(path));
    Strings refusals;
    for (const std::string& line : lines)
    {
        if (line.rfind("Order refused", 0) == 0)
            refusals.push_back(line);
    }
    const auto refusal = [&](const char* type) {
        std::string line = refused;
        line.replace(line.find("%s"), 2, type);
        return line;
    };
    // One line for each refused order, in the order they were tried, and none for the hold added
    // after room was made.
    EXPECT_EQ(refusals, (Strings{refusal("Move"), refusal("HoldPosition")}));
}

TEST_F(UnitOrdersTest, ANewOrderReplacesAllButTheOrdersOfBuffsAndWhatItsFilterKeeps)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    // Any entity stands for the issuing buff: the queue only compares it.
    Entity* standInBuff = CreateUnit("Agent_Buff", 1, 2.0f, 2.0f);
    OrderParams fromBuff = Hold(*hero);
    fromBuff.buff = standInBuff;
    Add(hero, fromBuff);
    OrderParams queued = MoveTo(*hero, 20.0f, 8.0f);
    queued.SetIsQueued(true);
    Add(hero, queued);
    Update(hero);
    ASSERT_EQ(OrdersOf(hero).Orders().Count(), 2);
    // The buff's hold was added first, so it is at the front with the queued move behind it.
    const Entity* buffOrder = OrdersOf(hero).Orders().First();

    // Not queued, so it clears the list: the queued move goes, the buff's hold is kept, and the
    // count is 2 again with the new move in front.
    Add(hero, MoveTo(*hero, 8.0f, 20.0f));
    Update(hero);
    // The move goes in front; the buff's order stays behind it, started and suspended.
    ASSERT_EQ(OrdersOf(hero).Orders().Count(), 2);
    EXPECT_EQ(OrdersOf(hero).Orders().GetAt(1), buffOrder);
    EXPECT_TRUE(OrderOf(buffOrder)->IsStarted());
    EXPECT_FALSE(OrderOf(buffOrder)->IsStopped());

    // The hold replaces the move; only the buff stops its own order.
    Add(hero, Hold(*hero));
    Update(hero);
    ASSERT_EQ(OrdersOf(hero).Orders().Count(), 2);
    EXPECT_EQ(OrdersOf(hero).CurrentOrderType(), OrderType::HoldPosition);
    OrdersOf(hero).StopOrdersFromBuff(standInBuff);
    // Stopping marks the order at once but leaves it in the list, so the pointer can still be read
    // here. The next update drops it and the count falls from 2 to 1.
    EXPECT_TRUE(OrderOf(buffOrder)->IsStopped());
    Update(hero);
    EXPECT_EQ(OrdersOf(hero).Orders().Count(), 1);
}

TEST_F(UnitOrdersTest, AnOrderInFrontSuspendsARunningOrderItDoesNotConflictWithAndResetsOneItDoes)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Entity* standInBuff = CreateUnit("Agent_Buff", 1, 2.0f, 2.0f);
    Add(hero, MoveTo(*hero, 24.0f, 8.0f));
    Update(hero);
    Entity* walk = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(walk, nullptr);

    // Holding moves nothing: the walk is only suspended and keeps its movement.
    OrderParams hold = Hold(*hero);
    // Adding in front is what spares the walk; a plain hold would replace it. The buff is set only
    // so that the hold can be ended by StopOrdersFromBuff below.
    hold.SetShouldAddInFront(true);
    hold.buff = standInBuff;
    Add(hero, hold);
    Update(hero);
    EXPECT_EQ(OrdersOf(hero).CurrentOrderType(), OrderType::HoldPosition);
    EXPECT_TRUE(OrderOf(walk)->IsStarted());
    // The movement still names the walk as its order, so it can carry on when the hold has gone
    // instead of starting over.
    EXPECT_EQ(hero->IUnit()->movePhysics.Order(), walk);
    OrdersOf(hero).StopOrdersFromBuff(standInBuff);
    Update(hero);
    EXPECT_EQ(OrdersOf(hero).CurrentOrder(), walk);
    EXPECT_EQ(hero->IUnit()->movePhysics.Order(), walk);

    // A move in front conflicts: the walk begins again once the move in front has ended.
    OrderParams step = MoveTo(*hero, 8.0f, 12.0f);
    step.SetShouldAddInFront(true);
    Add(hero, step);
    Update(hero);
    Entity* front = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(front, walk);
    // Not started, yet still in the list: the walk was reset rather than stopped, so it can start
    // afresh later.
    EXPECT_FALSE(OrderOf(walk)->IsStarted());
    EXPECT_EQ(hero->IUnit()->movePhysics.Order(), front);
    // The step ends about 4 units from where the hero was created. The limit of 400 ticks keeps
    // the loop finite if the walk never returns to the front; the check after it then fails.
    for (int32_t tick = 0; tick < 400 && OrdersOf(hero).CurrentOrder() != walk; ++tick)
        RunTick(world);
    EXPECT_EQ(OrdersOf(hero).CurrentOrder(), walk);
    EXPECT_EQ(hero->IUnit()->movePhysics.Order(), walk);
    // Being near (8, 12) at the moment the walk takes over shows that the step was carried out and
    // not merely dropped.
    EXPECT_LT(Vector3::DistanceXZ(PositionOf(hero), Vector3(8.0f, 0.0f, 12.0f)), 1.0f);
}

TEST_F(UnitOrdersTest, OrdersAddedInOneTickArePlacedAndRunOneByOne)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Add(hero, MoveTo(*hero, 24.0f, 8.0f));
    OrderParams hold = Hold(*hero);
    hold.SetShouldAddInFront(true);
    Add(hero, hold);
    // A single update handles both added orders, one after the other.
    Update(hero);
    // The walk started in the pass that placed it, before the hold arrived in front of it.
    ASSERT_EQ(OrdersOf(hero).Orders().Count(), 2);
    EXPECT_EQ(OrdersOf(hero).CurrentOrderType(), OrderType::HoldPosition);
    EXPECT_TRUE(OrderOf(OrdersOf(hero).Orders().GetAt(1))->IsStarted());

    // Three moves in a tick: each replaces the one before, which had started.
    Add(hero, MoveTo(*hero, 24.0f, 10.0f));
    Add(hero, MoveTo(*hero, 24.0f, 12.0f));
    Add(hero, MoveTo(*hero, 24.0f, 14.0f));
    EXPECT_EQ(OrdersOf(hero).AddedOrders().Count(), 3);
    // The id is read while the order is still waiting, because the update empties this list.
    const int32_t lastId = OrdersOf(hero).AddedOrders().GetAt(2)->GetId();
    Update(hero);
    EXPECT_TRUE(OrdersOf(hero).AddedOrders().IsEmpty());
    EXPECT_EQ(Ids(OrdersOf(hero).Orders()), std::vector<int32_t>{lastId});
    EXPECT_EQ(hero->IUnit()->movePhysics.Order()->GetId(), lastId);
}

TEST_F(UnitOrdersTest, AHerosNewOrderRunsAtTheNextTickAndAMinionsAtTheNextTwentieth)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Entity* minion = CreateUnit("Minion_Fenguard", 1, 8.0f, 16.0f);
    RunTick(world);
    // Stops just past a multiple of 20, say at tick 21, to give the minion the longest wait. The
    // hero has its order after one more tick; the minion has none at tick 40 and gets it from the
    // tick run after that.
    while (world.GetTick() % 20 != 1)
        RunTick(world);
    Add(hero, MoveTo(*hero, 20.0f, 8.0f));
    Add(minion, MoveTo(*minion, 20.0f, 16.0f));
    // A reference to the simulation's own list, so the check after the tick sees its new content.
    // Minions are not entered in it, which is why they wait for their regular update.
    const EntityList& marked = world.Simulation().HeroesWithAddedOrStoppedOrders();
    EXPECT_TRUE(marked.Contains(hero));
    EXPECT_FALSE(marked.Contains(minion));
    RunTick(world);
    EXPECT_NE(OrdersOf(hero).CurrentOrder(), nullptr);
    EXPECT_FALSE(marked.Contains(hero));
    EXPECT_EQ(OrdersOf(minion).CurrentOrder(), nullptr);
    while (world.GetTick() % 20 != 0)
        RunTick(world);
    EXPECT_EQ(OrdersOf(minion).CurrentOrder(), nullptr);
    RunTick(world);
    EXPECT_NE(OrdersOf(minion).CurrentOrder(), nullptr);
}

TEST_F(UnitOrdersTest, ADeadOwnerTakesNoOrdersAndLosesThoseItHad)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Add(hero, MoveTo(*hero, 24.0f, 8.0f));
    Update(hero);
    OrderParams queued = MoveTo(*hero, 24.0f, 20.0f);
    queued.SetIsQueued(true);
    Add(hero, queued);
    const int32_t ordersBefore = world.Entities().EntitiesOfType(EntityType::Order).Count();
    // One order is placed and one is waiting, and both exist as entities of the world.
    EXPECT_EQ(ordersBefore, 2);
    {
        OutputCapture capture;
        RunAsSimulation(world, [&] { hero->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
    }
    Add(hero, MoveTo(*hero, 2.0f, 2.0f));
    // Still only the move queued before the death; the one just given was not added.
    EXPECT_EQ(OrdersOf(hero).AddedOrders().Count(), 1);
    world.SetTick(world.GetTick() + 50);
    Update(hero);
    EXPECT_TRUE(OrdersOf(hero).Orders().IsEmpty());
    EXPECT_TRUE(OrdersOf(hero).AddedOrders().IsEmpty());
    // The order entities are gone from the world too, not just from the unit's lists.
    EXPECT_TRUE(world.Entities().EntitiesOfType(EntityType::Order).IsEmpty());
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
    // The time comes from the ticks passed and not from the number of updates: one update after 50
    // ticks gives 0.5, and one more after another 20 gives 0.7, so 100 ticks make 1.0.
    EXPECT_FLOAT_EQ(OrdersOf(hero).TotalTimeWithoutOrders(), 0.5f);
    world.SetTick(world.GetTick() + 20);
    Update(hero);
    EXPECT_FLOAT_EQ(OrdersOf(hero).TotalTimeWithoutOrders(), 0.7f);
}

TEST_F(UnitOrdersTest, AReleasedTargetStopsTheOrdersAimedAtIt)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Entity* minion = CreateUnit("Minion_Fenguard", 1, 20.0f, 8.0f);
    OrderParams chase;
    chase.SetupMoveToEntity(OrderSourceType::Command, *hero, minion, OrderParams::kAttackMoveNone, Vector3());
    // A second reference to the minion in the same order; both have to be cleared when it is
    // released.
    chase.lastKnownAttackTarget = minion;
    Add(hero, chase);
    Update(hero);
    Entity* order = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(OrdersOf(hero).CurrentOrderTargetEntity(), minion);
    Release(world, minion);
    // No update has run since the release, so the stop, the cleared targets and the end of the
    // movement all happen within the release itself. The order stays readable until the update
    // below removes it.
    EXPECT_TRUE(OrderOf(order)->IsStopped());
    EXPECT_EQ(OrderOf(order)->OrderParams().targetEntity, nullptr);
    EXPECT_EQ(OrderOf(order)->OrderParams().lastKnownAttackTarget, nullptr);
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
    Update(hero);
    EXPECT_TRUE(OrdersOf(hero).Orders().IsEmpty());
}

// Each order aimed at the released unit hears of it, whichever unit holds it and whether it runs
// or waits; an order aimed elsewhere runs on.
TEST_F(UnitOrdersTest, AReleaseReachesEveryOrderAimedAtTheUnitAndNoOther)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Entity* prey = CreateUnit("Minion_Fenguard", 1, 20.0f, 8.0f);
    Entity* hunter = CreateUnit("Minion_Fenguard", 0, 14.0f, 14.0f);
    Entity* bystander = CreateUnit("Minion_Fenguard", 1, 20.0f, 20.0f);
    auto chase = [](Entity* unit, Entity* target) {
        OrderParams params;
        params.SetupMoveToEntity(OrderSourceType::Command, *unit, target, OrderParams::kAttackMoveNone, Vector3());
        return params;
    };
    Add(hero, chase(hero, prey));
    Update(hero);
    OrderParams waiting = chase(hero, prey);
    waiting.SetIsQueued(true);
    // Left without an update on purpose, so that one chase is still in the waiting list when the
    // prey goes.
    Add(hero, waiting);
    Add(hunter, chase(hunter, prey));
    Update(hunter);
    // This chase is aimed at the hero, who stays, and serves as the counterexample.
    Add(bystander, chase(bystander, hero));
    Update(bystander);
    const Entity* running = OrdersOf(hero).CurrentOrder();
    const Entity* added = OrdersOf(hero).AddedOrders().First();
    const Entity* hunt = OrdersOf(hunter).CurrentOrder();
    const Entity* watch = OrdersOf(bystander).CurrentOrder();
    ASSERT_NE(running, nullptr);
    ASSERT_NE(hunt, nullptr);
    ASSERT_NE(watch, nullptr);
    Release(world, prey);
    for (const Entity* order : {running, added, hunt})
    {
        EXPECT_TRUE(OrderOf(order)->IsStopped()) << order->GetId();
        EXPECT_EQ(OrderOf(order)->OrderParams().targetEntity, nullptr) << order->GetId();
    }
    EXPECT_FALSE(OrderOf(watch)->IsStopped());
    EXPECT_EQ(OrderOf(watch)->OrderParams().targetEntity, hero);
}

TEST_F(UnitOrdersTest, ActorHasOrderAsksTheCurrentOrder)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    // Its orderType is left unset, so it accepts an order of whatever type, while the two below
    // ask for one type each.
    ActorHasOrderConstraintAtomic anyOrder;
    anyOrder.actor = WorldActionActor::Primary;
    ActorHasOrderConstraintAtomic holding;
    holding.actor = WorldActionActor::Primary;
    holding.orderType = OrderType::HoldPosition;
    ActorHasOrderConstraintAtomic moving;
    moving.actor = WorldActionActor::Primary;
    moving.orderType = OrderType::Move;
    WorldActionParams params;
    EXPECT_FALSE(anyOrder.Evaluate(params, hero, nullptr));
    Add(hero, MoveTo(*hero, 20.0f, 8.0f));
    // An order that is added but not yet placed does not count; the constraint turns true only
    // after the update.
    EXPECT_FALSE(anyOrder.Evaluate(params, hero, nullptr));
    Update(hero);
    EXPECT_TRUE(anyOrder.Evaluate(params, hero, nullptr));
    EXPECT_TRUE(moving.Evaluate(params, hero, nullptr));
    EXPECT_FALSE(holding.Evaluate(params, hero, nullptr));
    // An order entity is no unit.
    EXPECT_FALSE(anyOrder.Evaluate(params, OrdersOf(hero).CurrentOrder(), nullptr));
}

TEST_F(UnitOrdersTest, OnlyAnOrderThatMovesMayStartAMove)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Add(hero, Hold(*hero));
    Update(hero);
    Entity* hold = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(hold, nullptr);
    UnitMoveParams move;
    move.moveType = UnitMovePhysicsMoveType::MoveToPosition;
    // Has to exist before the two calls below to collect their asserts. Together they give exactly
    // one, because a hold order does not lock movement.
    OutputCapture capture;
    hero->IUnit()->movePhysics.Start(hold, move);
    hero->IUnit()->movePhysics.Stop(hold);
    EXPECT_EQ(capture.Asserts(), Strings{"_order->IOrder()->Locks().willMove"});
}

// Adds a way to copy the state of one world into the other. What a copy or a set-up leaves behind
// for the test is kept in the members at the end, and the copied world has to be torn down before
// the next copy is loaded.
class UnitOrdersStateTest : public UnitOrdersTest
{
protected:
    // The hero walks, has a move queued behind the walk and one added but not placed yet.
    Entity* HeroWithOrders(World& target)
    {
        // The two units are created in the same sequence in whichever world is given, so that two
        // worlds set up this way can be compared.
        Entity* hero = CreateUnit(target, "Hero_Marrowind", 0, 8.0f, 8.0f);
        minion = CreateUnit(target, "Minion_Fenguard", 1, 20.0f, 20.0f);
        Add(hero, MoveTo(*hero, 24.0f, 8.0f));
        Update(hero);
        OrderParams queued = MoveTo(*hero, 24.0f, 24.0f);
        queued.SetIsQueued(true);
        queued.avoidTowers = true;
        Add(hero, queued);
        Update(hero);
        OrderParams wander;
        wander.InitCommon(*hero, OrderSourceType::UnitAi);
        wander.orderType = OrderType::MoveInRandomDirections;
        wander.targetPosition = Vector3(8.0f, 0.0f, 8.0f);
        wander.leashRange = 5.0f;
        wander.directionChangeMaxInterval = 1.0f;
        wander.SetIsQueued(true);
        // No update follows, so this order stays in the waiting list and the saved state covers
        // both lists.
        Add(hero, wander);
        return hero;
    }

    // Reads data written in form into other; the reports of the read, then those of the restore.
    RoundTrip::ReadResult CopyState(RoundTrip::Form form, const std::string& data, Strings* restoreErrors = nullptr)
    {
        {
            // This capture ends with its block, so that messages from loading do not mix with
            // those of the restore captured below.
            OutputCapture capture;
            EXPECT_TRUE(other.LoadWorld("Tarn_Open"));
        }
        WorldStateRecord read(other);
        RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        EXPECT_TRUE(read.isRead);
        OutputCapture capture;
        // Has to follow the read, as it takes the checksum that the read stored in the record.
        restored = other.RestoreNonArchivableState(read.storedChecksum, true);
        if (restoreErrors != nullptr)
        {
            // The source location is stripped so that tests can compare the bare message text.
            for (const std::string& error : capture.Errors())
                restoreErrors->push_back(RoundTrip::WithoutLocation(error));
        }
        return result;
    }

    static bool HasErrorWith(const Strings& errors, const std::string& text)
    {
        for (const std::string& error : errors)
        {
            if (error.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    // What the latest restore returned. It is kept here because CopyState already returns the
    // report of the read.
    bool restored = false;
    // The minion of the latest HeroWithOrders call; a call for a second world overwrites it.
    Entity* minion = nullptr;
};

TEST_F(UnitOrdersStateTest, QueuedOrdersReloadToTheSameChecksumAndRunOnAlike)
{
    Entity* hero = HeroWithOrders(world);
    ASSERT_EQ(OrdersOf(hero).AddedOrders().Count(), 1);
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        WorldStateRecord written(world);
        const RoundTrip::ReadResult result = CopyState(form, RoundTrip::Write(form, written));
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors)
                                      << testing::PrintToString(result.asserts);
        EXPECT_TRUE(restored);
        // Looked up by id, as the hero pointer belongs to the source world.
        const Entity* copy = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Ids(copy->IUnit()->orders.Orders()), Ids(OrdersOf(hero).Orders()));
        EXPECT_EQ(Ids(copy->IUnit()->orders.AddedOrders()), Ids(OrdersOf(hero).AddedOrders()));
        int32_t heroChecksum = 0;
        int32_t copyChecksum = 0;
        OrdersOf(hero).GetChecksum(heroChecksum);
        copy->IUnit()->orders.GetChecksum(copyChecksum);
        EXPECT_EQ(heroChecksum, copyChecksum);
        EXPECT_EQ(world.Entities().GetKindChecksum(EntityType::Order),
                  other.Entities().GetKindChecksum(EntityType::Order));
        EXPECT_TRUE(HaveEqualChecksums(world, other, FullParams()))
            << world.CalculateChecksum(FullParams()).ToString().GetBuffer() << " vs "
            << other.CalculateChecksum(FullParams()).ToString().GetBuffer();
        // Running the ticks changes the source world as well, so it is left to the last form in
        // the list; a form placed after it would write a later state.
        if (form == RoundTrip::Form::Binary)
        {
            for (int32_t tick = 0; tick < 120; ++tick)
            {
                RunTick(world);
                RunTick(other);
                ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << "tick " << tick;
            }
        }
        OutputCapture capture;
        // Leaves the other world empty for the next pass, which loads the map into it again.
        other.TeardownState();
        other.Teardown();
    }
}

// The orders of a state read find their targets again: a unit released in the copy stops the
// copied order aimed at it.
TEST_F(UnitOrdersStateTest, AReloadedOrderHearsOfItsTargetsRelease)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Entity* prey = CreateUnit("Minion_Fenguard", 1, 20.0f, 8.0f);
    OrderParams chase;
    chase.SetupMoveToEntity(OrderSourceType::Command, *hero, prey, OrderParams::kAttackMoveNone, Vector3());
    Add(hero, chase);
    Update(hero);
    WorldStateRecord written(world);
    CopyState(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, written));
    ASSERT_TRUE(restored);
    Entity* copy = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
    Entity* copiedPrey = other.Entities().FindEntity(prey->GetId(), EntityType::Unit);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copiedPrey, nullptr);
    const Entity* order = copy->IUnit()->orders.CurrentOrder();
    ASSERT_NE(order, nullptr);
    // The target must be the copied prey and not the one in the source world, or the release below
    // would not reach this order.
    ASSERT_EQ(OrderOf(order)->OrderParams().targetEntity, copiedPrey);
    Release(other, copiedPrey);
    EXPECT_TRUE(OrderOf(order)->IsStopped());
    EXPECT_EQ(OrderOf(order)->OrderParams().targetEntity, nullptr);
    OutputCapture capture;
    other.TeardownState();
    other.Teardown();
}

TEST_F(UnitOrdersStateTest, AnOrderOfAnUnknownTypeIsReportedAndDropped)
{
    Entity* hero = HeroWithOrders(world);
    const Entity* walk = OrdersOf(hero).Orders().First();
    const Entity* queuedMove = OrdersOf(hero).Orders().GetAt(1);
    WorldStateRecord written(world);
    std::string data = RoundTrip::Write(RoundTrip::Form::TextFloatBits, written);
    // The queued move's state: its type becomes one no order has.
    const std::string marker = "id>>> " + std::to_string(queuedMove->GetId()) + "\r\n";
    const size_t at = data.find(marker);
    ASSERT_NE(at, std::string::npos);
    // Searching from the marker on finds the type in this order's own state and leaves earlier
    // entities alone. Both strings are 6 characters long, so the text keeps its length.
    const size_t type = data.find("type 0", at);
    ASSERT_NE(type, std::string::npos);
    data.replace(type, 6, "type 9");
    Strings restoreErrors;
    const RoundTrip::ReadResult result = CopyState(RoundTrip::Form::TextFloatBits, data, &restoreErrors);
    const std::string orderText = std::string("Order:") + std::to_string(queuedMove->GetId());
    // Two stages report: the read names the type it cannot use, and the restore then finds the
    // list entry empty of an order. The entry is number 1 because the walk is entry 0.
    EXPECT_EQ(result.errors,
              Strings{"The order " + orderText + " has a type without a behaviour: 9. Its unit drops it."});
    EXPECT_TRUE(HasErrorWith(restoreErrors, "orders entry 1 (" + orderText + ") is no order"))
        << testing::PrintToString(restoreErrors);
    const Entity* copy = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
    ASSERT_NE(copy, nullptr);
    // Only the placed orders are compared; the waiting wander order is in the other list.
    EXPECT_EQ(Ids(copy->IUnit()->orders.Orders()), std::vector<int32_t>{walk->GetId()});
    EXPECT_EQ(other.Entities().FindEntity(queuedMove->GetId(), EntityType::Order), nullptr);
    // The rest runs on.
    OutputCapture capture;
    for (int32_t tick = 0; tick < 40; ++tick)
        RunTick(other);
    // The streamed text is evaluated only if the check fails, so element 0 is never read from an
    // empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(UnitOrdersStateTest, AListEntryThatNamesNoOrderIsReportedAndDropped)
{
    Entity* hero = HeroWithOrders(world);
    const Entity* walk = OrdersOf(hero).Orders().First();
    WorldStateRecord written(world);
    std::string data = RoundTrip::Write(RoundTrip::Form::Text, written);
    // The walk's entry in the hero's list names the minion instead.
    const size_t orders = data.find("\torders\r\n", data.find("id>>> " + std::to_string(hero->GetId()) + "\r\n"));
    // The search first goes to the hero's id line and from there to its orders list. If the inner
    // search finds nothing, the outer one starts at npos and fails too, so this one check covers
    // both.
    ASSERT_NE(orders, std::string::npos);
    const std::string entry = "id " + std::to_string(walk->GetId()) + "\r\n";
    // Starting at the list matters, since the same id can also stand elsewhere in the text.
    const size_t at = data.find(entry, orders);
    ASSERT_NE(at, std::string::npos);
    data.replace(at, entry.size(), "id " + std::to_string(minion->GetId()) + "\r\n");
    Strings restoreErrors;
    const RoundTrip::ReadResult result = CopyState(RoundTrip::Form::Text, data, &restoreErrors);
    // The read has nothing to report, because the id names an entity that exists. Only the restore
    // notices that it is no order of this unit.
    EXPECT_TRUE(result.errors.empty()) << testing::PrintToString(result.errors);
    const Entity* copy = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
    ASSERT_NE(copy, nullptr);
    // The entry behind the dropped one moves up and is now the only one.
    EXPECT_EQ(Ids(copy->IUnit()->orders.Orders()), std::vector<int32_t>{OrdersOf(hero).Orders().GetAt(1)->GetId()});
    EXPECT_TRUE(HasErrorWith(
        restoreErrors, std::string("Unit ") + copy->ToString().GetBuffer() + ": orders entry 0 (" +
                           other.Entities().FindEntity(minion->GetId(), EntityType::Unit)->ToString().GetBuffer() +
                           ") is no order of the unit; it is dropped."))
        << testing::PrintToString(restoreErrors);
    // The minion is the world's still.
    EXPECT_NE(other.Entities().FindEntity(minion->GetId(), EntityType::Unit), nullptr);
}

TEST_F(UnitOrdersStateTest, TwoWorldsGivenTheSameOrdersStayEqual)
{
    Start(other);
    Entity* heroes[] = {HeroWithOrders(world), HeroWithOrders(other)};
    for (int32_t tick = 0; tick < 200; ++tick)
    {
        // The new order comes while both worlds are under way. Its x follows from the tick, 7.0 at
        // tick 30 and 13.5 at tick 95, so the two orders have different targets but both worlds
        // get the same.
        if (tick == 30 || tick == 95)
        {
            for (Entity* hero : heroes)
            {
                RunAsSimulation(*hero->World(), [&] {
                    OrdersOf(hero).AddOrder(MoveTo(*hero, 4.0f + static_cast<float>(tick) * 0.1f, 16.0f));
                });
            }
        }
        RunTick(world);
        RunTick(other);
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << "tick " << tick;
    }
    // Two worlds in which nothing happens would stay equal as well; this makes sure that the hero
    // really moved from its starting place.
    EXPECT_GT(Vector3::DistanceXZ(PositionOf(heroes[0]), Vector3(8.0f, 0.0f, 8.0f)), 1.0f);
}
} // namespace

/*
 * Builds ability and attack orders for a hero in a test world and checks how an ability use
 * recognises repeats, what it locks, how it stops when its ability is taken away, and whether a
 * world saved during an attack reloads and runs on identically. The first two tests create the
 * order entity without queueing it and question it directly; the last two add it to the hero's
 * orders and drive it by updates or whole ticks. Some checks edit the ability's definition or use
 * state in place, so their sequence within a test matters.
 */
#include "Game/Entity/Order/UseAbilityOrder.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldChecksum.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TarnUnitWorld.h"
#include "Support/TestWorldActionAtomic.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using State = UseAbilityFSM::State;

// Abilities of the shipped hero: its melee attack and Bone Lance aim at a unit, Gravequake and
// Marrowmend are untargeted.
class UseAbilityOrderTest : public TarnUnitWorld
{
protected:
    UseAbilityOrderTest()
        : hero(WithShippedConstants(systems, world))
    {
    }

    // The use's timing and cooldowns follow the shipped world constants.
    static Entity* WithShippedConstants(ScopedWorldSystems& systems, World& world)
    {
        // Called from the constructor's initialiser list: the base fixture already stands, and the
        // constants are loaded before the hero is created.
        LoadShippedWorldConst(systems);
        return CreateUnit(world, "Hero_Marrowind", 0, 8.0f, 8.0f);
    }

    static UnitOrders& OrdersOf(Entity* unit) { return unit->IUnit()->orders; }
    static Entity* AbilityOf(Entity* unit, int32_t index) { return unit->IUnit()->abilities.AbilityAt(index); }

    // A use of ability (of any targeting) by the hero's command, as the set-ups fill it.
    OrderParams Use(Entity* ability, Entity* target, const Vector3& point) const
    {
        // Target and point are both stored whatever the ability aims at, so a test can pass a
        // stray one and see whether the comparison ignores it.
        OrderParams params;
        params.InitCommon(*hero, OrderSourceType::Command);
        params.orderType = OrderType::UseAbility;
        params.ability = ability;
        params.targetEntity = target;
        params.targetPosition = point;
        return params;
    }
    const UseAbilityOrder& OrderOf(const OrderParams& params)
    {
        // The order is created but not added to the hero's orders, so nothing here starts it. The
        // cast is unchecked at run time, so params must carry the UseAbility type, as Use sets it.
        return static_cast<const UseAbilityOrder&>(*world.Entities().CreateOrder(params, hero)->IOrder()->Order());
    }
    Entity* SeenMinion(World& target, float x, float z)
    {
        Entity* minion = CreateUnit(target, "Minion_Fenguard", 1, x, z);
        // The minion is of team 1; its detection by team 0, the hero's, is set by hand instead of
        // waiting for vision.
        minion->IUnit()->detect.SetDetected(0, true);
        return minion;
    }

    Entity* hero;
};

TEST_F(UseAbilityOrderTest, RepeatsFollowTheAbilitysTargeting)
{
    Entity* lance = AbilityOf(hero, 1);
    Entity* quake = AbilityOf(hero, 2);
    Entity* mend = AbilityOf(hero, 3);
    ASSERT_EQ(lance->IAbility()->ActiveTargettingType(), WorldActionTargetingType::EntityTarget);
    ASSERT_EQ(quake->IAbility()->ActiveTargettingType(), WorldActionTargetingType::Untargeted);
    Entity* minion = SeenMinion(world, 12.0f, 8.0f);
    Entity* other = SeenMinion(world, 12.0f, 10.0f);
    const Vector3 point(12.0f, 0.0f, 8.0f);

    const UseAbilityOrder& atMinion = OrderOf(Use(lance, minion, Vector3()));
    // Same ability and same target: for an ability aimed at an entity, a different point still
    // makes a repeat, while another target or another ability does not.
    EXPECT_TRUE(atMinion.IsDuplicateOf(Use(lance, minion, point)));
    EXPECT_FALSE(atMinion.IsDuplicateOf(Use(lance, other, Vector3())));
    EXPECT_FALSE(atMinion.IsDuplicateOf(Use(quake, minion, Vector3())));
    const UseAbilityOrder& untargeted = OrderOf(Use(quake, nullptr, Vector3()));
    // Without targeting, the ability alone decides, so an added minion and point change nothing.
    EXPECT_TRUE(untargeted.IsDuplicateOf(Use(quake, minion, point)));
    EXPECT_FALSE(untargeted.IsDuplicateOf(Use(mend, nullptr, Vector3())));

    // Two uses at the same point are never repeats.
    IAbilityDef& def = *IAbilityDef::FromDef(quake->Def());
    // The definition is changed under the existing order, which is from here on compared as a
    // point-targeted use. Even identical parameters then stop counting as a repeat.
    MakeTestAction(def.activeAction, WorldActionType::UseEntityOperatorsOnSingleEntity, WorldActionConstraintType::None)
        ->targetingType = WorldActionTargetingType::PointTarget;
    EXPECT_FALSE(untargeted.IsDuplicateOf(Use(quake, nullptr, Vector3())));
    OrderParams best = Use(quake, nullptr, Vector3());
    best.canCastToBestPositionIfNotInCastingRange = true;
    EXPECT_FALSE(untargeted.IsDuplicateOf(best));
}

TEST_F(UseAbilityOrderTest, LocksAndKeepingInFrontFollowTheUse)
{
    Entity* lance = AbilityOf(hero, 1);
    Entity* mend = AbilityOf(hero, 3);
    IAbility& part = *lance->IAbility();
    const UseAbilityOrder& order = OrderOf(Use(lance, SeenMinion(world, 30.0f, 8.0f), Vector3()));
    // Bone Lance cannot be used on the move: it holds the legs even before it walks.
    EXPECT_TRUE(order.Locks().willMove);
    EXPECT_TRUE(order.Locks().willUseAbility);
    EXPECT_FALSE(order.Locks().isAttackingNow);
    EXPECT_FALSE(order.Locks().canUseDuringAttack);
    // Marrowmend can.
    EXPECT_FALSE(OrderOf(Use(mend, nullptr, Vector3())).Locks().willMove);

    IAbilityDef& def = *IAbilityDef::FromDef(lance->Def());
    // The order was created before the flag changes, yet its answer must follow: the definition is
    // consulted at each call, not copied at creation.
    EXPECT_FALSE(order.CanKeepInFront());
    def.shouldKeepInFrontIfBeingUsed = true;
    EXPECT_TRUE(order.CanKeepInFront());
    EXPECT_FALSE(order.ShouldKeepInFront());
    // Being allowed to keep in front is not enough: the use must be running and its commit not yet
    // complete. Using without commit gives true; using with the commit completed gives false
    // again.
    part.useState.isUsingAbility = true;
    EXPECT_TRUE(order.ShouldKeepInFront());
    part.useState.hasCommitCompleted = true;
    EXPECT_FALSE(order.ShouldKeepInFront());
    // Puts the hand-set use state back, so the ability is not left looking mid-use when the
    // fixture is torn down.
    part.useState.isUsingAbility = false;
    part.useState.hasCommitCompleted = false;
}

TEST_F(UseAbilityOrderTest, ReleasingItsAbilityStopsTheOrderAndItsMachine)
{
    Entity* lance = AbilityOf(hero, 0);
    Entity* minion = SeenMinion(world, 20.0f, 8.0f);
    RunAsSimulation(world, [&] {
        // The hero stands at x 8 and the minion at x 20, so the first update finds the target 12
        // units off and the machine begins by walking.
        OrdersOf(hero).AddOrder(Use(lance, minion, Vector3()));
        OrdersOf(hero).UpdateOrders();
    });
    const Entity* entity = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(entity, nullptr);
    // This reference is read only up to the next UpdateOrders, after which the stopped order is
    // gone from the list.
    const auto& order = static_cast<const UseAbilityOrder&>(*entity->IOrder()->Order());
    ASSERT_EQ(order.UseAbilityFsm().GetState(), State::MoveToTarget);
    EXPECT_TRUE(hero->IUnit()->movePhysics.IsStarted());
    // A command's use marks its target for the unit AI as it walks.
    EXPECT_EQ(hero->IUnit()->ai.priorityAutoAttackTarget, minion);
    EXPECT_TRUE(hero->IUnit()->ai.shouldUnitMoveToAttack);
    OutputCapture capture;
    RunAsSimulation(world, [&] { OrdersOf(hero).OnAbilityRemoved(lance); });
    EXPECT_TRUE(order.IsStopped());
    EXPECT_EQ(order.OrderParams().ability, nullptr);
    EXPECT_EQ(order.UseAbilityFsm().GetState(), State::Invalid);
    EXPECT_EQ(order.UseAbilityFsm().Ability(), nullptr);
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
    RunAsSimulation(world, [&] { OrdersOf(hero).UpdateOrders(); });
    EXPECT_TRUE(OrdersOf(hero).Orders().IsEmpty());
    // The streamed message is evaluated only when the check fails, so the first element is not
    // touched while the list is empty.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

// A hero of each world attacks a minion by command; the worlds stay equal tick by tick, and the
// state of the first, saved between its attacks, reloads to its checksum and runs on alike.
TEST_F(UseAbilityOrderTest, AnAttackMidUseReloadsToItsChecksumAndRunsOnAlike)
{
    Start(other);
    // Both heroes get the same definition, team and position, since any difference in set-up would
    // show in the checksums.
    Entity* heroes[] = {hero, CreateUnit(other, "Hero_Marrowind", 0, 8.0f, 8.0f)};
    for (Entity* each : heroes)
    {
        Entity* minion = SeenMinion(*each->World(), 11.0f, 8.0f);
        OrderParams attack;
        attack.InitCommon(*each, OrderSourceType::Command);
        attack.orderType = OrderType::Attack;
        attack.targetEntity = minion;
        RunAsSimulation(*each->World(), [&] { OrdersOf(each).AddOrder(attack); });
    }
    int32_t tick = 0;
    for (; tick < 150; ++tick)
    {
        RunTick(world);
        RunTick(other);
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << "tick " << tick;
    }
    const Entity* entity = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(entity, nullptr);
    ASSERT_EQ(entity->IOrder()->Type(), OrderType::Attack);

    const std::string data = WriteWorldState(world, RoundTrip::Form::TextFloatBits);
    {
        OutputCapture capture;
        // The second world is emptied and loaded afresh, so later equality must come from the
        // saved data and not from state it already held.
        other.TeardownState();
        other.Teardown();
        ASSERT_TRUE(other.LoadWorld("Tarn_Open"));
    }
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits, data, world));
    // The copy is found by the first world's id, so the reload has to keep entity ids.
    const Entity* copy = other.Entities().FindEntity(entity->GetId(), EntityType::Order);
    ASSERT_NE(copy, nullptr);
    // Both sums must start from the same value, because GetChecksum updates the variable it is
    // given.
    int32_t orderChecksum = 0;
    int32_t copyChecksum = 0;
    entity->IOrder()->GetChecksum(orderChecksum);
    copy->IOrder()->GetChecksum(copyChecksum);
    EXPECT_EQ(orderChecksum, copyChecksum);
    for (int32_t more = 0; more < 300; ++more)
    {
        RunTick(world);
        RunTick(other);
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << "tick " << more << " after the reload";
    }
}
} // namespace

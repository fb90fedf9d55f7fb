/*
 * Runs attack orders inside a simulated world and checks how one starts, what it reports about
 * itself and how it ends: by the target's death, by a target out of a tower's reach, by a stop, or
 * by the loss of its target or ability. The tests hand an OrderParams to the unit's UnitOrders
 * inside RunAsSimulation, then look at the order at once or tick the world. Results are read from
 * the order, from the attacker's AI flags and move physics, and from the target's damage and death
 * state.
 */
#include "Game/Entity/Order/AttackOrder.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TarnUnitWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using State = UseAbilityFSM::State;

class AttackOrderTest : public TarnUnitWorld
{
protected:
    AttackOrderTest() { LoadShippedWorldConst(systems); }

    static UnitOrders& OrdersOf(Entity* unit) { return unit->IUnit()->orders; }
    // Null means either no current order or one of another type. The type is checked first because
    // static_cast checks nothing itself.
    static const AttackOrder* CurrentAttack(Entity* unit)
    {
        const Entity* order = OrdersOf(unit).CurrentOrder();
        return order != nullptr && order->IOrder()->Type() == OrderType::Attack
                   ? static_cast<const AttackOrder*>(order->IOrder()->Order())
                   : nullptr;
    }
    static OrderParams AttackParams(const Entity& unit, Entity* target, OrderSourceType source)
    {
        // InitCommon derives flags from the unit and the source, so the source picked here also
        // decides whether the attack may write the unit AI's flags.
        OrderParams params;
        params.InitCommon(unit, source);
        params.orderType = OrderType::Attack;
        params.targetEntity = target;
        return params;
    }
    void Give(Entity* unit, const OrderParams& params)
    {
        // The update right after the add starts the order within this call, so callers can look at
        // CurrentOrder without running a tick.
        RunAsSimulation(world, [&] {
            OrdersOf(unit).AddOrder(params);
            OrdersOf(unit).UpdateOrders();
        });
    }
    // An enemy minion at (x, z) that team 0 sees.
    Entity* SeenMinion(float x, float z)
    {
        Entity* minion = CreateUnit("Minion_Fenguard", 1, x, z);
        minion->IUnit()->detect.SetDetected(0, true);
        return minion;
    }
    void UpdateOrders(Entity* unit)
    {
        RunAsSimulation(world, [&] { OrdersOf(unit).UpdateOrders(); });
    }
};

TEST_F(AttackOrderTest, AnAttackGoesOnThroughItsCooldownsUntilItsTargetDies)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Entity* minion = SeenMinion(12.0f, 8.0f);
    Give(hero, AttackParams(*hero, minion, OrderSourceType::Command));
    const Entity* order = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(order, nullptr);
    ASSERT_NE(CurrentAttack(hero), nullptr);
    // The minion's centre is 4 away, which is out of reach, so the attack begins by walking.
    EXPECT_EQ(CurrentAttack(hero)->UseAbilityFsm().GetState(), State::MoveToTarget);
    // A command's attack tells the unit AI to follow its target and to prefer it.
    EXPECT_TRUE(hero->IUnit()->ai.shouldUnitMoveToAttack);
    EXPECT_EQ(hero->IUnit()->ai.priorityAutoAttackTarget, minion);

    // A fall in hit points between two ticks counts as one hit. The last value is renewed on each
    // tick, so hit points that rise again do not hide the next fall.
    int32_t hits = 0;
    float hitPoints = minion->IUnit()->damage.CurrentHitPoints();
    int32_t tick = 0;
    OutputCapture capture;
    // The limit turns a minion that never dies into a failure below rather than an endless loop.
    for (; tick < 3000 && !minion->IUnit()->death.IsDead(); ++tick)
    {
        RunTick(world);
        if (minion->IUnit()->damage.CurrentHitPoints() < hitPoints)
            ++hits;
        hitPoints = minion->IUnit()->damage.CurrentHitPoints();
        if (!minion->IUnit()->death.IsDead())
        {
            // Comparing the pointer, not just the type, catches a fresh order made for each blow.
            // The tick of the death is left out, as the order may end from then on.
            ASSERT_EQ(OrdersOf(hero).CurrentOrder(), order) << "tick " << tick;
        }
    }
    ASSERT_TRUE(minion->IUnit()->death.IsDead());
    // One order made every attack, each begun when the cooldown allowed.
    EXPECT_GE(hits, 3);
    // The dead target ends the order at its next update.
    for (int32_t more = 0; more < 40 && OrdersOf(hero).CurrentOrder() != nullptr; ++more)
        RunTick(world);
    EXPECT_EQ(OrdersOf(hero).CurrentOrder(), nullptr);
    EXPECT_TRUE(OrdersOf(hero).Orders().IsEmpty());
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
    // The message indexes an empty list when all is well, but gtest evaluates it only on failure.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(AttackOrderTest, LocksRepeatsAndAnswers)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Entity* minion = SeenMinion(9.5f, 8.0f);
    Entity* other = SeenMinion(9.5f, 10.0f);
    const OrderParams params = AttackParams(*hero, minion, OrderSourceType::Command);
    Give(hero, params);
    const AttackOrder* attack = CurrentAttack(hero);
    ASSERT_NE(attack, nullptr);
    const OrderLocks locks = attack->Locks();
    // At 1.5 away the first update may or may not have begun the blow, so the two "now" locks are
    // compared with the state instead of a fixed value.
    const bool isUsing = attack->UseAbilityFsm().GetState() == State::UseAbility;
    EXPECT_TRUE(locks.willMove);
    EXPECT_TRUE(locks.willUseAbility);
    EXPECT_EQ(locks.isUsingAbilityNow, isUsing);
    EXPECT_EQ(locks.isAttackingNow, isUsing);
    EXPECT_FALSE(locks.canUseDuringAttack);
    EXPECT_EQ(attack->AttackTarget(), minion);
    EXPECT_EQ(attack->Ability(), hero->IUnit()->abilities.AttackAbilityOfSet(0));
    EXPECT_FALSE(attack->ShouldKeepInFront());
    EXPECT_FALSE(attack->StopFilter().preserveMoveOrder);

    struct Case
    {
        const char* change;
        OrderParams params;
        bool isRepeat;
    };
    // Another target, a changed blocksAi or a changed last-known-position flag makes a different
    // attack, while the queue flag and the position tolerance do not. The edits through
    // cases.back() touch only the copy just pushed, so params still describes the running order.
    std::vector<Case> cases = {{"none", params, true},
                               {"another target", AttackParams(*hero, other, OrderSourceType::Command), false},
                               {"the unit AI's", AttackParams(*hero, minion, OrderSourceType::UnitAi), false}};
    cases.push_back({"queued and tolerant", params, true});
    cases.back().params.SetIsQueued(true);
    cases.back().params.duplicateTargetPositionTolerence = 3.0f;
    cases.push_back({"not blocking the AI", params, false});
    cases.back().params.blocksAi = false;
    cases.push_back({"not walking to where it was seen", params, false});
    cases.back().params.canUseAbilityFSMMoveToLastKnownTargetPosition = false;
    for (const Case& each : cases)
        EXPECT_EQ(attack->IsDuplicateOf(each.params), each.isRepeat) << each.change;

    // The same attack again is refused while the first runs.
    OutputCapture capture;
    Give(hero, params);
    EXPECT_EQ(OrdersOf(hero).Orders().Count(), 1);
}

TEST_F(AttackOrderTest, ATowerMarksOnlyATargetWithinItsRangeAndUnmarksItWhenItStops)
{
    Entity* tower = CreateUnit("Tower_Highmoor", 0, 8.0f, 8.0f);
    // Guards the premise: without this effect in the definition, the zero count for the far minion
    // would prove nothing.
    ASSERT_TRUE(tower->IUnit()->Def()->attack.showAttackTargetEffect);
    Entity* near = SeenMinion(11.0f, 8.0f);
    // This one is 20 away from the tower, the near one only 3.
    Entity* far = SeenMinion(28.0f, 8.0f);
    OutputCapture capture;

    Give(tower, AttackParams(*tower, far, OrderSourceType::UnitAi));
    // A tower cannot walk up to it: the order ends at once, never having marked it.
    EXPECT_TRUE(OrdersOf(tower).Orders().IsEmpty());
    EXPECT_EQ(far->IUnit()->damage.AttackTargetEffectCount(), 0);

    Give(tower, AttackParams(*tower, near, OrderSourceType::UnitAi));
    const AttackOrder* attack = CurrentAttack(tower);
    ASSERT_NE(attack, nullptr);
    // The mark is checked from both ends, in the order's own record and in the target's counter,
    // which has to be back at 0 after the stop.
    EXPECT_TRUE(attack->WasAttackTargetMarked());
    EXPECT_EQ(near->IUnit()->damage.AttackTargetEffectCount(), 1);
    // The unit AI's attack leaves the AI's flags alone.
    EXPECT_EQ(tower->IUnit()->ai.priorityAutoAttackTarget, nullptr);
    RunAsSimulation(world, [&] {
        OrdersOf(tower).StopAllOrders();
        OrdersOf(tower).UpdateOrders();
    });
    EXPECT_TRUE(OrdersOf(tower).Orders().IsEmpty());
    EXPECT_EQ(near->IUnit()->damage.AttackTargetEffectCount(), 0);
}

TEST_F(AttackOrderTest, ARemovedTargetOrAttackAbilityEndsTheAttack)
{
    for (const bool removeAbility : {false, true})
    {
        SCOPED_TRACE(removeAbility ? "ability" : "target");
        Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
        Entity* minion = SeenMinion(14.0f, 8.0f);
        Give(hero, AttackParams(*hero, minion, OrderSourceType::Command));
        const AttackOrder* attack = CurrentAttack(hero);
        ASSERT_NE(attack, nullptr);
        ASSERT_EQ(attack->UseAbilityFsm().GetState(), State::MoveToTarget);
        // Taken before the removal, because the state machine drops its ability in both cases.
        Entity* ability = attack->UseAbilityFsm().Ability();
        OutputCapture capture;
        // Only the notice of a removal is sent. Both entities still exist, so the minion can be
        // compared below and is released at the end of the pass.
        RunAsSimulation(world, [&] {
            if (removeAbility)
                OrdersOf(hero).OnAbilityRemoved(ability);
            else
                OrdersOf(hero).NotifyEntityRemoved(minion);
        });
        // These checks come before UpdateOrders, which ends the order; attack must not be used
        // after that.
        EXPECT_EQ(attack->UseAbilityFsm().GetState(), State::Invalid);
        EXPECT_EQ(attack->UseAbilityFsm().Ability(), nullptr);
        // Only a removed target is cleared. When the ability goes, the target stays in both the
        // state machine and the parameters.
        EXPECT_EQ(attack->UseAbilityFsm().TargetEntity(), removeAbility ? minion : nullptr);
        EXPECT_EQ(attack->OrderParams().targetEntity, removeAbility ? minion : nullptr);
        EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
        UpdateOrders(hero);
        EXPECT_TRUE(OrdersOf(hero).Orders().IsEmpty());
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        // The next pass places a new pair on the same spots, so this one has to go first.
        Release(world, minion);
        Release(world, hero);
    }
}
} // namespace

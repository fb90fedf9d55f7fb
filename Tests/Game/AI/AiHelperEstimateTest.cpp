/*
 * Checks AiHelper's combat estimates, from the damage of one attack up to kill times, approach
 * times and the outcome of a fight, against figures worked out in each test. The fixture's two
 * minions start alike; a test changes them through modifiers, hit points or position and asks for
 * the estimate again. Expected values build on attributes and ability damage read from the units
 * themselves, so the tests check how the figures are combined rather than the minion's own data.
 */
#include "Core/Math/Basis.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldConst.h"
#include "Support/EntityLists.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FenUnitWorld.h"
#include "Support/RunAsSimulation.h"
#include "Support/UncappedMoveSpeeds.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <initializer_list>

namespace
{
using M = UnitFloatModifierType;
using A = UnitAttributeType;

// Two fen minions whose attributes the test sets through fake buff modifiers: 100 hit points each,
// the attacker at the origin and the target placed by each test.
class AiHelperEstimateTest : public FenUnitWorld
{
protected:
    // The base values go into the shared sources before the units are created. Hit points are then
    // set to 100 inside RunAsSimulation, as is every later change of hit points or position in
    // these tests.
    AiHelperEstimateTest()
    {
        sources.defence.baseMaxHitPoints = 100.0f;
        sources.movement.baseMaxSpeedLinear = 4.0f;
        attacker = CreateUnit("Minion_Fenguard", -1, 0);
        target = CreateUnit("Minion_Fenguard", -1, 1);
        for (Entity* unit : {attacker, target})
            RunAsSimulation(world, [&] { unit->IUnit()->damage.SetCurrentHitPoints(100.0f, true); });
    }

    // Replaces all of the unit's buff modifiers: what an earlier call set and this one leaves out
    // is gone, so cases don't leak into each other. The new values show in the attributes only
    // after the recalculation.
    void Set(Entity* unit, std::initializer_list<std::pair<M, float>> modifiers)
    {
        sources.buffModifiers.erase(unit);
        for (const auto& [type, value] : modifiers)
            sources.AddBuffModifier(unit, type, value);
        unit->IUnit()->attributes.RecalculateModifierState();
    }

    static float Value(const Entity* unit, A type) { return unit->IUnit()->attributes.GetAttributeValue(type); }
    // The share of damage that gets through the armour; the scalar is the share the armour takes
    // away.
    static float Passing(float armor) { return 1.0f - g_worldConst->GetArmorDamageScalar(armor); }

    FakeUnitAttributeSources sources;
    Entity* attacker;
    Entity* target;
};
} // namespace

TEST_F(AiHelperEstimateTest, AnAttackGoesThroughArmourAfterPenetrationWithCriticalStrikesExpected)
{
    struct Case
    {
        const char* name;
        float armor, additivePenetration, scalarPenetration, criticalChance;
        // The armour left once penetration has worked, additive part first.
        float armorLeft;
    };
    // In the third case 30 - 10 = 20, and half of that is 10; scalar first would give 30 * 0.5 -
    // 10 = 5, so the case tells the two orders apart. In the fourth, 30 - 40 stops at 0 and gives
    // no bonus damage.
    const Case cases[] = {
        {"bare", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"armour", 30.0f, 0.0f, 0.0f, 0.0f, 30.0f},
        {"additive, then scalar", 30.0f, 10.0f, 0.5f, 0.0f, 10.0f},
        {"penetration beyond the armour", 30.0f, 40.0f, 0.5f, 0.0f, 0.0f},
        {"critical strikes", 20.0f, 0.0f, 0.0f, 0.5f, 20.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Set(target, {{M::PhysicalArmorAdditive, c.armor}});
        Set(attacker, {{M::AttackPowerAdditive, 20.0f},
                       {M::PhysicalAdditiveArmorPenetrationAdditive, c.additivePenetration},
                       {M::PhysicalScalarArmorPenetrationAdditive, c.scalarPenetration},
                       {M::AttackCriticalChanceAdditive, c.criticalChance}});
        // The average over many attacks: a chance of 0.5 with a critical bonus of 1 would give a
        // factor of 1.5. Both values are read back from the unit, so whatever its base adds is
        // included.
        const float critical =
            1.0f + Value(attacker, A::CriticalStrikeChance) * Value(attacker, A::CriticalStrikeDamage);
        EXPECT_NEAR(AiHelper::AttackDamageAgainst(*attacker, *target),
                    Value(attacker, A::AttackPower) * critical * Passing(c.armorLeft), 1e-3f);
    }
}

TEST_F(AiHelperEstimateTest, DamagePerSecondLessTheTargetsRestoreRateNeverFallsBelowNothing)
{
    const DamagePerType estimate = attacker->IUnit()->abilities.ExpectedDamagePerCooldown();
    const float physical = estimate[static_cast<int32_t>(DamageType::Physical)];
    // With no physical damage every expected value below would be 0 and the cases would prove
    // nothing.
    ASSERT_GT(physical, 0.0f) << "the minion's attack deals physical damage";
    struct Case
    {
        const char* name;
        float armor, penetration, restoreRate;
        float expected;
    };
    // A quarter of the damage restored leaves 0.75 of it. Three times the damage restored would
    // leave -2 times, which has to come out as 0.
    const Case cases[] = {
        {"bare", 0.0f, 0.0f, 0.0f, physical},
        {"through armour after penetration", 30.0f, 10.0f, 0.0f, physical * Passing(20.0f)},
        {"restore rate taken off", 0.0f, 0.0f, physical / 4.0f, physical * 0.75f},
        {"restore rate equal", 0.0f, 0.0f, physical, 0.0f},
        {"restore rate above", 0.0f, 0.0f, physical * 3.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Set(target, {{M::PhysicalArmorAdditive, c.armor}, {M::HitPointRestoreRateAdditive, c.restoreRate}});
        Set(attacker, {{M::PhysicalAdditiveArmorPenetrationAdditive, c.penetration}});
        EXPECT_NEAR(AiHelper::DamagePerSecond(*attacker, *target), c.expected, 1e-3f);
        // The same attacker listed twice counts twice. The restore rate is taken off for each of
        // them: a quarter restored gives 2 * 0.75 = 1.5 times the damage, not 2 - 0.25 = 1.75.
        EXPECT_NEAR(AiHelper::TotalDamagePerSecond(ListOf({attacker, attacker}), *target), 2.0f * c.expected, 1e-3f);
    }
}

TEST_F(AiHelperEstimateTest, AFightIsWonOnlyByOutlivingTheOtherSideStrictly)
{
    const float perSecond = AiHelper::DamagePerSecond(*attacker, *target);
    ASSERT_GT(perSecond, 0.0f);
    EXPECT_NEAR(AiHelper::TimeToKill(ListOf({target}), ListOf({attacker})), 100.0f / perSecond, 1e-3f);
    // Targets are killed one after the other, so two of 100 hit points take as long as 200. The
    // attacker may stand in both lists.
    EXPECT_NEAR(AiHelper::TimeToKill(ListOf({target, attacker}), ListOf({attacker})), 200.0f / perSecond, 1e-2f);
    EXPECT_EQ(AiHelper::TimeToKill(ListOf({target}), EntityList()), FLT_MAX) << "nobody hurts it";

    // Mirror images tie, and a tie is a loss; nobody to outlive is a win.
    EXPECT_FALSE(AiHelper::CanWinFight(*target, ListOf({attacker}), ListOf({attacker}), ListOf({target})));
    EXPECT_TRUE(AiHelper::CanWinFight(*target, EntityList(), ListOf({attacker}), ListOf({target})));
    RunAsSimulation(world, [&] { target->IUnit()->damage.SetCurrentHitPoints(50.0f, true); });
    // At 50 hit points the target falls in half the time it needs to kill the attacker, so the
    // attacker's side wins, and the same fight asked from the other side is lost.
    EXPECT_TRUE(AiHelper::CanWinFight(*target, ListOf({attacker}), ListOf({attacker}), ListOf({target})));
    EXPECT_FALSE(AiHelper::CanWinFight(*attacker, ListOf({target}), ListOf({target}), ListOf({attacker})));

    // Damage already on its way counts as dealt: a 20-point pure hit landing in 2 s shortens the
    // fight by what it takes off.
    RunAsSimulation(world, [&] {
        DamageInfo info;
        info.damageType = DamageType::Pure;
        PendingDamage hit;
        hit.SetDamage(info, 20.0f, world);
        hit.timeOfDamageStart = world.GetTimeSeconds() + 2.0f;
        target->IUnit()->damage.AddPendingDamage(hit);
    });
    ASSERT_EQ(target->IUnit()->damage.CurrentHitPoints(), 50.0f) << "the hit has not landed yet";
    // 50 - 20 leaves 30 to deal. The hit's full amount is taken off, and the 2 s until it lands
    // are not added.
    EXPECT_NEAR(AiHelper::TimeToKill(ListOf({target}), ListOf({attacker})), 30.0f / perSecond, 1e-3f);
    // More on its way than the target has left: it is as good as dead.
    RunAsSimulation(world, [&] { target->IUnit()->damage.SetCurrentHitPoints(10.0f, true); });
    // 10 - 20 would be negative; the time stops at 0.
    EXPECT_EQ(AiHelper::TimeToKill(ListOf({target}), ListOf({attacker})), 0.0f);

    // A target that restores faster than it is hurt is never killed: the fight against it is lost.
    Set(target, {{M::HitPointRestoreRateAdditive, perSecond * 2.0f}});
    // The target still has 10 hit points and the 20-point hit on its way, so a damage rate of 0
    // decides before pending damage is looked at.
    EXPECT_EQ(AiHelper::TimeToKill(ListOf({target}), ListOf({attacker})), FLT_MAX);
    // One target that can't be killed makes the time for the whole list FLT_MAX.
    EXPECT_EQ(AiHelper::TimeToKill(ListOf({attacker, target}), ListOf({attacker})), FLT_MAX);
    EXPECT_FALSE(AiHelper::CanWinFight(*target, ListOf({attacker}), ListOf({attacker}), ListOf({target})));
}

TEST_F(AiHelperEstimateTest, ApproachingAddsTheWalkBeyondTheAttackersReach)
{
    // The attacker's speed of 4 as it is.
    const UncappedMoveSpeeds uncapped;
    const float killTime = AiHelper::TimeToKill(ListOf({target}), ListOf({attacker}));
    const float speed = Value(attacker, A::MaxLinearSpeed);
    ASSERT_GT(speed, 0.0f);
    struct Case
    {
        const char* name;
        float cachedRange, x;
        float walk;
    };
    // Reach is measured between the units' edges: with the attacker at the origin, x - gap is the
    // free distance between them.
    const float gap = target->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction) +
                      attacker->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    // An edge distance of 11 less the least reach of 3 leaves 8 to walk, 2 s at a speed of 4. A
    // cached range of 6 replaces the 3 and leaves 5.
    const Case cases[] = {
        {"within the least reach of 3", 0.0f, gap + 2.0f, 0.0f},
        {"beyond the least reach", 0.0f, gap + 11.0f, 8.0f},
        {"a longer ability range", 6.0f, gap + 11.0f, 5.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        attacker->IUnit()->ai.cachedMaxAbilityRange = c.cachedRange;
        RunAsSimulation(world, [&] { target->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(c.x, 0.0f, 0.0f))); });
        EXPECT_NEAR(AiHelper::TimeToKillAfterApproach(*attacker, *target), killTime + c.walk / speed, 1e-3f);
    }
    // The last case left the target out of reach, so a walk is still needed when the speed drops
    // to 0.
    sources.movement.baseMaxSpeedLinear = 0.0f;
    attacker->IUnit()->attributes.RecalculateModifierState();
    ASSERT_LE(Value(attacker, A::MaxLinearSpeed), 0.0f);
    EXPECT_EQ(AiHelper::TimeToKillAfterApproach(*attacker, *target), FLT_MAX) << "it cannot walk there";
}

TEST_F(AiHelperEstimateTest, SeveralTargetsTakeTheSumOfTheirOwnTimesWhateverTheNumberOfAttackers)
{
    // The attacker strikes harder, the target wears armour and has fewer hit points left, so that
    // each attacker's share and each target's time are their own.
    Set(attacker, {{M::AttackPowerAdditive, 20.0f}});
    Set(target, {{M::PhysicalArmorAdditive, 30.0f}});
    RunAsSimulation(world, [&] { target->IUnit()->damage.SetCurrentHitPoints(60.0f, true); });
    // If both minions dealt the same damage, a mix-up of attackers or targets would not show in
    // the sums.
    ASSERT_NE(AiHelper::DamagePerSecond(*attacker, *target), AiHelper::DamagePerSecond(*target, *attacker));
    const EntityList targets = ListOf({target, attacker});
    for (int32_t count : {1, 2, 15, 16, 17, 40})
    {
        SCOPED_TRACE(count);
        EntityList attackers;
        // Attackers alternate between the two minions, so longer lists repeat the same units and a
        // list of one holds only the attacker.
        for (int32_t k = 0; k < count; ++k)
            attackers.PushBack(k % 2 == 0 ? attacker : target);
        const float each =
            AiHelper::TimeToKill(ListOf({target}), attackers) + AiHelper::TimeToKill(ListOf({attacker}), attackers);
        // Without this, the comparison below could pass with both sides at FLT_MAX.
        EXPECT_LT(each, FLT_MAX);
        // The comparison is exact: the call for the list has to round just as the two separate
        // calls do, so adding up the attackers' damage in another order could fail here.
        EXPECT_EQ(AiHelper::TimeToKill(targets, attackers), each);
    }
}

/*
 * Checks what an auto-cast condition answers when it is asked about an ability and a target in a
 * hero match. Conditions are written as text lines, read through ReadCondition and then asked with
 * IsSatisfied, so reading and evaluation are exercised together. The cases of a test share the
 * fixture's units and abilities, so each case sets the hit points, mana or ability link it needs,
 * and changes that a later case would not overwrite are undone. A misused condition answers no and
 * raises an assert, which is why the tests compare captured asserts as well as answers.
 */
#include "Game/Entity/Ability/AutoCastCondition.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Joins the lines with the line ends of the text form and reads them into a newly built condition,
// so a key that is left out keeps its default. The read result is not returned: a case may name a
// kind that does not exist, such as "Sturdy", and still go on to ask the condition that comes out.
AutoCastCondition ReadCondition(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    AutoCastCondition condition;
    OutputCapture capture;
    RoundTrip::Read(RoundTrip::Form::Text, text, condition);
    return condition;
}

// The hero's lance, a special that costs mana, at its first level; the enemy hero, and minions of both sides.
class AutoCastConditionEvaluationTest : public HighmoorHeroesMatch
{
protected:
    AutoCastConditionEvaluationTest()
    {
        // The lance is special slot 0; the farm lane test uses slot 1 as the other ability of the
        // same hero. It is raised a level here because the tests ask about an ability that has
        // been learned.
        lance = hero->IUnit()->abilities.SpecialAbility(0);
        RunAsSimulation(world, [&] { lance->IAbility()->IncreaseLevel(); });
        const Vector3 at = hero->IUnit()->basis.Basis().position;
        // The two minions are of the same kind and stand two units to either side of the hero, so
        // team is what separates them in the cases: 1 is the enemy's, 0 the hero's own.
        enemyMinion = CreateUnit("Minion_Fenguard", 1, at.x + 2.0f, at.z);
        friendlyMinion = CreateUnit("Minion_Fenguard", 0, at.x - 2.0f, at.z);
        world.SetTick(6000);
    }

    // Sets hit points as a share of the unit's maximum, so the cases do not depend on a unit's
    // stats. A fraction of 0.5 halves a float without rounding, which lets a case stand exactly on
    // the threshold.
    void SetHitPointFraction(Entity* unit, float fraction)
    {
        IUnit& part = *unit->IUnit();
        RunAsSimulation(world, [&] { part.damage.SetCurrentHitPoints(part.damage.MaxHitPoints() * fraction, false); });
    }

    Entity* lance = nullptr;
    Entity* enemyMinion = nullptr;
    Entity* friendlyMinion = nullptr;
};

TEST_F(AutoCastConditionEvaluationTest, EachKindTestsItsTargetAndTheCombiningKindsTheirInnerRecords)
{
    const Strings none = {"conditionType \"None\""};
    const Strings halfHitPoints = {"conditionType \"HasHitPointsLessThanPercent\"", "hitPointPercent 0.5"};
    struct Case
    {
        const char* label;
        Strings lines;
        // 0 the enemy minion, 1 the friendly minion, 2 the enemy hero.
        int32_t target;
        // Share of the maximum set before the condition is asked; the loop puts the target back to
        // 1 afterwards.
        float targetHitPoints;
        bool expected;
    };
    // The hit point test is strict: with hitPointPercent 0.5 a target at 0.5 fails and one at 0.4
    // passes. Not turns the answer round, so "not half" at 0.9 is true because the inner test is
    // false. And at 0.6 fails on its second half alone. The last hit kind wants an enemy minion
    // under a fifth of its hit points: 0.2 fails, 0.19 passes, and a friend or a hero fails even
    // at 0.1.
    const Case cases[] = {
        {"none", none, 0, 1.0f, true},
        {"a record without a kind", {"conditionType \"Sturdy\""}, 0, 0.1f, false},
        {"hit points below the default", {"conditionType \"HasHitPointsLessThanPercent\""}, 0, 0.1f, false},
        {"hit points exactly at half", halfHitPoints, 0, 0.5f, false},
        {"hit points below half", halfHitPoints, 0, 0.4f, true},
        {"not none", {"conditionType \"Not\"", "condition", "\tconditionType \"None\""}, 0, 1.0f, false},
        {"not half",
         {"conditionType \"Not\"", "condition", "\t" + halfHitPoints[0], "\t" + halfHitPoints[1]},
         0,
         0.9f,
         true},
        {"none and half, above",
         {"conditionType \"And\"", "conditionA", "\tconditionType \"None\"", "conditionB", "\t" + halfHitPoints[0],
          "\t" + halfHitPoints[1]},
         0,
         0.6f,
         false},
        {"none and half, below",
         {"conditionType \"And\"", "conditionA", "\tconditionType \"None\"", "conditionB", "\t" + halfHitPoints[0],
          "\t" + halfHitPoints[1]},
         0,
         0.3f,
         true},
        {"nothing or half",
         {"conditionType \"Or\"", "conditionA", "\tconditionType \"\"", "conditionB", "\t" + halfHitPoints[0],
          "\t" + halfHitPoints[1]},
         0,
         0.3f,
         true},
        {"last hit at a fifth", {"conditionType \"SatisfiesFarmLaneLastHit\""}, 0, 0.2f, false},
        {"last hit below a fifth", {"conditionType \"SatisfiesFarmLaneLastHit\""}, 0, 0.19f, true},
        {"last hit on a friend", {"conditionType \"SatisfiesFarmLaneLastHit\""}, 1, 0.1f, false},
        {"last hit on a hero", {"conditionType \"SatisfiesFarmLaneLastHit\""}, 2, 0.1f, false},
        {"harass a hero", {"conditionType \"SatisfiesFarmLaneHarass\""}, 2, 1.0f, true},
        {"harass a minion", {"conditionType \"SatisfiesFarmLaneHarass\""}, 0, 1.0f, false},
        {"a target constraint on heroes, a hero",
         {"conditionType \"SatisfiesTargetConstraint\"", "targetConstraint", "\tconstraintType \"HasTraits\"",
          "\t\tincludeSuppression true", "\t\ttraitCount 1", "\t\ttrait \"Hero\""},
         2,
         1.0f,
         true},
        {"a target constraint on heroes, a minion",
         {"conditionType \"SatisfiesTargetConstraint\"", "targetConstraint", "\tconstraintType \"HasTraits\"",
          "\t\tincludeSuppression true", "\t\ttraitCount 1", "\t\ttrait \"Hero\""},
         0,
         1.0f,
         false},
        {"not in combat", {"conditionType \"MustBeInCombat\""}, 0, 1.0f, false},
        {"no friend in combat", {"conditionType \"HasNearbyFriendliesInCombat\""}, 0, 1.0f, false},
    };
    // The order must match the numbers used in Case::target.
    Entity* targets[] = {enemyMinion, friendlyMinion, enemyHero};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        const AutoCastCondition condition = ReadCondition(each.lines);
        Entity* target = targets[each.target];
        SetHitPointFraction(target, each.targetHitPoints);
        // Starts after the hit points are set, so that just the reports of the evaluation are
        // counted.
        OutputCapture capture;
        EXPECT_EQ(condition.IsSatisfied(lance, target), each.expected);
        // GoogleTest evaluates the streamed part only when the expectation fails, so the first
        // assert is not looked up in an empty list.
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        SetHitPointFraction(target, 1.0f);
    }
}

TEST_F(AutoCastConditionEvaluationTest, TheFarmLaneTestWaitsTenSecondsAfterAnAbilityForAllButSecondaries)
{
    struct Case
    {
        float secondsSinceLastAbility;
        bool isSecondary;
        float manaFraction;
        bool expected;
    };
    // Ten seconds exactly is still too soon, 10.5 is enough, and a secondary ability passes after
    // 5. The mana limit is inclusive: half of the maximum passes, 0.49 does not, although 20
    // seconds have gone by.
    const Case cases[] = {
        {5.0f, false, 1.0f, false}, {10.0f, false, 1.0f, false}, {10.5f, false, 1.0f, true},
        {5.0f, true, 1.0f, true},   {20.0f, false, 0.5f, true},  {20.0f, false, 0.49f, false},
    };
    // The mana rows mean something only for an ability that costs mana, and a maximum of zero
    // would make all fractions equal, so both are required first.
    ASSERT_TRUE(lance->IAbility()->Def()->HasManaCost());
    Entity* other = hero->IUnit()->abilities.SpecialAbility(1);
    const AutoCastCondition harass = ReadCondition({"conditionType \"SatisfiesFarmLaneHarass\""});
    IUnit& owner = *hero->IUnit();
    const float maxMana = owner.abilities.MaxResourcePoints(AbilityResourceType::Mana);
    ASSERT_GT(maxMana, 0.0f);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.secondsSinceLastAbility << " s, secondary " << each.isSecondary
                                        << ", mana " << each.manaFraction);
        // The time is set on the other ability, not on the lance being asked about, which shows
        // that the wait counts from what the owner last used.
        other->IAbility()->lastExecuteTime = world.GetTimeSeconds() - each.secondsSinceLastAbility;
        RunAsSimulation(world, [&] {
            owner.abilities.SetResourcePoints(AbilityResourceType::Mana, maxMana * each.manaFraction);
            if (each.isSecondary)
                lance->IAbility()->SetPrimaryAbility(other);
        });
        OutputCapture capture;
        EXPECT_EQ(harass.IsSatisfied(lance, enemyHero), each.expected);
        // Breaks the link again, or the lance would still count as a secondary in the rows that
        // follow and skip their wait.
        RunAsSimulation(world, [&] {
            if (each.isSecondary)
                lance->IAbility()->ClearPrimaryAbility(other);
        });
    }
}

TEST_F(AutoCastConditionEvaluationTest, MisuseIsReportedAndAnsweredNoAndBothHalvesOfAnAndAreTested)
{
    const AutoCastCondition harass = ReadCondition({"conditionType \"SatisfiesFarmLaneHarass\""});
    OutputCapture capture;
    EXPECT_FALSE(harass.IsSatisfied(nullptr, enemyHero));
    EXPECT_FALSE(harass.IsSatisfied(lance, nullptr));
    // One report per call, in call order: the ability is missing in the first, the target in the
    // second.
    EXPECT_EQ(capture.Asserts(),
              (Strings{"ability != NULL && ability->IAbility()->OwnerUnit() != NULL", "target != NULL"}));
    // The first half already fails, and the second is asked all the same.
    const AutoCastCondition both =
        ReadCondition({"conditionType \"And\"", "conditionA", "\tconditionType \"Not\"", "\tcondition",
                       "\t\tconditionType \"None\"", "conditionB", "\tconditionType \"MustBeInCombat\""});
    // A capture of its own, so the list below holds nothing from the earlier calls.
    OutputCapture andCapture;
    EXPECT_FALSE(both.IsSatisfied(lance, nullptr));
    // The answer is no whether or not the second half is asked, so the report is what tells the
    // two apart.
    EXPECT_EQ(andCapture.Asserts(), Strings{"target != NULL"});
}
} // namespace

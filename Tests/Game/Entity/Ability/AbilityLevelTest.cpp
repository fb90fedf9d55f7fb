/*
 * Tests how a unit's ability gains levels for ability points, through the query, the job, the
 * player command and direct calls, and how a refund gives the points back. The fixture turns
 * Test_Strike into a learned ability of four levels, and SetOwner brings the unit to a given level
 * and point count. Learned levels count from 0, and an internalLevel of -1 means that nothing is
 * learned yet. The tests edit the ability definition in place, so the fixture resets it when it is
 * destroyed.
 */
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelJob.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Gives the tests a unit whose ability in slot 1, Test_Strike, is learned with points.
class AbilityLevelTest : public AbilityUnitWorld
{
protected:
    AbilityLevelTest()
    {
        // A learned special of four levels: the first at once, the others from owner levels 2, 4, 6.
        SetLearned({0, 2, 4, 6});
        unit = CreateUnit("Test_TwoSets", 0, 0);
        strike = unit->IUnit()->abilities.AbilityAt(1);
    }

    // Sets the edited fields of Test_Strike to one fixed level without requirements, so that the
    // changes do not outlast the test. A test that edits further fields has to reset them too.
    ~AbilityLevelTest() override
    {
        IAbilityDef& def = AbilityDef("Test_Strike");
        def.levelSource = AbilityLevelSource::FixedLevel0;
        def.levelCount = 1;
        def.minExperienceLevelRequired.values.Clear();
    }

    // Entry n is the owner level needed for internal level n. The table is cleared first because
    // the constructor has already filled it. levelCount stays 4 whatever the length of the list,
    // which allows a table that is too short.
    static void SetLearned(std::initializer_list<int32_t> required)
    {
        IAbilityDef& def = AbilityDef("Test_Strike");
        def.levelSource = AbilityLevelSource::Internal;
        def.levelCount = 4;
        def.minExperienceLevelRequired.values.Clear();
        for (int32_t level : required)
            def.minExperienceLevelRequired.values.PushBack(level);
    }

    IAbility& Strike() const { return *strike->IAbility(); }
    UnitExperience& Experience() const { return unit->IUnit()->experience; }

    // The owner at level with points unspent.
    void SetOwner(int32_t level, int32_t points)
    {
        // Keeps output of these changes away from the test. Captures that check for exact output
        // are made after this call.
        OutputCapture quiet;
        Experience().SetLevel(level, false);
        // The level is set first and the points are then moved to the wanted number, so it does
        // not matter how many points the level change left. At most one of the two loops has
        // anything to do.
        while (Experience().UnspentAbilityPoints() > points)
            Experience().SpendAbilityPoint();
        while (Experience().UnspentAbilityPoints() < points)
            Experience().RefundAbilityPoint();
    }

    Entity* unit = nullptr;
    Entity* strike = nullptr;
};
} // namespace

// The steps build on each other with the same ability, so their order matters. The next level's
// requirement is looked up at internalLevel + 1: at internal level 0 that is entry 1, owner level
// 2. With owner level 2 and 2 points the job raises the level to 1 and leaves 1 point.
TEST_F(AbilityLevelTest, AHeroLearnsLevelByLevelAsItsLevelAndPointsAllow)
{
    struct Step
    {
        int32_t ownerLevel;
        int32_t points;
        // Concerns the owner level alone. In the third step it is true although the missing point
        // forbids the increase.
        bool forOwnerLevel;
        bool canIncrease;
        // After the job ran.
        int32_t internalLevel;
        int32_t pointsLeft;
    };
    const Step steps[] = {
        {0, 1, true, true, 0, 0},   // the first level at once
        {0, 0, false, false, 0, 0}, // the second needs owner level 2, and a point
        {2, 0, true, false, 0, 0},  // no point
        {2, 2, true, true, 1, 1},   //
        {3, 1, false, false, 1, 1}, // the third needs owner level 4
        {4, 1, true, true, 2, 0},   //
        {6, 3, true, true, 3, 2},   // the top level
        {9, 2, false, false, 3, 2}, // nothing above it
    };
    for (const Step& step : steps)
    {
        SetOwner(step.ownerLevel, step.points);
        IncreaseAbilityLevelJob job(strike);
        ASSERT_TRUE(job.IsJobValid());
        const IncreaseAbilityLevelQuery query = job.Query();
        // Built before the job runs, so a failure names the level the step started from.
        const std::string trace = "at internal level " + std::to_string(Strike().internalLevel);
        EXPECT_EQ(query.CanIncreaseForOwnerLevel(), step.forOwnerLevel) << trace;
        EXPECT_EQ(query.HasUnspentAbilityPoints(), step.points > 0) << trace;
        EXPECT_EQ(query.CanIncrease(), step.canIncrease) << trace;
        // Run for refused steps too, where level and points have to stay as they were.
        job.Execute();
        EXPECT_EQ(Strike().internalLevel, step.internalLevel) << trace;
        EXPECT_EQ(Strike().Level(), step.internalLevel) << trace;
        EXPECT_EQ(Experience().UnspentAbilityPoints(), step.pointsLeft) << trace;
    }
}

// An owner exactly at the required level may learn, one below it may not, even with a point to
// spend.
TEST_F(AbilityLevelTest, ARequirementOfOneKeepsALevelZeroOwnerFromTheFirstLevel)
{
    SetLearned({1, 2, 4, 6});
    SetOwner(0, 1);
    EXPECT_FALSE(IncreaseAbilityLevelQuery(strike).CanIncrease());
    SetOwner(1, 1);
    EXPECT_TRUE(IncreaseAbilityLevelQuery(strike).CanIncrease());
}

TEST_F(AbilityLevelTest, ATableShorterThanTheLevelsLogsTheBadIndexAndRefuses)
{
    SetLearned({0, 2});
    // Level and points are ample, so nothing but the missing table entry can cause the refusal.
    // From internal level 1 the next entry is index 2, and the table ends at index 1.
    SetOwner(9, 5);
    Strike().internalLevel = 1;
    OutputCapture capture;
    EXPECT_FALSE(IncreaseAbilityLevelQuery(strike).CanIncrease());
    EXPECT_EQ(capture.Prints(), Strings{std::string("Ability minExperienceLevelRequired bad index { ability:") +
                                        strike->ToString().GetBuffer() + " , currentLevel:1 }\n"});
    EXPECT_EQ(capture.Asserts(), Strings{});
}

// The owner has level 9 and 5 points, which leaves the level source as the reason for the refusal.
// The job then does nothing and spends no point.
TEST_F(AbilityLevelTest, AbilitiesOfOtherLevelSourcesNeverLearn)
{
    SetOwner(9, 5);
    for (AbilityLevelSource source : {AbilityLevelSource::OwnerExperienceLevel, AbilityLevelSource::FixedLevel0})
    {
        AbilityDef("Test_Strike").levelSource = source;
        IncreaseAbilityLevelJob job(strike);
        EXPECT_FALSE(job.Query().CanIncrease()) << ToString(source);
        job.Execute();
        EXPECT_EQ(Strike().internalLevel, -1) << ToString(source);
        EXPECT_EQ(Experience().UnspentAbilityPoints(), 5) << ToString(source);
    }
}

TEST_F(AbilityLevelTest, ARefusedIncreaseIsReportedAndChangesNothing)
{
    // The first pair is at the top level with points left, the second has levels left but no
    // point. Calling IncreaseLevel directly asserts in both cases, while the job and the command
    // refuse quietly.
    for (const auto& [internalLevel, points] : {std::pair{3, 2}, std::pair{1, 0}})
    {
        SetOwner(9, points);
        Strike().internalLevel = internalLevel;
        OutputCapture capture;
        Strike().IncreaseLevel();
        EXPECT_EQ(capture.Asserts(), Strings{"query.CanIncrease()"});
        EXPECT_EQ(Strike().internalLevel, internalLevel) << "never above the top level";
        EXPECT_EQ(Experience().UnspentAbilityPoints(), points) << "never a negative point count";
    }
}

TEST_F(AbilityLevelTest, ARefundGivesEveryLevelBackWithBothCooldownsReady)
{
    // Internal level 2 means three learned levels, 0 to 2, so the single unspent point grows to 4.
    // A progress of 1 is a finished cooldown.
    SetOwner(9, 1);
    Strike().internalLevel = 2;
    Strike().useState.cooldownProgress.progress = 0.25f;
    Strike().passiveCooldownProgress.progress = 0.5f;
    Strike().RefundAllLevels();
    EXPECT_EQ(Strike().internalLevel, -1);
    EXPECT_EQ(Experience().UnspentAbilityPoints(), 4);
    EXPECT_EQ(Strike().useState.cooldownProgress.progress, 1.0f);
    EXPECT_EQ(Strike().passiveCooldownProgress.progress, 1.0f);

    // At -1 the refund ends early and leaves even the running cooldown alone.
    Strike().useState.cooldownProgress.progress = 0.25f;
    Strike().RefundAllLevels();
    EXPECT_EQ(Experience().UnspentAbilityPoints(), 4) << "nothing learned, nothing to give back";
    EXPECT_EQ(Strike().useState.cooldownProgress.progress, 0.25f);

    IAbility& blast = *unit->IUnit()->abilities.AbilityAt(2)->IAbility();
    blast.internalLevel = 2;
    blast.RefundAllLevels();
    EXPECT_EQ(blast.internalLevel, 2) << "a fixed level is not learned";
    EXPECT_EQ(Experience().UnspentAbilityPoints(), 4);
}

TEST_F(AbilityLevelTest, ARefundWithoutAnOwnerIsReportedAndKeepsTheLevels)
{
    Strike().internalLevel = 2;
    Strike().useState.cooldownProgress.progress = 0.25f;
    // Without an owner there is nobody to receive the points, so the levels must not be lost.
    Strike().ClearOwnerUnit(unit);
    OutputCapture capture;
    Strike().RefundAllLevels();
    EXPECT_EQ(capture.Asserts(), Strings{"ownerUnit != NULL"});
    EXPECT_EQ(Strike().internalLevel, 2);
    EXPECT_EQ(Strike().useState.cooldownProgress.progress, 0.25f);
    // Links ability and unit again before the fixture is torn down.
    Strike().SetOwnerUnit(unit);
}

TEST_F(AbilityLevelTest, AJobOfNoAbilityIsReportedAndDoesNothing)
{
    // Covers a null entity and an entity that is not an ability.
    for (Entity* entity : {static_cast<Entity*>(nullptr), unit})
    {
        IncreaseAbilityLevelJob job(entity);
        EXPECT_FALSE(job.IsJobValid());
        OutputCapture capture;
        EXPECT_EQ(job.Query().Ability(), nullptr);
        EXPECT_FALSE(job.Query().CanIncrease());
        job.Execute();
        // One assert for each of the two Query calls and one for Execute. The parentheses matter:
        // they make a vector of three equal strings.
        EXPECT_EQ(capture.Asserts(), Strings(3, "IsJobValid()"));
    }
}

TEST_F(AbilityLevelTest, TheCommandLearnsOnlyTheAbilitiesOfThePlayersHero)
{
    // One point and owner level 0 are just enough for the first level, so the refusals before it
    // come from the hero check.
    SetOwner(0, 1);
    IncreaseAbilityLevelCommand command;
    command.abilityId.id = strike->GetId();
    OutputCapture capture;
    // The second argument is the index of the player who gives the command. Refusals give no
    // assert, as the last line of the test confirms.
    command.Execute(server, 0);
    EXPECT_EQ(Strike().internalLevel, -1) << "not yet the player's hero";
    server.Players().GetPlayer(0)->IPlayer()->avatar.SetCreatedHero(unit);
    command.Execute(server, 1);
    EXPECT_EQ(Strike().internalLevel, -1) << "another player's hero";
    command.Execute(server, 0);
    EXPECT_EQ(Strike().internalLevel, 0);
    EXPECT_EQ(Experience().UnspentAbilityPoints(), 0);
    command.Execute(server, 0);
    EXPECT_EQ(Strike().internalLevel, 0) << "no point left";
    EXPECT_EQ(capture.Asserts(), Strings{});
}

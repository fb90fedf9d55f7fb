/*
 * Drives a unit's experience component through point gains, level changes, resets, glyph spending,
 * saving, loading and checksums, and compares the outcome with numbers worked out by hand. The
 * fixture fills the world's threshold and glyph tables, then makes a player's hero and a minion
 * without a player. Around them, sources supplies attributes, steps records the calls a level
 * change makes, in order, and levelEvents hears the combat log. Tests clear steps before an action
 * whose calls they check alone. Some tests also use a second world, other, which they start or
 * load themselves before touching its units.
 */
#include "Game/Entity/Unit/UnitExperience.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ChecksumOf.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitLevelSteps.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Keeps the level of every level-gained event it hears.
class LevelEventListener : public WorldCombatLogListener
{
public:
    // Both lists grow together, so targets[i] is the unit that reached levels[i]. A gain that
    // crosses several levels gives one entry with the final level: 260 points from level 0 leave
    // just {2}.
    void OnCombatLogEvent(const WorldCombatLogEvent& event) override
    {
        if (event._kind == CombatLogEventKind::LevelGained)
        {
            levels.push_back(event._level);
            targets.push_back(event._target);
        }
    }
    std::vector<int32_t> levels;
    std::vector<Entity*> targets;
};

class UnitExperienceTest : public FenUnitWorld
{
protected:
    UnitExperienceTest()
    {
        // 100, 250, 450, ... each step 50 points longer than the one before.
        float threshold = 0.0f;
        // Entry i is the total needed to leave level i, so level n is reached at entry n - 1. The
        // totals go on with 700 and 1000, up to 5950 at index 13 and 6750 at index 14.
        for (int32_t i = 0; i < UnitExperience::kLevelCount; ++i)
        {
            threshold += 100.0f + 50.0f * static_cast<float>(i);
            g_worldConst->experience.experienceLevelTheshold[i] = threshold;
            // Integer division gives one glyph point for every second level: 0 at level 1, 1 at
            // levels 2 and 3, 3 at 6, 7 at 14. A unit also starts with one point of its own, so a
            // hero raised from 0 to 6 holds 4.
            g_worldConst->experience.glyphPointsPerExperienceLevel[i] = i / 2;
        }
        sources.defence.perLevelMaxHitPoints = 80.0f;
        // The two-world checksum test repeats this player, hero and minion in the same order for
        // the other world, so a change here has to be made there too.
        player = AddPlayer(3, 1);
        hero = CreateUnit("Hero_Marrowind", 3);
        minion = CreateUnit("Minion_Fenguard");
        // Steps aimed at the player, such as SetAvatarLevel and ForgetGlyphs, are expected for the
        // hero because of this entry. The minion has none, and its reset leaves the player alone.
        sources.heroes[player] = hero;
        world.CombatLog().AddCallback(&levelEvents);
    }
    // The world comes from the base class and outlives levelEvents, a member of this one. Without
    // the removal the combat log would be left with a pointer to a destroyed listener.
    ~UnitExperienceTest() override { world.CombatLog().RemoveCallback(&levelEvents); }

    static UnitExperience& ExperienceOf(Entity* unit) { return unit->IUnit()->experience; }
    // Builds the text a recorded step is compared with: step, colon, entity id, then a space and
    // the value if there is one. A float has to be spelled with six decimals, so 160 is written
    // 160.000000.
    std::string Id(const char* step, const Entity* entity, const char* value = nullptr) const
    {
        std::string line = std::string(step) + ":" + std::to_string(entity->GetId());
        return value != nullptr ? line + " " + value : line;
    }

    FakeUnitAttributeSources sources;
    RecordingUnitLevelSteps steps;
    LevelEventListener levelEvents;
    Entity* player;
    Entity* hero;
    Entity* minion;
};
} // namespace

TEST_F(UnitExperienceTest, PointsReachingTwoThresholdsRaiseTwoLevelsInOneStep)
{
    UnitExperience& experience = ExperienceOf(hero);
    ASSERT_TRUE(experience.CanAddExperiencePoints());
    OutputCapture capture;
    // 260 passes 100 and 250 but not 450, so the hero goes from level 0 to 2 in one call.
    experience.AddExperiencePoints(260.0f, false, false);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(experience.Level(), 2);
    EXPECT_EQ(experience.ExperiencePoints(), 260.0f);
    // One point held from the start and one for each of the two levels.
    EXPECT_EQ(experience.UnspentAbilityPoints(), 3);
    EXPECT_EQ(experience.UnspentGlyphPoints(), 2) << "one glyph point owned at level 2";
    // Order counts here. Healing covers both levels at once, 2 x 80 = 160, and the avatar gets the
    // level counted from one, hence 3 for level 2.
    EXPECT_EQ(steps.steps,
              (Strings{Id("Heal", hero, "160.000000"), Id("RaiseResources", hero, "2"), Id("TellBuffsOfLevel", hero),
                       Id("TellBuffsOfLevel", hero), Id("SetAvatarLevel", player, "3")}));
    EXPECT_EQ(sources.stateChangedCount, 1) << "the hero's modifiers follow its level";
    EXPECT_EQ(levelEvents.levels, std::vector<int32_t>{2});
    EXPECT_EQ(levelEvents.targets, std::vector<Entity*>{hero});
    // The answer is the running total, not the distance still to go, which would be 190.
    EXPECT_EQ(experience.ExperienceForNextLevel(), 450.0f);

    // A threshold met exactly is reached; a step short of the next is not.
    steps.steps.clear();
    // 260 + 190 = 450 meets the third threshold. The 249 that follow make 699, one short of the
    // 700 for level 4.
    experience.AddExperiencePoints(190.0f, false, false);
    EXPECT_EQ(experience.Level(), 3);
    experience.AddExperiencePoints(249.0f, false, false);
    EXPECT_EQ(experience.Level(), 3);
    EXPECT_EQ(levelEvents.levels, (std::vector<int32_t>{2, 3}));
}

TEST_F(UnitExperienceTest, TheGainScalesPointsUpOrDividesThemDown)
{
    struct Case
    {
        float gain;
        float points;
    };
    // A gain of zero or more multiplies by 1 + gain; a negative one divides by 1 + its size. So 40
    // x 1.5 = 60, 40 / 2 = 20 and 40 / 4 = 10. Dividing keeps a large penalty from turning the
    // points negative, as a factor of 1 - 3 would.
    const Case cases[] = {{0.0f, 40.0f}, {0.5f, 60.0f}, {-1.0f, 20.0f}, {-3.0f, 10.0f}};
    for (const Case& c : cases)
    {
        Entity* unit = CreateUnit("Hero_Sedgeborn");
        sources.AddBuffModifier(unit, UnitFloatModifierType::ExperienceGainScalar, c.gain);
        // The new modifier reaches the unit's modifier state through this recalculation, so it has
        // to come before the points are added.
        unit->IUnit()->attributes.RecalculateModifierState();
        ExperienceOf(unit).AddExperiencePoints(40.0f, false, false);
        EXPECT_EQ(ExperienceOf(unit).ExperiencePoints(), c.points) << c.gain;
    }
}

TEST_F(UnitExperienceTest, ProgressIsTheFractionBetweenTheLevelsThresholds)
{
    UnitExperience& experience = ExperienceOf(hero);
    // Level 0 has no threshold below it, so its progress counts from zero: 50 of 100.
    experience.AddExperiencePoints(50.0f, false, false);
    EXPECT_EQ(experience.LevelProgress(), 0.5f);
    experience.AddExperiencePoints(125.0f, false, false);
    EXPECT_EQ(experience.Level(), 1);
    EXPECT_EQ(experience.LevelProgress(), 0.5f) << "75 of the 150 from 100 to 250";
    // The top level has no step left to measure. Progress is then full, and the next threshold
    // stays the table's last entry instead of being read one past it.
    experience.SetLevel(UnitExperience::kMaxLevel, false);
    EXPECT_EQ(experience.LevelProgress(), 1.0f);
    EXPECT_EQ(experience.ExperienceForNextLevel(), g_worldConst->experience.experienceLevelTheshold[14]);
}

TEST_F(UnitExperienceTest, ExperienceIsForUnitsThatMayGainItBelowTheTopLevel)
{
    EXPECT_FALSE(ExperienceOf(minion).CanAddExperiencePoints()) << "its definition says no";
    // The debug switch refuses even a hero, whose definition allows experience. It is turned back
    // before the hero gains points below.
    world.GetDebugWorldState().disableExperienceGain = true;
    EXPECT_FALSE(ExperienceOf(hero).CanAddExperiencePoints());
    world.GetDebugWorldState().disableExperienceGain = false;
    // Far beyond the 5950 that reach level 14, so the climb has to stop at the end of the table.
    ExperienceOf(hero).AddExperiencePoints(1.0e6f, false, false);
    EXPECT_EQ(ExperienceOf(hero).Level(), UnitExperience::kMaxLevel);
    EXPECT_FALSE(ExperienceOf(hero).CanAddExperiencePoints());

    // A caller that adds anyway is reported; the points still count.
    OutputCapture capture;
    ExperienceOf(minion).AddExperiencePoints(-5.0f, false, false);
    EXPECT_EQ(capture.Asserts(), (Strings{"CanAddExperiencePoints()", "points >= 0.f"}));
    EXPECT_EQ(ExperienceOf(minion).ExperiencePoints(), -5.0f);
}

TEST_F(UnitExperienceTest, ALevelOutsideTheTablesIsReportedAndTakenAsTheNearest)
{
    OutputCapture capture;
    // 20 becomes 14 before the glyph table is read. The report goes out as an error and not as an
    // assert, which the last check of this block confirms.
    ExperienceOf(hero).SetLevel(20, false);
    EXPECT_EQ(ExperienceOf(hero).Level(), UnitExperience::kMaxLevel);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Unit level 20 is outside 0 to 14 and is taken as 14"), std::string::npos);
    EXPECT_EQ(ExperienceOf(hero).UnspentGlyphPoints(), 1 + 7) << "the glyph table read at 14, not past it";
    EXPECT_TRUE(capture.Asserts().empty());

    // From the creation parameters too.
    capture.Clear();
    CreateUnitParams params(Proxy("Hero_Sedgeborn"), Vector3(), Matrix33());
    params.level = -3;
    Entity* created = world.Entities().CreateUnit(params);
    EXPECT_EQ(ExperienceOf(created).Level(), 0);
    EXPECT_EQ(capture.Errors().size(), 1u);

    // And from a saved state.
    UnitExperience read(*created->IUnit(), created->IUnit()->Def()->experience);
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"experiencePoints 0.0", "level 99", "unspentAbilityPoints 1", "unspentGlyphPoints 1"}), read);
    EXPECT_EQ(read.Level(), UnitExperience::kMaxLevel);
    EXPECT_EQ(result.errors, Strings{"Unit level 99 is outside 0 to 14 and is taken as 14"});
}

TEST_F(UnitExperienceTest, ACreatedUnitStartsAtItsGivenLevel)
{
    CreateUnitParams params(Proxy("Hero_Sedgeborn"), Vector3(), Matrix33());
    // The level given brings its ability points, 1 + 4 = 5, but no experience: the points stay at
    // 0 although a unit earning level 4 would need 700.
    params.level = 4;
    Entity* created = world.Entities().CreateUnit(params);
    EXPECT_EQ(ExperienceOf(created).Level(), 4);
    EXPECT_EQ(ExperienceOf(created).UnspentAbilityPoints(), 5);
    EXPECT_EQ(ExperienceOf(created).ExperiencePoints(), 0.0f);
}

TEST_F(UnitExperienceTest, AResetStartsTheHeroOver)
{
    UnitExperience& experience = ExperienceOf(hero);
    // 1000 meets the fifth threshold exactly, so the hero stands at level 5. The steps and the
    // count of state changes are then cleared, and what follows is the reset's doing alone.
    experience.AddExperiencePoints(1000.0f, false, false);
    steps.steps.clear();
    sources.stateChangedCount = 0;
    experience.Reset();
    EXPECT_EQ(experience.Level(), 0);
    EXPECT_EQ(experience.ExperiencePoints(), 0.0f);
    EXPECT_EQ(experience.UnspentAbilityPoints(), 1);
    EXPECT_EQ(experience.UnspentGlyphPoints(), 1);
    // The avatar goes back to 1, which is level 0, before hit points are restored and abilities
    // refreshed.
    EXPECT_EQ(steps.steps,
              (Strings{Id("ForgetGlyphs", player), Id("ResetAbilities", hero), Id("SetAvatarLevel", player, "1"),
                       Id("RestoreHitPoints", hero), Id("RefreshAbilities", hero)}));
    EXPECT_EQ(sources.stateChangedCount, 1);

    // A unit that is no player's hero keeps its player's glyphs.
    steps.steps.clear();
    ExperienceOf(minion).Reset();
    EXPECT_EQ(steps.steps,
              (Strings{Id("ResetAbilities", minion), Id("RestoreHitPoints", minion), Id("RefreshAbilities", minion)}));
}

TEST_F(UnitExperienceTest, GlyphPointsAreSpentAndResetToTheLevelsShare)
{
    UnitExperience& experience = ExperienceOf(hero);
    experience.SetLevel(6, false);
    EXPECT_EQ(experience.UnspentGlyphPoints(), 4);
    experience.PurchaseGlyph(3);
    EXPECT_EQ(experience.UnspentGlyphPoints(), 1);
    // The reset returns to the table's share for level 6, 6 / 2 = 3, and not to the 4 held before
    // the purchase: the starting point is not given again.
    experience.ResetGlyphPoints();
    EXPECT_EQ(experience.UnspentGlyphPoints(), 3);
    experience.SpendGlyphPoints(2);
    EXPECT_EQ(experience.UnspentGlyphPoints(), 1);

    OutputCapture capture;
    // With 1 point left, buying for 2 fails the purchase check and leaves -1. Spending 1 from
    // there fails both checks of SpendGlyphPoints and leaves -2.
    experience.PurchaseGlyph(2);
    experience.SpendGlyphPoints(1);
    EXPECT_EQ(capture.Asserts(), (Strings{"CanPurchaseGlyph(glyphPointCost).CanPurchase()", "unspentGlyphPoints > 0",
                                          "unspentGlyphPoints >= spentGlyphPoints"}));
    EXPECT_EQ(experience.UnspentGlyphPoints(), -2) << "reported, and spent all the same";
}

TEST_F(UnitExperienceTest, OnlyTheOwningClientSeesTheTextAndTheLevelUpEffect)
{
    ExperienceOf(hero).AddExperiencePoints(300.0f, true, true);
    for (const std::string& step : steps.steps)
    {
        EXPECT_EQ(step.find("ShowExperienceText"), std::string::npos) << "not on the host's world";
        EXPECT_EQ(step.find("PlayLevelUpEffect"), std::string::npos);
    }

    FakeWorldClient client;
    // The active player and the player of the hero made below are both 3, which makes this client
    // the owner.
    client.activePlayerIndex = 3;
    other.SetWorldClient(&client, nullptr);
    StartMatch(other, kSeed);
    AddPlayer(other, 3, 1);
    Entity* clientHero = CreateUnit(other, "Hero_Marrowind", 3);
    steps.steps.clear();
    // The hero's totals run 50, 110 and 310. The first stays under 100, so no effect plays though
    // it was asked for; the second gains level 1 with the text switched off; the third gains level
    // 2 with the effect switched off.
    ExperienceOf(clientHero).AddExperiencePoints(50.0f, true, true);
    EXPECT_EQ(steps.steps, Strings{Id("ShowExperienceText", clientHero, "50.000000")}) << "no level gained";
    steps.steps.clear();
    ExperienceOf(clientHero).AddExperiencePoints(60.0f, false, true);
    ASSERT_FALSE(steps.steps.empty());
    // The effect follows all steps of the level change and the text precedes them, which is why
    // one is looked for at the back and the other at the front.
    EXPECT_EQ(steps.steps.back(), Id("PlayLevelUpEffect", clientHero));
    steps.steps.clear();
    ExperienceOf(clientHero).AddExperiencePoints(200.0f, true, false);
    EXPECT_EQ(steps.steps.front(), Id("ShowExperienceText", clientHero, "200.000000"));
    EXPECT_NE(steps.steps.back(), Id("PlayLevelUpEffect", clientHero)) << "not asked for";

    // The second world belongs to the fixture but client is a local, so that world is torn down
    // here, before client goes out of scope.
    client.shouldSendGameSignals = false;
    OutputCapture capture;
    other.TeardownState();
    other.Teardown();
}

TEST_F(UnitExperienceTest, TheStateReadsBackAndEachValueCounts)
{
    UnitExperience& experience = ExperienceOf(hero);
    // Level 3 is reached, with 4 ability points and 2 glyph points. All four values thus differ
    // from those of a new component, and a value that was not read would show.
    experience.AddExperiencePoints(512.5f, false, false);
    UnitExperience read(*minion->IUnit(), minion->IUnit()->Def()->experience);
    const std::string text = RoundTrip::Write(RoundTrip::Form::TextFloatBits, experience);
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::TextFloatBits, text, read).IsClean());
    EXPECT_EQ(read.ExperiencePoints(), 512.5f);
    EXPECT_EQ(read.Level(), experience.Level());
    EXPECT_EQ(read.UnspentAbilityPoints(), experience.UnspentAbilityPoints());
    EXPECT_EQ(read.UnspentGlyphPoints(), experience.UnspentGlyphPoints());

    int32_t checksum = 0;
    experience.GetChecksum(checksum);
    // The hashes are added as unsigned numbers, which wrap on overflow, so the signed checksum is
    // cast before the two are compared.
    const uint32_t expected = ComputeFletcher32(512.5f) + ComputeFletcher32(experience.Level()) +
                              ComputeFletcher32(experience.UnspentAbilityPoints()) +
                              ComputeFletcher32(experience.UnspentGlyphPoints());
    EXPECT_EQ(static_cast<uint32_t>(checksum), expected);
}

TEST_F(UnitExperienceTest, EachValueMovesTheKeptSum)
{
    UnitExperience& experience = ExperienceOf(hero);
    const auto sumOf = [&] {
        int32_t checksum = 0;
        experience.GetChecksum(checksum);
        return static_cast<uint32_t>(checksum);
    };
    // Adds the hashes up from the current values, as a measure for the sum the component keeps.
    const auto fresh = [&] {
        return ComputeFletcher32(experience.ExperiencePoints()) + ComputeFletcher32(experience.Level()) +
               ComputeFletcher32(experience.UnspentAbilityPoints()) +
               ComputeFletcher32(experience.UnspentGlyphPoints());
    };
    struct Change
    {
        const char* name;
        std::function<void()> apply;
    };
    // Each moves one value or more, the sum kept between them.
    const Change changes[] = {
        {"experiencePoints", [&] { experience.AddExperiencePoints(1.0f, false, false); }},
        {"level", [&] { experience.SetLevel(experience.Level() + 1, false); }},
        {"unspentAbilityPoints", [&] { experience.RefundAbilityPoint(); }},
        {"unspentGlyphPoints", [&] { experience.SetUnspentGlyphPoints(experience.UnspentGlyphPoints() + 3); }},
    };
    // A sum is taken before the first change and after each one, so every change meets a sum
    // already taken. A change that left it alone would fail the first check; one that updated it
    // wrongly would fail the second.
    uint32_t previous = sumOf();
    for (const Change& change : changes)
    {
        change.apply();
        const uint32_t now = sumOf();
        EXPECT_NE(now, previous) << change.name;
        EXPECT_EQ(now, fresh()) << change.name;
        previous = now;
    }
}

TEST_F(UnitExperienceTest, TwoWorldsWhoseUnitsGainLevelsAndModifiersKeepEqualChecksums)
{
    StartMatch(other, kSeed);
    // The other world catches up with what the fixture made in this one.
    AddPlayer(other, 3, 1);
    CreateUnit(other, "Hero_Marrowind", 3);
    CreateUnit(other, "Minion_Fenguard");
    std::vector<Entity*> heroes[2];
    int32_t side = 0;
    for (World* each : {&world, &other})
    {
        AddPlayer(*each, 0, 0);
        heroes[side].push_back(CreateUnit(*each, "Hero_Marrowind", 0));
        heroes[side].push_back(CreateUnit(*each, "Hero_Sedgeborn"));
        for (Entity* unit : heroes[side])
        {
            // These modifiers wait for the recalculation at tick 0, which comes before the first
            // gain at tick 3.
            sources.AddBuffModifier(unit, UnitFloatModifierType::ExperienceGainScalar, 0.25f);
            sources.AddBuffModifier(unit, UnitFloatModifierType::MaxMovementSpeedSlowScalar, 0.3f);
            sources.AddBuffModifier(unit, UnitFloatModifierType::MaxMovementSpeedSlowScalar, 0.15f);
        }
        ++side;
    }
    for (int32_t tick = 0; tick < 200; ++tick)
    {
        for (std::vector<Entity*>& units : heroes)
        {
            for (Entity* unit : units)
            {
                // Gains fall on ticks 3, 13 and so on to 193, and attack power grows on ticks 0,
                // 25 and so on to 175. Each gain is worth 46.875 points, 937.5 after all twenty.
                if (tick % 10 == 3 && ExperienceOf(unit).CanAddExperiencePoints())
                    ExperienceOf(unit).AddExperiencePoints(37.5f, true, true);
                if (tick % 25 == 0)
                {
                    sources.AddBuffModifier(unit, UnitFloatModifierType::AttackPowerAdditive, 1.5f);
                    unit->IUnit()->attributes.RecalculateModifierState();
                }
            }
        }
        ASSERT_TRUE(RunTickInBothWorlds(tick));
    }
    EXPECT_EQ(ExperienceOf(heroes[0][0]).Level(), 4) << "20 gains of 37.5 x 1.25: past 700, short of 1000";

    // A level or a modifier on one side shows in the checksum.
    const WorldChecksum before = world.CalculateChecksum(FullParams());
    // 1 x 1.25 moves the points from 937.5 to 938.75, short of 1000, so the checksum has to notice
    // the points without a new level.
    ExperienceOf(heroes[0][1]).AddExperiencePoints(1.0f, false, false);
    EXPECT_FALSE(WorldChecksum::IsEqual(before, world.CalculateChecksum(FullParams())));
    const WorldChecksum otherBefore = other.CalculateChecksum(FullParams());
    sources.AddBuffModifier(heroes[1][1], UnitFloatModifierType::RespawnRateScalar, 0.5f);
    heroes[1][1]->IUnit()->attributes.RecalculateModifierState();
    EXPECT_FALSE(WorldChecksum::IsEqual(otherBefore, other.CalculateChecksum(FullParams())));
}

TEST_F(UnitExperienceTest, ASavedStateKeepsLevelsAndModifiers)
{
    sources.AddBuffModifier(hero, UnitFloatModifierType::MaxMovementSpeedSlowScalar, 0.3f);
    sources.AddBuffModifier(hero, UnitFloatModifierType::MaxMovementSpeedHasteAdditive, 2.0f);
    hero->IUnit()->attributes.RecalculateModifierState();
    // 333.25 lies between 250 and 450, hence level 2 below. It has an exact binary form, so plain
    // equality holds after the round trip.
    ExperienceOf(hero).AddExperiencePoints(333.25f, false, false);
    RunTick(world);
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Fen_Open"));
    }
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        EXPECT_TRUE(ReadWorldState(other, form, WriteWorldState(world, form), world));
        const Entity* readHero = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
        ASSERT_NE(readHero, nullptr);
        EXPECT_EQ(readHero->IUnit()->experience.Level(), 2);
        EXPECT_EQ(readHero->IUnit()->experience.ExperiencePoints(), 333.25f);
        EXPECT_TRUE(readHero->IUnit()->attributes.ModifierState() == hero->IUnit()->attributes.ModifierState());
        OutputCapture capture;
        // Both forms are read into the same second world, so it is emptied before the next pass.
        other.TeardownState();
    }
}

TEST_F(UnitExperienceTest, AChecksumFollowsEachValueAfterItWasTaken)
{
    UnitExperience& experience = ExperienceOf(hero);
    const auto expected = [&experience] {
        return ComputeFletcher32(experience.ExperiencePoints()) + ComputeFletcher32(experience.Level()) +
               ComputeFletcher32(experience.UnspentAbilityPoints()) +
               ComputeFletcher32(experience.UnspentGlyphPoints());
    };
    // The level case passes every threshold, so it moves all four values in one call. The cases
    // share one hero without a reset, and the two after it start from the top level.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"points", [&] { experience.AddExperiencePoints(1.0f, false, false); }},
        {"level", [&] { experience.AddExperiencePoints(100000.0f, false, false); }},
        {"ability points", [&] { experience.RefundAbilityPoint(); }},
        {"glyph points", [&] { experience.SetUnspentGlyphPoints(experience.UnspentGlyphPoints() + 3); }},
    };
    for (const auto& [name, change] : changes)
    {
        const uint32_t before = static_cast<uint32_t>(ChecksumOf(experience));
        change();
        EXPECT_NE(static_cast<uint32_t>(ChecksumOf(experience)), before) << name;
        EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(experience)), expected()) << name;
    }
}

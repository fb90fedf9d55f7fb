/*
 * Tests how units mark the tiles their side sees, and how the flags that say who sees a unit
 * follow from those tiles. The tests place units at chosen spots, call the update methods of
 * UnitDetect themselves, then look at a side's tile counts through Count and at the result through
 * IsDetectedByTeam. Standard and buff detection put areas into the grid, and UpdateDetectedInfo
 * works from them, so it has to run after them. One test swaps the global buff queries for a fake,
 * one carries the state into a second world, and the last follows the checksum.
 */
#include "Game/Entity/Unit/UnitDetect.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/BuffDetectionQueries.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Every buff grants one detection modifier of a chosen type and value, for a chosen side.
class FakeBuffDetectionQueries : public BuffDetectionQueries
{
public:
    // Answers zero for every type but the chosen one, so a test feeds a single kind of detection
    // at a time.
    float FloatModifier(const Entity&, UnitFloatModifierType type) const override
    {
        return type == modifier ? value : 0.0f;
    }
    int32_t DetectionTeamIndex(const Entity&) const override { return teamIndex; }

    UnitFloatModifierType modifier = UnitFloatModifierType::DetectionRangeWithoutLOS;
    float value = 0.0f;
    int32_t teamIndex = -1;
};

// Units of a Highmoor match in its open middle, away from the placed bases and towers.
class UnitDetectTest : public HighmoorMatch
{
protected:
    // A derived destructor runs before that of its base, so whatever HighmoorMatch takes down
    // afterwards meets the former queries and not a pointer to a test's local object, which is
    // gone by then.
    ~UnitDetectTest() override { g_buffDetectionQueries = previousQueries; }

    static UnitDetect& Detect(Entity* unit) { return unit->IUnit()->detect; }

    // Filled while the fixture is built, before a test body can replace the global.
    const BuffDetectionQueries* previousQueries = g_buffDetectionQueries;
};
} // namespace

TEST_F(UnitDetectTest, AUnitIsSeenByItsOwnSideAndByASideThatSeesItsTiles)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    Entity* near = CreateUnit("Minion_Fenguard", 1, 101.5f, 25.5f);
    Entity* far = CreateUnit("Minion_Fenguard", 1, 95.5f, 43.5f);
    Detect(near).UpdateDetectedInfo();
    EXPECT_TRUE(Detect(hero).IsStandardDetecting());
    EXPECT_EQ(Detect(hero).LastDetectRadius(), 9);
    // The hero stands on tile 95 and its radius is 9, so 95 + 9 = 104 is the last tile of the row
    // it sees and 105 is outside.
    EXPECT_EQ(Count(0, 104, 25), 1);
    EXPECT_EQ(Count(0, 105, 25), 0);
    EXPECT_TRUE(Detect(near).IsDetectedByTeam(0));
    EXPECT_TRUE(Detect(near).IsDetectedByTeam(1));
    EXPECT_FALSE(Detect(near).IsDetectedByTeam(-1));
    EXPECT_FALSE(Detect(far).IsDetectedByTeam(0));
    EXPECT_EQ(Detect(near).DetectedInfo(0).lastDetectedPosition.x, 101.5f);
    // The material is not looked up on creation; it stays Invalid until UpdateGroundMaterial has
    // run once.
    EXPECT_EQ(Detect(hero).GroundMaterialAtPosition(), WorldGroundMaterialType::Invalid);
    Detect(hero).UpdateGroundMaterial();
    EXPECT_EQ(Detect(hero).GroundMaterialAtPosition(), WorldGroundMaterialType::Grass);

    // The way the observer last saw it, and beyond.
    const Vector3 chase = Detect(near).GetChasePosition(*hero);
    // Both units stand at z 25.5, so the way from the observer to its target runs along x alone: z
    // is kept and x grows past 101.5.
    EXPECT_EQ(chase.z, 25.5f);
    EXPECT_GT(chase.x, 101.5f);

    // Released, the hero's area goes with it.
    OutputCapture capture;
    // Preparing comes first, while the unit is still whole; after the second call the pointer must
    // not be used again.
    world.Entities().PrepareUnitRelease(hero);
    world.Entities().ReleaseEntity(hero);
    EXPECT_EQ(Count(0, 101, 25), 0);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(UnitDetectTest, TraitsDecideBeforeTheGrid)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 64.5f, 40.5f);
    // Two tiles from the hero, whose kind has a radius of 9 in the test above, so distance cannot
    // be what hides it and only the trait is left.
    Entity* stealthed = CreateUnit("Minion_Fenguard", 1, 66.5f, 40.5f);
    Entity* blind = CreateUnit("Hero_Sedgeborn", 1, 100.5f, 20.5f);
    OutputCapture capture;
    stealthed->IUnit()->traits.AddDynamicTrait(UnitTrait::Stealthed);
    blind->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotDetect);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    // The hero goes first, so its area is in the grid when the flags of the stealthed minion are
    // worked out. Within each unit the detected flags come last for the same reason.
    for (Entity* unit : {hero, stealthed, blind})
    {
        Detect(unit).UpdateStandardDetection();
        Detect(unit).UpdateBuffDetection();
        Detect(unit).UpdateDetectedInfo();
    }
    EXPECT_FALSE(Detect(stealthed).IsDetectedByTeam(0));
    EXPECT_TRUE(Detect(stealthed).IsDetectedByTeam(1));
    // A unit that cannot detect registers nothing, yet its own flags are kept.
    EXPECT_FALSE(Detect(blind).IsStandardDetecting());
    EXPECT_FALSE(Detect(blind).IsBuffDetecting());
    // This is the tile the blind hero itself stands on, so not even that one is counted for its
    // side.
    EXPECT_EQ(Count(1, 100, 20), 0);
    EXPECT_TRUE(Detect(blind).IsDetectedByTeam(1));
    EXPECT_FALSE(Detect(blind).IsDetectedByTeam(0));
}

TEST_F(UnitDetectTest, AGroupOfMinionsSharesOneAreaOwnedByTheFirstToUpdate)
{
    Entity* minions[] = {CreateUnit("Minion_Fenguard", 0, 60.5f, 30.5f), CreateUnit("Minion_Fenguard", 0, 62.5f, 30.5f),
                         CreateUnit("Minion_Fenguard", 0, 63.5f, 32.5f)};
    // Two loops, so that all three are allowed to detect before the first update, the one that
    // forms the group.
    for (Entity* minion : minions)
        Detect(minion).AllowStandardDetection();
    for (Entity* minion : minions)
        Detect(minion).UpdateStandardDetection();
    // By their centres the third minion is about 3.6 away from the first (3 across, 2 down) and
    // the second only 2, so the third decides how far the shared area must reach. The cast below
    // drops the fraction of the sum.
    const float farthest =
        WorldPhysics::DistanceBetweenUnits(*minions[2]->IUnit(), *minions[0]->IUnit(), UnitBoundingType::WorldAction);
    EXPECT_TRUE(Detect(minions[0]).IsStandardDetecting());
    EXPECT_EQ(Detect(minions[0]).LastDetectRadius(), static_cast<int32_t>(7.0f + farthest));
    EXPECT_GT(Detect(minions[0]).LastDetectRadius(), 7);
    for (Entity* other : {minions[1], minions[2]})
    {
        EXPECT_FALSE(Detect(other).IsStandardDetecting());
        // The others are not merely without an area at the moment; they may not start one while
        // the first holds it for them.
        EXPECT_FALSE(Detect(other).CanUpdateStandardDetection());
    }
    // One area: the tile between them is counted once.
    EXPECT_EQ(Count(0, 62, 31), 1);
}

TEST_F(UnitDetectTest, InGrassOnlyTheCentreTileGivesAUnitAway)
{
    CreateUnit("Hero_Marrowind", 0, 66.5f, 70.5f);
    // The grass ends between tiles 61 and 62 of row 70; the minion's circle reaches the open tile.
    Entity* hidden = CreateUnit("Minion_Fenguard", 1, 61.9f, 70.5f);
    Entity* outside = CreateUnit("Minion_Fenguard", 1, 62.5f, 70.5f);
    // This and the next line check the setting itself: if the minion were not in grass, or the
    // hero's side did not see the open tile, the results below would prove nothing.
    ASSERT_EQ(world.GetDetectGrid().GetUnitGrassIndex(*hidden->IUnit(), WorldDayNightState::Day), 0);
    ASSERT_EQ(Count(0, 62, 70), 1);
    Detect(hidden).UpdateDetectedInfo();
    Detect(outside).UpdateDetectedInfo();
    EXPECT_FALSE(Detect(hidden).IsDetectedByTeam(0));
    EXPECT_TRUE(Detect(outside).IsDetectedByTeam(0));
}

TEST_F(UnitDetectTest, ABuffsAreaFollowsTheBuffWithItsFlooredRadius)
{
    FakeBuffDetectionQueries queries;
    // Floored to 6. From tile 64 the area then ends at 64 + 6 = 70, and tile 71 stays uncounted.
    queries.value = 6.7f;
    queries.teamIndex = 1;
    // In place before the units are created, so that the carrier already counts as buff detecting
    // when it is asked below.
    g_buffDetectionQueries = &queries;
    Entity* carrier = CreateUnit("Minion_Fenguard", 0, 64.5f, 40.5f);
    // Created far from the carrier on purpose: the area is expected around the unit that has the
    // buff, not around the buff's own position.
    Entity* buff = CreateUnit("Agent_Buff", -1, 0.5f, 0.5f);
    ASSERT_TRUE(Detect(carrier).IsBuffDetecting());
    Detect(carrier).OnBuffAdded(buff);
    EXPECT_EQ(Detect(carrier).BuffsOf(DetectType::WithoutLOS).Count(), 1);
    EXPECT_EQ(Count(1, 70, 40), 1);
    EXPECT_EQ(Count(1, 71, 40), 0);
    // The carrier belongs to side 0, but the area counts for side 1, so the buff gives its own
    // carrier away.
    EXPECT_TRUE(Detect(carrier).IsDetectedByTeam(1));
    // Moved, the area moves with the unit.
    carrier->IUnit()->basis.MoveToPosition(Vector3(64.5f, 0.0f, 44.5f));
    Detect(carrier).UpdateStandardDetection();
    Detect(carrier).UpdateBuffDetection();
    // From row 44 a radius of 6 reaches row 50. The old tile 70, 40 is now 6 across and 4 down,
    // about 7.2 away, and so drops out.
    EXPECT_EQ(Count(1, 64, 50), 1);
    EXPECT_EQ(Count(1, 70, 40), 0);
    Detect(carrier).OnBuffRemoved(buff);
    EXPECT_EQ(Detect(carrier).BuffsOf(DetectType::WithoutLOS).Count(), 0);
    EXPECT_EQ(Count(1, 64, 50), 0);
}

TEST_F(UnitDetectTest, AStateReadIntoAnotherWorldRegistersTheSameAreas)
{
    {
        // A capture of its own for the loading, so that the one further down sees only what the
        // transfer reports.
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    }
    CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    CreateUnit("Minion_Fenguard", 1, 101.5f, 25.5f);
    for (int32_t tick = 1; tick <= 6; ++tick)
    {
        world.SetTick(tick);
        world.ExecuteTick();
    }
    OutputCapture capture;
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits,
                               WriteWorldState(world, RoundTrip::Form::TextFloatBits), world));
    // The index counts row by row: 25 rows of 128 tiles plus 104 give 3304, the outermost tile in
    // the hero's row. A count of 1 shows that the area was registered once, not twice.
    EXPECT_EQ(other.GetDetectGrid().GetRefCount(0, 104 + 25 * 128), 1);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    other.TeardownState();
    other.Teardown();
}

TEST_F(UnitDetectTest, EveryChangeOfASidesSightingMovesTheSum)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    // Starts from zero on every call, so two results can differ only through the state of the
    // hero's detection.
    const auto sum = [&] {
        int32_t checksum = 0;
        Detect(hero).GetChecksum(checksum);
        return checksum;
    };
    struct Step
    {
        const char* name;
        std::function<void()> apply;
    };
    // The steps build on one another and must keep this order: the second changes only the tick
    // and the third only the place of a sighting that the first one made, and the fifth takes that
    // sighting away.
    const Step steps[] = {
        {"seen by a side", [&] { Detect(hero).SetDetected(1, true); }},
        {"seen again later",
         [&] {
             world.SetTick(world.GetTick() + 1);
             Detect(hero).SetDetected(1, true);
         }},
        {"seen elsewhere",
         [&] {
             hero->IUnit()->basis.MoveToPosition(Vector3(96.5f, 0.0f, 25.5f));
             Detect(hero).SetDetected(1, true);
         }},
        {"seen by another side", [&] { Detect(hero).SetDetected(-1, true); }},
        {"lost by the first", [&] { Detect(hero).SetDetected(1, false); }},
    };
    // Moved along after each step, so every sum is compared with the one just before it and not
    // with the first.
    int32_t before = sum();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.apply();
        const int32_t after = sum();
        EXPECT_NE(after, before);
        before = after;
    }
    // A sighting noted again as it stands leaves the sum.
    Detect(hero).SetDetected(-1, true);
    EXPECT_EQ(sum(), before);
}

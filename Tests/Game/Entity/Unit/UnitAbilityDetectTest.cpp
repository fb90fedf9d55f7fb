/*
 * Checks how a unit that uses an ability becomes visible for a short time to the side of the unit
 * it reaches. A reveal lives in two places that must agree: a state per side kept by the revealed
 * unit, and a counted area in the world's detect grid. The tests set the tick by hand, reveal a
 * hero to a unit whose team picks the side, then read the state, the tile counts or both. Later
 * tests carry the states through an archive and hold the checksum against them. A tick is 0.01 s,
 * so tick 150 reads as 1.5 s.
 */
#include "Game/Entity/Unit/UnitAbilityDetect.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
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

// Reveals of units in a Highmoor match. The shipped constants reveal 6 tiles for 2 s. The
// revealers stand far off, so that their own sight does not cover the revealed tiles.
class UnitAbilityDetectTest : public HighmoorMatch
{
protected:
    // The base fixture is built first, so units can already be created here. The three stand at z
    // 120.5, at least 50 tiles from each hero the tests reveal.
    UnitAbilityDetectTest()
    {
        creep = CreateUnit("Minion_Fenguard", -1, 10.5f, 120.5f);
        enemy = CreateUnit("Minion_Fenguard", 1, 20.5f, 120.5f);
        ally = CreateUnit("Minion_Fenguard", 0, 30.5f, 120.5f);
    }

    static UnitAbilityDetect& Reveals(Entity* unit) { return unit->IUnit()->abilityDetect; }
    // Slot 0 is team -1, slot 1 team 0 and slot 2 team 1, hence the added 1. Other team indices
    // have no slot.
    static const AbilityUseRevealState& SideState(Entity* unit, int32_t teamIndex)
    {
        return unit->IUnit()->abilityDetect.StateOfSide(teamIndex + 1);
    }

    Entity* creep = nullptr;
    Entity* enemy = nullptr;
    Entity* ally = nullptr;
};
} // namespace

TEST_F(UnitAbilityDetectTest, ARevealShowsTheCasterToTheRevealersSideOnly)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    // Tile 100 is 5 tiles from the hero's tile 95 and inside the reveal; tile 102 is 7 away and
    // outside. Counts are compared with a baseline, so sight from elsewhere does not matter.
    const int32_t neutralBefore = Count(-1, 100, 25);
    const int32_t beyondBefore = Count(-1, 102, 25);
    const int32_t enemyBefore = Count(1, 100, 25);
    world.SetTick(150);
    Reveals(hero).Reveal(creep);
    EXPECT_EQ(Count(-1, 100, 25), neutralBefore + 1);
    EXPECT_EQ(Count(-1, 102, 25), beyondBefore);
    EXPECT_EQ(Count(1, 100, 25), enemyBefore);
    EXPECT_TRUE(SideState(hero, -1).isActive);
    EXPECT_EQ(SideState(hero, -1).position, Point(95, 25));
    EXPECT_EQ(SideState(hero, -1).timeOfCreation, 1.5f);
    // The detected flags follow at once.
    EXPECT_TRUE(hero->IUnit()->detect.IsDetectedByTeam(-1));
    EXPECT_FALSE(hero->IUnit()->detect.IsDetectedByTeam(1));

    // An ability that reaches the caster's own side shows it nothing more.
    const int32_t ownBefore = Count(0, 100, 25);
    Reveals(hero).Reveal(ally);
    EXPECT_EQ(Count(0, 100, 25), ownBefore);
    // A null revealer is accepted and changes nothing; team 1's slot, unused so far, must still be
    // inactive.
    Reveals(hero).Reveal(nullptr);
    EXPECT_FALSE(SideState(hero, 1).isActive);
}

TEST_F(UnitAbilityDetectTest, TheSameTileRenewsTheTimeAndAnotherTileMovesTheArea)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    const int32_t before = Count(1, 95, 25);
    Reveals(hero).Reveal(enemy);
    world.SetTick(100);
    // The hero moves but stays on tile (95, 25), so the second reveal only renews the time. A
    // second area would make the count before + 2.
    hero->IUnit()->basis.MoveToPosition(Vector3(95.9f, 0.0f, 25.1f));
    Reveals(hero).Reveal(enemy);
    EXPECT_EQ(Count(1, 95, 25), before + 1);
    EXPECT_EQ(SideState(hero, 1).timeOfCreation, 1.0f);

    hero->IUnit()->basis.MoveToPosition(Vector3(90.5f, 0.0f, 25.5f));
    Reveals(hero).Reveal(enemy);
    EXPECT_EQ(SideState(hero, 1).position, Point(90, 25));
    // From tile 90 the 6 tiles reach down to 84. Tile 101 was in reach of the old tile 95 only, so
    // 0 there shows that the old area was taken out. Tile 95 lies in both areas and must still be
    // counted once.
    EXPECT_EQ(Count(1, 84, 25), 1);
    EXPECT_EQ(Count(1, 101, 25), 0);
    EXPECT_EQ(Count(1, 95, 25), before + 1);
}

TEST_F(UnitAbilityDetectTest, ARevealEndsWhenItsTimeIsUp)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    world.SetTick(100);
    Reveals(hero).Reveal(enemy);
    // Made at 1.0 s, the reveal still runs at 2.99 s and ends at exactly 3.0 s.
    world.SetTick(299);
    Reveals(hero).UpdateReveals();
    EXPECT_TRUE(SideState(hero, 1).isActive);
    world.SetTick(300);
    Reveals(hero).UpdateReveals();
    // An ended reveal goes back to the default state, with no old tile or time left behind to
    // enter the checksum.
    EXPECT_EQ(SideState(hero, 1), AbilityUseRevealState());
    EXPECT_EQ(Count(1, 100, 25), 0);
}

TEST_F(UnitAbilityDetectTest, LeavingTheGrassPatchEndsTheRevealEarly)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 60.5f, 70.5f);
    // The hero must start inside patch 0, or there would be no patch to leave.
    ASSERT_EQ(world.GetDetectGrid().GetUnitGrassIndex(*hero->IUnit(), WorldDayNightState::Day), 0);
    Reveals(hero).Reveal(enemy);
    // Inside the patch the reveal runs on.
    hero->IUnit()->basis.MoveToPosition(Vector3(59.5f, 0.0f, 70.5f));
    Reveals(hero).UpdateReveals();
    EXPECT_TRUE(SideState(hero, 1).isActive);
    // The tick is never advanced in this test, so the end can only come from leaving the patch.
    hero->IUnit()->basis.MoveToPosition(Vector3(62.5f, 0.0f, 70.5f));
    Reveals(hero).UpdateReveals();
    EXPECT_FALSE(SideState(hero, 1).isActive);
    EXPECT_EQ(Count(1, 60, 70), 0);
}

TEST_F(UnitAbilityDetectTest, TheDetectionPassEndsRevealsAndAReleaseClearsThem)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    Entity* other = CreateUnit("Hero_Sedgeborn", 1, 90.5f, 60.5f);
    world.SetTick(1);
    // Made at tick 1, these run until tick 201. The pass at tick 200 finds them 1.99 s old and
    // leaves them active.
    Reveals(hero).Reveal(enemy);
    Reveals(hero).Reveal(creep);
    Reveals(other).Reveal(ally);
    // Units without a player update their detection every 50th tick: the first pass after the
    // two seconds is at tick 250.
    for (int32_t tick = 2; tick <= 250; ++tick)
    {
        world.SetTick(tick);
        world.ExecuteTick();
    }
    EXPECT_FALSE(SideState(hero, 1).isActive);
    EXPECT_FALSE(SideState(hero, -1).isActive);
    // Revealed anew so that the release meets a running reveal with its area in the grid.
    Reveals(other).Reveal(ally);
    OutputCapture capture;
    world.Entities().PrepareUnitRelease(other);
    world.Entities().ReleaseEntity(other);
    EXPECT_EQ(Count(0, 90, 60), 0);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(UnitAbilityDetectTest, AreasLeaveAndComeBackWithTheRevealsKept)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    Reveals(hero).Reveal(enemy);
    // Removing takes the areas out of the grid but leaves the states active, and adding registers
    // them again from those states. The two belong in pairs: adding twice would count an area
    // twice.
    Reveals(hero).RemoveAllReveals();
    EXPECT_EQ(Count(1, 100, 25), 0);
    EXPECT_TRUE(SideState(hero, 1).isActive);
    Reveals(hero).AddAllReveals();
    EXPECT_EQ(Count(1, 100, 25), 1);
}

TEST_F(UnitAbilityDetectTest, AStateLoadRegistersTheRevealsAgain)
{
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    }
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    world.SetTick(7);
    Reveals(hero).Reveal(enemy);
    OutputCapture capture;
    // Nothing calls Reveal in the other world, so its count of 1 must come from the load. The grid
    // index is x + z * 128, here 100 + 25 * 128 = 3300.
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits,
                               WriteWorldState(world, RoundTrip::Form::TextFloatBits), world));
    EXPECT_EQ(other.GetDetectGrid().GetRefCount(1, 100 + 25 * 128), 1);
    other.TeardownState();
    other.Teardown();
}

TEST_F(UnitAbilityDetectTest, TheStatesArchiveAsExactlyThree)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    world.SetTick(42);
    Reveals(hero).Reveal(enemy);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, Reveals(hero));
    EXPECT_NE(text.find("StateByTeam 3"), std::string::npos);
    // The copy has another team and another place, so its matching state can only come from the
    // text.
    Entity* copy = CreateUnit("Hero_Marrowind", 1, 10.5f, 10.5f);
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, Reveals(copy)).IsClean());
    EXPECT_EQ(SideState(copy, 1), SideState(hero, 1));
    int32_t a = 0;
    int32_t b = 0;
    Reveals(hero).GetChecksum(a);
    Reveals(copy).GetChecksum(b);
    EXPECT_EQ(a, b);
    // i + (i + 1) x each state's sum; only team 1's slot is active, at (95, 25).
    const uint32_t inactive = ComputeFletcher32(-1.0f);
    // An active state adds 1 for its flag, its tile's two coordinates and the sum of its time,
    // here 0.42 s. An inactive one adds only the sum of its time, -1.
    const uint32_t active = 1u + 95u + 25u + ComputeFletcher32(world.GetTimeSeconds());
    // The total comes to 3 + 3 x inactive + 3 x active. Unsigned arithmetic lets it wrap without
    // undefined behaviour.
    EXPECT_EQ(static_cast<uint32_t>(a), (0u + inactive) + (1u + 2u * inactive) + (2u + 3u * active));

    const RoundTrip::ReadResult wrong =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"StateByTeam 2"}), Reveals(copy));
    EXPECT_EQ(wrong.errors, Strings({"StateByTeam does not have correct count. 2 specified but 3 required."}));
}

TEST_F(UnitAbilityDetectTest, EveryChangeOfARevealMovesTheKeptSum)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    Entity* source = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    const auto sum = [&] {
        int32_t checksum = 0;
        Reveals(hero).GetChecksum(checksum);
        return static_cast<uint32_t>(checksum);
    };
    // Adds up the states from scratch, as the reference for what GetChecksum returns.
    const auto fresh = [&] {
        uint32_t states = 0;
        for (int32_t slot = 0; slot < UnitAbilityDetect::kSideCount; ++slot)
            states += ContainerChecksumTerm(slot, Reveals(hero).StateOfSide(slot));
        return states;
    };
    struct Step
    {
        const char* name;
        std::function<void()> apply;
    };
    // The steps run in this order on one hero, and each starts from the state the step before
    // left.
    const Step steps[] = {
        {"a reveal", [&] { Reveals(hero).Reveal(enemy); }},
        {"its time renewed",
         [&] {
             world.SetTick(20);
             Reveals(hero).Reveal(enemy);
         }},
        {"another tile",
         [&] {
             hero->IUnit()->basis.MoveToPosition(Vector3(90.5f, 0.0f, 25.5f));
             Reveals(hero).Reveal(enemy);
         }},
        {"a second side", [&] { Reveals(hero).Reveal(creep); }},
        {"the time up",
         [&] {
             // At 10 s both sides' reveals are long over, so the read that follows replaces
             // inactive states only.
             world.SetTick(1000);
             Reveals(hero).UpdateReveals();
         }},
        {"a read",
         [&] {
             world.SetTick(1100);
             Reveals(source).Reveal(enemy);
             const std::string text = RoundTrip::Write(RoundTrip::Form::Text, Reveals(source));
             EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, Reveals(hero)).IsClean());
             // As a state load does once the state is in.
             Reveals(hero).AddAllReveals();
         }},
        {"a release", [&] { Reveals(hero).ClearReveals(); }},
    };
    uint32_t before = sum();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.apply();
        const uint32_t after = sum();
        // The first check catches a sum that has drifted from the states, the second a step that
        // changed nothing.
        EXPECT_EQ(after, fresh());
        EXPECT_NE(after, before);
        before = after;
    }
}

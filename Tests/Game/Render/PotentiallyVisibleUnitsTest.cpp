// The client's set of the units its player may see: who is in it (also while a recording plays
// back with or without its fog), when it is rebuilt, a unit offered twice and a unit leaving the
// world.
#include "Game/Render/PotentiallyVisibleUnits.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class PotentiallyVisibleUnitsTest : public ClientAbilityUnitWorld
{
protected:
    PotentiallyVisibleUnitsTest()
        : ClientAbilityUnitWorld(ExtraUnits())
    {
    }

    // Test_Beacon is always visible.
    static std::vector<std::string> ExtraUnits()
    {
        // The beacon is the plain unit's text with this one trait swapped. The text must hold
        // exactly this spelling: otherwise find gives npos and replace throws.
        const std::string minion = "trait \"Minion\"";
        std::string beacon = UnitText("Test_Beacon", PlainAbilities());
        beacon.replace(beacon.find(minion), minion.size(), "trait \"AlwaysVisible\"");
        return {beacon};
    }

    // "Test_Shade" is a plain unit that cannot be detected, not even by its own side.
    Entity* Unit(const char* name, int32_t teamIndex, bool detectedByTeam0)
    {
        // No unit definition is called Test_Shade: the name stands for a Test_Plain that gets its
        // trait after creation.
        const bool isShade = std::string(name) == "Test_Shade";
        Entity* unit = CreateUnit(client, isShade ? "Test_Plain" : name, -1, teamIndex);
        if (isShade)
            unit->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotDetect);
        // Detection is also set after CreateUnit returns, so a unit's listing at creation does not
        // take it into account. A test that depends on it has to build the set again. Only team
        // 0's view is written, which is why the cases use team 0 or no team as the active one.
        unit->IUnit()->detect.SetDetected(0, detectedByTeam0);
        return unit;
    }
    PotentiallyVisibleUnits& Set() { return fake.GetPotentiallyVisibleUnits(); }
};
} // namespace

TEST_F(PotentiallyVisibleUnitsTest, TheRulesDecideWhoTheActiveTeamMaySee)
{
    struct Case
    {
        const char* what;
        const char* unit;
        int32_t unitTeam;
        bool detected;
        int32_t activeTeam;
        bool revealWorld;
        bool isListed;
    };
    // The second row is detected and on the active team, and still not listed, so CannotDetect
    // outweighs both. A revealed world or an active team of -1 outweighs CannotDetect in turn, as
    // the third and last rows show.
    const Case cases[] = {
        {"own team", "Test_Plain", 0, false, 0, false, true},
        {"own team that cannot detect", "Test_Shade", 0, true, 0, false, false},
        {"own team that cannot detect, revealed world", "Test_Shade", 0, false, 0, true, true},
        {"always visible enemy", "Test_Beacon", 1, false, 0, false, true},
        {"detected enemy", "Test_Plain", 1, true, 0, false, true},
        {"hidden enemy", "Test_Plain", 1, false, 0, false, false},
        {"hidden enemy, revealed world", "Test_Plain", 1, false, 0, true, true},
        {"hidden enemy, no active team", "Test_Plain", 1, false, -1, false, true},
        {"own team that cannot detect, no active team", "Test_Shade", 0, false, -1, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The team and the reveal flag are set before the unit exists, because creating a unit
        // already offers it to the set.
        fake.activeTeamIndex = c.activeTeam;
        client.GetDebugWorldState().ignoreVisualDetection = c.revealWorld;
        Entity* unit = Unit(c.unit, c.unitTeam, c.detected);
        // This build decides the case: it runs once the trait and the detection are in place.
        Set().BuildPotentiallyVisibleUnits();
        EXPECT_EQ(Set().IsUnitVisible(*unit), c.isListed);
        EXPECT_EQ(Set().Units().Contains(unit), c.isListed);
        // Each case removes its unit, so the next one starts without it. Preparing the release
        // takes the unit out of the set, and so comes before the entity itself is released.
        client.Entities().PrepareUnitRelease(unit);
        client.Entities().ReleaseEntity(unit);
    }
}

TEST_F(PotentiallyVisibleUnitsTest, APlaybackWithoutItsFogListsEveryUnitAndSwitchingTheFogRebuildsTheSet)
{
    OutputCapture capture;
    const ScopedTempFolder userFolder(true);
    // A few ticks of the host's match play back on the client world.
    ASSERT_TRUE(StartPlaybackOfHostTicks("visible.record", 3)) << ::testing::PrintToString(capture.Errors());
    WorldRecordPlaybacker& playbacker = fake.GetRecordPlaybacker();
    ASSERT_FALSE(playbacker.IsShowingActivePlayerFogOfWar());

    // With team 0 active, the usual rules would list neither of the next two units, so their
    // presence can only come from the playback showing no fog.
    fake.activeTeamIndex = 0;
    Entity* hidden = Unit("Test_Plain", 1, false);
    Entity* shade = Unit("Test_Shade", 0, false);
    EXPECT_TRUE(Set().Units().Contains(hidden)) << "no fog: every unit, a hidden enemy too";
    EXPECT_TRUE(Set().Units().Contains(shade));
    // The build tick goes up by one with each rebuild, so comparing it before and after shows
    // whether a rebuild took place.
    const int32_t before = Set().BuildTick();
    playbacker.ToggleActivePlayerFogOfWar();
    EXPECT_EQ(Set().BuildTick(), before + 1) << "the switch rebuilds at once";
    EXPECT_FALSE(Set().IsUnitVisible(*hidden)) << "the active team's fog hides its hidden enemies";
    EXPECT_FALSE(Set().IsUnitVisible(*shade));
    playbacker.ToggleActivePlayerFogOfWar();
    EXPECT_TRUE(Set().IsUnitVisible(*hidden));
    playbacker.Reset();
}

TEST_F(PotentiallyVisibleUnitsTest, ABuildCoversEveryUnitInWorldOrderAndAHiddenUnitLeavesAtTheNextBuild)
{
    fake.activeTeamIndex = 0;
    // The three units are visible for different reasons (own team, detected, always visible), so
    // the set has to equal the world's whole list and the order can be compared entry by entry.
    Entity* own = Unit("Test_Plain", 0, false);
    Entity* enemy = Unit("Test_Plain", 1, true);
    Entity* beacon = Unit("Test_Beacon", 1, false);
    Set().BuildPotentiallyVisibleUnits();
    // Refers to the set's own list and not to a copy, so the check after the second build sees the
    // new contents.
    const DynamicVector<Entity*>& units = Set().Units();
    const EntityList& worldUnits = client.Entities().Units();
    // Must hold before the loop, which walks the world's units and would index past the end of a
    // shorter set.
    ASSERT_EQ(units.Count(), worldUnits.Count());
    int32_t index = 0;
    for (Entity* each : worldUnits)
        EXPECT_EQ(units[index++], each);
    EXPECT_TRUE(Set().IsUnitVisible(*enemy));

    enemy->IUnit()->detect.SetDetected(0, false);
    EXPECT_TRUE(Set().IsUnitVisible(*enemy)) << "membership holds until the next build";
    Set().BuildPotentiallyVisibleUnits();
    EXPECT_FALSE(Set().IsUnitVisible(*enemy));
    EXPECT_FALSE(units.Contains(enemy));
    EXPECT_TRUE(Set().IsUnitVisible(*own));
    EXPECT_TRUE(Set().IsUnitVisible(*beacon));
}

TEST_F(PotentiallyVisibleUnitsTest, TheSetIsRebuiltOnEveryThirdClientTickAndANewUnitJoinsAtOnce)
{
    fake.activeTeamIndex = 0;
    // 300 and 303 are multiples of three, 301 and 302 are not. The update at 300 makes the first
    // build, taking the build tick from -1 to 0; the next one at 303 makes it 1.
    client.SetTick(300);
    Set().Update();
    const int32_t before = Set().BuildTick();
    EXPECT_EQ(before, 0);
    Entity* enemy = Unit("Test_Plain", 1, false);
    EXPECT_FALSE(Set().Units().Contains(enemy)) << "a hidden enemy is not listed at its creation";
    Entity* own = CreateUnit(client, "Test_Plain", -1, 0);
    EXPECT_TRUE(Set().Units().Contains(own)) << "an own unit is listed when it is created";
    // Joining at creation adds the one unit without a rebuild, so the build tick stands still.
    EXPECT_EQ(Set().BuildTick(), before);

    // Detected right after a build, the enemy has to wait: the updates at 301 and 302 leave it
    // unlisted and the one at 303 picks it up.
    enemy->IUnit()->detect.SetDetected(0, true);
    for (int32_t tick : {301, 302})
    {
        client.SetTick(tick);
        Set().Update();
    }
    EXPECT_EQ(Set().BuildTick(), before);
    EXPECT_FALSE(Set().Units().Contains(enemy));
    client.SetTick(303);
    Set().Update();
    EXPECT_EQ(Set().BuildTick(), before + 1);
    EXPECT_TRUE(Set().IsUnitVisible(*enemy));
}

TEST_F(PotentiallyVisibleUnitsTest, AUnitOfferedTwiceInOneBuildIsReportedAndListedOnce)
{
    fake.activeTeamIndex = 0;
    Entity* own = Unit("Test_Plain", 0, false);
    Set().BuildPotentiallyVisibleUnits();
    // Starts after the build, so the single assert it holds comes from the direct offer below.
    OutputCapture capture;
    // The build has already offered this unit, which makes this the second offer under the same
    // build tick.
    Set().ConsiderUnit(own, 0);
    ASSERT_EQ(capture.Asserts().size(), 1u);
    EXPECT_EQ(capture.Asserts()[0], "buildTick != _buildTick");
    // Counts the entries, since Contains would also be true for a unit listed twice.
    int32_t count = 0;
    for (Entity* each : Set().Units())
        count += each == own ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(PotentiallyVisibleUnitsTest, AReleasedUnitLeavesTheSetAndAnAskBeforeTheFirstBuildIsReported)
{
    {
        OutputCapture capture;
        Entity* early = Unit("Test_Plain", 0, false);
        // No build has run yet, so the build tick is still -1. The answer is ignored, as only the
        // report matters here.
        Set().IsUnitVisible(*early);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"buildTick != -1"});
    }
    fake.activeTeamIndex = 0;
    Entity* own = Unit("Test_Plain", 0, false);
    // Stays in the world to show that a release takes out just the released unit.
    Entity* other = Unit("Test_Plain", 0, false);
    Set().BuildPotentiallyVisibleUnits();
    ASSERT_TRUE(Set().Units().Contains(own));
    // The unit leaves the set here, with no rebuild and before ReleaseEntity, so the set does not
    // keep a pointer to a released entity.
    client.Entities().PrepareUnitRelease(own);
    EXPECT_FALSE(Set().Units().Contains(own));
    EXPECT_TRUE(Set().Units().Contains(other));
    client.Entities().ReleaseEntity(own);

    // The whole state going empties the set, as the client's teardown needs.
    {
        OutputCapture capture;
        // At least one unit is still listed at this point, so the empty set afterwards is the
        // teardown's doing.
        client.TeardownState();
    }
    EXPECT_TRUE(Set().Units().IsEmpty());
}

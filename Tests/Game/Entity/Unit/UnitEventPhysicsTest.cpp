/*
 * Checks how physics driven by game events moves a unit: who may start it, how the kinds of travel
 * move and end, and which notices go out on the way. A test creates units in a small world, fills
 * a params object, hands it to Start, then advances the world tick and calls Update until IsActive
 * turns false or a count runs out. Where the world's own physics pass matters,
 * world.Physics().Update() or RunTick drives the units instead. Results are read back as
 * positions, as state and as lines of text from a notices object that the fixture registers for
 * the life of the test.
 */
#include "Game/Entity/Unit/UnitEventPhysics.h"

#include "Core/Math/Curves.h"
#include "Core/Math/Hermite3.h"
#include "Game/Entity/Unit/UnitEventPhysicsNotices.h"
#include "Game/World/WorldPhysics.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TarnUnitWorld.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using EventType = UnitEventPhysicsEventType;
using StopType = UnitEventPhysicsStopType;
using UnitEventPhysicsFacing = UnitEventPhysicsFacingType;
using Disjoin = UnitEventPhysicsDisjoinType;
using Collision = UnitEventPhysicsCollisionType;
using CollideWith = UnitEventPhysicsCollideWithType;

std::string UnitIdText(const Entity& unit)
{
    return std::to_string(unit.GetId());
}

// Every notice of the event physics, in order.
class RecordingNotices : public UnitEventPhysicsNotices
{
public:
    // The recorded words are compared literally and in order by the tests, so a change of wording
    // here has to be made in the expected strings too.
    void StopAbilitiesDisabledByEventPhysics(Entity& unit, int32_t level) override
    {
        calls.push_back("stop abilities " + UnitIdText(unit) + " from " + std::to_string(level));
    }
    // Params without a source buff show up here as buff -1, which is what the mimic, levitation
    // and caster's trap tests expect.
    void TriggerEventPhysicsStopped(Entity& unit, EventType eventType, StopType stopType, int32_t buffId) override
    {
        calls.push_back("stopped " + UnitIdText(unit) + " " + ToString(eventType) + " " + ToString(stopType) +
                        " buff " + std::to_string(buffId));
    }
    void TriggerEventPhysicsTravelDone(Entity& unit) override { calls.push_back("travel done " + UnitIdText(unit)); }
    void TriggerSkillShotCollision(Entity& unit, Entity& collided) override
    {
        calls.push_back("skill shot " + UnitIdText(unit) + " hit " + UnitIdText(collided));
    }

    Strings calls;
};

class UnitEventPhysicsTest : public TarnUnitWorld
{
protected:
    // The hook takes a pointer to a member of this fixture. The destructor body runs before the
    // members and the base class are destroyed, so the hook is cleared while notices still exists,
    // and whatever the base class tears down afterwards no longer reaches it.
    UnitEventPhysicsTest() { SetUnitEventPhysicsNotices(&notices); }
    ~UnitEventPhysicsTest() override { SetUnitEventPhysicsNotices(nullptr); }

    static UnitEventPhysics& PhysicsOf(Entity* unit) { return unit->IUnit()->eventPhysics; }

    // One update of unit's physics per tick, at the hero rate, from the current tick on, until it
    // ends or count ticks passed; answers the updates run.
    int32_t UpdateUntilStopped(Entity* unit, int32_t count = 1000)
    {
        UnitPhysicsStep step;
        step.dt = WorldPhysics::kFastStepSeconds;
        for (int32_t i = 1; i <= count; ++i)
        {
            // The tick moves before the update, so the first update after a Start already sees a
            // later time than the start time. With ticks of 0.01 seconds, n calls mean n * 0.01
            // seconds since the start.
            world.SetTick(world.GetTick() + 1);
            step.tick = world.GetTick();
            step.time = world.GetTimeSeconds();
            PhysicsOf(unit).Update(step);
            if (!PhysicsOf(unit).IsActive())
                return i;
        }
        return count;
    }

    void StartPhysics(Entity* unit, const UnitEventPhysicsParams& params)
    {
        // The capture lives until the end of this function, so it covers what Start prints and
        // nothing from the later updates. The lines are copied to log because the capture ends
        // with the scope.
        OutputCapture capture;
        PhysicsOf(unit).Start(params);
        log.insert(log.end(), capture.Prints().begin(), capture.Prints().end());
    }

    RecordingNotices notices;
    Strings log;
};

TEST_F(UnitEventPhysicsTest, TraitsDecideWhichKindsMayStart)
{
    // One row is one unit with its traits, the kind of physics asked for and who causes it. With
    // neither source flag set the source is the ally; isOwnSource wins over isEnemySource.
    struct Case
    {
        const char* name;
        std::vector<UnitTrait> traits;
        EventType type;
        bool isOwnSource;
        bool isEnemySource;
        bool canStart;
    };
    // The rows pair up to show which trait guards which kind. Knockback falls to the displacement
    // trait, levitation and blink to the root trait, and a fall to neither. The targeting trait
    // refuses a jump from the enemy but lets the same jump from an ally pass. The plain Rooted
    // trait is a different one and refuses nothing here.
    const Case cases[] = {
        {"a free unit", {}, EventType::Knockback, false, true, true},
        {"displacement refused", {UnitTrait::CannotBeDisplacedDynamic}, EventType::Knockback, false, false, false},
        {"levitation despite no displacement",
         {UnitTrait::CannotBeDisplacedDynamic},
         EventType::Levitate,
         false,
         false,
         true},
        {"levitation refused when unrootable",
         {UnitTrait::CannotBeRootedDynamic},
         EventType::Levitate,
         false,
         false,
         false},
        {"blink refused when unrootable", {UnitTrait::CannotBeRootedDynamic}, EventType::Blink, false, false, false},
        {"a fall has no trait check",
         {UnitTrait::CannotBeDisplacedDynamic, UnitTrait::CannotBeRootedDynamic},
         EventType::FreeFall,
         false,
         false,
         true},
        {"an own source is never refused",
         {UnitTrait::CannotBeDisplacedDynamic},
         EventType::Knockback,
         true,
         false,
         true},
        {"an enemy cannot target it",
         {UnitTrait::CannotBeTargetedByEnemiesDynamic},
         EventType::Jump,
         false,
         true,
         false},
        {"an ally can", {UnitTrait::CannotBeTargetedByEnemiesDynamic}, EventType::Jump, false, false, true},
        {"a rooted unit still moves by force", {UnitTrait::Rooted}, EventType::Knockback, false, false, true},
    };
    // The tested units are on side 0 as well, which makes the first source an ally and the second
    // an enemy.
    Entity* ally = CreateUnit("Minion_Fenguard", 0, 4.0f, 4.0f);
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 6.0f, 4.0f);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Every row gets a fresh unit, released at the end of the row, so traits added for one row
        // can't leak into the next.
        Entity* unit = CreateUnit("Minion_Fenguard", 0, 10.0f, 10.0f);
        for (UnitTrait trait : each.traits)
            unit->IUnit()->traits.AddDynamicTrait(trait);
        UnitEventPhysicsParams params;
        params.eventType = each.type;
        params.physicsSourceUnit = each.isOwnSource ? unit : each.isEnemySource ? enemy : ally;
        EXPECT_EQ(each.canStart, PhysicsOf(unit).CanStart(params));
        Release(world, unit);
    }
    // A unit that can never move is only ever trapped, even by itself.
    Entity* tower = CreateUnit("Tower_Highmoor", 0, 16.0f, 8.0f);
    UnitEventPhysicsParams trap;
    trap.eventType = EventType::Trap;
    // The tower is its own source in both checks. The refused knockback shows that a source of its
    // own, which lets the displaced unit in the table through, doesn't help a unit that can't move
    // at all.
    trap.physicsSourceUnit = tower;
    EXPECT_TRUE(PhysicsOf(tower).CanStart(trap));
    trap.eventType = EventType::Knockback;
    EXPECT_FALSE(PhysicsOf(tower).CanStart(trap));
}

TEST_F(UnitEventPhysicsTest, AStartStopsTheRunningPhysicsAndIsLogged)
{
    Entity* unit = CreateUnit("Hero_Marrowind", 0, 10.0f, 10.0f);
    // Tick 200 at 0.01 seconds per tick is the start time of 2.0 expected below.
    world.SetTick(200);
    UnitEventPhysicsParams trap;
    trap.eventType = EventType::Trap;
    trap.sourceBuffId = 41;
    trap.stopAbilityUseLevel = 2;
    StartPhysics(unit, trap);
    EXPECT_TRUE(PhysicsOf(unit).IsActive());
    EXPECT_EQ(2.0f, PhysicsOf(unit).State().startTime);
    EXPECT_TRUE(world.Physics().EventPhysicsUnits().Contains(unit));
    // The blink is started while the trap runs and has no source unit; it replaces the trap
    // without a Stop from the test.
    StartPhysics(unit, UnitEventPhysicsParams::Blink(nullptr, 42, 0.0f, 0.0f, Vector3(12.0f, 0.0f, 10.0f),
                                                     UnitEventPhysicsFacing::InTravelDirection, Disjoin::Never));
    EXPECT_EQ(EventType::Blink, PhysicsOf(unit).GetParams().eventType);
    // The order matters: the trap is reported as stopped before the blink disables abilities. The
    // stop carries the trap's buff 41, not the blink's 42, so it must be told while the old params
    // are still in place. The levels 2 and -1 are those of the trap and of the blink.
    EXPECT_EQ((Strings{"stop abilities " + UnitIdText(*unit) + " from 2",
                       "stopped " + UnitIdText(*unit) + " Trap NewPhysicsStarted buff 41",
                       "stop abilities " + UnitIdText(*unit) + " from -1"}),
              notices.calls);
    // The world's event log goes to the output on a world that logs: its lines are kept either way.
    int32_t checksum = 0;
    // The sum is handed in by reference, so a reading starts from a zeroed variable.
    PhysicsOf(unit).GetChecksum(checksum);
    EXPECT_NE(0, checksum);
}

// The physics' sum is among the unit's kept parts: a start and a stop each move the physics' sum
// and with it the unit's.
TEST_F(UnitEventPhysicsTest, AStartAndAStopMoveTheUnitsChecksum)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 10.0f, 10.0f);
    UnitEventPhysicsParams trap;
    trap.eventType = EventType::Trap;
    trap.sourceBuffId = 7;
    // The rows share one unit and depend on their order: the stop needs the trap that the first
    // row started. Its buff id 7 has to match the trap's, since a stop naming another buff is
    // ignored and would leave the sums unchanged.
    const struct
    {
        const char* writer;
        std::function<void()> change;
    } cases[] = {
        {"start", [&] { StartPhysics(unit, trap); }},
        {"stop", [&] { PhysicsOf(unit).Stop(StopType::WorldActionBuffDead, 7); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.writer);
        // Both sums are read again before the change, so the stop is compared with the running
        // trap and not with the idle unit from before the start.
        int32_t physicsBefore = 0;
        PhysicsOf(unit).GetChecksum(physicsBefore);
        int32_t unitBefore = 0;
        unit->IUnit()->GetChecksum(unitBefore);
        c.change();
        int32_t physicsAfter = 0;
        PhysicsOf(unit).GetChecksum(physicsAfter);
        int32_t unitAfter = 0;
        unit->IUnit()->GetChecksum(unitAfter);
        EXPECT_NE(physicsAfter, physicsBefore);
        EXPECT_NE(unitAfter, unitBefore);
    }
}

TEST_F(UnitEventPhysicsTest, AStopFromAForeignBuffIsPrintedAndIgnored)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 10.0f, 10.0f);
    UnitEventPhysicsParams trap;
    trap.eventType = EventType::Trap;
    trap.sourceBuffId = 7;
    StartPhysics(unit, trap);
    {
        OutputCapture capture;
        // The trap belongs to buff 7 and buff 8 asks for its end, so the request is turned down
        // with one printed report.
        PhysicsOf(unit).Stop(StopType::WorldActionBuffDead, 8);
        // This is an ASSERT because the next checks index the first print, which must exist.
        ASSERT_EQ(1u, capture.Prints().size());
        // The report is matched in two pieces, which leaves out the unit's own description between
        // them. Both buffs print as NULL because the test uses bare ids without creating buffs for
        // them.
        EXPECT_NE(std::string::npos,
                  capture.Prints()[0].find("Attempting to stop eventPhysics with different sourceBuffId:\nUnit: "));
        EXPECT_NE(std::string::npos,
                  capture.Prints()[0].find("\nPhysics: Trap\nphysicsParamsSourceBuffId: 7\nphysicsParamsSourceBuff: "
                                           "NULL\nfunctionParamsSourceBuffId: 8\nfunctionParamsSourceBuff: NULL\n"
                                           "stopType: WorldActionBuffDead\n"));
    }
    EXPECT_TRUE(PhysicsOf(unit).IsActive());
    // The same stop with the matching id goes through. It also takes the unit off the world's list
    // of units with event physics, so list and IsActive agree.
    PhysicsOf(unit).Stop(StopType::WorldActionBuffDead, 7);
    EXPECT_FALSE(PhysicsOf(unit).IsActive());
    EXPECT_FALSE(world.Physics().EventPhysicsUnits().Contains(unit));
    EXPECT_EQ("stopped " + UnitIdText(*unit) + " Trap WorldActionBuffDead buff 7", notices.calls.back());
    // Stopping what is not running does nothing.
    notices.calls.clear();
    PhysicsOf(unit).Stop(StopType::WorldActionBuffDead, 7);
    EXPECT_TRUE(notices.calls.empty());
}

TEST_F(UnitEventPhysicsTest, TravelsArriveWithoutOvershooting)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 8.0f, 8.0f);
    // 3 units at 4 per second in steps of 0.04: the last step is cut to what is left.
    StartPhysics(unit, UnitEventPhysicsParams::TravelInDirection(unit, 1, 0.0f, Vector3(1.0f, 0.0f, 0.0f), 4.0f, 3.0f,
                                                                 Collision::Standard, CollideWith::Standard,
                                                                 UnitEventPhysicsFacing::InTravelDirection, false, -1,
                                                                 -1, Disjoin::Never));
    // 3 / 0.04 is 75 updates, far below the default limit of 1000. Reaching the limit would not
    // fail by itself, hence the explicit IsActive check.
    UpdateUntilStopped(unit);
    EXPECT_FALSE(PhysicsOf(unit).IsActive());
    EXPECT_NEAR(11.0f, PositionOf(unit).x, 0.01f);
    // The pair of checks allows landing a rounding error short of 11 but not past it.
    EXPECT_LE(PositionOf(unit).x, 11.0f);
    EXPECT_EQ("stopped " + UnitIdText(*unit) + " TravelInDirection ArrivedAtDestination buff 1", notices.calls.back());

    // To a point 1.03 away at 1 per tick: the second step would pass it and lands on it.
    StartPhysics(unit, UnitEventPhysicsParams::TravelToPoint(
                           unit, 2, *unit, PositionOf(unit) + Vector3(0.0f, 0.0f, 1.03f), 100.0f, Collision::Standard,
                           CollideWith::Standard, UnitEventPhysicsFacing::OriginalOrientation, false, -1, -1,
                           Disjoin::Never));
    // The destination is copied while the travel is running, so the later comparison doesn't
    // depend on what the params hold after the stop.
    const Vector3 target = PhysicsOf(unit).GetParams().stopPosition;
    // Speed 100 at 0.01 seconds is 1 unit per update. The first update leaves 0.03, and the second
    // covers just that.
    EXPECT_EQ(2, UpdateUntilStopped(unit));
    EXPECT_TRUE(PositionOf(unit).IsEqual(target));
    EXPECT_EQ("stopped " + UnitIdText(*unit) + " TravelToPoint ArrivedAtDestination buff 2", notices.calls.back());
}

TEST_F(UnitEventPhysicsTest, AJumpFollowsItsBezierAndEndsAfterItsStopDelay)
{
    Entity* unit = CreateUnit("Hero_Marrowind", 0, 6.0f, 6.0f);
    // Start delay 0.1, stop delay 0.2, speed 10 and height 2; the checks below derive their
    // numbers from these.
    StartPhysics(unit, UnitEventPhysicsParams::Jump(unit, 3, 0.1f, 0.2f, Vector3(12.0f, 0.0f, 6.0f), 10.0f, 2.0f,
                                                    Disjoin::Never));
    const UnitEventPhysicsState& state = PhysicsOf(unit).State();
    // The control point lies a quarter of the way along the ground, 6 + 0.25 * (12 - 6) = 7.5,
    // raised to the jump's height of 2.
    EXPECT_TRUE(state.midPosition.IsEqual(Vector3(7.5f, 2.0f, 6.0f)));
    // The travel time comes from the length of the curve, not from the straight distance of 6, so
    // a higher jump at the same speed takes longer.
    const float travelTime = QuadraticBezierLength(state.startPosition, state.midPosition, state.stopPosition) / 10.0f;
    EXPECT_FLOAT_EQ(travelTime, state.travelTime);
    // The start delay holds the unit; then it flies and lands, and the buffs hear of it once.
    UpdateUntilStopped(unit, 10);
    EXPECT_TRUE(PositionOf(unit).IsEqual(Vector3(6.0f, 0.0f, 6.0f)));
    UpdateUntilStopped(unit, 5);
    EXPECT_GT(PositionOf(unit).y, 0.0f);
    const int32_t updates = UpdateUntilStopped(unit);
    EXPECT_TRUE(PositionOf(unit).IsEqual(Vector3(12.0f, 0.0f, 6.0f)));
    // The 15 updates run before are added back. The whole run is start delay, flight and stop
    // delay at 100 updates per second, with a tolerance of one and a half updates for rounding to
    // ticks.
    EXPECT_NEAR((0.1f + travelTime + 0.2f) * 100.0f, 15.0f + updates, 1.5f);
    // The travel is reported as done on landing and the stop follows after the stop delay, so the
    // two notices come apart in time but in this order.
    EXPECT_EQ((Strings{"stop abilities " + UnitIdText(*unit) + " from -1", "travel done " + UnitIdText(*unit),
                       "stopped " + UnitIdText(*unit) + " Jump TotalTimeElapsed buff 3"}),
              notices.calls);
}

TEST_F(UnitEventPhysicsTest, AJumpOverBlockedGroundKeepsItsHeightButStopsMovingAcross)
{
    // Towards the blocker about (24, 24) with the stop on open ground beyond it.
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 19.0f, 24.0f);
    UnitEventPhysicsParams jump =
        UnitEventPhysicsParams::Jump(unit, 4, 0.0f, 0.0f, Vector3(29.0f, 0.0f, 24.0f), 5.0f, 3.0f, Disjoin::Never);
    // With this flag blocked ground ends the movement across but not the jump: height and ground
    // movement are handled apart from each other.
    jump.doesStopOnNavMeshOrNonTerrainSurfaceCollision = true;
    StartPhysics(unit, jump);
    // Halfway along a quadratic curve the control point weighs 2 * 0.5 * 0.5 = 0.5, so the peak is
    // 0.5 * 3 = 1.5. Sampling once per update may miss the exact top, hence the bound of 1.4
    // below.
    float highest = 0.0f;
    UnitPhysicsStep step;
    step.dt = 0.01f;
    // Stepped by hand because the height has to be sampled after every update. There is no limit
    // on the count, so the loop relies on the jump coming to an end.
    while (PhysicsOf(unit).IsActive())
    {
        world.SetTick(world.GetTick() + 1);
        PhysicsOf(unit).Update(step);
        highest = std::max(highest, PositionOf(unit).y);
    }
    EXPECT_LT(PositionOf(unit).x, 22.5f) << "stopped at the blocker's edge";
    // The curve rises to half the control point's height of 3.
    EXPECT_GT(highest, 1.4f) << "the height curve went on";
    EXPECT_EQ(0.0f, PositionOf(unit).y);
}

TEST_F(UnitEventPhysicsTest, ATravelWithoutSpeedLandsAtOnceInsteadOfDividingByZero)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 6.0f, 6.0f);
    struct Case
    {
        const char* name;
        UnitEventPhysicsParams params;
        Vector3 landing;
    };
    // No speed is set for the fall, and it is expected to have no travel time even from 4 units
    // up.
    UnitEventPhysicsParams fall;
    fall.eventType = EventType::FreeFall;
    fall.physicsSourceUnit = unit;
    // The rows run in order on one unit and each begins where the last one ended. The knockback
    // expects (9, 0, 6), the spot where the jump put the unit, so it covers no ground. The curve
    // then goes from there to (9, 0, 9).
    const Case cases[] = {
        {"jump",
         UnitEventPhysicsParams::Jump(unit, 5, 0.0f, 0.0f, Vector3(9.0f, 0.0f, 6.0f), 0.0f, 1.0f, Disjoin::Never),
         Vector3(9.0f, 0.0f, 6.0f)},
        {"knockback",
         UnitEventPhysicsParams::Knockback(unit, 5, 0.0f, Vector3(0.0f, 0.0f, 1.0f), 5.0f, 1.0f, 0.0f,
                                           UnitEventPhysicsFacing::OriginalOrientation, false, -1, true,
                                           Disjoin::Never),
         Vector3(9.0f, 0.0f, 6.0f)},
        {"curve",
         UnitEventPhysicsParams::TravelOnHermiteCurve(
             unit, 5, Vector3(9.0f, 0.0f, 9.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), 0.0f,
             Collision::Standard, CollideWith::Standard, UnitEventPhysicsFacing::InTravelDirection, -1, Disjoin::Never),
         Vector3(9.0f, 0.0f, 9.0f)},
        {"fall", fall, Vector3(9.0f, 0.0f, 9.0f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The unit stands on the ground after the curve, so the fall needs it lifted first.
        if (each.params.eventType == EventType::FreeFall)
            unit->IUnit()->basis.MoveToPosition(Vector3(9.0f, 4.0f, 9.0f));
        OutputCapture capture;
        PhysicsOf(unit).Start(each.params);
        // A travel time of exactly 0 is the value that a progress computed as elapsed / travelTime
        // would divide by, so this check makes sure the row tests that case.
        EXPECT_EQ(0.0f, PhysicsOf(unit).State().travelTime);
        EXPECT_LE(UpdateUntilStopped(unit), 2) << "the stop rules end it at once";
        EXPECT_TRUE(PositionOf(unit).IsEqual(each.landing)) << PositionOf(unit).ToString().GetBuffer();
        EXPECT_FALSE(std::isnan(PositionOf(unit).x));
    }
}

TEST_F(UnitEventPhysicsTest, AFreeFallLandsOnTheGroundAtItsSpeed)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 6.0f, 6.0f);
    unit->IUnit()->basis.MoveToPosition(Vector3(6.0f, 0.981f, 6.0f));
    world.SetTick(5);
    // The test starts nothing itself: the physics pass begins the fall, with the falling unit as
    // its own source.
    world.Physics().Update();
    ASSERT_TRUE(PhysicsOf(unit).IsActive()) << "the physics pass found it in the air";
    EXPECT_EQ(EventType::FreeFall, PhysicsOf(unit).GetParams().eventType);
    EXPECT_EQ(unit, PhysicsOf(unit).GetParams().physicsSourceUnit);
    EXPECT_EQ(0, PhysicsOf(unit).GetParams().stopAbilityUseLevel);
    // The fall has a constant speed: 0.981 units in 0.1 seconds is 9.81 units per second.
    EXPECT_NEAR(0.1f, PhysicsOf(unit).State().travelTime, 1e-6f);
    // 5 updates are 0.05 seconds, half of the travel time, and half of the height is left. An
    // accelerating fall would have come down less by then.
    UpdateUntilStopped(unit, 5);
    EXPECT_NEAR(0.981f * 0.5f, PositionOf(unit).y, 1e-4f);
    // 15 updates are 0.15 seconds in all, past the landing at 0.1 but inside the stop delay.
    UpdateUntilStopped(unit, 10);
    EXPECT_EQ(0.0f, PositionOf(unit).y);
    EXPECT_TRUE(PhysicsOf(unit).IsActive()) << "the stop delay holds it on the ground";
    // With the 15 updates before, the fall may take at most 99 in all. The bound lies below the
    // helper's limit, so it also proves that the physics ended.
    EXPECT_LE(UpdateUntilStopped(unit), 84);
}

TEST_F(UnitEventPhysicsTest, ALostTargetOrParentEndsThePhysicsWithoutReadingIt)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 6.0f, 6.0f);
    Entity* target = CreateUnit("Minion_Fenguard", 1, 12.0f, 6.0f);
    StartPhysics(unit, UnitEventPhysicsParams::TravelToEntity(
                           nullptr, 9, 0.0f, target, 2.0f, 0.0f, 0.5f, false, Collision::Standard,
                           CollideWith::Standard, UnitEventPhysicsFacing::InTravelDirection, -1, -1, Disjoin::Never));
    UpdateUntilStopped(unit, 3);
    EXPECT_GT(PositionOf(unit).x, 6.0f);
    // The target goes away in the middle of the travel. The next update must notice that before it
    // uses the target's position, and end the travel with its own stop type.
    Release(world, target);
    EXPECT_EQ(1, UpdateUntilStopped(unit));
    EXPECT_EQ("stopped " + UnitIdText(*unit) + " TravelToEntity TargetIsInvalid buff 9", notices.calls.back());

    Entity* parent = CreateUnit("Hero_Marrowind", 0, 4.0f, 4.0f);
    UnitEventPhysicsParams mimic;
    mimic.eventType = EventType::Mimic;
    mimic.parent = parent;
    mimic.mimicType = UnitEventPhysicsMimicType::WorldSpaceOffsetFromParent;
    StartPhysics(unit, mimic);
    // Taken after the start, when the offset to the parent is set. The parent then moves by 1
    // along x and one update must move the unit by the same amount.
    const Vector3 before = PositionOf(unit);
    parent->IUnit()->basis.MoveToPosition(Vector3(5.0f, 0.0f, 4.0f));
    UpdateUntilStopped(unit, 1);
    EXPECT_NEAR(0.0f, Vector3::Distance(before + Vector3(1.0f, 0.0f, 0.0f), PositionOf(unit)), 1e-5f);
    Release(world, parent);
    EXPECT_EQ(1, UpdateUntilStopped(unit));
    EXPECT_EQ("stopped " + UnitIdText(*unit) + " Mimic ParentIsInvalid buff -1", notices.calls.back());
}

TEST_F(UnitEventPhysicsTest, AStoppedMimicFollowsOnceMoreUnlessReleased)
{
    Entity* parent = CreateUnit("Hero_Marrowind", 0, 4.0f, 4.0f);
    for (StopType stopType : {StopType::WorldActionBuffDead, StopType::Released})
    {
        SCOPED_TRACE(ToString(stopType));
        Entity* unit = CreateUnit("Minion_Fenguard", 0, 6.0f, 4.0f);
        UnitEventPhysicsParams mimic;
        mimic.eventType = EventType::Mimic;
        mimic.parent = parent;
        mimic.mimicType = UnitEventPhysicsMimicType::WorldSpaceOffsetFromParent;
        StartPhysics(unit, mimic);
        // The parent moves on from where it is, so the second round works although the first
        // already shifted it. No update runs between this move and the stop, so any movement of
        // the unit comes from the stop itself.
        parent->IUnit()->basis.MoveToPosition(PositionOf(parent) + Vector3(0.0f, 0.0f, 1.0f));
        const Vector3 before = PositionOf(unit);
        // The mimic has no source buff, and -1 matches that; another id would be refused as
        // foreign.
        PhysicsOf(unit).Stop(stopType, -1);
        // A stop by the buff takes one last step after the parent, while a release leaves the unit
        // where it was.
        const Vector3 expected = stopType == StopType::Released ? before : before + Vector3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(0.0f, Vector3::Distance(expected, PositionOf(unit)), 1e-5f);
        Release(world, unit);
    }
}

TEST_F(UnitEventPhysicsTest, ASourceThatDisjoinsStopsThePhysicsOfOthersButNotItsOwn)
{
    Entity* caster = CreateUnit("Hero_Marrowind", 0, 4.0f, 4.0f);
    Entity* held = CreateUnit("Minion_Fenguard", 1, 8.0f, 4.0f);
    UnitEventPhysicsParams trap;
    trap.eventType = EventType::Trap;
    // This source is the link that disjoining follows: the held unit's physics ends because it
    // names the caster.
    trap.physicsSourceUnit = caster;
    StartPhysics(held, trap);
    // The caster's own dash, sourced from itself, disjoins after its delay.
    StartPhysics(caster, UnitEventPhysicsParams::TravelInDirection(caster, 3, 0.05f, Vector3(1.0f, 0.0f, 0.0f), 5.0f,
                                                                   2.0f, Collision::Standard, CollideWith::Standard,
                                                                   UnitEventPhysicsFacing::InTravelDirection, false, -1,
                                                                   -1, Disjoin::AfterStartDelay));
    // 4 updates are 0.04 seconds, short of the start delay of 0.05; the 2 after that make 0.06.
    // The dash of 2 units at speed 5 takes 0.4 seconds, so it is still running when the disjoin
    // happens.
    UpdateUntilStopped(caster, 4);
    EXPECT_TRUE(PhysicsOf(held).IsActive()) << "still within the delay";
    UpdateUntilStopped(caster, 2);
    EXPECT_FALSE(PhysicsOf(held).IsActive());
    EXPECT_TRUE(PhysicsOf(caster).IsActive());
    EXPECT_TRUE(PhysicsOf(caster).State().hasDisjoined);
    EXPECT_EQ("stopped " + UnitIdText(*held) + " Trap TargetDisjoined buff -1", notices.calls.back());
}

TEST_F(UnitEventPhysicsTest, EachSkillShotHitIsToldOnce)
{
    Entity* shot = CreateUnit("Minion_Fenguard", 0, 6.0f, 6.0f);
    Entity* first = CreateUnit("Minion_Fenguard", 1, 8.0f, 6.0f);
    Entity* second = CreateUnit("Minion_Fenguard", 1, 8.0f, 8.0f);
    StartPhysics(shot, UnitEventPhysicsParams::TravelInDirection(shot, 6, 0.0f, Vector3(1.0f, 0.0f, 0.0f), 5.0f, 8.0f,
                                                                 Collision::SkillShot, CollideWith::Standard,
                                                                 UnitEventPhysicsFacing::InTravelDirection, false, -1,
                                                                 -1, Disjoin::Never));
    // Drops the notice about disabled abilities that the start sent, so the hits are the sole
    // content compared.
    notices.calls.clear();
    UnitEventPhysics& physics = PhysicsOf(shot);
    // Contacts of the fast collision update, told when the physics pass ends that update.
    world.SetTick(1);
    // The same contact is added twice within one update and must count once, as the next check
    // shows.
    physics.AddCollidedUnit(first, false);
    physics.AddCollidedUnit(first, false);
    EXPECT_EQ(1, physics.CurrentCollidedUnits(false).Count());
    EXPECT_TRUE(world.Physics().SkillShotCollisionUnits().Contains(shot));
    // The pass reports the new contacts, takes the shot off the world's list and keeps the
    // contacts as the previous ones, against which the next update is compared.
    world.Physics().Update();
    EXPECT_TRUE(world.Physics().SkillShotCollisionUnits().IsEmpty());
    // Still touching the first at the next update, and now the second too.
    world.SetTick(2);
    // The first unit is among the previous contacts and isn't reported again. The second is new
    // and is, which gives two notices for four added contacts.
    physics.AddCollidedUnit(first, false);
    physics.AddCollidedUnit(second, false);
    world.Physics().Update();
    EXPECT_EQ((Strings{"skill shot " + UnitIdText(*shot) + " hit " + UnitIdText(*first),
                       "skill shot " + UnitIdText(*shot) + " hit " + UnitIdText(*second)}),
              notices.calls);
    EXPECT_EQ(2, physics.PreviousCollidedUnits(false).Count());
    EXPECT_TRUE(physics.CurrentCollidedUnits(false).IsEmpty());
}

TEST_F(UnitEventPhysicsTest, DeathAndReleaseStopThePhysics)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 6.0f, 6.0f);
    UnitEventPhysicsParams levitate;
    levitate.eventType = EventType::Levitate;
    levitate.speed = 10.0f;
    levitate.height = 0.5f;
    StartPhysics(unit, levitate);
    // At speed 10 the unit rises 0.1 per update, so 10 updates could carry it to 1.0. It must hold
    // at its height of 0.5.
    UpdateUntilStopped(unit, 10);
    EXPECT_EQ(0.5f, PositionOf(unit).y) << "up to its height and no higher";
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        unit->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    EXPECT_FALSE(PhysicsOf(unit).IsActive());
    EXPECT_EQ("stopped " + UnitIdText(*unit) + " Levitate MadeDead buff -1", notices.calls.back());

    Entity* other = CreateUnit("Minion_Fenguard", 0, 8.0f, 6.0f);
    StartPhysics(other, levitate);
    // The id text is taken before the release, so the expected string doesn't read the entity
    // afterwards.
    const std::string otherId = UnitIdText(*other);
    Release(world, other);
    EXPECT_EQ("stopped " + otherId + " Levitate Released buff -1", notices.calls.back());
    // An empty list covers both units: dying and being released each have to take the unit off it.
    EXPECT_TRUE(world.Physics().EventPhysicsUnits().IsEmpty());
}

TEST_F(UnitEventPhysicsTest, ParamsKeepOnlyTheKindWhenInactiveAndReportUnknownNames)
{
    UnitEventPhysicsParams inactive;
    // The speed is set so that there is something to leave out: with no event type the writer puts
    // out the kind alone.
    inactive.speed = 3.0f;
    EXPECT_EQ(RoundTrip::Lines({"eventType -1"}), RoundTrip::Write(RoundTrip::Form::Text, inactive));

    // A knockback as written, with a facing and an animation state out of their lists.
    UnitEventPhysicsParams knockback = UnitEventPhysicsParams::Knockback(
        nullptr, 3, 0.0f, Vector3(0.0f, 0.0f, 1.0f), 4.5f, 1.0f, 2.0f, UnitEventPhysicsFacing::InTravelDirection, false,
        4, true, Disjoin::OnStarted);
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, knockback);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"InTravelDirection\"", "\"Sideways\""},
                                   {"animationStateOverride 4", "animationStateOverride 23"}})
    {
        // The check guards the replacement below, since replacing at npos would throw.
        ASSERT_NE(std::string::npos, text.find(from));
        text.replace(text.find(from), from.size(), to);
    }
    UnitEventPhysicsParams read;
    // The two bad values don't stop the read: they fall back to Invalid and -1, and the fields
    // around them keep what was written.
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_EQ(EventType::Knockback, read.eventType);
    EXPECT_EQ(4.5f, read.speed);
    EXPECT_EQ(UnitEventPhysicsFacing::Invalid, read.facingType);
    EXPECT_EQ(Disjoin::OnStarted, read.otherEventPhysicsDisjoinType);
    EXPECT_EQ(-1, read.animationStateOverride);
    EXPECT_TRUE(read.scaleRecoveryAnimationOverStopDelay);
    // The errors come in the order in which the reader meets the fields, not in the order of the
    // replacements above. 23 is the first number beyond the upper end of the range.
    EXPECT_EQ((Strings{"animationStateOverride out of range. 23 read but only -1 to 22 allowed.",
                       "Invalid Enum String found: Sideways"}),
              result.errors);
}

TEST_F(UnitEventPhysicsTest, RunningPhysicsTravelInTheStateAndKeepTwoWorldsEqual)
{
    Start(other);
    Entity* units[2][2];
    World* worlds[2] = {&world, &other};
    // Both worlds get the same units and physics in the same order, so any difference in their
    // checksums comes from the simulation.
    for (int32_t i = 0; i < 2; ++i)
    {
        units[i][0] = CreateUnit(*worlds[i], "Hero_Marrowind", 0, 6.0f, 6.0f);
        units[i][1] = CreateUnit(*worlds[i], "Minion_Fenguard", 1, 10.0f, 6.0f);
        units[i][0]->IUnit()->eventPhysics.Start(UnitEventPhysicsParams::Jump(
            units[i][0], 11, 0.02f, 0.1f, Vector3(14.0f, 0.0f, 9.0f), 6.0f, 2.0f, Disjoin::Never));
        units[i][1]->IUnit()->eventPhysics.Start(UnitEventPhysicsParams::Knockback(
            units[i][0], 12, 0.0f, Vector3(0.0f, 0.0f, 1.0f), 8.0f, 1.0f, 3.0f,
            UnitEventPhysicsFacing::OppositeTravelDirection, true, 5, false, Disjoin::Never));
    }
    for (int32_t tick = 0; tick < 60; ++tick)
    {
        RunTick(world);
        RunTick(other);
        // Comparing after every tick makes a failure name the first tick at which the worlds part.
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << tick;
        if (tick == 20)
        {
            // The jump covers more than 8 units at speed 6, over a second, so it is in flight at
            // tick 20. Without that the saved state would hold no running physics to check.
            ASSERT_TRUE(units[0][0]->IUnit()->eventPhysics.IsActive());
            OutputCapture capture;
            // Only the first world is written out and the second isn't, so the comparisons on the
            // ticks that follow also show that saving doesn't disturb a running world.
            const std::string data = WriteWorldState(world, RoundTrip::Form::Binary);
            World copy("Copy");
            ASSERT_TRUE(copy.LoadWorld("Tarn_Open"));
            EXPECT_TRUE(ReadWorldState(copy, RoundTrip::Form::Binary, data, world));
            // The unit is looked up by the id it has in the first world, which the restored state
            // must have kept along with the running jump.
            EXPECT_TRUE(
                copy.Entities().FindEntity(units[0][0]->GetId(), EntityType::Unit)->IUnit()->eventPhysics.IsActive());
            copy.TeardownState();
            copy.Teardown();
        }
    }
    // The knockback must have run out within the 60 ticks, so the comparisons cover its end as
    // well as its flight.
    EXPECT_FALSE(units[0][1]->IUnit()->eventPhysics.IsActive());
}
} // namespace

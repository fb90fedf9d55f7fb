/*
 * Drives a UnitBasis through the BasisUnit fixture and checks where a unit stands, how fast it
 * moves, where it is drawn and what its state sums to. A test sets the tick, moves, turns or
 * teleports the unit, then reads the bounded history, from which the current and the drawn basis
 * follow. Velocities need a fixed order: StorePrevBasis, then the move, then UpdateVelocities.
 * Drawing tests set the fixture's clocks and raise its frame counter, because a render basis is
 * kept for its frame. The later tests cover archives and checksums, and OutputCapture collects the
 * asserts that misuse raises.
 */
#include "Game/Entity/Unit/UnitBasis.h"

#include "Core/Math/MathLib.h"
#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Unit/UnitBlendJob.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BasisUnit.h"
#include "Support/ChecksumOf.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
Basis At(float x, float z)
{
    Basis basis;
    basis.position = Vector3(x, 0.0f, z);
    return basis;
}

// Facing along the ground at angle radians from +z, turning towards +x.
Basis Facing(float angle)
{
    Basis basis;
    basis.rotation.SetRotationY(angle);
    return basis;
}

// Index 0 is the oldest entry, so comparing the result also pins the order of the history.
std::vector<int32_t> TicksOf(const UnitBasis& basis)
{
    std::vector<int32_t> ticks;
    for (int32_t i = 0; i < basis.History().Count(); ++i)
        ticks.push_back(basis.History()[i].tick);
    return ticks;
}
}

TEST(UnitBasisTest, TheHistoryKeepsOneEntryPerTickAndNeverLosesATeleport)
{
    BasisUnit unit;
    // A teleport and a plain move share tick 1. The second replaces the place, but the teleport
    // flag must survive, or drawing would glide across the jump.
    unit.MoveAt(1, Vector3(1.0f, 0.0f, 0.0f), true);
    unit.MoveAt(1, Vector3(2.0f, 0.0f, 0.0f));
    ASSERT_EQ(1, unit.basis.History().Count());
    EXPECT_TRUE(unit.basis.History()[0].teleport);
    EXPECT_EQ(2.0f, unit.basis.Basis().position.x);

    unit.MoveAt(2, Vector3(3.0f, 0.0f, 0.0f));
    unit.MoveAt(3, Vector3(4.0f, 0.0f, 0.0f));
    unit.MoveAt(4, Vector3(5.0f, 0.0f, 0.0f));
    // The history holds three entries, so tick 4 pushes out tick 1 and the teleport flag with it.
    EXPECT_EQ((std::vector<int32_t>{2, 3, 4}), TicksOf(unit.basis));
    EXPECT_FALSE(unit.basis.History()[0].teleport);
    EXPECT_EQ(5.0f, unit.basis.Basis().position.x);

    // A full history loses its oldest entry before the entry of the same tick is replaced.
    unit.MoveAt(4, Vector3(6.0f, 0.0f, 0.0f));
    // Tick 2 is dropped first, then the entry of tick 4 is replaced, which leaves two entries.
    EXPECT_EQ((std::vector<int32_t>{3, 4}), TicksOf(unit.basis));
    EXPECT_EQ(6.0f, unit.basis.Basis().position.x);
    // Six moves count as six changes, including the two that replaced an entry.
    EXPECT_EQ(6, unit.basis.BasisChangedCount());
    EXPECT_EQ((std::vector<std::string>{"enter", "follow", "follow", "follow", "follow", "follow"}), unit.gridCalls);
    EXPECT_EQ(Point(6, 0), unit.basis.GridRangeForPhysics().anchor);
}

TEST(UnitBasisTest, ATurnChangesTheBasisButNotThePosition)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(At(1.0f, 2.0f));
    // The initial placing counts as a teleport at tick 0 but not as a change of position, whose
    // tick stays at -1.
    EXPECT_EQ(0, unit.basis.LastTeleportTick());
    EXPECT_EQ(-1, unit.basis.PositionChangedTick());
    EXPECT_EQ(2.0f, unit.basis.InitialBasis().position.z);

    unit.tick = 3;
    Basis turned = Facing(1.0f);
    turned.position = Vector3(1.0f, 0.0f, 2.0f);
    unit.basis.MoveTo(turned);
    EXPECT_EQ(-1, unit.basis.PositionChangedTick());
    EXPECT_EQ(3, unit.basis.BasisChangedTick());
    // The initial placing was the first change, the turn the second.
    EXPECT_EQ(2, unit.basis.BasisChangedCount());

    unit.tick = 4;
    // A change of height alone, from 0 to 0.5, counts as a change of position, and the rotation of
    // the last turn is kept.
    unit.basis.MoveToPosition(Vector3(1.0f, 0.5f, 2.0f));
    EXPECT_EQ(4, unit.basis.PositionChangedTick());
    EXPECT_TRUE(unit.basis.Basis().rotation.IsEqual(turned.rotation));
}

TEST(UnitBasisTest, AUnitThatCutsTheNavigationMeshOnlyTurns)
{
    BasisUnit unit;
    unit.affectsNavMesh = true;
    unit.basis.SetInitialBasis(At(4.0f, 4.0f));
    OutputCapture capture;
    unit.tick = 1;
    Basis turned = Facing(0.5f);
    turned.position = Vector3(4.0f, 0.0f, 4.0f);
    unit.basis.MoveTo(turned);
    EXPECT_TRUE(capture.Asserts().empty());

    // The move and the teleport away from (4, 0, 4) must each assert, in this order. MoveTo still
    // takes the rotation, while the position and its tick stay as they were.
    Basis elsewhere = Facing(1.0f);
    elsewhere.position = Vector3(9.0f, 0.0f, 9.0f);
    unit.tick = 2;
    unit.basis.MoveTo(elsewhere);
    unit.tick = 3;
    unit.basis.TeleportTo(elsewhere);
    EXPECT_EQ((std::vector<std::string>{"!thisEntity->IUnit()->navMesh.Def()->affectsNavMesh || newBasis.Position() "
                                        "== Basis().Position()",
                                        "!thisEntity->IUnit()->navMesh.Def()->affectsNavMesh"}),
              capture.Asserts());
    EXPECT_TRUE(unit.basis.Basis().position.IsEqual(Vector3(4.0f, 0.0f, 4.0f)));
    EXPECT_TRUE(unit.basis.Basis().rotation.IsEqual(elsewhere.rotation));
    EXPECT_EQ(-1, unit.basis.PositionChangedTick());
}

TEST(UnitBasisTest, VelocitiesComeFromThePhysicsStepAndVanishAfterATeleport)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(Facing(0.0f));
    unit.tick = 5;
    // The start of the step must be stored before the move, since the velocity is the difference
    // from it divided by the step: 0.5 / 0.05 is 10 and 1 / 0.05 is 20.
    unit.basis.StorePrevBasis();
    Basis moved = Facing(0.1f);
    moved.position = Vector3(0.5f, 0.0f, 1.0f);
    unit.basis.MoveTo(moved);
    unit.basis.UpdateVelocities(0.05f);
    EXPECT_TRUE(unit.basis.LinearVelocity().IsEqual(Vector3(10.0f, 0.0f, 20.0f)));
    // A turn of 0.1 radians in 0.05 seconds is 2 radians per second; Abs leaves the sign open.
    EXPECT_NEAR(2.0f, Abs(unit.basis.AngularSpeed()), 0.0001f);

    unit.tick = 10;
    unit.basis.StorePrevBasis();
    unit.basis.TeleportTo(At(30.0f, 30.0f));
    // Taken as motion, the jump from x 0.5 to x 30 would be 590 units per second.
    unit.basis.UpdateVelocities(0.05f);
    EXPECT_TRUE(unit.basis.LinearVelocity().IsEqual(Vector3()));
    EXPECT_EQ(0.0f, unit.basis.AngularSpeed());
}

TEST(UnitBasisTest, DirectionsAndFacingIgnoreHeight)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(Facing(0.0f));
    // The target is the unit's own place, where no direction exists; the answer is still a vector
    // of length one.
    EXPECT_TRUE(unit.basis.GetDirectionTo(Vector3()).IsEqual(Vector3(0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(unit.basis.GetDirectionTo(Vector3(0.0f, 0.0f, -2.0f)).IsEqual(Vector3(0.0f, 0.0f, -1.0f)));
    EXPECT_TRUE(unit.basis.IsFacing(Vector3(0.0f, 50.0f, 1.0f), 0.001f));
    // The target lies 45 degrees off the facing, about 0.785 radians, so a tolerance of 0.8 admits
    // it and 0.7 does not.
    EXPECT_TRUE(unit.basis.IsFacing(Vector3(1.0f, 0.0f, 1.0f), 0.8f));
    EXPECT_FALSE(unit.basis.IsFacing(Vector3(1.0f, 0.0f, 1.0f), 0.7f));
    // Straight behind is about 3.14 radians, just past the tolerance.
    EXPECT_FALSE(unit.basis.IsFacing(Vector3(0.0f, 0.0f, -1.0f), 3.0f));
    // Without its height this target has no offset at all, and it counts as faced even at a
    // tolerance of zero.
    EXPECT_TRUE(unit.basis.IsFacing(Vector3(0.0f, 0.0005f, 0.0f), 0.0f));
}

TEST(UnitBasisTest, TheRenderBasisInterpolatesBetweenEntriesAtTheRenderTime)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(At(0.0f, 0.0f));
    // On the render clock a tick lasts 0.01 seconds, so the entries stand at 0, 0.01 and 0.03.
    // Tick 2 has no entry, and the blend spans the gap.
    unit.MoveAt(1, Vector3(1.0f, 0.0f, 0.0f));
    unit.MoveAt(3, Vector3(5.0f, 0.0f, 2.0f));

    struct Case
    {
        float renderTime;
        Vector3 expected;
    };
    const Case cases[] = {
        {0.0f, Vector3(0.0f, 0.0f, 0.0f)},   // at the oldest entry
        {-1.0f, Vector3(0.0f, 0.0f, 0.0f)},  // before every entry
        {0.005f, Vector3(0.5f, 0.0f, 0.0f)}, // half way to tick 1
        {0.02f, Vector3(3.0f, 0.0f, 1.0f)},  // half way from tick 1 to tick 3
        {0.03f, Vector3(5.0f, 0.0f, 2.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.renderTime);
        unit.clock.unitTime = c.renderTime;
        // Without a new frame, the basis kept from the case before would be returned.
        unit.clock.frameCounter += 1;
        const Vector3 drawn = unit.basis.GetRenderBasis().position;
        EXPECT_NEAR(c.expected.x, drawn.x, 0.0001f);
        EXPECT_NEAR(c.expected.z, drawn.z, 0.0001f);
    }

    // Heroes are drawn on their own clock.
    unit.isHero = true;
    // unitTime is still 0.03, which would draw x 5, so an x of 0 shows that heroTime was read.
    unit.clock.heroTime = 0.0f;
    unit.clock.frameCounter += 1;
    EXPECT_EQ(0.0f, unit.basis.GetRenderBasis().position.x);

    // Asked twice in one frame, the basis is computed once.
    unit.clock.heroTime = 0.03f;
    EXPECT_EQ(0.0f, unit.basis.GetRenderBasis().position.x);
}

TEST(UnitBasisTest, ATeleportIsDrawnAtItsTargetWithoutGliding)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(At(0.0f, 0.0f));
    unit.MoveAt(1, Vector3(1.0f, 0.0f, 0.0f));
    // This result holds the place before the teleport, so the teleport has to mark it stale or the
    // unit would be drawn there.
    unit.blendJob.Store(unit.clock.frameCounter, UnitBlendJobRenderData{1.0f, At(1.0f, 0.0f)});
    unit.MoveAt(2, Vector3(40.0f, 0.0f, 0.0f), true);
    EXPECT_EQ(UnitBlendJob::kStaleFrame, unit.blendJob.GetFrame());
    // Half way between ticks 1 and 2, where plain interpolation would give 20.5.
    unit.clock.unitTime = 0.015f;
    unit.clock.frameCounter += 1;
    EXPECT_EQ(40.0f, unit.basis.GetRenderBasis().position.x);
}

TEST(UnitBasisTest, BetweenTicksTheRenderBasisRunsOnByTheVelocities)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(Facing(0.0f));
    unit.tick = 1;
    unit.basis.StorePrevBasis();
    Basis moved = Facing(0.01f);
    moved.position = Vector3(0.1f, 0.0f, 0.0f);
    unit.basis.MoveTo(moved);
    // The step gives 10 units and 1 radian per second, so an advance of 0.01 adds 0.1 to x and
    // 0.01 to the turn.
    unit.basis.UpdateVelocities(0.01f);

    // This lies past the newest entry at 0.01, so there is nothing left to interpolate towards.
    unit.clock.unitTime = 0.05f;
    unit.clock.unitAdvance = 0.01f;
    unit.clock.frameCounter += 1;
    // No earlier frame was drawn: the current basis is the base.
    const Basis first = unit.basis.GetRenderBasis();
    EXPECT_NEAR(0.2f, first.position.x, 0.0001f);
    // Row 2 is where the rotation takes +z. The move turned it by 0.01 and the advance adds
    // another 0.01.
    const float turnedBy =
        Vector3::SignedAngleBetween(Vector3(0.0f, 0.0f, 1.0f), first.rotation.GetRow(2), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(0.02f, Abs(turnedBy), 0.0001f);
    // Equal signs mean that the drawn turn goes on in the direction of the simulated one.
    EXPECT_GT(turnedBy * unit.basis.AngularSpeed(), 0.0f);

    unit.clock.frameCounter += 1;
    // The base is now the basis drawn in the last frame, 0.2 + 0.1; starting from the current
    // basis again would give 0.2.
    EXPECT_NEAR(0.3f, unit.basis.GetRenderBasis().position.x, 0.0001f);
    // A clock that ran backwards does not move the unit back.
    unit.clock.unitAdvance = -0.5f;
    unit.clock.frameCounter += 1;
    // Applied as it stands, the advance of -0.5 would draw the unit at x -4.7.
    EXPECT_NEAR(0.3f, unit.basis.GetRenderBasis().position.x, 0.0001f);

    unit.drawsCurrentBasis = true;
    unit.clock.frameCounter += 1;
    // The run-on is dropped and the simulated place is drawn.
    EXPECT_NEAR(0.1f, unit.basis.GetRenderBasis().position.x, 0.0001f);
}

TEST(UnitBasisTest, AFreshBlendJobServesTheFrameAfterItWasBuilt)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(At(2.0f, 2.0f));
    // The job's place differs from the history's, so the drawn x tells which of the two was used:
    // 7 or 2.
    unit.blendJob.Store(unit.clock.frameCounter, UnitBlendJobRenderData{1.5f, At(7.0f, 7.0f)});
    unit.clock.frameCounter += 1;
    EXPECT_TRUE(unit.blendJob.IsRenderDataValid(unit.clock.frameCounter));
    EXPECT_EQ(7.0f, unit.basis.GetRenderBasis().position.x);

    // Two frames after it was stored the job no longer counts, and drawing falls back to the
    // history.
    unit.clock.frameCounter += 1;
    EXPECT_EQ(2.0f, unit.basis.GetRenderBasis().position.x);
    OutputCapture capture;
    // Stale data is still returned, but with an assert, so callers have to check IsRenderDataValid
    // first.
    EXPECT_EQ(1.5f, unit.blendJob.GetRenderData(unit.clock.frameCounter).renderScale);
    EXPECT_EQ((std::vector<std::string>{"IsRenderDataValid()"}), capture.Asserts());
}

TEST(UnitBasisTest, AProxyIsPlacedWithoutGridsAndDrawnWhereItStands)
{
    BasisUnit proxy;
    proxy.isProxy = true;
    proxy.hasWorldClient = false;
    OutputCapture capture;
    // A proxy may be asked before it is placed: it answers the zero position without an assert.
    EXPECT_TRUE(proxy.basis.GetRenderBasis().position.IsEqual(Vector3()));
    proxy.basis.SetProxyBasis(At(3.0f, 1.0f));
    EXPECT_EQ(3.0f, proxy.basis.GetRenderBasis().position.x);
    ASSERT_EQ(1, proxy.basis.History().Count());
    EXPECT_EQ(-1, proxy.basis.History()[0].tick);
    EXPECT_TRUE(proxy.basis.History()[0].teleport);
    EXPECT_FALSE(proxy.basis.IsInGrids());
    EXPECT_TRUE(capture.Asserts().empty());

    BasisUnit unit;
    unit.hasWorldClient = false;
    unit.basis.SetInitialBasis(At(0.0f, 0.0f));
    // For a unit that is no proxy, drawing without a world client and taking a proxy basis raise
    // one assert each, with the same text.
    unit.basis.GetRenderBasis();
    unit.basis.SetProxyBasis(At(0.0f, 0.0f));
    EXPECT_EQ((std::vector<std::string>{"thisEntity->IsProxy()", "thisEntity->IsProxy()"}), capture.Asserts());
}

TEST(UnitBasisTest, StateRoundTripsWithTheHistoryChecksummedByIndex)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(At(1.0f, 1.0f));
    unit.tick = 5;
    unit.basis.StorePrevBasis();
    unit.MoveAt(5, Vector3(2.0f, 0.0f, 1.5f));
    unit.basis.UpdateVelocities(0.05f);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, unit.basis);
    // The two entries are the initial placing at tick 0 and the move at tick 5.
    EXPECT_NE(std::string::npos, text.find("basisHistory 2\r\nbasisTick\r\n"));

    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        BasisUnit loaded;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, unit.basis), loaded.basis);
        EXPECT_TRUE(result.IsClean());
        EXPECT_TRUE(result.consumedAll);
        // Writing both units again and comparing the texts covers all that the archive holds
        // without naming fields.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::TextFloatBits, unit.basis),
                  RoundTrip::Write(RoundTrip::Form::TextFloatBits, loaded.basis));
    }

    int32_t checksum = 0;
    unit.basis.GetChecksum(checksum);
    uint32_t expected = ElementChecksum(unit.basis.InitialBasis()) + ElementChecksum(unit.basis.PrevBasis());
    // The entry at index i adds i plus i + 1 times its own checksum, so exchanging two entries
    // with different checksums changes the sum.
    expected += 0u + 1u * ElementChecksum(unit.basis.History()[0]) + 1u + 2u * ElementChecksum(unit.basis.History()[1]);
    // These are the ticks of the last basis change, position change and teleport.
    // BasisChangedCount has no term.
    expected += 5u + 5u + 0u;
    expected += ElementChecksum(unit.basis.GridRangeForAi()) + ElementChecksum(unit.basis.GridRangeForPhysics());
    expected += ElementChecksum(unit.basis.LinearVelocity()) + ElementChecksum(unit.basis.AngularSpeed());
    EXPECT_EQ(static_cast<int32_t>(expected), checksum);
    int32_t entryChecksum = 0;
    unit.basis.History()[0].GetChecksum(entryChecksum);
    // An entry sums its basis, its teleport flag, 1 for the initial placing, and its tick, here 0.
    EXPECT_EQ(static_cast<int32_t>(ElementChecksum(At(1.0f, 1.0f)) + 1u + 0u), entryChecksum);
}

TEST(UnitBasisTest, TheChecksumFollowsTheVelocitiesWhenAUnitStartsAndStopsMoving)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(At(1.0f, 1.0f));
    // The unit is captured by reference, so each call gives the terms of the velocities at that
    // moment.
    const auto velocityTerms = [&unit] {
        return ElementChecksum(unit.basis.LinearVelocity()) + ElementChecksum(unit.basis.AngularSpeed());
    };
    unit.tick = 5;
    unit.basis.StorePrevBasis();
    const int32_t standing = ChecksumOf(unit.basis);
    const uint32_t standingTerms = velocityTerms();
    unit.MoveAt(5, Vector3(2.0f, 0.0f, 1.5f));
    // Summed after the move but before the velocities are updated, so the next sum may differ in
    // the velocity terms alone.
    const int32_t moved = ChecksumOf(unit.basis);
    unit.basis.UpdateVelocities(0.05f);
    ASSERT_NE(unit.basis.LinearVelocity().x, 0.0f);
    // The arithmetic is unsigned because sums may wrap around; taking off the old terms and adding
    // the new ones still lands exactly.
    EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(unit.basis)),
              static_cast<uint32_t>(moved) - standingTerms + velocityTerms());
    EXPECT_NE(ChecksumOf(unit.basis), moved);
    unit.tick = 6;
    // No move follows this store, so the next update finds no difference and the unit stops. The
    // sum is taken after it, since the stored basis is itself a term.
    unit.basis.StorePrevBasis();
    const int32_t beforeStop = ChecksumOf(unit.basis);
    const uint32_t movingTerms = velocityTerms();
    unit.basis.UpdateVelocities(0.05f);
    EXPECT_EQ(unit.basis.LinearVelocity().x, 0.0f);
    EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(unit.basis)),
              static_cast<uint32_t>(beforeStop) - movingTerms + velocityTerms());
    EXPECT_NE(standing, moved);
}

// Every writer of the history, the ticks or the grid ranges, taken after the basis was summed,
// moves the sum to what summing every term afresh gives.
TEST(UnitBasisTest, EachWriterOfThePlaceMovesTheSumAfterASum)
{
    // Adds up the terms from the getters, independently of GetChecksum. A tick of -1 wraps in the
    // cast, as the sum itself may.
    const auto fresh = [](const UnitBasis& basis) {
        uint32_t sum = ElementChecksum(basis.InitialBasis()) + ElementChecksum(basis.PrevBasis()) +
                       ComputeContainerChecksum(basis.History());
        sum += static_cast<uint32_t>(basis.BasisChangedTick()) + static_cast<uint32_t>(basis.PositionChangedTick()) +
               static_cast<uint32_t>(basis.LastTeleportTick());
        sum += ElementChecksum(basis.GridRangeForAi()) + ElementChecksum(basis.GridRangeForPhysics());
        return sum + ElementChecksum(basis.LinearVelocity()) + ElementChecksum(basis.AngularSpeed());
    };
    struct Case
    {
        const char* name;
        void (*write)(BasisUnit& unit);
    };
    const Case cases[] = {
        {"a move at a later tick", [](BasisUnit& unit) { unit.MoveAt(6, Vector3(7.0f, 0.0f, 2.0f)); }},
        {"a move within the same tick", [](BasisUnit& unit) { unit.MoveAt(5, Vector3(3.0f, 0.0f, 4.0f)); }},
        {"a turn in place",
         [](BasisUnit& unit) {
             Basis turned = Facing(0.5f);
             turned.position = unit.basis.Basis().position;
             unit.tick = 6;
             unit.basis.SetBasis(turned, false);
         }},
        {"a teleport", [](BasisUnit& unit) { unit.MoveAt(6, Vector3(9.0f, 0.0f, 9.0f), true); }},
        {"a full history dropping its oldest",
         [](BasisUnit& unit) {
             // The unit starts with entries for ticks 0 and 5. Tick 6 fills the history and tick 7
             // drops tick 0, which moves the others to lower indexes and so to new weights.
             unit.MoveAt(6, Vector3(3.0f, 0.0f, 1.0f));
             unit.MoveAt(7, Vector3(4.0f, 0.0f, 1.0f));
         }},
        {"a move into the grids again",
         [](BasisUnit& unit) {
             unit.basis.RemoveFromGrids();
             unit.MoveAt(6, Vector3(12.0f, 0.0f, 1.0f));
         }},
        {"a read",
         [](BasisUnit& unit) {
             // The other unit differs in place and ticks, so a sum from before the read cannot
             // hold after it.
             BasisUnit other;
             other.basis.SetInitialBasis(At(4.0f, 4.0f));
             other.MoveAt(8, Vector3(6.0f, 0.0f, 5.0f));
             RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, other.basis),
                             unit.basis);
         }},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        BasisUnit unit;
        unit.basis.SetInitialBasis(At(1.0f, 1.0f));
        unit.MoveAt(5, Vector3(2.0f, 0.0f, 1.5f));
        // This sum must come before the write: a writer that left a sum kept from here unchanged
        // would then be caught by the comparison with fresh.
        const int32_t before = ChecksumOf(unit.basis);
        EXPECT_EQ(static_cast<uint32_t>(before), fresh(unit.basis));
        item.write(unit);
        EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(unit.basis)), fresh(unit.basis));
        // Guards the case itself, since a write that changed nothing would pass the comparison
        // above.
        EXPECT_NE(ChecksumOf(unit.basis), before);
    }
}

TEST(UnitBasisTest, AHostileHistoryIsRefusedAndAnEmptyOneAnswersTheInitialBasis)
{
    BasisUnit unit;
    unit.basis.SetInitialBasis(At(1.0f, 1.0f));
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, unit.basis);
    const std::string oneEntry = "basisHistory 1\r\n";
    // The offset serves both edits below, which work on copies so that text stays whole.
    const size_t at = text.find(oneEntry);
    ASSERT_NE(std::string::npos, at);

    BasisUnit overfull;
    const RoundTrip::ReadResult refused = RoundTrip::Read(
        RoundTrip::Form::Text, std::string(text).replace(at, oneEntry.size(), "basisHistory 5\r\n"), overfull.basis);
    // The entry that follows is then taken for the fields after the history, which reports more.
    ASSERT_FALSE(refused.errors.empty());
    EXPECT_EQ("basisHistory exceeds the maximum allowed. 5 requested but only 3 allowed.", refused.errors[0]);
    // The count is refused as a whole: not even the first three entries are taken.
    EXPECT_EQ(0, overfull.basis.History().Count());

    BasisUnit empty;
    std::string emptied = text;
    emptied.replace(at, oneEntry.size(), "basisHistory 0\r\n");
    // Cuts the entry's fields, from its tick up to the first field after the history, so that the
    // text agrees with its count of 0 and reads without errors.
    const size_t entryEnd = emptied.find("basisChangedTick");
    const size_t entryBegin = emptied.find("basisTick");
    emptied.erase(entryBegin, entryEnd - entryBegin);
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, emptied, empty.basis).IsClean());
    OutputCapture capture;
    // With no entry to take, Basis() answers the initial basis, x 1, but asserts as well.
    EXPECT_EQ(1.0f, empty.basis.Basis().position.x);
    EXPECT_EQ((std::vector<std::string>{"basisHistory.Count() > 0"}), capture.Asserts());
}

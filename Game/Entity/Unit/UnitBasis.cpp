/*
 * Keeps a unit's recent bases in tick order and derives its velocities, facing and drawn basis
 * from them. Moves and teleports go through SetBasis, which writes the newest entry and then
 * brings the grids up to date, while the proxy path replaces the history and leaves the grids
 * alone. Drawing reads the same history and, past its newest entry, carries the unit on with the
 * velocities of the last physics step. Code that changes the history, the ticks or the grid ranges
 * must mark placeSum, or the checksum would answer an old sum.
 */
#include "Game/Entity/Unit/UnitBasis.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitBasisOwner.h"
#include "Game/Entity/Unit/UnitBlendJob.h"
#include "Game/Entity/Unit/UnitRenderClock.h"

namespace
{
const char* const kNavMeshMoveAssertion =
    "!thisEntity->IUnit()->navMesh.Def()->affectsNavMesh || newBasis.Position() == Basis().Position()";
const char* const kNavMeshTeleportAssertion = "!thisEntity->IUnit()->navMesh.Def()->affectsNavMesh";

Vector3 BasisForward(const Basis& basis)
{
    return basis.rotation.GetRow(2);
}

Vector3 Up(const Basis& basis)
{
    return basis.rotation.GetRow(1);
}

// Normalises again because dropping the height shortens a sloping direction: (0, 0.6, 0.8) becomes
// (0, 0, 0.8) and then (0, 0, 1).
Vector3 BasisFlattened(Vector3 v)
{
    v.y = 0.0f;
    return v.Normalize();
}
}

UnitBasis::UnitBasis(UnitBasisOwner& owner_)
    : owner(owner_)
{
    unitPatchGridQueryIds[0] = -1;
    unitPatchGridQueryIds[1] = -1;
}

UnitBasis::~UnitBasis()
{
    ASSERT(!isInGrids);
}

void UnitBasis::SetBasis(const ::Basis& newBasis, bool teleport)
{
    ProfilerScope profilerScope("SetBasis");
    ASSERT_AS(!owner.IsProxyUnit(), "!thisEntity->IsProxy()");
    placeSum.MarkChanged();
    const int32_t tick = owner.CurrentTick();
    if (basisHistory.Count() > 0)
    {
        ASSERT(isInGrids);
        // This must run before the history changes, while Basis() still answers the old position.
        // A pure turn leaves positionChangedTick alone, and so does the unit's first basis.
        if (!newBasis.position.IsEqual(Basis().position))
            positionChangedTick = tick;
    }
    // Room is made before the push. A second basis in tick 12 on a full history of ticks 10, 11
    // and 12 drops 10, replaces 12 and leaves two entries.
    if (basisHistory.Count() == kMaxHistoryCount)
        RemoveOldestEntry();
    bool isTeleport = teleport;
    if (basisHistory.Count() > 0 && basisHistory[basisHistory.Count() - 1].tick == tick)
    {
        // The replaced entry hands its teleport flag on. Otherwise a move later in the same tick
        // would have the unit drawn gliding across the jump and given a velocity for it.
        isTeleport = isTeleport || basisHistory[basisHistory.Count() - 1].teleport;
        basisHistory.PopBack();
    }
    basisHistory.PushBack(UnitBasisHistoryEntry(newBasis, isTeleport, tick));
    if (isInGrids)
        UpdateGrids();
    else
        AddToGrids();
    ++basisChangedCount;
    basisChangedTick = tick;
    if (isTeleport)
    {
        lastTeleportTick = tick;
        // Forces a new computation even within the current frame, and makes extrapolation start
        // from the new basis instead of the last drawn one.
        renderFrame = -1;
        owner.BlendJob().MakeStale();
    }
}

// Shifts the entries down by one, which keeps them ordered from oldest to newest as
// UpdateRenderBasis needs.
void UnitBasis::RemoveOldestEntry()
{
    placeSum.MarkChanged();
    for (int32_t i = 1; i < basisHistory.Count(); ++i)
        basisHistory[i - 1] = basisHistory[i];
    basisHistory.PopBack();
}

::Basis UnitBasis::InPlace(const ::Basis& newBasis) const
{
    ::Basis kept = newBasis;
    kept.position = Basis().position;
    return kept;
}

void UnitBasis::MoveTo(const ::Basis& newBasis)
{
    if (owner.AffectsNavMesh() && !ASSERT_AS(newBasis.position.IsEqual(Basis().position), kNavMeshMoveAssertion))
    {
        // The navigation mesh stays cut where the unit stands, so the unit stays there too.
        SetBasis(InPlace(newBasis), false);
        return;
    }
    SetBasis(newBasis, false);
}

void UnitBasis::MoveToPosition(const Vector3& position)
{
    ::Basis moved = Basis();
    moved.position = position;
    MoveTo(moved);
}

void UnitBasis::TeleportTo(const ::Basis& newBasis)
{
    if (!ASSERT_AS(!owner.AffectsNavMesh(), kNavMeshTeleportAssertion))
    {
        // The flag stays set although the position is kept, so the new rotation is drawn at once
        // instead of being blended in.
        SetBasis(InPlace(newBasis), true);
        return;
    }
    SetBasis(newBasis, true);
}

void UnitBasis::SetInitialBasis(const ::Basis& newBasis)
{
    SetBasis(newBasis, true);
    initialBasis = newBasis;
    // SetBasis has just pushed this basis, so the entry's kept sum can be copied along with it.
    initialBasisSum = basisHistory[basisHistory.Count() - 1].KeptBasisChecksum();
}

// Writes the history directly because SetBasis asserts that the unit is no proxy. The change ticks
// and counters stay as they were.
void UnitBasis::SetProxyBasis(const ::Basis& newBasis)
{
    ASSERT_AS(owner.IsProxyUnit(), "thisEntity->IsProxy()");
    placeSum.MarkChanged();
    basisHistory.Clear();
    basisHistory.PushBack(UnitBasisHistoryEntry(newBasis, true, -1));
}

void UnitBasis::StorePrevBasis()
{
    // Reads the entry itself rather than Basis() so that its kept sum comes along. With an empty
    // history the basis falls back to initialBasis, and its sum has to be computed anew.
    if (basisHistory.Count() > 0)
    {
        prevBasis = basisHistory[basisHistory.Count() - 1].basis;
        prevBasisSum = basisHistory[basisHistory.Count() - 1].KeptBasisChecksum();
        return;
    }
    prevBasis = Basis();
    prevBasisSum.MarkChanged();
}

void UnitBasis::UpdateVelocities(float stepSeconds)
{
    // Equal ticks mean that the newest basis came by teleport, where distance over time says
    // nothing about motion. They are also equal before the first basis, both being -1.
    if (lastTeleportTick == basisChangedTick)
    {
        linearVelocity = Vector3();
        angularSpeed = 0.0f;
        return;
    }
    const ::Basis& current = Basis();
    // A unit that moved 0.2 in a step of 0.05 seconds gets a speed of 4. The angle is signed about
    // the current up axis, so the direction of the turn survives for extrapolation.
    linearVelocity = Vector3::Divide(current.position - prevBasis.position, stepSeconds);
    const float angle = Vector3::SignedAngleBetween(BasisForward(prevBasis), BasisForward(current), Up(current));
    angularSpeed = static_cast<float>(static_cast<double>(angle) / stepSeconds);
}

Vector3 UnitBasis::GetDirectionTo(const Vector3& point) const
{
    const ::Basis& current = Basis();
    Vector3 toPoint = point - current.position;
    if (toPoint.Length() <= 0.0001f)
        return BasisForward(current);
    return toPoint.Normalize();
}

bool UnitBasis::IsFacing(const Vector3& point, float maxAngle) const
{
    const ::Basis& current = Basis();
    // This limit is wider than the one in GetDirectionTo, so that method's fallback to the forward
    // axis is not reached from here.
    if (Vector3::Distance(point, current.position) <= 0.001f)
        return true;
    const Vector3 toPoint = BasisFlattened(GetDirectionTo(point));
    const Vector3 forward = BasisFlattened(BasisForward(current));
    return Vector3::AngleBetween(toPoint, forward) <= maxAngle;
}

const Basis& UnitBasis::GetRenderBasis()
{
    const UnitRenderClock* clock = owner.RenderClock();
    if (clock == nullptr)
    {
        ASSERT_AS(owner.IsProxyUnit(), "thisEntity->IsProxy()");
        // Tests the count itself because Basis() would report an empty history.
        renderBasis = basisHistory.Count() > 0 ? basisHistory[basisHistory.Count() - 1].basis : ::Basis();
        return renderBasis;
    }
    const UnitBlendJob& blendJob = owner.BlendJob();
    const int32_t frameCounter = clock->GetFrameCounter();
    // A valid snapshot from the blend job wins; the basis is computed here only when there is none
    // for this frame.
    if (blendJob.IsRenderDataValid(frameCounter))
        return blendJob.GetRenderData(frameCounter).basis;
    UpdateRenderBasis();
    return renderBasis;
}

void UnitBasis::UpdateRenderBasis()
{
    const UnitRenderClock* clock = owner.RenderClock();
    if (clock == nullptr || renderFrame == clock->GetFrameCounter())
        return;
    // Remembered before it is overwritten: -1 tells the extrapolation below that there is no drawn
    // basis to continue from.
    const int32_t previousRenderFrame = renderFrame;
    renderFrame = clock->GetFrameCounter();
    if (owner.DrawsCurrentBasis())
    {
        renderBasis = Basis();
        return;
    }
    const bool isHero = owner.IsHero();
    const float renderTime = clock->GetRenderTime(isHero);
    // Finds the first entry at or after the render time. It ends the interval to draw, and the
    // entry before it starts the interval.
    for (int32_t i = 0; i < basisHistory.Count(); ++i)
    {
        const UnitBasisHistoryEntry& entry = basisHistory[i];
        if (entry.TimeSeconds() < renderTime)
            continue;
        // Either nothing earlier exists to blend from, or blending would slide the unit across a
        // jump.
        if (i == 0 || entry.teleport)
        {
            renderBasis = entry.basis;
            return;
        }
        const UnitBasisHistoryEntry& source = basisHistory[i - 1];
        const float sourceTime = source.TimeSeconds();
        const float delta = static_cast<float>(static_cast<double>(entry.TimeSeconds()) - sourceTime);
        if (!ASSERT_AS(delta > 0.0f, "srcToDstTimeDelta > 0.f"))
            return;
        // With entries at 10.00 and 10.10 seconds and a render time of 10.04, the fraction is 0.4.
        const float fraction =
            Clamp(static_cast<float>((static_cast<double>(renderTime) - sourceTime) / delta), 0.0f, 1.0f);
        renderBasis = ::Basis::Interpolate(source.basis, entry.basis, fraction);
        return;
    }
    // Between ticks, the usual case: carry the last drawn basis on by the velocities.
    const ::Basis base = previousRenderFrame != -1 ? renderBasis : Basis();
    // Starting from the newest entry lets a unit without linear or angular velocity settle on its
    // simulated position or rotation. The copy in base is needed because this overwrites the last
    // drawn basis.
    renderBasis = Basis();
    const float advance = Max(clock->GetRenderTimeAdvance(isHero), 0.0f);
    if (linearVelocity.LengthSquared() > 0.0f)
        renderBasis.position = base.position + linearVelocity * advance;
    if (Abs(angularSpeed) > 0.0f)
    {
        Matrix33 turn;
        turn.SetAxisAngle(Up(base), static_cast<float>(static_cast<double>(advance) * angularSpeed));
        renderBasis.rotation = base.rotation * turn;
    }
}

void UnitBasis::AddToGrids()
{
    ASSERT(!isInGrids);
    placeSum.MarkChanged();
    owner.EnterGrids(unitPatchGridRangeForAi, unitPatchGridRangeForPhysics);
    isInGrids = true;
}

void UnitBasis::UpdateGrids()
{
    ProfilerScope profilerScope("UpdateGrids");
    placeSum.MarkChanged();
    owner.FollowInGrids(unitPatchGridRangeForAi, unitPatchGridRangeForPhysics);
}

void UnitBasis::RemoveFromGrids()
{
    // A repeated call, or one for a unit that never entered, does nothing.
    if (!isInGrids)
        return;
    placeSum.MarkChanged();
    owner.LeaveGrids(unitPatchGridRangeForAi, unitPatchGridRangeForPhysics);
    isInGrids = false;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitBasis)

template <typename Io>
void UnitBasis::Visit(Io& io)
{
    io.Object("initialBasis", initialBasis);
    io.Object("prevBasis", prevBasis);
    // Sums are computed on request, so marking them before the remaining fields are read is
    // enough. velocitiesSum needs no mark because it is compared with the current values.
    if (io.IsReading())
    {
        initialBasisSum.MarkChanged();
        prevBasisSum.MarkChanged();
        placeSum.MarkChanged();
    }
    io.List("basisHistory", "basisTick", basisHistory, true);
    io.Int("basisChangedTick", basisChangedTick);
    io.Int("positionChangedTick", positionChangedTick);
    io.Int("lastTeleportTick", lastTeleportTick);
    io.Object("unitPatchGridRangeForAi", unitPatchGridRangeForAi);
    io.Object("unitPatchGridRangeForPhysics", unitPatchGridRangeForPhysics);
    io.Vector3("linearVelocity", linearVelocity);
    io.Float("angularSpeed", angularSpeed);
}

// A tick of -1 counts as 4294967295 after the cast, and the unsigned sum simply wraps.
uint32_t UnitBasis::SumPlace() const
{
    return ComputeContainerChecksum(basisHistory) + static_cast<uint32_t>(basisChangedTick) +
           static_cast<uint32_t>(positionChangedTick) + static_cast<uint32_t>(lastTeleportTick) +
           ElementChecksum(unitPatchGridRangeForAi) + ElementChecksum(unitPatchGridRangeForPhysics);
}

uint32_t UnitBasis::SumVelocities() const
{
    return ElementChecksum(linearVelocity) + ElementChecksum(angularSpeed);
}

// Where a unit is (its `basis` component): a short history of the bases the simulation gave it,
// each stamped with its tick and whether it came by teleport. The simulation reads the newest; the
// presentation draws a basis interpolated between entries at the main view's render time, so units
// glide between ticks and jump when they teleport. It also keeps the unit's cells in the world's
// two patch grids, the basis at the start of the physics step with the velocities derived from
// it, and the counters by which other components notice movement.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Math/PointRange.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/KeptChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitBasisHistoryEntry.h"

#include <cstdint>

class UnitBasisOwner;

class UnitBasis : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxHistoryCount = 3;

    explicit UnitBasis(UnitBasisOwner& owner);
    UnitBasis(const UnitBasis&) = delete;
    UnitBasis& operator=(const UnitBasis&) = delete;
    // Asserts that the unit left the grids.
    ~UnitBasis();

    // The newest entry. An empty history (a corrupt state) is reported and answers the initial basis.
    // Inline: a tick asks it well over a thousand times.
    const ::Basis& Basis() const
    {
        if (!ASSERT(basisHistory.Count() > 0))
            return initialBasis;
        return basisHistory[basisHistory.Count() - 1].basis;
    }
    // The one writer of the history: at most one entry per tick, and a teleport within a tick is
    // never lost.
    void SetBasis(const ::Basis& newBasis, bool teleport);
    // Motion. A unit that cuts the navigation mesh may only turn: a new position is reported and
    // the unit stays where it is.
    void MoveTo(const ::Basis& newBasis);
    // Motion to position, keeping the rotation.
    void MoveToPosition(const Vector3& position);
    // A jump. A unit that cuts the navigation mesh is reported and stays where it is.
    void TeleportTo(const ::Basis& newBasis);
    // Once, when the world creates the unit: the first entry, a teleport, and the grids.
    void SetInitialBasis(const ::Basis& newBasis);
    // For a definition's proxy unit: the history becomes that one basis.
    void SetProxyBasis(const ::Basis& newBasis);

    // The physics calls the first before it moves the unit and the second after, each step.
    void StorePrevBasis();
    // Metres and radians per second over the step; zero after a teleport.
    void UpdateVelocities(float stepSeconds);

    // The unit vector from the position to point; the forward axis when point is not farther than 0.0001.
    Vector3 GetDirectionTo(const Vector3& point) const;
    // Whether point lies within maxAngle radians of the forward axis, heights ignored; a point
    // within 0.001 of the position is faced.
    bool IsFacing(const Vector3& point, float maxAngle) const;

    // The basis to draw the unit with in the current frame.
    const ::Basis& GetRenderBasis();
    // Computes the render basis once per main-view frame; nothing without a world client.
    void UpdateRenderBasis();
    // What UpdateRenderBasis computed last, whatever snapshot the blend job holds.
    const ::Basis& LastRenderBasis() const { return renderBasis; }

    void AddToGrids();
    void UpdateGrids();
    // The unit's release takes it out of the grids.
    void RemoveFromGrids();
    bool IsInGrids() const { return isInGrids; }

    int32_t BasisChangedCount() const { return basisChangedCount; }
    int32_t BasisChangedTick() const { return basisChangedTick; }
    int32_t PositionChangedTick() const { return positionChangedTick; }
    int32_t LastTeleportTick() const { return lastTeleportTick; }
    const ::Basis& InitialBasis() const { return initialBasis; }
    const ::Basis& PrevBasis() const { return prevBasis; }
    const FixedVector<UnitBasisHistoryEntry, kMaxHistoryCount>& History() const { return basisHistory; }
    const PointRange& GridRangeForAi() const { return unitPatchGridRangeForAi; }
    const PointRange& GridRangeForPhysics() const { return unitPatchGridRangeForPhysics; }
    const Vector3& LinearVelocity() const { return linearVelocity; }
    float AngularSpeed() const { return angularSpeed; }
    // Per grid kind (0 AI, 1 physics), the stamp of the last range query that reported the unit.
    int32_t& GridQueryId(int32_t gridKind) { return unitPatchGridQueryIds[gridKind]; }

    // "initialBasis", "prevBasis", the history ("basisHistory", then each entry as "basisTick"),
    // the three ticks, the two grid ranges, "linearVelocity", "angularSpeed".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Overwrites the argument. Inline, so that a unit's checksum adds the kept and compared parts
    // without a call.
    void GetChecksum(int32_t& checksum) const override
    {
        uint32_t sum = initialBasisSum.Get([this] { return ElementChecksum(initialBasis); }) + prevBasisSum.Get([this] {
            return ElementChecksum(prevBasis);
        }) + placeSum.Get([this] { return SumPlace(); });
        sum += velocitiesSum.Get([this] { return SumVelocities(); }, linearVelocity, angularSpeed);
        checksum = static_cast<int32_t>(sum);
    }

private:
    // The history, the three ticks and the grid ranges.
    uint32_t SumPlace() const;
    uint32_t SumVelocities() const;
    void RemoveOldestEntry();
    // The new basis with the current position kept.
    ::Basis InPlace(const ::Basis& newBasis) const;

    UnitBasisOwner& owner;
    ::Basis initialBasis;
    ::Basis prevBasis;
    FixedVector<UnitBasisHistoryEntry, kMaxHistoryCount> basisHistory;
    int32_t basisChangedTick = -1;
    int32_t positionChangedTick = -1;
    int32_t lastTeleportTick = -1;
    PointRange unitPatchGridRangeForAi;
    PointRange unitPatchGridRangeForPhysics;
    Vector3 linearVelocity;
    float angularSpeed = 0.0f;
    // The two bases' sums, kept: each is copied from the newest entry, whose sum moves with it.
    KeptChecksum initialBasisSum;
    KeptChecksum prevBasisSum;
    // The history, the ticks and the grid ranges change only as the unit is given a basis, enters
    // or leaves the grids, or is read, which mark it: most units stand still from one tick to the
    // next, or move at a slower rate than the ticks.
    KeptChecksum placeSum;
    // Towers, buildings and idle units stand still, with the same velocities tick after tick.
    ComparedChecksum<Vector3, float> velocitiesSum;
    ::Basis renderBasis;
    int32_t renderFrame = -1;
    bool isInGrids = false;
    int32_t basisChangedCount = 0;
    FixedArray<int32_t, 2> unitPatchGridQueryIds;

    template <typename Io>
    void Visit(Io& io);
};

// The navigation part of a unit's move: its triangle path over the navigation mesh and, derived
// from it, the corners to walk through. The move asks it for a path when a move starts or must be
// recomputed, lets it refresh the corners from the unit's position every update, and steers at
// its next point.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/KeptListChecksum.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathResult.h"
#include "Game/AI/NavMesh/NavMeshTransitInfo.h"

class Entity;
class NavMesh;
class NavMeshPathFinder;

class NavMeshPathFollower final : public Archivable, public Checksummable
{
public:
    // No path, no corners.
    explicit NavMeshPathFollower(Entity* unit);

    // A path for the unit to (x, z) of destination; the follower must hold none.
    NavMeshPathResult FindPath(const Vector3& destination, NavMeshPathFinder& pathFinder, bool avoidTowers);
    // Forgets the path and its corners.
    void Clear();
    // Refreshes the corners from the unit's position (profiler scope "UpdateTransitInfo") when
    // the last corner drifted from the destination by more than reachDistance, the next corner is
    // within radius, or the unit changed triangle.
    void UpdateTransitInfo(const Vector3& position, NavMesh& navMesh, float radius, const Vector3& finalDestination,
                           float reachDistance);
    // The next corner to steer at; the start position once no corner is left.
    Vector2 NextPoint() const;
    // Fewer than two corners left.
    bool IsOnLastSegment() const;

    NavMeshPath& TrianglePath() { return trianglePath; }
    const NavMeshPath& TrianglePath() const { return trianglePath; }
    const NavMeshTransitInfo& TransitInfo() const { return transitInfo; }
    // The goal the last refresh handed to the funnel.
    const Vector2& FunnelGoal() const { return funnelGoal; }

    // "trianglePath", "transitInfo".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The path's checksum plus the corners'.
    void GetChecksum(int32_t& checksum) const override;

private:
    bool MustRebuild(const Vector2& position, NavMesh& navMesh, const Vector2& destination, float radius,
                     float reachDistance) const;

    Entity* unit;
    NavMeshPath trianglePath;
    NavMeshTransitInfo transitInfo;
    Vector3 finalDestination;
    Vector2 funnelGoal;
    // The question and where the corners were found change when the unit asks for another path
    // or refreshes its corners, not every tick: one sum kept for them, with the path's flag. The
    // corners are rebuilt by a clear and appends (their positions written in the same build) and
    // trimmed by erases; the unit and player asked for are summed afresh.
    ComparedChecksum<bool, Vector2, Vector2, int32_t, bool, bool, Vector2> valuesSum;
    KeptListChecksum<NavMeshFunnelPathNode> cornersSum;

    template <typename Io>
    void Visit(Io& io);
};

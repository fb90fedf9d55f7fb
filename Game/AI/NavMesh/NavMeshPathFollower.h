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
#include "Core/Type/KeptChecksum.h"
#include "Core/Type/KeptListChecksum.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathResult.h"
#include "Game/AI/NavMesh/NavMeshTransitInfo.h"

class Entity;
class NavMesh;
class NavMeshPathFinder;
class World;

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

    const NavMeshPath& TrianglePath() const { return trianglePath; }
    // After a state load: the path read takes its triangles again (NavMeshPath::Restore).
    void RestorePath(World* world);
    const NavMeshTransitInfo& TransitInfo() const { return transitInfo; }
    // The goal the last refresh handed to the funnel.
    const Vector2& FunnelGoal() const { return funnelGoal; }

    // "trianglePath", "transitInfo".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The path's checksum plus the corners'.
    void GetChecksum(int32_t& checksum) const override { checksum = static_cast<int32_t>(Checksum()); }
    // The same, inline, since the unit's move sums its follower at every world checksum.
    uint32_t Checksum() const
    {
        return valuesMarks.Get([this] { return SumMarked(); }) + trianglePath.Params().ReferencesChecksum();
    }

private:
    bool MustRebuild(const Vector2& position, NavMesh& navMesh, const Vector2& destination, float radius,
                     float reachDistance) const;
    // The sum of everything but the unit and player the path was asked for, from the kept sums
    // where their values are the same.
    uint32_t SumMarked() const;

    Entity* unit;
    NavMeshPath trianglePath;
    NavMeshTransitInfo transitInfo;
    Vector3 finalDestination;
    Vector2 funnelGoal;
    // The path, its question and the corners change only through this class (a search, a
    // refresh of the corners, a clear, a restore or a read), which marks them. Most marks change
    // nothing (a path cleared and found again to the same point), so a marked sum compares the
    // question and where the corners were found, with the path's flag, as bytes, and the corners
    // by their list's stamp. The unit and player asked for are summed afresh, since a released
    // entity's memory may hold another.
    KeptChecksum valuesMarks;
    ComparedChecksum<bool, Vector2, Vector2, int32_t, bool, bool, Vector2> valuesSum;
    KeptListChecksum<NavMeshFunnelPathNode> cornersSum;

    template <typename Io>
    void Visit(Io& io);
};

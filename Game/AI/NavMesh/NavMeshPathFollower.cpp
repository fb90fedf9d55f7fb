/*
 * Turns a triangle path into the corners a unit steers at. FindPath fills the triangle path.
 * UpdateTransitInfo then takes the stretch from the unit to its goal and has the funnel make
 * corners from it, which NextPoint and IsOnLastSegment read, so a refresh must come before them.
 * Changes to the path or the corners mark valuesMarks, since the kept checksum is summed again
 * only after a mark.
 */
#include "Game/AI/NavMesh/NavMeshPathFollower.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshFunnel.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/AI/NavMesh/NavTriangle.h"

namespace
{
// The last element of a list that is not empty.
template <typename T>
const T& LastOf(const List<T>& list)
{
    typename List<T>::ConstIterator i = list.Begin();
    // Steps Count() - 1 times: three elements take two steps, a single one none.
    for (int32_t index = 1; index < list.Count(); ++index)
        ++i;
    return *i;
}

// Fills closest and distanceSquared as well, which callers use when the answer is false. A
// distance of exactly zero counts as inside, so a point on the border belongs to the triangle.
bool Contains(const NavTriangle* t, const Vector2& p, Vector2& closest, float& distanceSquared)
{
    bool isInside = false;
    closest = t->GetTriangle2().ClosestPoint(p, distanceSquared, isInside);
    return isInside || distanceSquared == 0.0f;
}
}

NavMeshPathFollower::NavMeshPathFollower(Entity* unit_)
    : unit(unit_)
{
}

NavMeshPathResult NavMeshPathFollower::FindPath(const Vector3& destination, NavMeshPathFinder& pathFinder,
                                                bool avoidTowers)
{
    const NavMeshPathParams params(unit, destination, avoidTowers);
    ASSERT_AS(!trianglePath.HasPath(), "!trianglePath.HasPath()");
    // Marked whatever the search answers, since even a failed search empties the path.
    valuesMarks.MarkChanged();
    return pathFinder.FindPath(trianglePath, params);
}

void NavMeshPathFollower::Clear()
{
    trianglePath.Clear();
    transitInfo.Clear();
    valuesMarks.MarkChanged();
}

void NavMeshPathFollower::RestorePath(World* world)
{
    trianglePath.Restore(world);
    valuesMarks.MarkChanged();
}

// Runs the cheap tests first and leaves the two point locations on the mesh for last.
bool NavMeshPathFollower::MustRebuild(const Vector2& position, NavMesh& navMesh, const Vector2& destination,
                                      float radius, float reachDistance) const
{
    if (!transitInfo.isUpdated)
        return true;
    const NavMeshFunnelPath& corners = transitInfo.funnelPath;
    // On the last stretch, being near the corner is no reason to rebuild, or an arriving unit
    // would do so at every update. Only the destination's drift counts: last corner (10, 4),
    // destination (10, 7) and reachDistance 2 give 3 > 2, so the corners are rebuilt.
    if (corners.Count() <= 1)
    {
        if (corners.IsEmpty())
            return true;
        const Vector2& last = LastOf(corners).position;
        if ((destination - last).Length() > reachDistance)
            return true;
    }
    else if ((position - corners.Begin()->position).Length() <= radius)
        return true;
    // Compares triangles by pointer; two positions off the mesh both give null and count as
    // unchanged.
    return navMesh.FindTriangle(transitInfo.startPosition) != navMesh.FindTriangle(position);
}

void NavMeshPathFollower::UpdateTransitInfo(const Vector3& position, NavMesh& navMesh, float radius,
                                            const Vector3& destination3, float reachDistance)
{
    ProfilerScope scope("UpdateTransitInfo");
    const Vector2 p(position.x, position.z);
    const Vector2 destination(destination3.x, destination3.z);
    if (!MustRebuild(p, navMesh, destination, radius, reachDistance))
        return;
    // Cleared before the test for an empty path, so that a follower without triangles does not
    // keep the corners of an earlier path.
    transitInfo.Clear();
    valuesMarks.MarkChanged();
    const NavMeshPath::TriangleList& triangles = trianglePath.Triangles();
    if (triangles.IsEmpty())
        return;

    // Where the unit is on the path: the last triangle of the first run that contains it, so a
    // unit on the edge between two path triangles counts as in the later one.
    NavMeshPath::TriangleList::ConstIterator from = triangles.End();
    // The fallback for a unit that no path triangle contains, such as one pushed off its path; on
    // equal distances the earlier triangle stays.
    NavMeshPath::TriangleList::ConstIterator nearest = triangles.End();
    float nearestDistanceSquared = 0.0f;
    for (NavMeshPath::TriangleList::ConstIterator i = triangles.Begin(); i != triangles.End(); ++i)
    {
        Vector2 closest;
        float distanceSquared = 0.0f;
        // For containment no, yes, yes, no, yes, from ends at the third triangle: the break after
        // the first run keeps the unit from skipping ahead to a later triangle that touches the
        // same point.
        if (Contains(*i, p, closest, distanceSquared))
            from = i;
        else if (from != triangles.End())
            break;
        if (nearest == triangles.End() || distanceSquared < nearestDistanceSquared)
        {
            nearest = i;
            nearestDistanceSquared = distanceSquared;
        }
    }
    if (from == triangles.End())
        from = nearest;
    if (!ASSERT_AS(from != triangles.End(), "iLastTriangleContainingPosition != triangles.End()"))
        return;

    // The goal lies inside the last triangle, one radius in from its edge when the destination
    // does not, and clear of blocked ground.
    NavTriangle* lastTriangle = LastOf(triangles);
    Vector2 goal = destination;
    Vector2 closest;
    float distanceSquared = 0.0f;
    if (!Contains(lastTriangle, destination, closest, distanceSquared))
    {
        // With destination (10, 0), closest point (6, 0) and radius 1, inward is (-1, 0) and the
        // goal becomes (5, 0).
        Vector2 inward = closest - destination;
        inward.Normalize();
        goal = closest + inward * radius;
    }
    Vector2 clear;
    // The answer can be ignored because clear receives the goal even when nothing was moved. The
    // last argument draws any random push from the physics stream instead of the world's own.
    navMesh.MoveToClearPosition(lastTriangle, clear, goal, radius, true);
    goal = clear;
    finalDestination = destination3;
    funnelGoal = goal;

    List<NavTriangle*> working(g_navTriangleListNodeFactory);
    for (NavMeshPath::TriangleList::ConstIterator i = from; i != triangles.End(); ++i)
    {
        working.PushBack(*i);
        // The push may have moved the goal into an earlier triangle; stopping there keeps the
        // funnel from running past the goal. If no triangle contains it, the list runs to the
        // path's end.
        if (Contains(*i, goal, closest, distanceSquared))
            break;
    }
    NavMeshFunnel::BuildFunnelPath(transitInfo.funnelPath, navMesh, working, p, goal, radius);
    // The next MustRebuild compares the unit's triangle with the one under this point.
    transitInfo.startPosition = p;
    transitInfo.isUpdated = true;
}

Vector2 NavMeshPathFollower::NextPoint() const
{
    ASSERT_AS(transitInfo.isUpdated, "isUpdated");
    if (!ASSERT_AS(transitInfo.funnelPath.Count() > 0, "funnelPath.Count() > 0"))
        return transitInfo.startPosition;
    return transitInfo.funnelPath.Begin()->position;
}

bool NavMeshPathFollower::IsOnLastSegment() const
{
    ASSERT_AS(transitInfo.isUpdated, "isUpdated");
    return transitInfo.funnelPath.Count() < 2;
}

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshPathFollower)

template <typename Io>
void NavMeshPathFollower::Visit(Io& io)
{
    io.Object("trianglePath", trianglePath);
    io.Object("transitInfo", transitInfo);
    // Writing changes no value, so the kept sum stays valid then.
    if (io.IsReading())
        valuesMarks.MarkChanged();
}

uint32_t NavMeshPathFollower::SumMarked() const
{
    // The sums of NavMeshPath and NavMeshTransitInfo, less the question's references.
    const NavMeshPathParams& question = trianglePath.Params();
    const bool hasPath = trianglePath.HasPathOrPendingRestore();
    const uint32_t sum =
        valuesSum.Get([&] { return (hasPath ? 1u : 0u) + question.ValuesChecksum() + transitInfo.ValuesChecksum(); },
                      hasPath, question.sourcePosition, question.destinationPosition, question.distanceType,
                      question.avoidTowers, transitInfo.isUpdated, transitInfo.startPosition);
    return sum + cornersSum.Get(transitInfo.funnelPath);
}

/*
 * Turns a chain of adjoining triangles into a few corners by pulling a string taut from start to
 * goal. BuildFunnelPath takes from PortalOf the edge crossed into each next triangle and narrows a
 * wedge held as apex, left and right. When one side crosses the other, the crossed point becomes a
 * corner and the new apex, and the walk resumes behind the triangle that set it. Corners are then
 * moved to clear ground and nodes near the start dropped.
 */
#include "Game/AI/NavMesh/NavMeshFunnel.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"

namespace
{
using TriangleIterator = List<NavTriangle*>::ConstIterator;

// Which side of the ray from apex through p the point q lies on: >= 0 counts as left of p.
double Side(const Vector2& apex, const Vector2& p, const Vector2& q)
{
    // Worked in double because near-collinear points leave a tiny difference of products. From
    // apex (0, 0) through p (0, 1), q (1, 0) gives 1, q (-1, 0) gives -1, and a q on the line
    // gives 0.
    return (static_cast<double>(p.y) - apex.y) * (static_cast<double>(q.x) - apex.x) -
           (static_cast<double>(p.x) - apex.x) * (static_cast<double>(q.y) - apex.y);
}

bool IsSame(const Vector2& a, const Vector2& b)
{
    // Exact comparison is enough here, since equal points are copies of one another.
    return a.x == b.x && a.y == b.y;
}

// The point of t nearest p, and whether p lies in t (or within 0.0001 of it).
bool Contains(const NavTriangle* t, const Vector2& p, Vector2& closest)
{
    float distanceSquared = 0.0f;
    bool isInside = false;
    closest = t->GetTriangle2().ClosestPoint(p, distanceSquared, isInside);
    return isInside || distanceSquared == 0.0f;
}

struct Portal
{
    Vector2 left;
    Vector2 right;
};

Portal PortalOf(const NavTriangle* t, const NavTriangle* next, const Vector2& apex, float cornerOffset)
{
    const NavVertex* v0 = t->SharedEdgeVertex(next, 0);
    const NavVertex* v1 = t->SharedEdgeVertex(next, 1);
    // A portal shrunk to the apex makes each side test 0, so both sides fall back to the apex and
    // the next portal opens the wedge afresh.
    if (v0 == nullptr || v1 == nullptr)
        return Portal{apex, apex};
    if (Side(apex, v0->Position(), v1->Position()) < 0.0)
    {
        const NavVertex* held = v0;
        v0 = v1;
        v1 = held;
    }
    Vector2 a = v0->Position();
    Vector2 b = v1->Position();
    Vector2 along = b - a;
    along.Normalize();
    // Only ends at blocked ground move inwards. On an edge of length 1 with an offset of 0.7 at
    // both ends, they land at 0.7 and 0.3 and have changed places.
    if (v0->touchesBlocked)
        a = a + along * cornerOffset;
    if (v1->touchesBlocked)
        b = b - along * cornerOffset;
    // A portal narrower than both offsets turns round: its ends swap rather than invert the funnel.
    if (Side(apex, a, b) < 0.0)
        return Portal{b, a};
    return Portal{a, b};
}
}

float NavMeshFunnel::CornerOffset(float radius)
{
    // Works out to radius times the square root of 2: radius 1 gives an inner part of 0.293 and an
    // offset of 1.414.
    const float inner = radius - Sqrt(Pow(radius, 2.0f) * 0.5f);
    return radius + Sqrt(2.0f * Pow(inner, 2.0f));
}

void NavMeshFunnel::BuildFunnelPath(NavMeshFunnelPath& funnelPath, NavMesh& navMesh,
                                    const List<NavTriangle*>& triangles, const Vector2& start, const Vector2& goal,
                                    float radius)
{
    ASSERT_AS(funnelPath.Count() == 0, "funnelPath->Count() == 0");
    if (!ASSERT_AS(triangles.Count() > 0, "triangles.Count() > 0"))
        return;
    TriangleIterator lastTriangle = triangles.Begin();
    for (int32_t index = 1; index < triangles.Count(); ++index)
        ++lastTriangle;
    // The wedge must end inside the last triangle, so an outside goal is replaced by its nearest
    // point there and appended separately later.
    Vector2 funnelGoal = goal;
    Vector2 closest;
    if (!Contains(*lastTriangle, goal, closest))
        funnelGoal = closest;

    funnelPath.PushBack(NavMeshFunnelPathNode(start));
    if (triangles.Count() > 1)
    {
        const float cornerOffset = CornerOffset(radius);
        // Restarts move the walk backwards, so the steps are capped at the square of the triangle
        // count: 10 triangles allow 100. Hitting the cap still leaves a path that ends at the
        // goal.
        const int64_t maxIterations = static_cast<int64_t>(triangles.Count()) * triangles.Count();
        int64_t iterations = 0;
        Vector2 apex = start;
        Vector2 left = start;
        Vector2 right = start;
        TriangleIterator leftTriangle = triangles.Begin();
        TriangleIterator rightTriangle = triangles.Begin();
        TriangleIterator i = triangles.Begin();
        while (i != triangles.End())
        {
            TriangleIterator next = i;
            ++next;
            const Portal portal =
                next == triangles.End() ? Portal{funnelGoal, funnelGoal} : PortalOf(*i, *next, apex, cornerOffset);
            bool restarted = false;
            // The new right end does not widen the wedge. It is taken if it stays on its own side
            // of left; otherwise left is the corner to turn round.
            if (Side(apex, right, portal.right) <= 0.0)
            {
                if (IsSame(apex, right) || Side(apex, left, portal.right) >= 0.0)
                {
                    right = portal.right;
                    rightTriangle = i;
                }
                else
                {
                    funnelPath.PushBack(NavMeshFunnelPathNode(left));
                    apex = right = left;
                    rightTriangle = leftTriangle;
                    // The increment below moves on to the triangle after the one that set this
                    // corner. The left test is skipped, as this portal was built for the old apex.
                    i = leftTriangle;
                    restarted = true;
                }
            }
            if (!restarted && Side(apex, left, portal.left) >= 0.0)
            {
                if (IsSame(apex, left) || Side(apex, right, portal.left) <= 0.0)
                {
                    left = portal.left;
                    leftTriangle = i;
                }
                else
                {
                    funnelPath.PushBack(NavMeshFunnelPathNode(right));
                    apex = left = right;
                    leftTriangle = rightTriangle;
                    i = rightTriangle;
                    restarted = true;
                }
            }
            if (restarted && !ASSERT_AS(i != lastTriangle, "iTriangle != triangles.End()"))
                break;
            ++i;
            if (++iterations > maxIterations)
            {
                OUTPUT_PRINT("Funnel Failure");
                ASSERT_AS(false, "false");
                break;
            }
        }
    }
    funnelPath.PushBack(NavMeshFunnelPathNode(funnelGoal));
    if (!IsSame(funnelGoal, goal))
        funnelPath.PushBack(NavMeshFunnelPathNode(goal));

    // Corners hug blocked ground: each is pushed clear by the unit's radius.
    NavMeshFunnelPath::Iterator corner = funnelPath.Begin();
    ++corner;
    for (int32_t index = 1; index < funnelPath.Count() - 1; ++index, ++corner)
    {
        Vector2 clear;
        if (navMesh.MoveToClearPosition(nullptr, clear, corner->position, radius, true))
            corner->position = clear;
    }

    // Drop start and every corner up to the last one already within reach of it.
    int32_t reachedIndex = 0;
    NavMeshFunnelPath::Iterator node = funnelPath.IteratorAt(funnelPath.Count() - 1);
    for (int32_t index = funnelPath.Count() - 1; index >= 0; --index, --node)
    {
        if ((node->position - start).Length() <= kStartTrimDistance)
        {
            reachedIndex = index;
            break;
        }
    }
    // With 4 nodes and index 1 the last one near the start, 2 remain. If even the goal is near,
    // the count would be 0 and is raised to 1, so the goal survives.
    int32_t nodeCountToKeep = funnelPath.Count() - 1 - reachedIndex;
    if (nodeCountToKeep < 1)
        nodeCountToKeep = 1;
    ASSERT_AS(nodeCountToKeep >= 1 && nodeCountToKeep <= funnelPath.Count(),
              "nodeCountToKeep >= 1 && nodeCountToKeep <= funnelPath->Count()");
    while (funnelPath.Count() > nodeCountToKeep)
        funnelPath.Erase(funnelPath.Begin());
}

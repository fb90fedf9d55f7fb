/*
 * Pulls paths from the path finder into corner points on a walled map and checks where those
 * corners lie. A shared helper runs the finder, hands its triangles to the funnel and returns the
 * corners as plain positions. The tests then look at the goal, which comes last, and at the bends
 * before it. One test calls the funnel directly with no triangles to see the report.
 */
#include "Game/AI/NavMesh/NavMeshFunnel.h"

#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/WalledTarnMatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
class NavMeshFunnelTest : public WalledTarnMatch
{
protected:
    // The corners for a unit of radius walking the path the finder gives from start to goal.
    std::vector<Vector2> Corners(const Vector2& start, const Vector2& goal, float radius)
    {
        NavMeshPath path;
        NavMeshPathParams params;
        params.sourcePosition = start;
        params.destinationPosition = goal;
        // The result is not checked here. If no triangles came back, BuildFunnelPath would report
        // the empty list, and the caller's OutputCapture would show it.
        world.GetPathFinder().FindPath(path, params);
        NavMeshFunnelPath funnelPath(g_navMeshFunnelPathListNodeFactory);
        NavMeshFunnel::BuildFunnelPath(funnelPath, mesh, path.Triangles(), start, goal, radius);
        std::vector<Vector2> corners;
        for (NavMeshFunnelPath::ConstIterator i = funnelPath.Begin(); i != funnelPath.End(); ++i)
            corners.push_back(i->position);
        return corners;
    }

    // Exact on purpose: the goal is expected to come through the funnel unchanged, with no
    // rounding.
    static bool IsSame(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
};
} // namespace

TEST_F(NavMeshFunnelTest, TheCornerOffsetIsTheRadiusTimesTheRootOfTwo)
{
    // For a radius of 0.6 the offset is about 0.849.
    for (float radius : {0.0f, 0.45f, 0.6f, 1.5f})
        EXPECT_NEAR(radius * std::sqrt(2.0f), NavMeshFunnel::CornerOffset(radius), 1e-5f);
}

TEST_F(NavMeshFunnelTest, AGoalInTheStartTriangleIsTheOnlyCorner)
{
    OutputCapture capture;
    const std::vector<Vector2> corners = Corners(Vector2(5.0f, 5.0f), Vector2(5.05f, 5.05f), 0.5f);
    ASSERT_EQ(1u, corners.size());
    EXPECT_TRUE(IsSame(Vector2(5.05f, 5.05f), corners[0]));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(NavMeshFunnelTest, AGoalOutsideTheLastTriangleFollowsItsNearestPoint)
{
    OutputCapture capture;
    // The goal lies in the wall: the path ends at the walkable triangle nearest it.
    const Vector2 goal(11.5f, 5.0f);
    const std::vector<Vector2> corners = Corners(Vector2(5.0f, 5.0f), goal, 0.0f);
    ASSERT_GE(corners.size(), 2u);
    EXPECT_TRUE(IsSame(goal, corners.back()));
    // The corner before the goal. The size check above keeps size() - 2 from wrapping round.
    const Vector2& clamped = corners[corners.size() - 2];
    // On the wall's face, level with the goal.
    EXPECT_NEAR(11.0f, clamped.x, 0.1f);
    EXPECT_NEAR(5.0f, clamped.y, 0.1f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(NavMeshFunnelTest, CornersBendThroughAGapNarrowerThanTheOffsetsWithoutInverting)
{
    // Radius 0 leaves the corners on the mesh's own vertices; 0.6 pushes them out by about 0.85,
    // more than the gap has room for.
    for (float radius : {0.0f, 0.6f})
    {
        SCOPED_TRACE(radius);
        OutputCapture capture;
        const Vector2 goal(18.0f, 5.0f);
        const std::vector<Vector2> corners = Corners(Vector2(5.0f, 5.0f), goal, radius);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        ASSERT_GE(corners.size(), 2u);
        EXPECT_TRUE(IsSame(goal, corners.back()));
        // The way bends at the gap: every corner but the goal lies at its mouth.
        for (size_t i = 0; i + 1 < corners.size(); ++i)
        {
            EXPECT_GE(corners[i].x, 10.0f);
            EXPECT_LE(corners[i].x, 14.0f);
            EXPECT_GE(corners[i].y, 9.5f);
            EXPECT_LE(corners[i].y, 13.5f);
        }
    }
}

TEST_F(NavMeshFunnelTest, AStartWithinReachOfTheFirstCornerDropsIt)
{
    OutputCapture capture;
    const Vector2 goal(18.0f, 5.0f);
    const std::vector<Vector2> corners = Corners(Vector2(5.0f, 5.0f), goal, 0.0f);
    ASSERT_GE(corners.size(), 2u);
    // Starting a hair from the first corner, the funnel begins with the corner after it.
    const Vector2 nearFirst = corners[0] - Vector2(0.05f, 0.0f);
    const std::vector<Vector2> fromThere = Corners(nearFirst, goal, 0.0f);
    ASSERT_FALSE(fromThere.empty());
    for (const Vector2& corner : fromThere)
        EXPECT_GT((corner - nearFirst).Length(), NavMeshFunnel::kStartTrimDistance);
    EXPECT_TRUE(IsSame(goal, fromThere.back()));
}

TEST_F(NavMeshFunnelTest, MisuseIsReported)
{
    NavMeshFunnelPath funnelPath(g_navMeshFunnelPathListNodeFactory);
    List<NavTriangle*> none(g_navTriangleListNodeFactory);
    OutputCapture capture;
    NavMeshFunnel::BuildFunnelPath(funnelPath, mesh, none, Vector2(5.0f, 5.0f), Vector2(6.0f, 6.0f), 0.5f);
    EXPECT_EQ((std::vector<std::string>{"triangles.Count() > 0"}), capture.Asserts());
    EXPECT_EQ(0, funnelPath.Count());
}

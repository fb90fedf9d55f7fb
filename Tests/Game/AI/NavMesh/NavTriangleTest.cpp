#include "Game/AI/NavMesh/NavTriangle.h"

#include "Game/AI/NavMesh/NavVertex.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The square A (0, 0), B (0, 2), C (2, 2), D (2, 0) split by the diagonal B-D into T = (A, B, D) and
// N = (C, D, B), with an outer triangle on each of the square's four sides.
class NavTriangleTest : public testing::Test
{
protected:
    NavTriangleTest()
    {
        t.SetAdjTriangle(&n, 1);
        n.SetAdjTriangle(&t, 1);
        Attach(t, 0, outerAB);
        Attach(t, 2, outerDA);
        Attach(n, 0, outerCD);
        Attach(n, 2, outerBC);
    }

    // An outer triangle across edge i of inner, made of the edge turned round and an apex outside.
    void Attach(NavTriangle& inner, int32_t i, std::unique_ptr<NavTriangle>& outer)
    {
        NavVertex* p = inner.Vertex(i);
        NavVertex* q = inner.Vertex((i + 1) % 3);
        const Vector2 middle = (p->position + q->position) * 0.5f;
        const Vector2 outward = middle - Vector2(1.0f, 1.0f);
        apexes.push_back(std::make_unique<NavVertex>(middle + outward));
        outer = std::make_unique<NavTriangle>(q, p, apexes.back().get());
        outer->SetAdjTriangle(&inner, 0);
        inner.SetAdjTriangle(outer.get(), i);
    }

    NavVertex a{Vector2(0.0f, 0.0f)};
    NavVertex b{Vector2(0.0f, 2.0f)};
    NavVertex c{Vector2(2.0f, 2.0f)};
    NavVertex d{Vector2(2.0f, 0.0f)};
    NavTriangle t{&a, &b, &d};
    NavTriangle n{&c, &d, &b};
    std::vector<std::unique_ptr<NavVertex>> apexes;
    std::unique_ptr<NavTriangle> outerAB;
    std::unique_ptr<NavTriangle> outerDA;
    std::unique_ptr<NavTriangle> outerCD;
    std::unique_ptr<NavTriangle> outerBC;
};
} // namespace

TEST_F(NavTriangleTest, TheLocalQueriesNameTheSharedEdgeAndTheCornersAcrossIt)
{
    EXPECT_EQ(t.IndexOfVertex(&d), 2);
    EXPECT_EQ(t.IndexOfVertex(&c), -1);
    EXPECT_EQ(t.IndexOfAdjTriangle(&n), 1);
    EXPECT_EQ(t.OppositeTriangle(&a), &n);
    EXPECT_EQ(t.OppositeVertex(&n), &a);
    EXPECT_EQ(n.OppositeVertex(&t), &c);
    EXPECT_EQ(t.SharedEdgeVertex(&n, 0), &b);
    EXPECT_EQ(t.SharedEdgeVertex(&n, 1), &d);
    EXPECT_EQ(t.SharedEdge(&n).delta.x, 2.0f);

    OutputCapture capture;
    EXPECT_EQ(t.OppositeTriangle(&c), nullptr);
    EXPECT_EQ(t.OppositeVertex(outerCD.get()), nullptr);
    EXPECT_EQ(capture.Asserts(), (Strings{"vertexIndex != -1", "adjTriangleIndex != -1"}));
}

TEST_F(NavTriangleTest, AnEdgeTypeIsSetOnBothSidesAndABoundaryEdgeStaysAsItIs)
{
    t.SetEdgeTypeOfVertexPair(&d, &b, NavTriangleEdgeType::Fixed);
    EXPECT_EQ(t.EdgeType(1), NavTriangleEdgeType::Fixed);
    EXPECT_EQ(n.EdgeType(1), NavTriangleEdgeType::Fixed);
    EXPECT_TRUE(n.IsEdgeFixedTowards(&t));

    // Edge A-B of the outer triangle across it has no neighbour on the far side.
    NavTriangle& outer = *outerAB;
    outer.SetEdgeTypeOfVertexPair(outer.Vertex(1), outer.Vertex(2), NavTriangleEdgeType::Fixed);
    EXPECT_EQ(outer.EdgeType(1), NavTriangleEdgeType::Free);

    t.blockerCount = 1;
    outerAB->UnfixEdgesTowardsUnblocked();
    outerAB->FixEdgesTowardsBlocked();
    EXPECT_EQ(outerAB->EdgeType(0), NavTriangleEdgeType::Fixed);
    EXPECT_EQ(t.EdgeType(0), NavTriangleEdgeType::Fixed);
    t.blockerCount = 0;
    outerAB->UnfixEdgesTowardsUnblocked();
    EXPECT_EQ(t.EdgeType(0), NavTriangleEdgeType::Free);
}

TEST_F(NavTriangleTest, AFlipTurnsTheDiagonalAndKeepsTheFourOuterEdgeTypes)
{
    t.SetEdgeType(0, NavTriangleEdgeType::Fixed); // A-B
    n.SetEdgeType(0, NavTriangleEdgeType::Fixed); // C-D

    OutputCapture capture;
    ASSERT_TRUE(t.FlipEdge(&n));
    EXPECT_TRUE(capture.IsClean());

    // T = (A, B, C) and N = (A, C, D), the new diagonal A-C Free between them.
    EXPECT_EQ(t.Vertex(0), &a);
    EXPECT_EQ(t.Vertex(1), &b);
    EXPECT_EQ(t.Vertex(2), &c);
    EXPECT_EQ(n.Vertex(0), &a);
    EXPECT_EQ(n.Vertex(1), &c);
    EXPECT_EQ(n.Vertex(2), &d);
    EXPECT_EQ(t.EdgeType(0), NavTriangleEdgeType::Fixed);
    EXPECT_EQ(t.EdgeType(1), NavTriangleEdgeType::Free);
    EXPECT_EQ(t.EdgeType(2), NavTriangleEdgeType::Free);
    EXPECT_EQ(n.EdgeType(0), NavTriangleEdgeType::Free);
    EXPECT_EQ(n.EdgeType(1), NavTriangleEdgeType::Fixed);
    EXPECT_EQ(n.EdgeType(2), NavTriangleEdgeType::Free);
    EXPECT_EQ(t.adjTriangles[1], outerBC.get());
    EXPECT_EQ(n.adjTriangles[2], outerDA.get());
    EXPECT_EQ(outerBC->adjTriangles[0], &t);
    EXPECT_EQ(outerDA->adjTriangles[0], &n);
    EXPECT_LT(LineSegment2::Cross(t.GetTriangle2().Edge(0).delta, t.GetTriangle2().Edge(2).delta * -1.0f), 0.0f);

    for (const NavTriangle* each : {&t, &n, outerAB.get(), outerBC.get(), outerCD.get(), outerDA.get()})
        each->ValidateAdjacency();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(NavTriangleTest, FlippingAFixedOrForeignEdgeIsReported)
{
    OutputCapture capture;
    t.SetEdgeType(1, NavTriangleEdgeType::Fixed);
    EXPECT_TRUE(t.FlipEdge(&n));
    EXPECT_EQ(capture.Asserts(), (Strings{"edgeTypes.At(nextIndex) != NavTriangleEdgeType::Fixed"}));

    capture.Clear();
    EXPECT_FALSE(t.FlipEdge(outerCD.get()));
    EXPECT_EQ(capture.Asserts(), (Strings{"adjTriangleIndex != -1"}));
}

TEST_F(NavTriangleTest, TheValidationsReportEachBrokenInvariant)
{
    OutputCapture capture;
    // A blocked triangle with a Free edge, and the two sides of B-D disagreeing.
    t.blockerCount = 1;
    t.edgeTypes[1] = NavTriangleEdgeType::Fixed;
    t.ValidateEdgeTypes();
    n.ValidateEdgeTypes();
    // A neighbour that does not share the edge's corners.
    t.adjTriangles[0] = outerCD.get();
    t.ValidateAdjacency();
    EXPECT_EQ(capture.Asserts(),
              (Strings{"EdgeType(i) == NavTriangleEdgeType::Fixed", "EdgeType(i) == NavTriangleEdgeType::Fixed",
                       "EdgeType(i) == adjTriangle->EdgeType(thisIndexFromAdjTriangle)",
                       "adjTriangle->HasVertex(firstSharedVertex) && adjTriangle->HasVertex(secondSharedVertex)",
                       "adjTriangle->IndexOfAdjTriangle(this) != -1"}));
}

TEST_F(NavTriangleTest, AnEdgeIsAsWideAsItIsLongPlusTheLargerClearanceOfItsCorners)
{
    b.clearance = 0.5f;
    d.clearance = 1.5f;
    EXPECT_FLOAT_EQ(t.EdgeWidth(1), 2.0f * 1.41421356f + 1.5f);
    t.SetEdgeType(1, NavTriangleEdgeType::Fixed);
    EXPECT_EQ(t.EdgeWidth(1), 0.0f);
}

TEST_F(NavTriangleTest, TheBlockedNormalPointsOutOfBlockedGroundAndTheFanTellsWhetherItTouchesIt)
{
    // B lies on T, N and the outer triangles across A-B and B-C; the fan is open.
    b.triangle = &t;
    b.ComputeBlockedNormal(16);
    b.UpdateTouchesBlocked(16);
    EXPECT_TRUE(b.touchesBlocked);

    // With N blocked, around D: the edge to the outer triangle's apex (1, -1) faces the open outside,
    // B-D faces T and C-D the outer triangle beyond it, each normal pointing off the blocked side;
    // their sum (-0.414, 0) normalised.
    n.blockerCount = 1;
    d.triangle = &t;
    d.ComputeBlockedNormal(16);
    EXPECT_NEAR(d.blockedNormal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(d.blockedNormal.y, 0.0f, 1e-5f);
}

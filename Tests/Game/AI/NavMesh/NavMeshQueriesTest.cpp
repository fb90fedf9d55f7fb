/*
 * Asks a finished navigation mesh about positions: which triangle holds a point, which point is
 * closest, whether a radius is clear, where a blocked position can be moved to, and where the
 * map's bounds lie. The fixture writes a small package, loads it and starts a match, and the tests
 * then query the mesh of that match. The geometry is fixed, with open ground from 2.5 to 20.5 on
 * both axes around one blocked square from 10.8 to 13.2, so the expected numbers below can be
 * worked out by hand from these four limits.
 */
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"
#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TarnWorldPackage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Tarn's 24 x 24 tiles with a skirt of 2 (the skirted area runs from 2.5 to 20.5) and a tower, a
// square of blocked ground from 10.8 to 13.2, in the middle.
class NavMeshQueriesTest : public testing::Test
{
protected:
    NavMeshQueriesTest()
        : systems(false)
    {
        TarnWorld tarn;
        tarn.units = {{"Tower_Highmoor", 0, 12.0f, 12.0f}};
        // The package has to be written before Load reads it. LoadWorld then has to precede
        // StartNewGame, since the match is started on the loaded world.
        WriteTarnWorldPackage(systems.Data(), tarn);
        systems.Load();
        OutputCapture capture;
        world.LoadWorld("Tarn_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        world.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open");
    }

    ~NavMeshQueriesTest() override
    {
        OutputCapture capture;
        world.TeardownState();
        world.Teardown();
    }

    bool IsWalkableAt(const Vector2& position) const
    {
        // A position off the map has no triangle and counts as not walkable.
        const NavTriangle* t = mesh.FindTriangle(position);
        return t != nullptr && !t->IsBlocked();
    }

    // The order of these members matters: systems is built before the world and destroyed after
    // it, and mesh refers into world, so it must be declared after it.
    ScopedWorldSystems systems;
    World world{"Server"};
    NavMesh& mesh = world.GetNavMesh();
};
} // namespace

TEST_F(NavMeshQueriesTest, APositionIsFoundInATriangleThatHoldsItEvenOnAnEdgeOrCorner)
{
    for (const NavTriangle* t : mesh.Triangles())
    {
        // An edge midpoint or a corner can be shared by several triangles, so more than one answer
        // is right. The check is therefore that the found triangle holds the point, not that it is
        // t itself.
        const Vector2 onEdge = (t->Vertex(0)->position + t->Vertex(1)->position) * 0.5f;
        for (const Vector2& position : {t->GetTriangle2().Centroid(), onEdge, t->Vertex(2)->position})
        {
            const NavTriangle* found = mesh.FindTriangle(position);
            ASSERT_NE(found, nullptr);
            float squared = 0.0f;
            bool isInside = false;
            found->GetTriangle2().ClosestPoint(position, squared, isInside);
            ASSERT_TRUE(isInside);
        }
    }
}

TEST_F(NavMeshQueriesTest, PositionsOffTheMapFarOffOrNotANumberHaveNoTriangle)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    OutputCapture capture;
    // The value 3e9 lies above the int32_t maximum of about 2.147e9, so turning it into a cell
    // index unchecked would be undefined. NaN makes ordered comparisons false, so a test of the
    // form "below the minimum or above the maximum" would let it through.
    for (const Vector2& position :
         {Vector2(-0.1f, 5.0f), Vector2(5.0f, 24.5f), Vector2(3e9f, 5.0f), Vector2(-3e38f, -3e38f),
          Vector2(infinity, 5.0f), Vector2(notANumber, 5.0f), Vector2(5.0f, notANumber)})
        EXPECT_EQ(mesh.FindTriangle(position), nullptr) << position.x << ", " << position.y;
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(NavMeshQueriesTest, TheClosestPointOfAPositionOffTheMapLiesInTheSkirtedArea)
{
    struct Case
    {
        Vector2 position;
        int32_t kind;
        Vector2 expected;
    };
    // The point (12, 11) is inside the tower's square, 0.2 from its lower side, so the closest
    // walkable point is (12, 10.8). For blocked ground seen from (9, 12), the tower's side at 10.8
    // is 1.8 away and wins over the skirt at 2.5, which is 6.5 away.
    const std::vector<Case> cases = {
        {Vector2(-50.0f, 6.0f), NavTrianglePatchGrid::kKindWalkable, Vector2(2.5f, 6.0f)},
        {Vector2(40.0f, 40.0f), NavTrianglePatchGrid::kKindWalkable, Vector2(20.5f, 20.5f)},
        {Vector2(6.0f, 6.0f), NavTrianglePatchGrid::kKindWalkable, Vector2(6.0f, 6.0f)},
        {Vector2(12.0f, 11.0f), NavTrianglePatchGrid::kKindWalkable, Vector2(12.0f, 10.8f)},
        {Vector2(9.0f, 12.0f), NavTrianglePatchGrid::kKindBlocked, Vector2(10.8f, 12.0f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::to_string(each.position.x) + ", " + std::to_string(each.position.y));
        Vector2 point;
        float distanceSquared = 0.0f;
        NavTriangle* triangle = nullptr;
        ASSERT_TRUE(mesh.FindClosestPoint(nullptr, each.position, point, distanceSquared, triangle,
                                          NavMesh::kNoDistance, -1, each.kind));
        EXPECT_NEAR(point.x, each.expected.x, 1e-4f);
        EXPECT_NEAR(point.y, each.expected.y, 1e-4f);
        EXPECT_TRUE(mesh.IsWithinSkirtedArea(point));
        EXPECT_EQ(triangle->IsBlocked(), each.kind == NavTrianglePatchGrid::kKindBlocked);
    }
    // A search limited short of every blocked triangle finds none.
    Vector2 point;
    float distanceSquared = 0.0f;
    NavTriangle* triangle = nullptr;
    // From (6, 12) the skirt at x = 2.5 is 3.5 away and the tower's side at 10.8 is 4.8 away, both
    // beyond the limit of 1.0.
    EXPECT_FALSE(mesh.FindClosestPoint(nullptr, Vector2(6.0f, 12.0f), point, distanceSquared, triangle, 1.0f, -1,
                                       NavTrianglePatchGrid::kKindBlocked));
    // The variable held 0 before the call, so a failed search has to write kNoDistance itself.
    EXPECT_EQ(distanceSquared, NavMesh::kNoDistance);
    // The walkable triangle nearest the tower's middle lies in the walkable region.
    const NavTriangle* walkable = mesh.FindClosestWalkableTriangle(-1, Vector2(12.0f, 12.0f), nullptr);
    ASSERT_NE(walkable, nullptr);
    EXPECT_EQ(walkable->regionId, mesh.FindTriangle(Vector2(6.0f, 6.0f))->regionId);
}

TEST_F(NavMeshQueriesTest, APositionIsSafeOnlyOnWalkableGroundWithItsRadiusClear)
{
    struct Case
    {
        Vector2 position;
        float radius;
        bool isSafe;
    };
    // At (9, 12) the tower's side is 1.8 away, which clears a radius of 1.5 but not 1.9. At (3,
    // 12) the skirt is 0.5 away, too near for 0.6.
    for (const Case& each : {Case{Vector2(12.0f, 12.0f), 0.0f, false}, Case{Vector2(1.0f, 12.0f), 0.0f, false},
                             Case{Vector2(6.0f, 6.0f), 1.0f, true}, Case{Vector2(9.0f, 12.0f), 1.5f, true},
                             Case{Vector2(9.0f, 12.0f), 1.9f, false}, Case{Vector2(3.0f, 12.0f), 0.6f, false}})
        EXPECT_EQ(mesh.IsPositionAndRadiusSafe(each.position, each.radius), each.isSafe)
            << each.position.x << ", " << each.position.y << " r " << each.radius;
}

TEST_F(NavMeshQueriesTest, AClearPositionStaysAndABlockedOneIsPushedClear)
{
    OutputCapture capture;
    Vector2 result;
    // False means that no move was needed; the result is filled in all the same.
    EXPECT_FALSE(mesh.MoveToClearPosition(nullptr, result, Vector2(6.0f, 6.0f), 1.0f, true));
    EXPECT_EQ(result.x, 6.0f);
    EXPECT_EQ(result.y, 6.0f);

    // The second start is on walkable ground but only 0.3 from the tower. The third is exactly 0.5
    // from the skirt on both axes, so a radius that just touches blocked ground already calls for
    // a push.
    for (const Vector2& start : {Vector2(12.3f, 11.6f), Vector2(10.5f, 12.0f), Vector2(3.0f, 3.0f)})
    {
        SCOPED_TRACE(std::to_string(start.x) + ", " + std::to_string(start.y));
        EXPECT_TRUE(mesh.MoveToClearPosition(nullptr, result, start, 0.5f, true));
        EXPECT_TRUE(mesh.IsPositionAndRadiusSafe(result, 0.5f)) << result.x << ", " << result.y;
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(NavMeshQueriesTest, TheWalkFindsTheFirstWalkablePositionAlongItsWay)
{
    Vector2 result;
    EXPECT_FALSE(mesh.FindWalkablePositionTowards(Vector2(12.0f, 12.0f), Vector2(12.0f, 12.0f), result));
    EXPECT_EQ(result.x, 12.0f);

    // From the tower's middle towards open ground: the first step off the square, 0.1 apart.
    ASSERT_TRUE(mesh.FindWalkablePositionTowards(Vector2(12.0f, 12.0f), Vector2(18.0f, 12.0f), result));
    EXPECT_TRUE(IsWalkableAt(result));
    // Twelve steps of 0.1 reach the square's side at 13.2 and the thirteenth gives 13.3. The
    // tolerance of 0.11 leaves room for one step more or less through rounding.
    EXPECT_NEAR(result.x, 13.3f, 0.11f);
    EXPECT_EQ(result.y, 12.0f);

    // Already on walkable ground the walk stays put; towards blocked ground only it gives up.
    EXPECT_FALSE(mesh.FindWalkablePositionTowards(Vector2(6.0f, 6.0f), Vector2(9.0f, 6.0f), result));
    // A walk of 1.0 upwards ends at y = 13.0, still inside the square that runs to 13.2.
    EXPECT_FALSE(mesh.FindWalkablePositionAlongDirection(Vector2(12.0f, 12.0f), result, Vector2(0.0f, 1.0f), 1.0f));
    EXPECT_EQ(result.y, 12.0f);
}

TEST_F(NavMeshQueriesTest, TheBoundsOfTheMapItsSkirtAndItsCameraArea)
{
    struct Case
    {
        const char* name;
        Vector2 answer;
        Vector2 expected;
    };
    // Too low on x and too high on y, so one point exercises the lower and the upper limit of each
    // clamp.
    const Vector2 outside(-3.0f, 30.0f);
    const std::vector<Case> cases = {
        {"far corner", mesh.GetFarCorner(), Vector2(22.5f, 22.5f)},
        {"far corner inside the skirt", mesh.GetFarCornerInsideSkirt(), Vector2(20.5f, 20.5f)},
        {"camera near corner", mesh.GetCameraNearCorner(), Vector2(3.5f, 3.5f)},
        {"camera far corner", mesh.GetCameraFarCorner(), Vector2(18.5f, 18.5f)},
        {"clamped to the world", mesh.ClampToWorld(outside), Vector2(0.5f, 22.5f)},
        {"clamped to the skirted area", mesh.ClampToSkirtedArea(outside), Vector2(2.5f, 20.5f)},
        {"clamped to the camera area", mesh.ClampToCameraArea(outside), Vector2(3.5f, 18.5f)},
    };
    for (const Case& each : cases)
    {
        // Exact comparison works here because the expected values are multiples of 0.5, which a
        // float holds without rounding.
        EXPECT_EQ(each.answer.x, each.expected.x) << each.name;
        EXPECT_EQ(each.answer.y, each.expected.y) << each.name;
    }
    // The limits themselves belong to the area; 0.49 is already outside.
    EXPECT_TRUE(mesh.IsWithinWorld(Vector2(0.5f, 22.5f)));
    EXPECT_FALSE(mesh.IsWithinWorld(Vector2(0.49f, 12.0f)));
    EXPECT_TRUE(mesh.IsWithinSkirtedArea(Vector2(2.5f, 20.5f)));
    EXPECT_FALSE(mesh.IsWithinSkirtedArea(Vector2(2.4f, 12.0f)));
}

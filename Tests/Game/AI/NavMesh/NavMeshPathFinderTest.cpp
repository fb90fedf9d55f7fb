/*
 * Searches for triangle paths on a walled map with one tower and checks the result code, the
 * triangles and their cost. Most tests build parameters from two points or from a hero, run the
 * world's own finder and read the path's last triangle, which tells where the search ended and
 * what it cost. Costs are kept on the mesh's triangles, so they have to be read before the next
 * search. The last test sends a path through a saved world state into a second world.
 */
#include "Game/AI/NavMesh/NavMeshPathFinder.h"

#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathFollower.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/AI/NavMesh/NavMeshTowerRange.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FixedTowerRange.h"
#include "Support/NavMeshPathTriangles.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"
#include "Support/WalledTarnMatch.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Every tower reaches as far as it is told.
// The walled Tarn with a tower of team 0 at (6, 17).
class NavMeshPathFinderTest : public WalledTarnMatch
{
protected:
    NavMeshPathFinderTest()
        : WalledTarnMatch({{"Tower_Highmoor", 0, 6.0f, 17.0f}})
    {
    }

    // Parameters without a unit, and so without a team. Such a path also gets through passages
    // that are too narrow for the hero.
    static NavMeshPathParams Params(const Vector2& source, const Vector2& destination)
    {
        NavMeshPathParams params;
        params.sourcePosition = source;
        params.destinationPosition = destination;
        return params;
    }

    // The world's own finder, so a cap set on it stays until it is set again.
    NavMeshPathFinder& finder = world.GetPathFinder();
};
} // namespace

TEST_F(NavMeshPathFinderTest, PathsEndAtTheDestinationOrTheNearestReachableTriangle)
{
    struct Case
    {
        const char* name;
        Vector2 source;
        Vector2 destination;
        NavMeshPathResult result;
        // The expected number of triangles, or -1 where the number is not checked.
        int32_t triangleCount;
        // The path's last triangle holds the destination.
        bool reachesDestination;
    };
    // The wall lies around x = 12. A start inside it has a triangle, but a blocked one, so that
    // case fails as NoDestinationTriangle; a start off the map has no triangle and fails as
    // NoSourceTriangle. A destination in the wall still gives a path, which ends short of it.
    const Case cases[] = {
        {"one triangle", Vector2(5.0f, 5.0f), Vector2(5.0f, 5.0f), NavMeshPathResult::Found, 1, true},
        {"across the gap", Vector2(5.0f, 11.5f), Vector2(18.0f, 11.5f), NavMeshPathResult::Found, -1, true},
        {"into the wall", Vector2(5.0f, 5.0f), Vector2(11.5f, 5.0f), NavMeshPathResult::Found, -1, false},
        {"off the map", Vector2(-3.0f, 5.0f), Vector2(5.0f, 5.0f), NavMeshPathResult::NoSourceTriangle, 0, false},
        {"from blocked ground", Vector2(12.0f, 5.0f), Vector2(5.0f, 5.0f), NavMeshPathResult::NoDestinationTriangle, 0,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        OutputCapture capture;
        EXPECT_EQ(c.result, finder.FindPath(path, Params(c.source, c.destination)));
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        if (c.triangleCount >= 0)
        {
            EXPECT_EQ(c.triangleCount, path.Triangles().Count());
        }
        if (path.HasPath())
        {
            EXPECT_EQ(mesh.FindTriangle(c.source), *path.Triangles().Begin());
            EXPECT_FALSE(LastTriangleOf(path)->IsBlocked());
            EXPECT_EQ(c.reachesDestination, LastTriangleOf(path) == mesh.FindTriangle(c.destination));
            // Consecutive triangles are neighbours across edges that are not Fixed.
            const NavTriangle* previous = nullptr;
            // An id is also the triangle's index in the mesh's list.
            for (const int32_t id : TriangleIdsOf(path))
            {
                const NavTriangle* t = mesh.Triangles()[id];
                if (previous != nullptr)
                {
                    // An index of -1 would mean that the two triangles share no edge.
                    ASSERT_NE(-1, previous->IndexOfAdjTriangle(t));
                    EXPECT_FALSE(previous->IsEdgeFixedTowards(t));
                }
                previous = t;
            }
        }
    }
}

TEST_F(NavMeshPathFinderTest, AUnitWiderThanAPassageStopsAtTheReachedTriangleNearestItsDestination)
{
    Entity* hero = CreateUnit("Hero_Marrowind", Vector3(5.0f, 0.0f, 11.5f));
    const Vector2 source(5.0f, 11.5f);
    const Vector2 destination(18.0f, 11.5f);
    NavMeshPath narrow;
    NavMeshPathParams unitless = Params(source, destination);
    ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(narrow, unitless));
    EXPECT_EQ(mesh.FindTriangle(destination), LastTriangleOf(narrow));

    NavMeshPath wide;
    // The hero is the source here: the search starts where it stands and takes its size into
    // account.
    NavMeshPathParams params(hero, Vector3(18.0f, 0.0f, 11.5f), false);
    ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(wide, params));
    EXPECT_NE(mesh.FindTriangle(destination), LastTriangleOf(wide));
    // The hero (radius 0.6) stays on its own side of the wall, as near the gap as it gets.
    const Vector2 reached = LastTriangleOf(wide)->GetTriangle2().Centroid();
    // The wall's middle is at x = 12, so a smaller x means that the path stopped on the hero's
    // side.
    EXPECT_LT(reached.x, 12.0f);
    EXPECT_NEAR(11.5f, reached.y, 3.0f);
    EXPECT_GT(finder.LastIterationCount(), 1);
}

// A search that needs more triangles than its cap answers that there is no path, and leaves the
// path empty; one that reaches its destination within the cap is made as before.
TEST_F(NavMeshPathFinderTest, ASearchPastItsTriangleCapFindsNoPath)
{
    const NavMeshPathParams params = Params(Vector2(5.0f, 11.5f), Vector2(18.0f, 11.5f));
    NavMeshPath uncapped;
    ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(uncapped, params));
    // The count of the uncapped search is the exact limit: a cap of that many still succeeds, one
    // less fails.
    const int32_t needed = finder.LastIterationCount();
    ASSERT_GT(needed, 2);

    finder.SetMaxSearchedTriangles(needed);
    NavMeshPath atCap;
    EXPECT_EQ(NavMeshPathResult::Found, finder.FindPath(atCap, params));
    // The cap may end a search but not steer it, so the triangles have to be the same.
    EXPECT_EQ(TriangleIdsOf(atCap), TriangleIdsOf(uncapped));

    finder.SetMaxSearchedTriangles(needed - 1);
    NavMeshPath capped;
    OutputCapture capture;
    EXPECT_EQ(NavMeshPathResult::NoPath, finder.FindPath(capped, params));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(capped.Triangles().Count(), 0);
    EXPECT_FALSE(capped.HasPath());
    // Puts the default cap back on the shared finder.
    finder.SetMaxSearchedTriangles(NavMeshPathFinder::kMaxSearchedTriangles);
}

TEST_F(NavMeshPathFinderTest, AvoidingTowersCostsEnemyCoverageUnlessTheTowerReachesTheDestination)
{
    const FixedTowerRange range(3.0f);
    // The old coverage comes out before the range changes, then goes in again with the new reach
    // of 3.
    mesh.RemoveTowerCoverage();
    mesh.SetTowerRange(&range);
    mesh.AddTowerCoverage();
    // The hero of the seat on team 1 sets out from inside the ground of team 0's tower at (6, 17).
    PlayerSlot seat;
    seat._coreState.teamIndex = 1;
    SeatHuman(seat, "Seat");
    world.Entities().CreatePlayer(1, seat);
    Entity* hero = CreateUnit("Hero_Marrowind", Vector3(3.0f, 0.0f, 17.0f), 1);
    ASSERT_EQ(1, NavMeshPathParams(hero, Vector3(), false).GetTeamIndex());
    // The least a covered stretch has to add, taken from the map's width with half a unit of
    // slack: 23.5 for a far corner at 24.
    const float penalty = mesh.GetFarCorner().x - 0.5f;
    const struct
    {
        const char* name;
        // The tower's reach ends short of (6, 9) and covers (8.5, 17).
        Vector3 destination;
        bool isPenalised;
    } cases[] = {
        {"out of the tower's reach", Vector3(6.0f, 0.0f, 9.0f), true},
        {"within the tower's reach", Vector3(8.5f, 0.0f, 17.0f), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        NavMeshPath plain;
        ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(plain, NavMeshPathParams(hero, c.destination, false)));
        // Read at once, because the cost sits on the mesh's triangle and the next search writes
        // over it.
        const float plainCost = LastTriangleOf(plain)->pathCost;
        NavMeshPath avoiding;
        ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(avoiding, NavMeshPathParams(hero, c.destination, true)));
        const float avoidingCost = LastTriangleOf(avoiding)->pathCost;
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        if (c.isPenalised)
        {
            // No way out of the tower's ground is free: one penalty at least.
            EXPECT_GE(avoidingCost, plainCost + penalty);
        }
        else
        {
            // Exact equality: with the destination inside the tower's reach, avoiding towers must
            // change nothing, neither the cost nor the route.
            EXPECT_EQ(plainCost, avoidingCost);
            EXPECT_EQ(TriangleIdsOf(plain), TriangleIdsOf(avoiding));
        }
    }
    // A path without a player to tell the enemy by is reported and costs nothing more.
    NavMeshPath path;
    NavMeshPathParams ownerless = Params(Vector2(3.0f, 17.0f), Vector2(6.0f, 9.0f));
    ownerless.avoidTowers = true;
    OutputCapture capture;
    EXPECT_EQ(NavMeshPathResult::Found, finder.FindPath(path, ownerless));
    // Fatal, because the next line reads the first report. Further reports may follow it.
    ASSERT_FALSE(capture.Asserts().empty());
    EXPECT_EQ("params.GetTeam() != NULL", capture.Asserts()[0]);
    // The mesh holds a pointer to the local range, which ends with this test, while the mesh lives
    // on in the fixture.
    mesh.SetTowerRange(nullptr);
}

TEST_F(NavMeshPathFinderTest, ASearchOnAMeshNotBuiltFindsNoSource)
{
    // A world that has loaded no map, so its mesh has no triangle to start from.
    World unbuilt{"Unbuilt"};
    NavMeshPath path;
    OutputCapture capture;
    EXPECT_EQ(NavMeshPathResult::NoSourceTriangle,
              unbuilt.GetPathFinder().FindPath(path, Params(Vector2(5.0f, 5.0f), Vector2(6.0f, 6.0f))));
    EXPECT_FALSE(path.HasPath());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(NavMeshPathFinderTest, ARestoredPathIsSearchedAgainToTheSameTriangles)
{
    Entity* hero = CreateUnit("Hero_Marrowind", Vector3(5.0f, 0.0f, 5.0f));
    NavMeshPathFollower& follower = hero->IUnit()->movePhysics.PathFollower();
    // A reference to the follower's own path, so it shows what FindPath and Clear do below.
    const NavMeshPath& path = follower.TrianglePath();
    ASSERT_EQ(NavMeshPathResult::Found, follower.FindPath(Vector3(18.0f, 0.0f, 8.0f), finder, false));
    ASSERT_GT(path.Triangles().Count(), 1);
    // GetChecksum works on the value passed in, so both sums have to start from 0.
    int32_t checksum = 0;
    path.GetChecksum(checksum);

    OutputCapture capture;
    // The second world needs the same map first, as the path is searched again on its own mesh.
    other.LoadWorld("Tarn_Open");
    const std::string data = WriteWorldState(world, RoundTrip::Form::TextFloatBits);
    EXPECT_NE(data.find("hasPath true"), std::string::npos);
    ASSERT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits, data, world));
    Entity* copy = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
    ASSERT_NE(nullptr, copy);
    const NavMeshPath& restored = copy->IUnit()->movePhysics.PathFollower().TrianglePath();
    // Compared by id, since the two worlds have separate triangle objects.
    EXPECT_EQ(TriangleIdsOf(path), TriangleIdsOf(restored));
    int32_t restoredChecksum = 0;
    restored.GetChecksum(restoredChecksum);
    EXPECT_EQ(checksum, restoredChecksum);
    follower.Clear();
    EXPECT_FALSE(path.HasPath());
}

/*
 * Drives the path follower of one unit through a small walled world and checks when it rebuilds
 * its corners, where it ends a path and what its checksum covers. A test first asks FindPath for a
 * chain of triangles, then calls Update, which turns that chain into corners for the position,
 * goal, radius and reach given. The follower belongs to the unit, so its path, corners and
 * checksum carry over from one call to the next within a test. Reports raised on the way are
 * gathered in an OutputCapture, which a test compares with the asserts it expects.
 */
#include "Game/AI/NavMesh/NavMeshPathFollower.h"

#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/WalledTarnMatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A follower for an agent (radius 0) standing at (5, 5).
class NavMeshPathFollowerTest : public WalledTarnMatch
{
protected:
    NavMeshPathFollowerTest() { walker = CreateUnit("Agent_Buff", Vector3(5.0f, 0.0f, 5.0f)); }

    NavMeshPathFollower& Follower() { return walker->IUnit()->movePhysics.PathFollower(); }

    // The capture is declared first so that it is still alive to take what both teardown steps
    // report. The match state goes before the world it was started on.
    ~NavMeshPathFollowerTest() override
    {
        OutputCapture capture;
        world.TeardownState();
        world.Teardown();
    }

    NavMeshPathResult FindPath(const Vector3& destination)
    {
        return Follower().FindPath(destination, world.GetPathFinder(), false);
    }

    void Update(const Vector3& position, const Vector3& destination, float radius = 0.0f, float reach = 0.5f)
    {
        Follower().UpdateTransitInfo(position, mesh, radius, destination, reach);
    }

    std::vector<Vector2> Corners()
    {
        // The points are copied out, so a list taken before an Update can still be compared with
        // the corners after a rebuild.
        std::vector<Vector2> corners;
        const NavMeshFunnelPath& path = Follower().TransitInfo().funnelPath;
        for (NavMeshFunnelPath::ConstIterator i = path.Begin(); i != path.End(); ++i)
            corners.push_back(i->position);
        return corners;
    }

    // Compares without a tolerance, so a check passes only when a point was carried over
    // unchanged, not when it was recomputed to nearly the same value.
    static bool IsSame(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

    int32_t Checksum() { return ElementChecksumOf(Follower()); }
    // The follower's checksum as the path's and the corners' own sums give it.
    int32_t ChecksumOfParts()
    {
        // Both sums are added as unsigned values, where overflow wraps. Adding them as int32_t
        // would be undefined once the total left the signed range.
        return static_cast<int32_t>(ElementChecksumOf(Follower().TrianglePath()) +
                                    ElementChecksumOf(Follower().TransitInfo()));
    }
    static uint32_t ElementChecksumOf(const Checksummable& record)
    {
        // Starting from zero makes the result the record's own contribution, which is what lets
        // two sums be added and compared with the follower's.
        int32_t checksum = 0;
        record.GetChecksum(checksum);
        return static_cast<uint32_t>(checksum);
    }

    Entity* walker = nullptr;
};
} // namespace

TEST_F(NavMeshPathFollowerTest, CornersAreRebuiltOnlyWhenACornerIsReachedTheUnitChangesTriangleOrTheGoalDrifts)
{
    const Vector3 destination(18.0f, 0.0f, 5.0f);
    OutputCapture capture;
    ASSERT_EQ(NavMeshPathResult::Found, FindPath(destination));
    EXPECT_FALSE(Follower().TransitInfo().isUpdated);
    const Vector3 start(5.0f, 0.0f, 5.0f);
    Update(start, destination);
    ASSERT_TRUE(Follower().TransitInfo().isUpdated);
    const std::vector<Vector2> corners = Corners();
    // Two corners are needed for the steps below: the first is dropped when the unit stands on it,
    // and another must remain.
    ASSERT_GE(corners.size(), 2u);
    EXPECT_FALSE(Follower().IsOnLastSegment());
    EXPECT_TRUE(IsSame(corners[0], Follower().NextPoint()));

    // A step inside the same triangle, short of the next corner, keeps everything.
    const Vector3 nearby(5.05f, 0.0f, 5.05f);
    ASSERT_EQ(mesh.FindTriangle(Vector2(5.0f, 5.0f)), mesh.FindTriangle(Vector2(5.05f, 5.05f)));
    Update(nearby, destination);
    // A rebuild would have moved startPosition to (5.05, 5.05).
    EXPECT_TRUE(IsSame(Vector2(5.0f, 5.0f), Follower().TransitInfo().startPosition));

    // Standing on the next corner rebuilds from there: that corner is dropped.
    const Vector3 atCorner(corners[0].x, 0.0f, corners[0].y);
    Update(atCorner, destination, 0.2f);
    EXPECT_TRUE(IsSame(corners[0], Follower().TransitInfo().startPosition));
    ASSERT_FALSE(Corners().empty());
    EXPECT_FALSE(IsSame(corners[0], Corners()[0]));

    // On the last segment a destination that moved within reach keeps the corners; one that
    // moved beyond reach rebuilds them towards where it is now.
    const Vector3 past(15.0f, 0.0f, 8.0f);
    Update(past, destination);
    ASSERT_TRUE(Follower().IsOnLastSegment());
    // The goal drifts by 0.3 with a reach of 0.5, so the last corner stays at (18, 5). The call
    // after it puts the goal 1.0 away from that corner, and the rebuilt corners end at (18, 6).
    Update(past, Vector3(18.0f, 0.0f, 5.3f), 0.0f, 0.5f);
    EXPECT_TRUE(IsSame(Vector2(18.0f, 5.0f), Corners().back()));
    Update(past, Vector3(18.0f, 0.0f, 6.0f), 0.0f, 0.5f);
    EXPECT_TRUE(IsSame(Vector2(18.0f, 6.0f), Corners().back()));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(NavMeshPathFollowerTest, ADestinationOutsideThePathEndsOneRadiusInsideItsLastTriangle)
{
    // The destination lies in the wall; the path ends at the walkable triangle nearest it.
    const Vector3 destination(11.5f, 0.0f, 5.0f);
    OutputCapture capture;
    ASSERT_EQ(NavMeshPathResult::Found, FindPath(destination));
    Update(Vector3(5.0f, 0.0f, 5.0f), destination, 0.3f);
    const Vector2& goal = Follower().FunnelGoal();
    // The walkable ground nearest to x = 11.5 ends at 11.0, and stepping back by the radius of 0.3
    // gives 10.7.
    EXPECT_NEAR(10.7f, goal.x, 1e-3f);
    EXPECT_NEAR(5.0f, goal.y, 1e-3f);
    const NavMeshPath::TriangleList& triangles = Follower().TrianglePath().Triangles();
    float distanceSquared = 0.0f;
    bool isInside = false;
    const NavTriangle* last = nullptr;
    for (NavMeshPath::TriangleList::ConstIterator i = triangles.Begin(); i != triangles.End(); ++i)
        last = *i;
    last->GetTriangle2().ClosestPoint(goal, distanceSquared, isInside);
    EXPECT_TRUE(isInside);
    // The corners end at the goal: the funnel was asked for a goal inside its last triangle.
    EXPECT_TRUE(IsSame(goal, Corners().back()));
}

TEST_F(NavMeshPathFollowerTest, ReadingTheNextPointBeforeAnUpdateIsReported)
{
    OutputCapture capture;
    Follower().NextPoint();
    Follower().IsOnLastSegment();
    // The capture keeps asserts in the order raised and lets execution go on, so one list holds
    // what both calls reported.
    EXPECT_EQ((std::vector<std::string>{"isUpdated", "funnelPath.Count() > 0", "isUpdated"}), capture.Asserts());
    // Without a path nothing is built.
    Update(Vector3(5.0f, 0.0f, 5.0f), Vector3(6.0f, 0.0f, 6.0f));
    EXPECT_FALSE(Follower().TransitInfo().isUpdated);
}

TEST_F(NavMeshPathFollowerTest, EachChangeOfThePathOrItsCornersMovesTheKeptChecksum)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"another destination",
         [this] {
             Follower().Clear();
             FindPath(Vector3(18.0f, 0.0f, 12.0f));
         }},
        {"no path", [this] { Follower().Clear(); }},
        {"corners from elsewhere",
         [this] { Update(Vector3(9.0f, 0.0f, 5.0f), Vector3(18.0f, 0.0f, 5.0f), 0.0f, 0.0f); }},
        {"a corner trimmed", [this] { Update(Vector3(17.9f, 0.0f, 5.0f), Vector3(18.0f, 0.0f, 5.0f)); }},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one follower, so it is cleared to keep the path and corners of the
        // previous case out of this one's starting sum.
        Follower().Clear();
        ASSERT_EQ(NavMeshPathResult::Found, FindPath(Vector3(18.0f, 0.0f, 5.0f)));
        Update(Vector3(5.0f, 0.0f, 5.0f), Vector3(18.0f, 0.0f, 5.0f));
        const int32_t before = Checksum();
        // Checked before and after the change: altering a part without carrying it into the
        // follower's own sum would make the two differ.
        EXPECT_EQ(ChecksumOfParts(), before);
        c.change();
        const int32_t after = Checksum();
        EXPECT_NE(after, before);
        EXPECT_EQ(ChecksumOfParts(), after);
    }
}

TEST_F(NavMeshPathFollowerTest, TheTransitInfoRoundTripsWithItsChecksum)
{
    OutputCapture capture;
    ASSERT_EQ(NavMeshPathResult::Found, FindPath(Vector3(18.0f, 0.0f, 5.0f)));
    Update(Vector3(5.0f, 0.0f, 5.0f), Vector3(18.0f, 0.0f, 5.0f));
    NavMeshTransitInfo& info = const_cast<NavMeshTransitInfo&>(Follower().TransitInfo());
    NavMeshTransitInfo read;
    const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, info);
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, data, read).IsClean());
    // Comparing the text forms shows a value lost in the binary trip even if the checksum does not
    // cover it.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, info), RoundTrip::Write(RoundTrip::Form::Text, read));
    int32_t a = 0;
    int32_t b = 0;
    info.GetChecksum(a);
    read.GetChecksum(b);
    EXPECT_EQ(a, b);
    read.funnelPath.Begin()->position.x += 1.0f;
    read.GetChecksum(b);
    EXPECT_NE(a, b);
}

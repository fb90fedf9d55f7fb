/*
 * Builds navigation meshes for whole matches and checks their shape, blocked ground, regions,
 * tower coverage and checksums, and how a finished mesh is kept and restored. A test describes a
 * world, starts a match on it, which builds the mesh, and then queries that mesh or cuts further
 * polygons into it. Direct changes follow one order: take the tower coverage off, insert vertices
 * or polygons, call PostAddNavMeshPolygons, then add the coverage again where it is wanted. Unit
 * definitions are shared between the worlds of a test, so a test that alters a tower's polygon
 * puts it back after building.
 */
#include "Game/AI/NavMesh/NavMesh.h"

#include "Core/Math/RandomStream.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/AI/NavMesh/NavMeshTowerRange.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FixedTowerRange.h"
#include "Support/NavMeshInvariants.h"
#include "Support/NavMeshPathTriangles.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TarnWorldPackage.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Everything of a mesh a query may read, a line per vertex, triangle and point-location list: two
// meshes with equal lines answer every query alike.
Strings MeshLines(const NavMesh& mesh)
{
    // The bit pattern is written because std::to_string rounds a float to six decimals, which
    // would hide small differences between two builds and between meshes that only nearly agree.
    const auto bits = [](float value) {
        uint32_t word = 0;
        std::memcpy(&word, &value, sizeof(word));
        return std::to_string(word) + " ";
    };
    // Ids stand in for pointers, so that lines from two worlds can be compared; a null link
    // becomes -1.
    const auto idOf = [](const auto* element) { return std::to_string(element != nullptr ? element->id : -1) + " "; };
    Strings lines;
    for (const NavVertex* v : mesh.Vertices())
    {
        lines.push_back("v " + idOf(v) + bits(v->position.x) + bits(v->position.y) + bits(v->height) +
                        idOf(v->triangle) + bits(v->blockedNormal.x) + bits(v->blockedNormal.y) +
                        std::to_string(v->touchesBlocked) + " " + bits(v->clearance));
    }
    for (const NavTriangle* t : mesh.Triangles())
    {
        std::string line = "t " + idOf(t);
        for (int32_t i = 0; i < 3; ++i)
        {
            // The triangle's own copy of its corners is written beside the vertex ids, so a copy
            // that no longer matches its vertices shows up.
            line += idOf(t->vertices[i]) + idOf(t->adjTriangles[i]) +
                    std::to_string(static_cast<int32_t>(t->edgeTypes[i])) + " " + bits(t->triangle2.Vertex(i).x) +
                    bits(t->triangle2.Vertex(i).y);
        }
        // The two search ids and the path parent are marks left by queries, so a mesh that has
        // been searched gives other lines than a freshly built one.
        line += std::to_string(t->regionId) + " " + std::to_string(t->blockerCount) + " " +
                std::to_string(t->closestPointSearchId) + " " + std::to_string(t->pathSearchId) + " " +
                idOf(t->pathParent);
        for (int32_t team = 0; team < NavTriangle::kCoveringTeamCount; ++team)
        {
            for (EntityList::ConstIterator i = t->coveringTowers[team].Begin(); i != t->coveringTowers[team].End(); ++i)
                line += "c" + std::to_string((*i)->GetId()) + " ";
        }
        lines.push_back(line);
    }
    const NavTrianglePatchGrid& grid = mesh.TrianglePatchGrid();
    for (int32_t cell = 0; cell < grid.CellCount(); ++cell)
    {
        // Lists are written in their stored order, and the bar closes each kind, so a triangle
        // moved from one kind to another changes the line even if the ids stay the same.
        std::string line = "p " + std::to_string(cell) + ":";
        for (int32_t kind = 0; kind < NavTrianglePatchGrid::kKindCount; ++kind)
        {
            const List<NavTriangle*>& list = grid.CellList(cell, kind);
            for (List<NavTriangle*>::ConstIterator i = list.Begin(); i != list.End(); ++i)
                line += idOf(*i);
            line += "|";
        }
        lines.push_back(line);
    }
    const NavVertexPatchGrid& vertexGrid = mesh.VertexPatchGrid();
    for (int32_t cell = 0; cell < vertexGrid.CellCount(); ++cell)
    {
        std::string line = "n " + std::to_string(cell) + ":";
        const List<NavVertex*>& list = vertexGrid.CellList(cell);
        for (List<NavVertex*>::ConstIterator i = list.Begin(); i != list.End(); ++i)
            line += idOf(*i);
        lines.push_back(line);
    }
    for (int32_t i = 0; i < NavMesh::kSkirtPolygonCount; ++i)
    {
        std::string line = "s ";
        for (const Vector2& corner : mesh.SkirtPolygons()[i])
            line += bits(corner.x) + bits(corner.y);
        lines.push_back(line);
    }
    return lines;
}

// Starts a match on the "Tarn_Open" world loaded.
void StartTarnGame(World& world)
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(world.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open"));
}

// Loads "Tarn_Open" into world and starts a match on it.
void StartTarnMatch(World& world)
{
    ASSERT_TRUE(world.LoadWorld("Tarn_Open"));
    StartTarnGame(world);
}

// A match on a package of its own, for the cases of a table; the build's reports stay in capture.
class TarnMatch
{
public:
    explicit TarnMatch(const TarnWorld& tarn)
        : systems(false)
    {
        WriteTarnWorldPackage(systems.Data(), tarn);
        systems.Load();
        // Drops what writing and loading the package reported, so the capture starts with the
        // match itself.
        capture.Clear();
        StartTarnMatch(world);
    }
    ~TarnMatch()
    {
        world.TeardownState();
        world.Teardown();
    }
    // A copy would tear the same match down a second time in its destructor.
    TarnMatch(const TarnMatch&) = delete;
    TarnMatch& operator=(const TarnMatch&) = delete;

    // Members are destroyed in reverse order, so the capture and the systems are both still alive
    // while the world goes.
    ScopedWorldSystems systems;
    OutputCapture capture;
    World world{"Server"};
};

class NavMeshTest : public testing::Test
{
protected:
    NavMeshTest()
        : systems(false)
    {
    }

    ~NavMeshTest() override
    {
        OutputCapture capture;
        // Tests leave the worlds in different conditions: unused, loaded without a match, or with
        // one running. Each step is therefore taken only where there is something to tear down.
        for (World* world : {&server, &client})
        {
            if (world->IsStateValid())
                world->TeardownState();
            if (world->IsWorldLoaded())
                world->Teardown();
        }
    }

    // Writes the package and starts a match on it in world; the build's reports stay in capture.
    void Start(const TarnWorld& tarn, World& world, OutputCapture& capture)
    {
        // The package is written on the first call only. A second call in the same test runs on
        // that package whatever tarn it passes, so both have to describe the same world.
        if (!isLoaded)
        {
            WriteTarnWorldPackage(systems.Data(), tarn);
            systems.Load();
            isLoaded = true;
        }
        // This also drops what an earlier Start of the same test left in the capture, so
        // afterwards it covers the last start alone.
        capture.Clear();
        StartTarnMatch(world);
    }

    NavMesh& Mesh(World& world) { return world.GetNavMesh(); }

    // Tears down each world's match, if one runs, and starts one whose towers cut polygons of half
    // the size of their definition's (a definition read again), which it keeps.
    static void StartWithHalvedTowerCuts(const std::vector<World*>& worlds)
    {
        EntityDefId tower;
        tower.SetName("Tower_Highmoor");
        // This refers to the definition itself, not a copy, so the halved corners reach every
        // tower built from it in the loop below.
        Polygon2& polygon = tower.GetProxyUnit()->IUnit()->Def()->navMesh.navMeshPolygon;
        const Polygon2 kept = polygon;
        for (Vector2& corner : polygon.vertices)
            corner = corner * 0.5f;
        for (World* world : worlds)
        {
            if (world->IsStateValid())
                world->TeardownState();
            StartTarnGame(*world);
        }
        // Put back once all the worlds are built, since later matches in the test read the same
        // definition.
        polygon = kept;
    }

    static bool IsBlockedAt(const NavMesh& mesh, float x, float y)
    {
        // A point with no triangle gives false, so a false answer alone does not prove walkable
        // ground.
        const NavTriangle* t = mesh.FindTriangle(Vector2(x, y));
        return t != nullptr && t->IsBlocked();
    }

    static std::vector<Entity*> Towers(World& world)
    {
        // The list follows the order of the world's units, which the tests rely on when they pick
        // a tower by index.
        std::vector<Entity*> towers;
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if ((*i)->IUnit()->Def()->structure.isTower)
                towers.push_back(*i);
        }
        return towers;
    }

    // The coverage again, with every tower reaching range.
    static void CoverTowers(NavMesh& mesh, const NavMeshTowerRange& range)
    {
        mesh.RemoveTowerCoverage();
        mesh.SetTowerRange(&range);
        mesh.AddTowerCoverage();
        // The range is often a temporary that lives only until the end of the caller's statement,
        // so a pointer kept beyond this call would dangle.
        mesh.SetTowerRange(nullptr);
    }

    // The length of the Fixed mesh edges that lie on the segment from p to q.
    static float FixedLengthAlong(const NavMesh& mesh, const Vector2& p, const Vector2& q)
    {
        // The segment is given as a start and an offset, hence q - p rather than q.
        const LineSegment2 segment(p, q - p);
        float length = 0.0f;
        for (const NavTriangle* t : mesh.Triangles())
        {
            for (int32_t i = 0; i < 3; ++i)
            {
                Vector2 direction;
                const Vector2& a = t->Vertex(i)->position;
                const Vector2& b = t->Vertex((i + 1) % 3)->position;
                // An inner edge is met twice, once from each of its triangles, so each meeting
                // adds half its length; an edge on the boundary is met once and adds all of it.
                if (t->EdgeType(i) == NavTriangleEdgeType::Fixed && segment.Distance(a, direction) < 1e-3f &&
                    segment.Distance(b, direction) < 1e-3f)
                    length += (b - a).Length() * (t->adjTriangles[i] != nullptr ? 0.5f : 1.0f);
            }
        }
        return length;
    }

    ScopedWorldSystems systems;
    World server{"Server"};
    World client{"Client"};
    bool isLoaded = false;
};

TarnWorld FixtureWorld()
{
    TarnWorld tarn;
    tarn.blockedGrid = TarnBlockedGridText(24, 24, {{10, 10, 0}, {15, 4, 1}});
    tarn.units = {
        {"Tower_Highmoor", 0, 6.0f, 6.0f}, {"Tower_Highmoor", 0, 9.0f, 6.0f}, {"Tower_Highmoor", -1, 18.0f, 18.0f}};
    // Centre (16, 12), turned by 30 degrees, scale 1.5 and half-side 1.0, which gives the side of
    // 2 x 1.0 x 1.5 = 3.
    tarn.blockers = {{16.0f, 12.0f, 30.0f, 1.5f, 1.0f}};
    return tarn;
}
} // namespace

TEST_F(NavMeshTest, TheFixtureWorldBuildsAValidMeshWithItsBlockersAndRegions)
{
    OutputCapture capture;
    Start(FixtureWorld(), server, capture);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
    const NavMesh& mesh = Mesh(server);
    ASSERT_TRUE(mesh.IsCreated());
    EXPECT_EQ(BrokenNavMeshInvariants(mesh), Strings());

    // The skirt of width 2, the towers' squares, the blocker square (of side 3 turned by 30 degrees
    // about (16, 12)), the lower-left half of tile (10, 10) and the upper-right half of tile (15, 4)
    // are blocked; the rest is walkable.
    EXPECT_TRUE(IsBlockedAt(mesh, 1.0f, 12.0f));
    EXPECT_TRUE(IsBlockedAt(mesh, 20.8f, 12.0f));
    EXPECT_TRUE(IsBlockedAt(mesh, 6.0f, 6.0f));
    EXPECT_TRUE(IsBlockedAt(mesh, 18.5f, 17.5f));
    EXPECT_TRUE(IsBlockedAt(mesh, 10.2f, 10.2f));
    EXPECT_FALSE(IsBlockedAt(mesh, 10.8f, 10.8f));
    EXPECT_TRUE(IsBlockedAt(mesh, 15.8f, 4.8f));
    EXPECT_FALSE(IsBlockedAt(mesh, 15.2f, 4.2f));
    EXPECT_FALSE(IsBlockedAt(mesh, 12.0f, 16.0f));
    // The square's corner (1, 1) x 1.5 turns to (16 + 1.5 (cos 30 + sin 30), 12 + 1.5 (cos 30 - sin 30)), about
    // (18.05, 12.55); next to it lie ground inside and ground beside the square.
    EXPECT_TRUE(IsBlockedAt(mesh, 16.0f, 12.0f));
    // Turned back by 30 degrees about the centre, this point lies at about (1.29, 0.97), within
    // 1.5 on both axes. The point (18.0, 13.4) comes out at about (1.03, 2.21) and is outside.
    EXPECT_TRUE(IsBlockedAt(mesh, 17.6f, 12.2f));
    EXPECT_FALSE(IsBlockedAt(mesh, 18.0f, 13.4f));
    EXPECT_FALSE(IsBlockedAt(mesh, 17.9f, 10.4f));

    // Walkable ground is one region; the skirt and each separate blocker are regions of their own.
    const NavTriangle* open = mesh.FindTriangle(Vector2(12.0f, 16.0f));
    const NavTriangle* elsewhere = mesh.FindTriangle(Vector2(4.0f, 20.0f));
    EXPECT_EQ(open->regionId, elsewhere->regionId);
    const int32_t skirt = mesh.FindTriangle(Vector2(1.0f, 12.0f))->regionId;
    const int32_t tower = mesh.FindTriangle(Vector2(6.0f, 6.0f))->regionId;
    const int32_t tile = mesh.FindTriangle(Vector2(10.2f, 10.2f))->regionId;
    const int32_t blocker = mesh.FindTriangle(Vector2(16.0f, 12.0f))->regionId;
    // Only differences between region ids are checked, not their values. Listing the answers as
    // strings shows in one failure which pair of regions fell together.
    EXPECT_EQ(Strings({std::to_string(skirt != tower), std::to_string(tower != tile), std::to_string(skirt != tile),
                       std::to_string(blocker != tower), std::to_string(blocker != skirt)}),
              Strings({"1", "1", "1", "1", "1"}));
    EXPECT_NE(open->regionId, skirt);

    for (int32_t i = 0; i < NavMesh::kSkirtPolygonCount; ++i)
        EXPECT_EQ(mesh.SkirtPolygons()[i].Count(), 4);
    // The map begins at 0.5, and the skirt of 2 puts its inner side at 2.5.
    EXPECT_EQ(mesh.SkirtPolygons()[0][2].x, 2.5f);
}

TEST_F(NavMeshTest, TowersCoverTheTrianglesTheirRangeReachesForTheirOwnTeamOnly)
{
    OutputCapture capture;
    Start(FixtureWorld(), server, capture);
    NavMesh& mesh = Mesh(server);
    EXPECT_TRUE(mesh.HasTowerCoverage());

    const std::vector<Entity*> towers = Towers(server);
    ASSERT_EQ(towers.size(), 3u);
    CoverTowers(mesh, FixedTowerRange(2.0f));
    // Each triangle within range + 1 + the world-action radius of a tower of team 0 lists it, in
    // the order of the units; the tower of no team (-1) covers nothing, and team 1 has none.
    int32_t coveredByBoth = 0;
    // The expected coverage is worked out anew by measuring from every triangle to each tower,
    // independently of how the mesh finds the triangles in range.
    for (const NavTriangle* t : mesh.Triangles())
    {
        std::string expected;
        for (int32_t i = 0; i < 2; ++i)
        {
            const IUnit* unit = towers[i]->IUnit();
            const Vector3& position = unit->basis.Basis().position;
            const float reach = 2.0f + 1.0f + unit->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
            float squared = 0.0f;
            bool isInside = false;
            // The mesh is flat, and its y is the world's z.
            t->GetTriangle2().ClosestPoint(Vector2(position.x, position.z), squared, isInside);
            if (isInside || squared <= reach * reach)
                expected += (expected.empty() ? "" : ", ") + std::to_string(towers[i]->GetId());
        }
        // A separator in the text means that two ids were listed, so this counts the triangles
        // both towers reach.
        coveredByBoth += expected.find(", ") != std::string::npos ? 1 : 0;
        ASSERT_EQ(t->coveringTowers[0].ToString().GetBuffer(), "[" + expected + "]");
        ASSERT_TRUE(t->coveringTowers[1].IsEmpty());
    }
    // These two bounds keep the comparison above from passing trivially: some triangles must list
    // both towers, and some must not.
    EXPECT_GT(coveredByBoth, 0);
    EXPECT_LT(coveredByBoth, mesh.Triangles().Count());
    // Coverage enters the checksum and is gone again with the match's teardown.
    const uint32_t covered = mesh.GetChecksum();
    mesh.RemoveTowerCoverage();
    EXPECT_NE(mesh.GetChecksum(), covered);
    mesh.SetTowerRange(nullptr);
    mesh.AddTowerCoverage();
    // Coverage is in place again at this point, so the check that follows shows that the teardown
    // itself removes it.
    server.TeardownState();
    EXPECT_FALSE(mesh.HasTowerCoverage());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// Towers outlive the coverage in a match; one released anyway (data giving it a release after
// death) is reported, and no covering list may keep the entity the pool hands out next.
TEST_F(NavMeshTest, ATowerReleasedWhileItCoversIsReportedAndLeavesEveryCoveringList)
{
    OutputCapture capture;
    Start(FixtureWorld(), server, capture);
    NavMesh& mesh = Mesh(server);
    CoverTowers(mesh, FixedTowerRange(2.0f));
    const std::vector<Entity*> towers = Towers(server);
    ASSERT_EQ(towers.size(), 3u);
    Entity* released = towers[0];
    // Only addresses are compared and the tower is not read, so this can also be asked about an
    // entity that has been released.
    const auto listing = [&mesh](const Entity* tower) {
        int32_t count = 0;
        for (const NavTriangle* t : mesh.Triangles())
        {
            for (int32_t team = 0; team < NavTriangle::kCoveringTeamCount; ++team)
            {
                const EntityList& list = t->coveringTowers[team];
                for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
                    count += *i == tower ? 1 : 0;
            }
        }
        return count;
    };
    // Both towers must be listed beforehand, or finding the first one gone and the second one
    // unchanged would prove nothing.
    ASSERT_GT(listing(released), 0);
    const int32_t otherListed = listing(towers[1]);
    ASSERT_GT(otherListed, 0);
    capture.Clear();

    server.Entities().PrepareUnitRelease(released);
    server.Entities().ReleaseEntity(released);

    // The release goes on after the report: the lists are still cleared of this tower, and the
    // other tower's entries stay.
    EXPECT_EQ(capture.Asserts(), Strings{"!hasTowerCoverage"});
    EXPECT_EQ(listing(released), 0);
    EXPECT_EQ(listing(towers[1]), otherListed);
}

TEST_F(NavMeshTest, EveryWorldAndEveryLoadBuildsTheSameMesh)
{
    OutputCapture capture;
    Start(FixtureWorld(), server, capture);
    Start(FixtureWorld(), client, capture);
    const uint32_t checksum = Mesh(server).GetChecksum();
    EXPECT_NE(checksum, 0u);
    EXPECT_EQ(Mesh(client).GetChecksum(), checksum);
    // The build logs the mesh's checksum before the towers' coverage joins it.
    Mesh(server).RemoveTowerCoverage();
    // The checksum is logged as a signed number, so values above 2147483647 appear negative;
    // 4294967295 would be printed as -1.
    const std::string line =
        "NavMesh : CreateNavMesh { Checksum:" + std::to_string(static_cast<int32_t>(Mesh(server).GetChecksum()));
    Mesh(server).AddTowerCoverage();
    // Taking the coverage off and adding it again has to give the same sum, or the comparisons
    // after the loads below would be against another mesh.
    ASSERT_EQ(Mesh(server).GetChecksum(), checksum);
    bool isLogged = false;
    for (const std::string& print : capture.Prints())
        isLogged = isLogged || print.find(line) != std::string::npos;
    EXPECT_TRUE(isLogged);

    // A state read into another world builds the mesh anew, twice over.
    for (int32_t load = 0; load < 2; ++load)
    {
        // The running match must be gone before a state is read into the world.
        client.TeardownState();
        ASSERT_TRUE(
            ReadWorldState(client, RoundTrip::Form::Binary, WriteWorldState(server, RoundTrip::Form::Binary), server));
        EXPECT_EQ(Mesh(client).GetChecksum(), checksum);
        EXPECT_TRUE(Mesh(client).HasTowerCoverage());
    }
    WorldChecksumParams params;
    params.includeGrids = true;
    EXPECT_EQ(server.CalculateChecksum(params).grids, client.CalculateChecksum(params).grids);
}

TEST_F(NavMeshTest, ABuildOnTheSameCutsTakesTheKeptMeshWhichEqualsABuiltOneAndOtherCutsBuildAnew)
{
    OutputCapture capture;
    Start(FixtureWorld(), server, capture);
    Start(FixtureWorld(), client, capture);
    // The server had already built a mesh for the same cuts, yet the client builds its own: a kept
    // mesh serves the world that built it and is not shared.
    EXPECT_FALSE(Mesh(client).WasLastBuildRestored());
    const std::string state = WriteWorldState(server, RoundTrip::Form::Binary);
    const uint32_t checksum = Mesh(server).GetChecksum();
    const auto findPath = [](World& world, NavMeshPath& path) {
        NavMeshPathParams params;
        params.sourcePosition = Vector2(3.0f, 3.0f);
        params.destinationPosition = Vector2(20.0f, 12.0f);
        return world.GetPathFinder().FindPath(path, params);
    };
    // The lines are compared before the searches, because a search leaves marks on the triangles.
    // Both worlds then run the same search, so their marks stay alike.
    const auto expectEqualMeshes = [&] {
        EXPECT_EQ(Mesh(client).GetChecksum(), Mesh(server).GetChecksum());
        EXPECT_EQ(MeshLines(Mesh(client)), MeshLines(Mesh(server)));
        NavMeshPath serverPath;
        NavMeshPath clientPath;
        ASSERT_EQ(findPath(server, serverPath), NavMeshPathResult::Found);
        ASSERT_EQ(findPath(client, clientPath), NavMeshPathResult::Found);
        EXPECT_EQ(TriangleIdsOf(clientPath), TriangleIdsOf(serverPath));
    };

    // The state of the buildings the client's mesh was built for: the kept mesh, as the host built it.
    client.TeardownState();
    ASSERT_TRUE(ReadWorldState(client, RoundTrip::Form::Binary, state, server));
    EXPECT_TRUE(Mesh(client).WasLastBuildRestored());
    EXPECT_EQ(Mesh(client).GetChecksum(), checksum);
    expectEqualMeshes();
    EXPECT_EQ(BrokenNavMeshInvariants(Mesh(client)), Strings());

    // A tower cut by another polygon (a definition read again) is built anew, by each world alike.
    StartWithHalvedTowerCuts({&client, &server});
    EXPECT_FALSE(Mesh(client).WasLastBuildRestored());
    EXPECT_FALSE(Mesh(server).WasLastBuildRestored());
    EXPECT_NE(Mesh(client).GetChecksum(), checksum);
    expectEqualMeshes();
}

TEST_F(NavMeshTest, AReleasedKeptMeshIsHeldUnreleasedAndRestoredAsBuiltUnlessChangedOrBuiltForOtherCuts)
{
    OutputCapture capture;
    Start(FixtureWorld(), server, capture);
    const std::string state = WriteWorldState(server, RoundTrip::Form::Binary);
    // These factories are global and count the nodes of all worlds together, so one world's share
    // can only be had as a difference.
    const ListNodeFactory* const factories[] = {g_navTriangleListNodeFactory, g_navVertexListNodeFactory};
    const auto nodeCounts = [&factories] {
        return std::vector<uint32_t>{factories[0]->ObjectCount(), factories[1]->ObjectCount()};
    };
    const auto heldCounts = [&](World& world) {
        return std::vector<uint32_t>{Mesh(world).HeldObjectCount(factories[0]),
                                     Mesh(world).HeldObjectCount(factories[1])};
    };
    // Taken before the client starts, so that bothNodes minus serverNodes is exactly what the
    // client's mesh uses.
    const std::vector<uint32_t> serverNodes = nodeCounts();
    Start(FixtureWorld(), client, capture);
    const std::vector<uint32_t> bothNodes = nodeCounts();
    // The server is not searched in this test, so its lines show a mesh as the build leaves it and
    // serve as the reference for each restore.
    const Strings built = MeshLines(Mesh(server));
    const auto findPath = [](World& world) {
        NavMeshPath path;
        NavMeshPathParams params;
        params.sourcePosition = Vector2(3.0f, 3.0f);
        params.destinationPosition = Vector2(20.0f, 12.0f);
        return world.GetPathFinder().FindPath(path, params);
    };

    // Searches mark the triangles they visit; the held mesh answers nothing while no match runs, and
    // its restore clears the marks as a build leaves them, with every list node it held.
    ASSERT_EQ(findPath(client), NavMeshPathResult::Found);
    // The search has to have left marks, or the equality after the restore would not show that
    // they are cleared.
    ASSERT_NE(MeshLines(Mesh(client)), built);
    const Vector2 corner = Mesh(client).Vertices()[0]->position;
    ASSERT_NE(Mesh(client).FindTriangle(Vector2(3.0f, 3.0f)), nullptr);
    ASSERT_NE(Mesh(client).FindVertexNearPosition(corner, false, 1.0f), nullptr);
    client.TeardownState();
    // The totals do not drop at the teardown, because the client's nodes are held for the next
    // match instead of going back to the factories.
    EXPECT_EQ(nodeCounts(), bothNodes);
    EXPECT_EQ(heldCounts(client),
              (std::vector<uint32_t>{bothNodes[0] - serverNodes[0], bothNodes[1] - serverNodes[1]}));
    EXPECT_EQ(heldCounts(server), (std::vector<uint32_t>{0u, 0u}));
    EXPECT_EQ(Mesh(client).FindTriangle(Vector2(3.0f, 3.0f)), nullptr);
    EXPECT_EQ(Mesh(client).FindVertexNearPosition(corner, false, 1.0f), nullptr);
    ASSERT_TRUE(ReadWorldState(client, RoundTrip::Form::Binary, state, server));
    EXPECT_TRUE(Mesh(client).WasLastBuildRestored());
    EXPECT_EQ(MeshLines(Mesh(client)), built);
    EXPECT_EQ(Mesh(client).GetChecksum(), Mesh(server).GetChecksum());
    EXPECT_EQ(nodeCounts(), bothNodes);
    // After the restore the same nodes are in use again, so none count as held, and the total has
    // stayed the same throughout.
    EXPECT_EQ(heldCounts(client), (std::vector<uint32_t>{0u, 0u}));

    // A mesh a vertex was inserted into since is not the kept one: it is released, and the kept
    // build is listed anew.
    Mesh(client).RemoveTowerCoverage();
    const Triangle2& around = Mesh(client).FindTriangle(Vector2(3.0f, 3.0f))->GetTriangle2();
    // The centroid lies strictly inside the triangle, so the insertion really changes the mesh
    // instead of finding a vertex that is already there.
    const Vector2 centre = (around.Vertex(0) + around.Vertex(1) + around.Vertex(2)) * (1.0f / 3.0f);
    ASSERT_TRUE(Mesh(client).AddVertex(Mesh(client).NewVertex(centre), false, false));
    Mesh(client).PostAddNavMeshPolygons();
    Mesh(client).AddTowerCoverage();
    ASSERT_NE(MeshLines(Mesh(client)), built);
    client.TeardownState();
    // Nothing is held this time, and the totals fall back to the server's share: the altered mesh
    // gave up its nodes at the teardown.
    EXPECT_EQ(heldCounts(client), (std::vector<uint32_t>{0u, 0u}));
    EXPECT_EQ(nodeCounts(), serverNodes);
    ASSERT_TRUE(ReadWorldState(client, RoundTrip::Form::Binary, state, server));
    EXPECT_TRUE(Mesh(client).WasLastBuildRestored());
    EXPECT_EQ(MeshLines(Mesh(client)), built);

    // A build for other cuts gives what was held back before it builds anew; so does the world's
    // teardown.
    client.TeardownState();
    EXPECT_NE(heldCounts(client), (std::vector<uint32_t>{0u, 0u}));
    // The definition still holds the full polygon when the kept mesh was built, so halving it
    // gives cuts that do not match and forces a build.
    StartWithHalvedTowerCuts({&client});
    EXPECT_FALSE(Mesh(client).WasLastBuildRestored());
    EXPECT_EQ(heldCounts(client), (std::vector<uint32_t>{0u, 0u}));
    client.TeardownState();
    EXPECT_NE(heldCounts(client), (std::vector<uint32_t>{0u, 0u}));
    client.Teardown();
    // Only the server's nodes are left, and its mesh is still whole, so giving up the client's
    // held nodes did not touch it.
    EXPECT_EQ(nodeCounts(), serverNodes);
    EXPECT_EQ(BrokenNavMeshInvariants(Mesh(server)), Strings());
}

TEST_F(NavMeshTest, ASkirtOfAtMostATenthLeavesTheOuterRingWalkable)
{
    struct Case
    {
        float skirtWidth;
        bool isOuterRingBlocked;
    };
    // The middle two cases stand on either side of the limit: a width of 0.1 still counts as no
    // skirt, while 0.2 gives one.
    for (const Case& each : {Case{0.0f, false}, Case{0.1f, false}, Case{0.2f, true}, Case{3.0f, true}})
    {
        SCOPED_TRACE(each.skirtWidth);
        TarnWorld tarn;
        tarn.skirtWidth = each.skirtWidth;
        // Each case needs a package of its own, which the fixture cannot give because it writes
        // its package only once.
        TarnMatch match(tarn);
        const NavMesh& mesh = match.world.GetNavMesh();
        EXPECT_EQ(BrokenNavMeshInvariants(mesh), Strings());
        // The map begins at 0.5, so x = 0.6 falls within even the 0.2 skirt, which ends at 0.7.
        EXPECT_EQ(IsBlockedAt(mesh, 0.6f, 12.0f), each.isOuterRingBlocked);
        EXPECT_EQ(mesh.SkirtPolygons()[0].Count(), each.isOuterRingBlocked ? 4 : 0);
        EXPECT_TRUE(match.capture.IsClean());
    }
}

TEST_F(NavMeshTest, CustomBlockedTilesCountOnlyInsideTheSkirtedAreaAndTheMap)
{
    struct Case
    {
        const char* name;
        int32_t gridSide;
        float skirtWidth;
        TarnBlockedHalf half;
        Vector2 probe;
        bool isBlocked;
        Strings asserts;
    };
    const Strings countsDiffer = {"navMeshCustomBlockedGrid.TileCounts() == tileCounts"};
    // A tile counts by its grid point, not by where its blocked half lies. With a skirt of 2 the
    // area begins at 2.5, so tile (2, 12) is dropped although the probe at 2.8 is inside. Without
    // a skirt it begins at 0.5, so point 2 counts and point 0 does not.
    const std::vector<Case> cases = {
        {"inside", 24, 2.0f, {12, 12, 1}, Vector2(12.8f, 12.8f), true, {}},
        {"a grid point outside the skirted area", 24, 2.0f, {2, 12, 1}, Vector2(2.8f, 12.8f), false, {}},
        {"no skirt", 24, 0.0f, {2, 12, 1}, Vector2(2.8f, 12.8f), true, {}},
        {"no skirt, a grid point off the map", 24, 0.0f, {0, 12, 1}, Vector2(0.8f, 12.8f), false, {}},
        {"a larger grid", 30, 2.0f, {12, 12, 1}, Vector2(12.8f, 12.8f), true, countsDiffer},
        {"a smaller grid", 14, 2.0f, {12, 12, 1}, Vector2(12.8f, 12.8f), true, countsDiffer},
        {"a larger grid's tile off the map", 30, 2.0f, {26, 12, 1}, Vector2(12.8f, 12.8f), false, countsDiffer},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        TarnWorld tarn;
        tarn.skirtWidth = each.skirtWidth;
        tarn.blockedGrid = TarnBlockedGridText(each.gridSide, each.gridSide, {each.half});
        TarnMatch match(tarn);
        // A grid of another size than the map is reported once and still used where its tiles fall
        // on the map.
        EXPECT_EQ(match.capture.Asserts(), each.asserts);
        const NavMesh& mesh = match.world.GetNavMesh();
        EXPECT_EQ(BrokenNavMeshInvariants(mesh), Strings());
        EXPECT_EQ(IsBlockedAt(mesh, each.probe.x, each.probe.y), each.isBlocked);
    }
}

TEST_F(NavMeshTest, AMapWithoutAreaIsReportedAndAnswersNoTriangle)
{
    OutputCapture capture;
    TarnWorld tarn;
    // With 24 tiles the map runs from 0.5 to 22.5, which is 1.5 short of the tile count. By the
    // same rule 2 tiles end at 0.5, where they begin, and leave no area.
    tarn.tiles = 2;
    Start(tarn, server, capture);
    const std::string warning =
        "WARNING : NavMesh : The world grid of 2 x 2 has no area to build a navigation mesh on.";
    bool isWarned = false;
    for (const std::string& print : capture.Prints())
        isWarned = isWarned || print.find(warning) != std::string::npos;
    EXPECT_TRUE(isWarned);
    NavMesh& mesh = Mesh(server);
    EXPECT_FALSE(mesh.IsCreated());
    // Without a mesh the checksum is 0, and the queries below have to give their negative answer
    // without a report.
    EXPECT_EQ(mesh.GetChecksum(), 0u);
    EXPECT_EQ(mesh.FindTriangle(Vector2(0.5f, 0.5f)), nullptr);
    Vector2 point;
    float distanceSquared = 0.0f;
    NavTriangle* triangle = nullptr;
    EXPECT_FALSE(mesh.FindClosestPoint(nullptr, Vector2(0.5f, 0.5f), point, distanceSquared, triangle, 10.0f, -1,
                                       NavTrianglePatchGrid::kKindWalkable));
    EXPECT_FALSE(mesh.IsPositionAndRadiusSafe(Vector2(0.5f, 0.5f), 0.0f));
    Vector2 result;
    EXPECT_FALSE(mesh.MoveToClearPosition(nullptr, result, Vector2(0.5f, 0.5f), 1.0f, true));
    // The warning is an ordinary print, so the capture still counts as having no reports.
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(NavMeshTest, AUnitThatCutsTheMeshWithoutAPolygonIsReportedAndSkipped)
{
    OutputCapture capture;
    TarnWorld tarn = FixtureWorld();
    Start(tarn, server, capture);
    NavMesh& mesh = Mesh(server);
    const uint32_t withPolygons = mesh.GetChecksum();
    EntityDefId tower;
    tower.SetName("Tower_Highmoor");
    Polygon2& polygon = tower.GetProxyUnit()->IUnit()->Def()->navMesh.navMeshPolygon;
    const Polygon2 kept = polygon;
    // An empty polygon in the shared definition takes the cut away from all three towers at once.
    polygon.vertices.Clear();

    capture.Clear();
    // The mesh is rebuilt by hand inside the running match: the coverage comes off before the
    // triangles that carry it are released, and only then is the new mesh created.
    mesh.RemoveTowerCoverage();
    mesh.ReleaseAndEraseAllVerticesAndTriangles();
    mesh.CreateNavMesh();
    polygon = kept;
    // One report for each of the three towers in the fixture world; the build carries on after
    // each.
    EXPECT_EQ(capture.Asserts(), Strings(3, "navMeshPolygon != NULL"));
    EXPECT_FALSE(IsBlockedAt(mesh, 6.0f, 6.0f));
    EXPECT_NE(mesh.GetChecksum(), withPolygons);
    EXPECT_EQ(BrokenNavMeshInvariants(mesh), Strings());
}

TEST_F(NavMeshTest, InsertionSnapsToEdgesReusesNearVerticesAndKeepsCrossingConstraints)
{
    OutputCapture capture;
    TarnWorld tarn;
    tarn.skirtWidth = 0.0f;
    Start(tarn, server, capture);
    NavMesh& mesh = Mesh(server);
    // The corners and a vertex every 10 units along each side: 4 + 2 x 4.
    EXPECT_EQ(mesh.Vertices().Count(), 12);

    // Within 0.1 of the boundary x = 0.5 the vertex lands on it.
    NavVertex* onEdge = mesh.NewVertex(Vector2(0.55f, 5.0f));
    ASSERT_TRUE(mesh.AddVertex(onEdge, false, false));
    EXPECT_EQ(onEdge->position.x, 0.5f);
    // Within the merge radius the vertex there is found again.
    EXPECT_EQ(mesh.FindVertexNearVertexPosition(Vector2(0.6f, 5.05f)), onEdge);
    EXPECT_EQ(mesh.FindVertexNearVertexPosition(Vector2(0.5f, 5.3f)), nullptr);

    // A constrained edge across another gets a vertex at the crossing and both stay constrained.
    const auto vertexAt = [&mesh](float x, float y) {
        // The position is kept by the caller through the returned vertex, whose stored position is
        // what the length checks below start from.
        NavVertex* v = mesh.NewVertex(Vector2(x, y));
        EXPECT_TRUE(mesh.AddVertex(v, false, false));
        return v;
    };
    NavVertex* south = vertexAt(12.0f, 4.0f);
    NavVertex* north = vertexAt(12.0f, 20.0f);
    NavVertex* west = vertexAt(4.0f, 12.3f);
    NavVertex* east = vertexAt(20.0f, 12.3f);
    // One edge runs along x = 12 and the other along y = 12.3, so they meet at (12, 12.3), where
    // neither has a vertex yet.
    mesh.AddEdge(south, north, NavTriangleEdgeType::Fixed);
    mesh.AddEdge(west, east, NavTriangleEdgeType::Fixed);
    mesh.PostAddNavMeshPolygons();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(BrokenNavMeshInvariants(mesh), Strings());
    EXPECT_NE(mesh.FindVertexNearPosition(Vector2(12.0f, 12.3f), false, 0.001f), nullptr);
    // The crossing splits the edge into pieces, but they must still add up to the full length from
    // 4 to 20. A piece that had lost its Fixed type would leave the sum short of 16.
    EXPECT_NEAR(FixedLengthAlong(mesh, south->position, north->position), 16.0f, 1e-3f);
    EXPECT_NEAR(FixedLengthAlong(mesh, west->position, east->position), 16.0f, 1e-3f);
}

TEST_F(NavMeshTest, APolygonCoversTheSameInEitherTurningSenseAndIsClampedIntoTheMap)
{
    OutputCapture capture;
    TarnWorld tarn;
    tarn.skirtWidth = 0.0f;
    Start(tarn, server, capture);
    Start(tarn, client, capture);
    Polygon2 polygon;
    // The first point is off the map at x = -6 and has to be moved to the edge at 0.5 before it
    // can become a vertex.
    for (const Vector2& point : {Vector2(-6.0f, 6.0f), Vector2(9.0f, 9.0f), Vector2(11.0f, 4.0f), Vector2(6.0f, 2.0f)})
        polygon.vertices.PushBack(point);
    Polygon2 reversed = polygon;
    reversed.Reverse();
    Mesh(server).AddCoveringTriangleGroup(Matrix33(), Vector2(), polygon, 1.0f, true);
    Mesh(client).AddCoveringTriangleGroup(Matrix33(), Vector2(), reversed, 1.0f, true);
    for (World* world : {&server, &client})
    {
        Mesh(*world).RemoveTowerCoverage();
        Mesh(*world).PostAddNavMeshPolygons();
        EXPECT_EQ(BrokenNavMeshInvariants(Mesh(*world)), Strings());
    }
    // Equal checksums show that the two turning senses give the same mesh, not merely the same
    // blocked ground.
    EXPECT_EQ(Mesh(server).GetChecksum(), Mesh(client).GetChecksum());
    EXPECT_TRUE(IsBlockedAt(Mesh(server), 7.0f, 5.0f));
    // The point at x = -6 became a vertex on the map's edge.
    EXPECT_NE(Mesh(server).FindVertexNearPosition(Vector2(0.5f, 6.0f), false, 0.001f), nullptr);
    for (const NavVertex* v : Mesh(server).Vertices())
        EXPECT_TRUE(Mesh(server).IsWithinWorld(v->position));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(NavMeshTest, RandomPolygonsEndInReportsAtMostAndKeepTheInvariants)
{
    OutputCapture capture;
    Start(FixtureWorld(), server, capture);
    NavMesh& mesh = Mesh(server);
    mesh.RemoveTowerCoverage();
    RandomStream stream;
    // A fixed seed makes each run draw the same polygons, so a failing round can be repeated.
    stream.SetSeed(20261214);
    for (int32_t round = 0; round < 12; ++round)
    {
        SCOPED_TRACE(round);
        for (int32_t polygonIndex = 0; polygonIndex < 4; ++polygonIndex)
        {
            Polygon2 polygon;
            // Small counts are wanted too: with fewer than three points a polygon encloses
            // nothing, and inserting it must still leave the mesh whole.
            const int32_t count = stream.IntInRange(0, 9);
            for (int32_t i = 0; i < count; ++i)
            {
                // Points inside, on the edge of and well outside the map, and repeats.
                if (i > 0 && stream.NextFloat() < 0.15f)
                    polygon.vertices.PushBack(polygon.vertices[i - 1]);
                else
                    polygon.vertices.PushBack(
                        Vector2(stream.FloatInRange(-8.0f, 32.0f), stream.FloatInRange(-8.0f, 32.0f)));
            }
            Matrix33 rotation;
            rotation.SetRotationY(stream.FloatInRange(0.0f, 6.28f));
            mesh.AddCoveringTriangleGroup(rotation, Vector2(stream.FloatInRange(0.0f, 24.0f), 0.0f), polygon,
                                          stream.FloatInRange(0.2f, 1.5f), true);
        }
        // Four polygons go in before the mesh is finished and checked, and they stay for the
        // following rounds, so later cuts cross earlier ones.
        mesh.PostAddNavMeshPolygons();
        // Asserts raised while cutting are taken by the capture and not checked; only a broken
        // mesh fails the test. ASSERT stops at the first bad round, since later rounds would build
        // on it.
        ASSERT_EQ(BrokenNavMeshInvariants(mesh), Strings());
    }
}

TEST(NavMeshShippedMapTest, TheShippedMapBuildsWithoutAReportLogsItsChecksumAndCoversItsTowers)
{
    ScopedWorldSystems systems;
    World world("Server");
    OutputCapture capture;
    ASSERT_TRUE(world.LoadWorld("Highmoor_Open"));
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    ASSERT_TRUE(world.StartNewGame(20261214, seats, DebugWorldState(), "Highmoor_Open"));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
    NavMesh& mesh = world.GetNavMesh();
    EXPECT_EQ(BrokenNavMeshInvariants(mesh), Strings());
    // The build logs the mesh's checksum before the towers' coverage joins it.
    mesh.RemoveTowerCoverage();
    // The trailing " ," closes the number, so a longer checksum that merely begins with the same
    // digits does not match.
    const std::string line =
        "NavMesh : CreateNavMesh { Checksum:" + std::to_string(static_cast<int32_t>(mesh.GetChecksum())) + " ,";
    mesh.AddTowerCoverage();
    bool isLogged = false;
    for (const std::string& print : capture.Prints())
        isLogged = isLogged || print.find(line) != std::string::npos;
    EXPECT_TRUE(isLogged);

    // The keeps and towers stand on blocked ground, and so do the outcrops of the blocked grid.
    const EntityList& units = world.Entities().Units();
    int32_t towerCount = 0;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit* unit = (*i)->IUnit();
        // Units that do not cut the mesh may stand on walkable ground, so they are left out of the
        // check.
        if (!unit->Def()->navMesh.affectsNavMesh)
            continue;
        const Vector3& position = unit->basis.Basis().position;
        EXPECT_TRUE(mesh.FindTriangle(Vector2(position.x, position.z))->IsBlocked());
        towerCount += unit->Def()->structure.isTower ? 1 : 0;
    }
    // Two on each of the three lanes, for either side.
    EXPECT_EQ(towerCount, 12);
    EXPECT_TRUE(mesh.FindTriangle(Vector2(40.2f, 86.2f))->IsBlocked());
    EXPECT_TRUE(mesh.FindTriangle(Vector2(87.8f, 41.8f))->IsBlocked());

    // With a range each tower covers the ground around it for its own team.
    const FixedTowerRange range(6.0f);
    mesh.RemoveTowerCoverage();
    mesh.SetTowerRange(&range);
    mesh.AddTowerCoverage();
    mesh.SetTowerRange(nullptr);
    // One probe is taken near each side's towers. The first is also checked against the other
    // team's list, which has to be empty there.
    EXPECT_GE(mesh.FindTriangle(Vector2(45.0f, 45.0f))->coveringTowers[0].Count(), 1);
    EXPECT_GE(mesh.FindTriangle(Vector2(83.0f, 83.0f))->coveringTowers[1].Count(), 1);
    EXPECT_TRUE(mesh.FindTriangle(Vector2(45.0f, 45.0f))->coveringTowers[1].IsEmpty());
    // No fixture does the teardown here, so the test ends the match and then the world itself.
    world.TeardownState();
    world.Teardown();
}

TEST_F(NavMeshTest, APushThatReversesTurnsInARandomDirectionFromTheAskedStream)
{
    // A corridor 0.6 wide between two blocker squares, too narrow for a radius of 0.5: each push
    // off one wall lands too near the other, and the next push comes straight back.
    TarnWorld tarn;
    // The first square spans 10 - 2 to 10 + 2 and the second 14.6 - 2 to 14.6 + 2, which leaves x
    // from 12.0 to 12.6 open. A radius of 0.5 would need a width of 1.0.
    tarn.blockers = {{10.0f, 12.0f, 0.0f, 1.0f, 2.0f}, {14.6f, 12.0f, 0.0f, 1.0f, 2.0f}};
    OutputCapture capture;
    Start(tarn, server, capture);
    NavMesh& mesh = Mesh(server);
    const auto checksumOf = [](const Checksummable& value) {
        int32_t checksum = 0;
        value.GetChecksum(checksum);
        return checksum;
    };
    // Both streams are summed before the push; comparing the sums again afterwards tells which one
    // was drawn from.
    const int32_t physicsStream = checksumOf(server.Physics().GetRandomStream());
    const int32_t mainStream = checksumOf(server.GetRandomStreamState());
    Vector2 result;
    // The last argument chooses the stream: true draws from the physics stream, false from the
    // world's own. The start lies in the middle of the corridor, 0.3 from either wall.
    EXPECT_TRUE(mesh.MoveToClearPosition(nullptr, result, Vector2(12.3f, 12.0f), 0.5f, true));
    EXPECT_NE(checksumOf(server.Physics().GetRandomStream()), physicsStream);
    EXPECT_EQ(checksumOf(server.GetRandomStreamState()), mainStream);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    // The world's own stream may be drawn from only inside the simulation.
    mesh.MoveToClearPosition(nullptr, result, Vector2(12.3f, 12.0f), 0.5f, false);
    ASSERT_FALSE(capture.Asserts().empty());
    // Only the first report is compared, because a push may draw, and so report, more than once.
    EXPECT_EQ(capture.Asserts()[0], "isRandModifiable");
}

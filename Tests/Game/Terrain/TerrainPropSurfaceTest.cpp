#include "Game/Terrain/TerrainPropSurface.h"

#include "Core/Math/Ray.h"
#include "Core/Render/Color.h"
#include "Core/Type/Checksum.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeightGridBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/PropTrianglesItem.h"
#include "Support/RecordingPrim3D.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedPropSurfaceTrianglePool.h"
#include "Support/ShippedHighmoorTerrain.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class TerrainPropSurfaceTest : public testing::Test
{
protected:
    // A flat terrain of tileCounts at height.
    void WriteTerrain(const Size& tileCounts, uint16_t storedHeight)
    {
        WriteTerrain(
            tileCounts,
            std::vector<uint16_t>(static_cast<size_t>((tileCounts.width + 1) * (tileCounts.height + 1)), storedHeight));
    }

    void WriteTerrain(const Size& tileCounts, const std::vector<uint16_t>& heights)
    {
        data.Write("World/Fen/terrainSurface.terrainSurface",
                   "TXT\r\nversionNumber 0\r\ntileCounts " + std::to_string(tileCounts.width) + ", " +
                       std::to_string(tileCounts.height) + "\r\nminCameraY 1\r\n");
        data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", HeightGridBytes(heights));
        terrain.Clear();
        terrain.LoadProperties(package);
        terrain.LoadHeightGrid(terrain.GetTileCounts(), package);
    }

    void WriteItem(const std::string& text) { data.Write("World/Fen/propTriangles.propTriangles", text); }

    void Load(TerrainPropSurface& surface)
    {
        surface.Load(terrain.GetTileCounts(), package, "propTriangles.propTriangles");
    }

    PoolRegistryScope pools;
    ScopedPropSurfaceTrianglePool trianglePool;
    ScopedDataFolder data;
    WorldPackage package{"Fen"};
    TerrainSurface terrain;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();
}

TEST_F(TerrainPropSurfaceTest, UpwardTrianglesLiftTheGroundWhereTheyLieAboveTheTerrain)
{
    WriteTerrain(Size(4, 2), 200);
    // A ramp from 2 to 3 over the first tile, a deck at 5 over the middle and, under the deck's
    // height but facing down, a sheet at 9.
    WriteItem(PropTrianglesItem(
        PropJoined(PropJoined({PropUp(Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f, 2.0f, 1.0f), Vector3(1.0f, 3.0f, 0.0f))},
                              PropDeck(1.5f, 0.5f, 3.5f, 1.5f, 5.0f)),
                   {PropDown(Vector3(2.0f, 9.0f, 0.5f), Vector3(2.0f, 9.0f, 1.5f), Vector3(3.0f, 9.0f, 0.5f))})));
    OutputCapture capture;
    TerrainPropSurface surface(terrain);
    Load(surface);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(4, surface.GetTriangleCount());

    struct Case
    {
        float x;
        float z;
        float ground;
    };
    const Case cases[] = {
        // On the ramp's plane, y = 2 + x.
        {0.5f, 0.25f, 2.5f},
        {0.25f, 0.5f, 2.25f},
        // On the deck, also where the downward sheet lies above it, and at the deck's rim.
        {2.5f, 1.0f, 5.0f},
        {1.6f, 0.6f, 5.0f},
        {3.5f, 1.5f, 5.0f},
        // Beside the deck and the ramp.
        {1.2f, 1.0f, 2.0f},
        {3.8f, 1.8f, 2.0f},
        {0.9f, 0.9f, 2.0f},
        // Off the map the terrain gives 0, and no triangle is asked.
        {-1.0f, 1.0f, 0.0f},
        {4.0f, 1.0f, 0.0f},
        {1.0e30f, 1.0f, 0.0f},
        {kNaN, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        const Vector3 ground = surface.GetGroundPosition(c.x, c.z);
        EXPECT_FLOAT_EQ(c.ground, ground.y);
        EXPECT_EQ(c.z, ground.z);
        EXPECT_FLOAT_EQ(c.ground, surface.GetGroundPosition(Vector3(c.x, 100.0f, c.z)).y);
    }
    surface.Clear();
}

TEST_F(TerrainPropSurfaceTest, TrianglesAreListedInTheTilesTheyEnterByMoreThanTheMargin)
{
    WriteTerrain(Size(3, 2), 0);
    const std::vector<PropCorners> triangles = {
        // On the border x = 1: tile (1, 0) only.
        PropUp(Vector3(1.0f, 1.0f, 0.2f), Vector3(1.0f, 1.0f, 0.8f), Vector3(2.0f, 1.0f, 0.2f)),
        // Just short of the border (by 0.005, more than the margin): tile (1, 0) only.
        PropUp(Vector3(1.005f, 1.0f, 0.2f), Vector3(1.005f, 1.0f, 0.8f), Vector3(1.9f, 1.0f, 0.2f)),
        // Across the border x = 1 by 0.01: both tiles.
        PropUp(Vector3(0.99f, 1.0f, 0.2f), Vector3(0.99f, 1.0f, 0.8f), Vector3(1.5f, 1.0f, 0.2f)),
        // Inside the margin of a tile's corner: kept in that tile by the retry without margin.
        PropUp(Vector3(2.0001f, 1.0f, 1.0001f), Vector3(2.0001f, 1.0f, 1.0004f), Vector3(2.0004f, 1.0f, 1.0001f)),
        // Diagonal across tile (0, 1) from corner to corner: only that tile, not its neighbours.
        PropUp(Vector3(0.0f, 1.0f, 1.0f), Vector3(0.0f, 1.0f, 2.0f), Vector3(1.0f, 1.0f, 1.0f)),
    };
    WriteItem(PropTrianglesItem(triangles));
    TerrainPropSurface surface(terrain);
    OutputCapture capture;
    Load(surface);
    EXPECT_TRUE(capture.IsClean());

    const auto cellOf = [&surface](int32_t x, int32_t z) {
        std::vector<int32_t> listed;
        const DynamicVector<PropSurfaceTriangle*>& cell = surface.GetCell(Point(x, z));
        for (int32_t j = 0; j < cell.Count(); ++j)
        {
            for (int32_t i = 0; i < surface.GetTriangleCount(); ++i)
            {
                if (&surface.GetTriangle(i) == cell[j])
                    listed.push_back(i);
            }
        }
        return listed;
    };
    EXPECT_EQ(std::vector<int32_t>({2}), cellOf(0, 0));
    EXPECT_EQ(std::vector<int32_t>({0, 1, 2}), cellOf(1, 0));
    EXPECT_EQ(std::vector<int32_t>(), cellOf(2, 0));
    EXPECT_EQ(std::vector<int32_t>({4}), cellOf(0, 1));
    EXPECT_EQ(std::vector<int32_t>(), cellOf(1, 1));
    EXPECT_EQ(std::vector<int32_t>({3}), cellOf(2, 1));
    surface.Clear();
}

TEST_F(TerrainPropSurfaceTest, RaysMeetTheNearerOfPropAndTerrainAndThePropOnATie)
{
    WriteTerrain(Size(3, 2), 300);
    // A deck at 5 over tile (0, 0), a floor at 1 under the ground over tile (2, 0).
    WriteItem(
        PropTrianglesItem(PropJoined(PropDeck(0.0f, 0.0f, 1.0f, 1.0f, 5.0f), PropDeck(2.0f, 0.0f, 3.0f, 1.0f, 1.0f))));
    TerrainPropSurface surface(terrain);
    Load(surface);

    const Vector3 down(0.0f, -1.0f, 0.0f);
    // The deck 10 below the origin, the terrain 12.
    TerrainRayHit hit = surface.RayCast(Ray{Vector3(0.5f, 15.0f, 0.5f), down});
    EXPECT_EQ(10.0f, hit.GetDistance());
    EXPECT_EQ(Point(0, 0), hit.GetCoordinate());
    // The terrain before the floor under it.
    hit = surface.RayCast(Ray{Vector3(2.5f, 15.0f, 0.5f), down});
    EXPECT_EQ(12.0f, hit.GetDistance());
    EXPECT_EQ(Point(2, 0), hit.GetCoordinate());
    // No prop at all: the terrain's hit.
    hit = surface.RayCast(Ray{Vector3(1.5f, 15.0f, 1.5f), down});
    EXPECT_EQ(12.0f, hit.GetDistance());
    EXPECT_EQ(Point(1, 1), hit.GetCoordinate());
    // Above everything and away.
    EXPECT_FALSE(surface.RayCast(Ray{Vector3(0.5f, 15.0f, 0.5f), Vector3(1.0f, 0.0f, 0.0f)}).HasHit());
    surface.Clear();

    // A slope y = 2x and a triangle in its plane that reaches from tile (0, 0) into tile (1, 0): a ray
    // along x from over tile (0, 0) meets both at the same point over tile (1, 0). The prop was
    // found while walking tile (0, 0), the terrain in tile (1, 0).
    WriteTerrain(Size(3, 2), {0, 200, 400, 600, 0, 200, 400, 600, 0, 200, 400, 600});
    WriteItem(
        PropTrianglesItem({PropUp(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 2.0f), Vector3(3.0f, 6.0f, 0.0f))}));
    Load(surface);
    const Ray alongX{Vector3(0.5f, 3.0f, 0.5f), Vector3(1.0f, 0.0f, 0.0f)};
    ASSERT_EQ(1.0f, terrain.RayCast(alongX).GetDistance());
    EXPECT_EQ(Point(1, 0), terrain.RayCast(alongX).GetCoordinate());
    hit = surface.RayCast(alongX);
    EXPECT_EQ(1.0f, hit.GetDistance());
    EXPECT_EQ(Point(0, 0), hit.GetCoordinate());

    // Rays that are no numbers or go nowhere meet nothing, props or terrain.
    const Ray badRays[] = {
        {Vector3(0.5f, 3.0f, 0.5f), Vector3(kNaN, 0.0f, 0.0f)},
        {Vector3(0.5f, 3.0f, 0.5f), Vector3(0.0f, 0.0f, 0.0f)},
        {Vector3(0.5f, std::numeric_limits<float>::infinity(), 0.5f), Vector3(0.0f, -1.0f, 0.0f)},
        {Vector3(1.0e30f, 20.0f, 0.5f), Vector3(-1.0f, 0.0f, 0.0f)},
    };
    OutputCapture capture;
    for (const Ray& ray : badRays)
        EXPECT_FALSE(surface.RayCast(ray).HasHit()) << ray.origin.x << " along " << ray.direction.x;
    EXPECT_TRUE(capture.IsClean());
    surface.Clear();
}

TEST_F(TerrainPropSurfaceTest, TheChecksumSumsEveryListedTriangleByItsPlaceInItsCell)
{
    WriteTerrain(Size(2, 2), 0);
    TerrainPropSurface surface(terrain);
    Load(surface);
    int32_t checksum = -1;
    surface.GetChecksum(checksum);
    EXPECT_EQ(0, checksum);

    // Two triangles in tile (0, 0) only, at places 0 and 1 of its list.
    const std::vector<PropCorners> triangles = PropDeck(0.1f, 0.1f, 0.9f, 0.9f, 3.0f);
    WriteItem(PropTrianglesItem(triangles));
    Load(surface);
    uint32_t expected = 0;
    for (uint32_t j = 0; j < 2; ++j)
    {
        const PropSurfaceTriangle& triangle = surface.GetTriangle(static_cast<int32_t>(j));
        for (int32_t k = 0; k < PropSurfaceTriangle::kVectorCount; ++k)
            expected += j + (j + 1) * ComputeFletcher32(&triangle.GetVector(k), 3);
    }
    surface.GetChecksum(checksum);
    EXPECT_EQ(static_cast<int32_t>(expected), checksum);
    surface.Clear();

    // One corner moved a little moves the checksum.
    std::vector<PropCorners> moved = triangles;
    moved[1].p0.y = 3.01f;
    WriteItem(PropTrianglesItem(moved));
    Load(surface);
    int32_t movedChecksum = 0;
    surface.GetChecksum(movedChecksum);
    EXPECT_NE(checksum, movedChecksum);
    surface.Clear();

    // A cleared surface sums nothing, though its triangles were summed before.
    surface.GetChecksum(checksum);
    EXPECT_EQ(0, checksum);
}

TEST_F(TerrainPropSurfaceTest, EveryTriangleGoesBackToThePoolWhenTheSurfaceIsCleared)
{
    WriteTerrain(Size(2, 2), 0);
    WriteItem(
        PropTrianglesItem(PropJoined(PropDeck(0.1f, 0.1f, 1.9f, 1.9f, 3.0f), PropDeck(0.2f, 0.2f, 0.8f, 0.8f, 4.0f))));
    TerrainPropSurface surface(terrain);
    Load(surface);
    EXPECT_EQ(4u, trianglePool.Get().ObjectCount());
    surface.Clear();
    EXPECT_EQ(0u, trianglePool.Get().ObjectCount());
    EXPECT_EQ(0, surface.GetTriangleCount());
    EXPECT_TRUE(surface.GetCell(Point(1, 1)).Count() == 0);
    EXPECT_FLOAT_EQ(0.0f, surface.GetGroundPosition(0.5f, 0.5f).y);
    // Cleared, it loads again.
    Load(surface);
    EXPECT_EQ(4, surface.GetTriangleCount());
    surface.Clear();
}

// A point asked again answers the ground as it is now: after the triangles or the terrain under
// them changed, an answer from before is not given again.
TEST_F(TerrainPropSurfaceTest, APointAskedAgainAnswersTheGroundAsItIsNow)
{
    WriteTerrain(Size(2, 2), 200);
    WriteItem(PropTrianglesItem(PropDeck(0.1f, 0.1f, 1.9f, 1.9f, 5.0f)));
    TerrainPropSurface surface(terrain);
    Load(surface);
    struct Step
    {
        const char* name;
        std::function<void()> change;
        float deck;
        float beside;
    };
    const Step steps[] = {
        {"loaded", [] {}, 5.0f, 2.0f},
        {"terrain raised over the deck", [&] { WriteTerrain(Size(2, 2), 700); }, 7.0f, 7.0f},
        {"cleared", [&] { surface.Clear(); }, 7.0f, 7.0f},
        {"loaded a higher deck",
         [&] {
             WriteItem(PropTrianglesItem(PropDeck(0.1f, 0.1f, 1.9f, 1.9f, 9.0f)));
             Load(surface);
         },
         9.0f, 7.0f},
        {"terrain lowered", [&] { WriteTerrain(Size(2, 2), 100); }, 9.0f, 1.0f},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.change();
        for (int32_t ask = 0; ask < 2; ++ask)
        {
            EXPECT_FLOAT_EQ(step.deck, surface.GetGroundPosition(0.5f, 0.5f).y);
            EXPECT_FLOAT_EQ(step.beside, surface.GetGroundPosition(1.95f, 1.95f).y);
        }
    }
    surface.Clear();
}

TEST_F(TerrainPropSurfaceTest, ADamagedItemIsReportedAndGivesNoTriangles)
{
    WriteTerrain(Size(2, 2), 200);
    const std::string whole = PropTrianglesItem(PropDeck(0.1f, 0.1f, 1.9f, 1.9f, 5.0f));
    const std::string nanCorner =
        PropTrianglesItem({PropUp(Vector3(0.1f, 5.0f, 0.1f), Vector3(0.1f, 5.0f, 0.9f), Vector3(0.9f, 5.0f, 0.1f)),
                           PropUp(Vector3(0.1f, 5.0f, 0.1f), Vector3(kNaN, 5.0f, 0.9f), Vector3(0.9f, 5.0f, 0.1f))});
    struct Case
    {
        const char* name;
        std::string item;
    };
    const Case cases[] = {
        {"cut inside a triangle", whole.substr(0, whole.size() - 40)},
        {"count beyond the bytes", "TXT\r\nversionNumber 0\r\ncount 2000000000\r\ntriangle\r\n\tp0 0.0, 0.0, 0.0\r\n"},
        {"negative count", "TXT\r\nversionNumber 0\r\ncount -3\r\n"},
        {"a corner that is no number", nanCorner},
        {"a value that is no number", "TXT\r\nversionNumber 0\r\ncount 1\r\ntriangle\r\n\tp0 bridge\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteItem(c.item);
        OutputCapture capture;
        TerrainPropSurface surface(terrain);
        Load(surface);
        EXPECT_FALSE(capture.Errors().empty());
        EXPECT_EQ(0, surface.GetTriangleCount());
        EXPECT_EQ(0u, trianglePool.Get().ObjectCount());
        EXPECT_FLOAT_EQ(2.0f, surface.GetGroundPosition(0.5f, 0.5f).y);
    }
}

TEST_F(TerrainPropSurfaceTest, TrianglesOffTheMapStayOutOfEveryCell)
{
    WriteTerrain(Size(2, 2), 200);
    WriteItem(
        PropTrianglesItem({PropUp(Vector3(5.0f, 9.0f, 5.0f), Vector3(5.0f, 9.0f, 6.0f), Vector3(6.0f, 9.0f, 5.0f)),
                           PropUp(Vector3(-1.0e30f, 9.0f, -1.0e30f), Vector3(-1.0e30f, 9.0f, -1.0e29f),
                                  Vector3(-1.0e29f, 9.0f, -1.0e30f)),
                           PropUp(Vector3(0.1f, 5.0f, 0.1f), Vector3(0.1f, 5.0f, 0.9f), Vector3(0.9f, 5.0f, 0.1f))}));
    OutputCapture capture;
    TerrainPropSurface surface(terrain);
    Load(surface);
    EXPECT_EQ(Strings({"false", "false"}), capture.Asserts());
    EXPECT_EQ(3, surface.GetTriangleCount());
    EXPECT_EQ(1, surface.GetCell(Point(0, 0)).Count());
    EXPECT_FLOAT_EQ(5.0f, surface.GetGroundPosition(0.2f, 0.2f).y);
    EXPECT_FLOAT_EQ(2.0f, surface.GetGroundPosition(1.5f, 1.5f).y);
    surface.Clear();
}

TEST_F(TerrainPropSurfaceTest, AMissingItemLeavesASizedEmptySurfaceOnTheTerrain)
{
    WriteTerrain(Size(3, 2), 200);
    OutputCapture capture;
    TerrainPropSurface surface(terrain);
    Load(surface);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(Size(3, 2), surface.GetTileCounts());
    EXPECT_EQ(0, surface.GetTriangleCount());
    EXPECT_FLOAT_EQ(2.0f, surface.GetGroundPosition(2.5f, 1.5f).y);
}

TEST_F(TerrainPropSurfaceTest, DebugDrawingDrawsEveryTriangleInTheColour)
{
    WriteTerrain(Size(2, 2), 0);
    const std::vector<PropCorners> triangles = PropDeck(0.1f, 0.1f, 1.9f, 1.9f, 3.0f);
    WriteItem(PropTrianglesItem(triangles));
    TerrainPropSurface surface(terrain);
    Load(surface);

    RecordingShaderSystem shaders;
    RecordingPrim3DTri batch;
    Prim3DTri* previous = g_prim3DTri;
    g_prim3DTri = &batch;
    const Color color(0.0f, 1.0f, 0.5f, 0.25f);
    surface.RenderDebug(color);
    g_prim3DTri = previous;

    EXPECT_FALSE(batch.IsRendering());
    ASSERT_EQ(1u, batch.draws.size());
    const Prim3DTriangleList& drawn = batch.draws[0];
    ASSERT_EQ(6u, drawn.indices.size());
    for (size_t i = 0; i < drawn.indices.size(); ++i)
    {
        const Prim3DTriVertex& vertex = drawn.vertices[drawn.indices[i]];
        const PropCorners& t = triangles[i / 3];
        const Vector3 corners[3] = {t.p0, t.p1, t.p2};
        EXPECT_TRUE(Vector3(vertex.x, vertex.y, vertex.z).IsEqual(corners[i % 3])) << i;
    }
    surface.Clear();
}

TEST(PropSurfaceTriangleTest, ANewRecordIsZeroAndWritesItsNineVectorsButNotItsIndex)
{
    PropSurfaceTriangle triangle;
    EXPECT_EQ(-1, triangle.index);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, triangle);
    EXPECT_EQ(Strings({"p0", "p1", "p2", "n0", "n1", "n2", "t0", "t1", "t2"}), TopLevelLabels(text));
    std::string zeros;
    for (const char* label : {"p0", "p1", "p2", "n0", "n1", "n2", "t0", "t1", "t2"})
        zeros += std::string(label) + " 0.0, 0.0, 0.0\r\n";
    EXPECT_EQ(zeros, text);

    // Every vector comes back, each from its own label.
    PropSurfaceTriangle source;
    Vector3* const vectors[] = {&source.p0, &source.p1, &source.p2, &source.n0, &source.n1,
                                &source.n2, &source.t0, &source.t1, &source.t2};
    for (int32_t k = 0; k < PropSurfaceTriangle::kVectorCount; ++k)
        *vectors[k] = Vector3(static_cast<float>(k), 0.5f, 2.0f * static_cast<float>(k));
    source.index = 12;
    ExpectRoundTrip(source, [](const PropSurfaceTriangle& a, const PropSurfaceTriangle& b) {
        for (int32_t k = 0; k < PropSurfaceTriangle::kVectorCount; ++k)
        {
            if (!a.GetVector(k).IsEqual(b.GetVector(k)))
                return false;
        }
        // The index is the terrain code's own and never archived.
        return b.index == -1;
    });
}

// The shipped map's bridge at the troll's bridge: its three items load without a report, the deck
// carries the ground over the valley, the ramps meet the banks without a step, and the ground
// beside the bridge is the terrain's. Only the user interface's item holds the bridge's sides.
TEST(TerrainPropSurfaceDataTest, HighmoorsBridgeRaisesTheGroundOnItsDeckAndNotBesideIt)
{
    const ShippedHighmoorTerrain highmoor;
    EXPECT_EQ(highmoor.reports, Strings());
    ScopedPropSurfaceTrianglePool trianglePool;
    const WorldPackage& package = highmoor.package;
    const TerrainSurface& terrain = highmoor.surface;
    OutputCapture capture;
    TerrainPropSurface physics(terrain);
    TerrainPropSurface decals(terrain);
    TerrainPropSurface ui(terrain);
    physics.Load(terrain.GetTileCounts(), package, TerrainPropSurface::kPhysicsItemName);
    decals.Load(terrain.GetTileCounts(), package, TerrainPropSurface::kDecalsItemName);
    ui.Load(terrain.GetTileCounts(), package, TerrainPropSurface::kUIItemName);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                   << testing::PrintToString(capture.Asserts());
    EXPECT_GT(physics.GetTriangleCount(), 0);
    EXPECT_EQ(decals.GetTriangleCount(), physics.GetTriangleCount());
    EXPECT_GT(ui.GetTriangleCount(), physics.GetTriangleCount());

    // On the deck, over the valley floor.
    for (const auto& point : {std::pair(78.0f, 50.0f), std::pair(76.5f, 50.0f), std::pair(80.0f, 53.0f)})
    {
        const float ground = terrain.GetHeight(point.first, point.second);
        EXPECT_FLOAT_EQ(physics.GetGroundPosition(point.first, point.second).y, 1.8f) << point.first;
        EXPECT_GT(1.8f - ground, 1.0f) << point.first;
    }
    // Beside the deck, upstream and downstream along the valley: the terrain alone.
    for (const auto& point : {std::pair(75.0f, 53.0f), std::pair(81.0f, 47.0f), std::pair(64.0f, 64.0f)})
        EXPECT_EQ(physics.GetGroundPosition(point.first, point.second).y, terrain.GetHeight(point.first, point.second))
            << point.first;
    // Walking along the bridge's middle from bank to bank, the ground never steps by more than a
    // ramp's rise over the stride.
    const float axis = 1.0f / std::sqrt(2.0f);
    float previous = physics.GetGroundPosition(78.0f - 12.0f * axis, 50.0f - 12.0f * axis).y;
    for (float along = -11.9f; along <= 12.0f; along += 0.1f)
    {
        const float ground = physics.GetGroundPosition(78.0f + along * axis, 50.0f + along * axis).y;
        EXPECT_LT(std::fabs(ground - previous), 0.05f) << along;
        previous = ground;
    }
    for (TerrainPropSurface* surface : {&physics, &decals, &ui})
        surface->Clear();
}

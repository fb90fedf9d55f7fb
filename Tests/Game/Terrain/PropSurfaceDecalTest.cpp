// Decals laid on prop surfaces: which triangles of the decal prop surface a decal mesh is given,
// and where it is clipped.
#include "Core/Math/Matrix33.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Game/Terrain/BuildDecalMeshFromPropTriangles.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/HeightGridBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/PropTrianglesItem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedPropSurfaceTrianglePool.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
// What a builder hands a decal mesh.
class PropDecalRecordingMesh final : public DecalMesh
{
public:
    PropDecalRecordingMesh()
        : DecalMesh("prop decal")
    {
    }

    void ClearTriangles() override
    {
        ++clearCount;
        triangles.clear();
    }
    bool AddTriangles(const DecalMeshVertex& a, const DecalMeshVertex& b, const DecalMeshVertex& c) override
    {
        if (int32_t(triangles.size()) >= capacity)
        {
            ++refusedCount;
            return false;
        }
        triangles.push_back({a.position, b.position, c.position});
        return true;
    }
    void ClipTriangles(const Vector3& position_, const Matrix33&, float width_, float height_) override
    {
        ++clipCount;
        clipCentre = position_;
        clipWidth = width_;
        clipHeight = height_;
    }
    void GenerateTextureCoords(const Vector3&, const Matrix33&, float, float, const UvRect&) override {}
    void RenderTriangles(Camera&, const Color&) override {}

    int32_t capacity = 2000;
    int32_t refusedCount = 0;
    int32_t clearCount = 0;
    int32_t clipCount = 0;
    Vector3 clipCentre;
    float clipWidth = 0.0f;
    float clipHeight = 0.0f;
    std::vector<PropCorners> triangles;
};

class PropSurfaceDecalTest : public testing::Test
{
protected:
    // A flat terrain of 8 by 8 tiles at height 0 under the triangles.
    void Load(const std::vector<PropCorners>& triangles)
    {
        data.Write("World/Fen/terrainSurface.terrainSurface",
                   "TXT\r\nversionNumber 0\r\ntileCounts 8, 8\r\nminCameraY 1\r\n");
        data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", HeightGridBytes(std::vector<uint16_t>(81, 0)));
        data.Write("World/Fen/propTriangles.propTriangles", PropTrianglesItem(triangles));
        terrain.LoadProperties(package);
        terrain.LoadHeightGrid(terrain.GetTileCounts(), package);
        surface.Load(terrain.GetTileCounts(), package, "propTriangles.propTriangles");
        ASSERT_EQ(surface.GetTriangleCount(), int32_t(triangles.size()));
    }

    void TearDown() override { surface.Clear(); }

    void Build(PropDecalRecordingMesh& mesh, float width, float height, float x, float z)
    {
        BuildDecalMeshFromPropTriangles(surface, &mesh, width, height, x, z, Matrix33(), UvRect());
    }

    PoolRegistryScope pools;
    ScopedPropSurfaceTrianglePool trianglePool;
    ScopedDataFolder data;
    WorldPackage package{"Fen"};
    TerrainSurface terrain;
    TerrainPropSurface surface{terrain};
};
}

TEST_F(PropSurfaceDecalTest, ADecalTakesEachTriangleWithinReachOnce)
{
    // A deck at height 2 over tiles (1..3, 1..3); one big triangle over the four cells (1..2, 1..2).
    Load(PropJoined(PropDeck(1.0f, 1.0f, 4.0f, 4.0f, 2.0f),
                    {PropUp(Vector3(1.2f, 1.0f, 1.2f), Vector3(1.2f, 1.0f, 3.8f), Vector3(3.8f, 1.0f, 1.2f))}));
    OutputCapture capture;
    PropDecalRecordingMesh mesh;
    Build(mesh, 1.0f, 1.0f, 2.5f, 2.5f);
    EXPECT_EQ(mesh.triangles.size(), 3u);
    EXPECT_EQ(mesh.clearCount, 1);
    ASSERT_EQ(mesh.clipCount, 1);
    // Clipped around the ground at the centre: the deck's top.
    EXPECT_FLOAT_EQ(mesh.clipCentre.y, 2.0f);
    EXPECT_FLOAT_EQ(mesh.clipCentre.x, 2.5f);
    EXPECT_FLOAT_EQ(mesh.clipWidth, 1.0f);

    // Built again, the same decal gets them again: a new build, a new stamp.
    Build(mesh, 1.0f, 1.0f, 2.5f, 2.5f);
    EXPECT_EQ(mesh.triangles.size(), 3u);
    // A second decal over part of the same triangles gets those it reaches.
    PropDecalRecordingMesh other;
    Build(other, 0.5f, 0.5f, 1.5f, 1.5f);
    EXPECT_EQ(other.triangles.size(), 3u);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PropSurfaceDecalTest, NothingWithinReachOrNoAreaLeavesTheMeshEmpty)
{
    Load(PropDeck(6.0f, 6.0f, 7.0f, 7.0f, 1.0f));
    const struct
    {
        const char* name;
        float width;
        float height;
        float x;
        float z;
        int32_t clipCount;
    } cases[] = {
        // Half diagonal 0.71: one tile of reach around tile (1, 1).
        {"far from the deck", 1.0f, 1.0f, 1.5f, 1.5f, 1},
        {"no width", 0.0f, 1.0f, 6.5f, 6.5f, 0},
        {"negative height", 1.0f, -1.0f, 6.5f, 6.5f, 0},
        {"off the map", 1.0f, 1.0f, -50.0f, 6.5f, 1},
        {"not a number", 1.0f, 1.0f, std::numeric_limits<float>::quiet_NaN(), 6.5f, 0},
    };
    for (const auto& c : cases)
    {
        PropDecalRecordingMesh mesh;
        Build(mesh, c.width, c.height, c.x, c.z);
        EXPECT_TRUE(mesh.triangles.empty()) << c.name;
        EXPECT_EQ(mesh.clearCount, 1) << c.name;
        EXPECT_EQ(mesh.clipCount, c.clipCount) << c.name;
    }
    // A vast decal reaches the deck from afar without walking tiles past the grid.
    PropDecalRecordingMesh vast;
    Build(vast, 1.0e30f, 1.0e30f, 1.5f, 1.5f);
    EXPECT_EQ(vast.triangles.size(), 2u);
}

TEST_F(PropSurfaceDecalTest, AMeshThatRefusesATriangleEndsTheBuild)
{
    Load(PropDeck(1.0f, 1.0f, 3.0f, 3.0f, 1.0f));
    PropDecalRecordingMesh full;
    full.capacity = 1;
    Build(full, 2.0f, 2.0f, 2.0f, 2.0f);
    EXPECT_EQ(full.triangles.size(), 1u);
    EXPECT_EQ(full.refusedCount, 1);
    EXPECT_EQ(full.clipCount, 1);
    // The build ended all the same: the next decal gets both.
    PropDecalRecordingMesh next;
    Build(next, 2.0f, 2.0f, 2.0f, 2.0f);
    EXPECT_EQ(next.triangles.size(), 2u);
}

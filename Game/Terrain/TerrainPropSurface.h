// The triangles of walkable props (bridges, ramps, rocks) over a map's terrain, baked into the map
// as one item per use and sorted into the map's tile grid, so that a query at a point looks at one
// cell only. Upward faces lift the ground where they lie above the terrain; rays meet either.
// A world owns three: for physics (the simulation's ground, part of its checksum), for decals
// and for the user interface.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Terrain/TerrainRayHit.h"

#include <cstdint>
#include <vector>

class Archive;
struct Color;
class PropSurfaceTriangle;
struct Ray;
class TerrainSurface;
class WorldPackage;

class TerrainPropSurface : public Checksummable
{
public:
    static constexpr const char* kPhysicsItemName = "propTrianglesForPhysics.propTriangles";
    static constexpr const char* kDecalsItemName = "propTrianglesForDecals.propTriangles";
    static constexpr const char* kUIItemName = "propTrianglesForUI.propTriangles";

    // The terrain must outlive the surface (both belong to one world).
    explicit TerrainPropSurface(const TerrainSurface& terrainSurface);
    // Cleared by now (reported otherwise, and cleared).
    virtual ~TerrainPropSurface();
    TerrainPropSurface(const TerrainPropSurface&) = delete;
    TerrainPropSurface& operator=(const TerrainPropSurface&) = delete;

    // Sizes the grid to tileCounts, reads the package's item (a missing one leaves the surface
    // empty) and sorts the triangles into the grid. itemName must stay valid (pass a literal): the
    // reports name it. A damaged item is reported and gives no triangles at all.
    void Load(const Size& tileCounts, const WorldPackage& worldPackage, const char* itemName);
    // One cell per tile, every cell empty; asserts the surface holds no triangles.
    void SetSize(const Size& tileCounts);
    // Lists every triangle in each cell it overlaps by more than 0.001, or, for a triangle within
    // a single tile's margin, each cell it overlaps at all. A triangle outside the map, or with a
    // corner that is no finite number, stays out of every cell (reported).
    void BuildGrid();
    // Empties every cell and gives every triangle back; the grid keeps its size.
    void Clear();

    // (x, ground height, z): the highest upward-facing triangle over the point where one lies
    // higher than the terrain, else the terrain's height.
    Vector3 GetGroundPosition(float x, float z) const;
    // The same under the position's x and z; its y is ignored.
    Vector3 GetGroundPosition(const Vector3& position) const;
    // The nearer of the first prop triangle the ray meets and the terrain's hit; the prop's on a
    // tie. Nothing for a ray whose origin or direction is not finite or whose direction is zero.
    TerrainRayHit RayCast(const Ray& ray) const;

    // Over the cells in index order and each cell's list position j: j + (j + 1) x Fletcher-32 of
    // each of the triangle's nine vectors, wrapping in 32 bits.
    void GetChecksum(int32_t& checksum) const override;
    // Draws every triangle in the colour with the 3D triangle batch.
    void RenderDebug(const Color& color) const;

    // The decal build under way: decal meshes built from the surface stamp the triangles they take
    // with it, and each build ends by moving it on (BuildDecalMeshFromPropTriangles). Never 0, the
    // stamp of a triangle no build has taken.
    uint32_t GetDecalBuildCount() const { return decalBuildCount; }
    void AdvanceDecalBuildCount() { decalBuildCount = decalBuildCount == UINT32_MAX ? 1u : decalBuildCount + 1u; }

    const Size& GetTileCounts() const { return tileCounts; }
    int32_t GetTriangleCount() const { return propSurfaceTriangles.Count(); }
    const PropSurfaceTriangle& GetTriangle(int32_t i) const { return *propSurfaceTriangles[i]; }
    // The triangles listed in the cell of a tile; asserts the tile lies in the grid.
    const DynamicVector<PropSurfaceTriangle*>& GetCell(const Point& tile) const;

private:
    // The triangles of the item, all or none.
    void ReadTriangles(Archive& archive);
    void ReleaseTriangles();
    bool AddToGrid(PropSurfaceTriangle& triangle, float margin);
    // The triangles or their cells changed: neither the checksum nor a kept ground holds any more.
    void OnCellsChanged()
    {
        isGridChecksumKnown = false;
        areKeptGroundsCurrent = false;
    }
    // The ground's height at (x, z), worked out from the cell's triangles and the terrain.
    float FindGroundHeight(float x, float z) const;

    const TerrainSurface& terrainSurface;
    const char* itemName = "";
    Size tileCounts;
    // Owns the triangles.
    DynamicVector<PropSurfaceTriangle*> propSurfaceTriangles;
    // Cells do not own.
    DynamicGrid<DynamicVector<PropSurfaceTriangle*>> propSurfaceTrianglesGrid;
    // The grid's checksum, worked out at the first ask after the grid changed: the world checksum asks
    // for it every so many ticks, and the triangles stay put once the map is loaded.
    mutable uint32_t gridChecksum = 0;
    mutable bool isGridChecksumKnown = false;
    uint32_t decalBuildCount = 1;
    // The heights last worked out, each in the slot its point's bits pick: every unit on the
    // ground asks at its position every tick, mostly where it stood or where its move ended the
    // tick before. A point is known by its exact bits, so a kept height is the one the point
    // would give again. They all go at the next ask after the cells or the terrain changed.
    struct KeptGround
    {
        uint32_t xBits = 0;
        uint32_t zBits = 0;
        float height = 0.0f;
        bool isKnown = false;
    };
    static constexpr int32_t kKeptGroundBits = 10;
    mutable std::vector<KeptGround> keptGrounds;
    mutable bool areKeptGroundsCurrent = false;
    mutable uint32_t keptGroundsTerrainChangeCount = 0;
};

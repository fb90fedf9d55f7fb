// The navigation mesh of a world: a constrained Delaunay triangulation of the map's ground plane in
// which every triangle under a blocker (the map's skirt, a custom blocked tile, a blocker polygon,
// a unit that cuts the mesh) is blocked. Every world builds it from its package at each game start
// and state load, so the build reads only the package and the units, runs in a fixed order and
// answers the same mesh on every client; its checksum enters the world's. Positions are ground
// Vector2 values (x, y) standing for world (x, z).
//
// The build never trusts its map data: every walk over the mesh is bounded by the triangle count,
// an insertion that would leave an empty or inverted triangle is refused, and an edge that stops
// making progress is given up, each with a report.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Math/Polygon2.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/KeptChecksum.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Core/Type/Pool.h"
#include "Game/AI/NavMesh/NavMeshKeptBuild.h"
#include "Game/AI/NavMesh/NavTriangleEdgeType.h"
#include "Game/AI/NavMesh/NavTrianglePatchGrid.h"
#include "Game/AI/NavMesh/NavVertexPatchGrid.h"

#include <cstdint>

class Entity;
class NavMeshTowerRange;
class NavTriangle;
class NavVertex;
class World;

class NavMesh : public Checksummable
{
public:
    static constexpr int32_t kCoveringTriangleGroupCapacity = 200;
    static constexpr int32_t kVertexCapacity = 5000;
    static constexpr int32_t kTriangleCapacity = 10000;
    static constexpr int32_t kSkirtPolygonCount = 4;
    // Vertices are never closer than this: sqrt(2 x 0.1^2).
    static const float kVertexMergeRadius;
    // A point closer than this to a triangle edge lies on it.
    static constexpr float kEdgeTolerance = 0.1f;
    static constexpr float kBoundaryVertexSpacing = 10.0f;
    // A "skirtWidth" of this or less means no skirt.
    static constexpr float kSkirtThreshold = 0.1f;
    static constexpr float kTowerCoverageMargin = 1.0f;
    // The distance of a search without limit, and the squared distance of a search that found nothing.
    static constexpr float kNoDistance = 3.4028235e38f;
    static constexpr int32_t kMaxClearPositionPushes = 50;

    using TriangleList = List<NavTriangle*>;
    using SkirtPolygon = DynamicVector<Vector2>;

    explicit NavMesh(World* world);
    // The tower coverage must be gone by now.
    virtual ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Sizes the pools and both patch grids to the world's grid (its terrain's tile counts).
    void Setup(const Size& gridSize);
    // Releases everything and frees the pools and grids.
    void Teardown();

    // Builds the mesh from the world's package and units; the mesh must be empty. A grid too small
    // to give the map an area is reported and leaves the mesh empty. A build on the package of the
    // last one whose units cut the same polygons takes the last one's mesh (NavMeshKeptBuild).
    void CreateNavMesh();
    // True when the last CreateNavMesh took the kept build.
    bool WasLastBuildRestored() const { return wasLastBuildRestored; }
    // How many objects of the pool the kept build holds of a released mesh for its next restore
    // (NavMeshKeptBuild::Hold): they stay out of their pools while no mesh is built.
    uint32_t HeldObjectCount(const Pool* pool) const { return keptBuild.HeldObjectCount(*this, pool); }
    bool IsCreated() const { return !triangles.IsEmpty(); }
    // Lists every tower of team 0 or 1 in the covering list of its team of every triangle its attack
    // range reaches; once per build.
    void AddTowerCoverage();
    // Empties every covering list; the mesh may then be released.
    void RemoveTowerCoverage();
    // Takes one tower out of every covering list. Towers are meant to outlive the coverage, but a
    // tower released while it stands would otherwise leave its pooled memory in the lists, which
    // the path search and the checksum read as whatever entity reuses it.
    void RemoveTowerFromCoverage(Entity* tower);
    bool HasTowerCoverage() const { return hasTowerCoverage; }
    void ReleaseAndEraseAllVerticesAndTriangles();
    // A 32-bit wrap-around sum over the triangles in list order. The mesh changes only through the
    // operations below, which mark its kept sum; the covering towers' ids are read at every call.
    void GetChecksum(int32_t& checksum) const override;
    uint32_t GetChecksum() const;

    const DynamicVector<NavVertex*>& Vertices() const { return vertices; }
    const DynamicVector<NavTriangle*>& Triangles() const { return triangles; }
    const NavTrianglePatchGrid& TrianglePatchGrid() const { return trianglePatchGrid; }
    const NavVertexPatchGrid& VertexPatchGrid() const { return vertexPatchGrid; }
    // The four strips of the last build's skirt (left, right, top, bottom); empty without a skirt.
    const FixedArray<SkirtPolygon, kSkirtPolygonCount>& SkirtPolygons() const { return skirtPolygons; }
    // The source of the towers' attack ranges; null for their attack abilities' ranges.
    void SetTowerRange(const NavMeshTowerRange* range);
    const NavMeshTowerRange* TowerRange() const { return towerRange; }

    // Insertion. A new vertex is not in the mesh until AddVertex.
    NavVertex* NewVertex(const Vector2& position);
    NavTriangle* NewTriangle(NavVertex* a, NavVertex* b, NavVertex* c);
    NavTriangle* NewCoveringTriangle(NavVertex* a, NavVertex* b, NavVertex* c);
    void AddTriangle(NavTriangle* t);
    // The nearest vertex strictly within radius of position; with searchAlongEdges, also one near
    // the closest point of an edge within the edge tolerance of position.
    NavVertex* FindVertexNearPosition(const Vector2& position, bool searchAlongEdges, float radius) const;
    NavVertex* FindVertexNearVertexPosition(const Vector2& position) const;
    // Inserts the vertex into the triangulation (onto an edge within the edge tolerance) and
    // restores the Delaunay condition around it. False, after the report, when its position lies
    // off the mesh or would leave an empty triangle: the vertex is then released.
    bool AddVertex(NavVertex* vertex, bool isInitial, bool skipDuplicateCheck);
    // Makes start-end a chain of mesh edges of the type, inserting vertices where it crosses
    // constrained edges.
    void AddEdge(NavVertex* start, NavVertex* end, NavTriangleEdgeType edgeType);
    // The triangle around start that the segment start-end enters or has as an edge; null after
    // the report when the walk around start leaves the mesh or does not end.
    NavTriangle* FindTriangleCutByEdge(NavVertex* start, NavVertex* end) const;
    void SetEdge(NavVertex* start, NavVertex* end, NavTriangleEdgeType edgeType);
    // Ear clips the polygon, scaled, rotated and moved, into a new covering triangle group whose
    // triangles carry +1 blocker (add) or -1.
    void AddCoveringTriangleGroup(const Matrix33& rotation, const Vector2& position, const Polygon2& polygon,
                                  float scale, bool add);
    void ApplyCoveringTriangleGroup(const TriangleList& group);
    // The build's last step, also after insertions into a built mesh: numbers the vertices and
    // triangles, applies and frees the covering groups, derives the blocked normals, touches and
    // clearances, validates the invariants and assigns the regions.
    void PostAddNavMeshPolygons();

    // Point location and clear positions.
    NavTriangle* FindTriangle(const Vector2& position) const;
    // Walks from start towards position; null when the walk leaves the mesh.
    NavTriangle* WalkToTriangle(NavTriangle* start, const Vector2& position) const;
    // The nearest point of a triangle of the kind (NavTrianglePatchGrid::kKindWalkable or
    // kKindBlocked) and region (-1 any) within maxDistance of the position clamped into the skirted
    // area; false, with distanceSquared kNoDistance, when there is none.
    bool FindClosestPoint(NavTriangle* firstGuess, const Vector2& position, Vector2& point, float& distanceSquared,
                          NavTriangle*& triangle, float maxDistance, int32_t regionId, int32_t kind);
    NavTriangle* FindClosestWalkableTriangle(int32_t regionId, const Vector2& position, NavTriangle* firstGuess);
    bool IsPositionAndRadiusSafe(const Vector2& position, float radius);
    // Pushes the position off blocked ground until a circle of radius around it is clear; a push that
    // reverses turns in a random direction from the physics' stream (useSecondaryRandom) or the
    // world's. True when the result differs from position.
    bool MoveToClearPosition(NavTriangle* firstGuess, Vector2& result, const Vector2& position, float radius,
                             bool useSecondaryRandom);
    bool FindWalkablePositionTowards(const Vector2& from, const Vector2& to, Vector2& result) const;
    // Walks the ground from from to to and stops at the last unblocked point before blocked ground
    // or the mesh's end (from itself when it stands on neither). True when something stopped it.
    bool CastTowards(const Vector2& from, const Vector2& to, Vector2& end) const;
    bool FindWalkablePositionAlongDirection(const Vector2& from, Vector2& result, const Vector2& direction,
                                            float maxDistance) const;

    // Map bounds.
    Vector2 GetNearCorner() const;
    Vector2 GetFarCorner() const;
    Vector2 GetNearCornerInsideSkirt() const;
    Vector2 GetFarCornerInsideSkirt() const;
    Vector2 GetCameraNearCorner() const;
    Vector2 GetCameraFarCorner() const;
    Vector2 ClampToWorld(const Vector2& position) const;
    Vector2 ClampToSkirtedArea(const Vector2& position) const;
    Vector2 ClampToCameraArea(const Vector2& position) const;
    bool IsWithinWorld(const Vector2& position) const;
    bool IsWithinSkirtedArea(const Vector2& position) const;
    // The skirt width, 0 when the map has none.
    float SkirtWidth() const;

private:
    friend class NavMeshKeptBuild;

    // A covering tower and the sum of (its place in a covering list + 1) over every list it is in.
    struct CoveringTowerWeight
    {
        const Entity* tower = nullptr;
        uint32_t weight = 0;
    };

    // The checksum but the covering towers' ids, whose weights it gathers.
    uint32_t ComputeKeptChecksum() const;
    void AddCoveringTowerWeight(const Entity* tower, uint32_t weight) const;
    void AddInitialTriangles();
    void AddSkirt();
    void AddCustomBlockedGridTileTriangles();
    void AddNavMeshBlockerPolygons();
    void AddUnitNavMeshPolygons();
    // Calls cut(polygon, rotation, position) for every unit that cuts the mesh, in list order.
    template <typename Cut>
    void ForEachUnitCut(const Cut& cut) const;
    // What a build reads beside the package, into the kept build's inputs.
    void GatherBuildInputs();
    void AddBoundaryVertices(const Vector2& topLeft, const Vector2& topRight, const Vector2& bottomRight,
                             const Vector2& bottomLeft);
    void AssignRegions();

    // A vertex at position (or the one already there), inserted; null when it could not be.
    NavVertex* FindOrAddVertex(const Vector2& position);
    NavVertex* InsertNewVertex(const Vector2& position, bool skipDuplicateCheck);
    void ReleaseVertex(NavVertex* v);
    void ReleaseTriangle(NavTriangle* t);
    float GroundHeight(const Vector2& position) const;
    NavTriangle* LastTriangle() const;
    // The splits of AddVertex; each adds the triangles to restore to queue, or answers false
    // without changing the mesh.
    bool SplitTriangle(NavTriangle* t, NavVertex* p, TriangleList& queue);
    bool SplitEdge(NavTriangle* t, int32_t edge, NavVertex* p, TriangleList& queue);
    bool SplitBoundaryEdge(NavTriangle* t, int32_t edge, NavVertex* p, TriangleList& queue);
    void RestoreDelaunay(NavVertex* p, TriangleList& queue);
    void AddEdge(NavVertex* start, NavVertex* end, NavTriangleEdgeType edgeType, int32_t depth);
    void EarClip(const Polygon2& polygon, const Matrix33& transform, const Vector2& translation, float scale,
                 TriangleList& group, bool add);
    void AddEarTriangle(const Vector2* points, const Matrix33& transform, const Vector2& translation, float scale,
                        TriangleList& group, bool add);
    void ReleaseCoveringTriangleGroups();
    // Gives back what the kept build holds and forgets it (a new package, the teardown).
    void ForgetKeptBuild();
    // The ring search of FindClosestPoint.
    void SearchClosestPointInRings(const Vector2& position, Vector2& point, float& distanceSquared,
                                   NavTriangle*& triangle, float maxDistance, int32_t regionId, int32_t kind);
    int32_t MaxWalkSteps() const { return triangles.Count() + 1; }

    World* world;
    Size gridSize;
    ListNodeFactory coveringTriangleGroupNodes;
    List<TriangleList> coveringTriangleGroups;
    Pool vertexPool;
    Pool trianglePool;
    DynamicVector<NavVertex*> vertices;
    DynamicVector<NavTriangle*> triangles;
    bool hasTowerCoverage = false;
    NavTrianglePatchGrid trianglePatchGrid;
    NavVertexPatchGrid vertexPatchGrid;
    FixedArray<SkirtPolygon, kSkirtPolygonCount> skirtPolygons;
    int32_t closestPointSearchId = -1;
    const NavMeshTowerRange* towerRange = nullptr;
    KeptChecksum keptChecksum;
    NavMeshKeptBuild keptBuild;
    // Counts every insertion and release of a vertex or triangle and every renumbering, so that the
    // kept build tells its own mesh from one changed after it was kept.
    uint32_t structureChanges = 0;
    bool wasLastBuildRestored = false;
    mutable DynamicVector<CoveringTowerWeight> coveringTowerWeights;
};

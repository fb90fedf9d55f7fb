// The last mesh a world built, kept with what its build read that may differ between builds on one
// package: the grid, the skirt and the polygons the units cut (ground, walls, towers). Every match
// start, state load and playback jump builds the mesh again from the same package, mostly with the
// same buildings standing; a build whose inputs equal the kept ones takes the kept vertices,
// triangles and point-location lists instead of triangulating anew. What the package gives (the
// custom blocked tiles, the blocker polygons, the terrain's heights) stays while the package is
// loaded: the mesh forgets its kept build when it is set up for another or torn down.
//
// A restored mesh is the built one field for field, as a build leaves it (search marks included);
// every field of NavVertex and NavTriangle a build sets is copied here.
//
// A mesh released while it is still the kept build (nothing inserted or released since it was kept
// or restored, no tower coverage) is not given back to the pools: the kept build holds its vertices,
// triangles and point-location lists as they are, and the next restore for equal inputs takes them
// back and sets every field anew instead of allocating and listing each again. What it holds goes
// back to the pools when a build for other inputs is made, or the mesh is set up anew or torn down.
#pragma once

#include "Core/Math/Triangle2.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/BitPatternList.h"
#include "Core/Type/DynamicVector.h"
#include "Game/AI/NavMesh/NavTriangleEdgeType.h"
#include "Game/AI/NavMesh/NavTrianglePatchGrid.h"
#include "Game/AI/NavMesh/NavVertexPatchGrid.h"

#include <cstdint>

class NavMesh;
class NavTriangle;
class NavVertex;
class Pool;

class NavMeshKeptBuild
{
public:
    // What the next build reads beside the package, as bit patterns: the mesh fills it before
    // every build (Clear, then Add...).
    void ClearInputs() { inputs.Clear(); }
    void AddInput(int32_t value) { inputs.Add(value); }
    void AddInput(float value) { inputs.Add(value); }

    // Gives the empty mesh the kept build when one is kept for inputs equal to those gathered.
    bool Restore(NavMesh& mesh);
    // Keeps the mesh just built for the inputs gathered.
    void Keep(const NavMesh& mesh);
    // Forgets the kept build; it must hold no mesh (ReleaseHeld).
    void Clear();
    bool IsKept() const { return isKept; }

    // Takes the mesh's storage, leaving it empty, when the mesh is still the kept build; false, with
    // the mesh unchanged, otherwise.
    bool Hold(NavMesh& mesh);
    // Gives what it holds back to the mesh's pools and node factories.
    void ReleaseHeld(NavMesh& mesh);
    bool IsHolding() const { return isHolding; }
    // How many objects of the pool it holds (the mesh's vertex and triangle pools, the node factories
    // of its point-location lists); 0 for any other pool.
    uint32_t HeldObjectCount(const NavMesh& mesh, const Pool* pool) const;

private:
    struct KeptVertex
    {
        Vector2 position;
        float height = 0.0f;
        int32_t triangle = -1;
        Vector2 blockedNormal;
        bool touchesBlocked = false;
        float clearance = 0.0f;
    };

    struct KeptTriangle
    {
        int32_t vertices[3] = {-1, -1, -1};
        int32_t adjTriangles[3] = {-1, -1, -1};
        NavTriangleEdgeType edgeTypes[3] = {};
        Triangle2 triangle2;
        int32_t regionId = -1;
        int32_t pathSearchId = -1;
        int32_t pathParent = -1;
        float pathCost = 0.0f;
        float pathEstimate = 0.0f;
        bool isOpen = false;
        bool isClosed = false;
        Vector2 pathEntryPoints[2];
        int32_t blockerCount = 0;
        int32_t closestPointSearchId = -1;
    };

    // Sets every field of the mesh's vertices and triangles, which stand at the kept indices, to the
    // kept one's.
    void ApplyFields(NavMesh& mesh) const;

    BitPatternList inputs;
    BitPatternList keptInputs;
    DynamicVector<KeptVertex> vertices;
    DynamicVector<KeptTriangle> triangles;
    // Per cell of each point-location grid, its list's length and then the ids in list order.
    DynamicVector<int32_t> trianglePatchLists;
    DynamicVector<int32_t> vertexPatchLists;
    // The mesh's, checked equal where the copy is made.
    static constexpr int32_t kSkirtPolygonCount = 4;
    DynamicVector<Vector2> skirtPolygons[kSkirtPolygonCount];
    int32_t closestPointSearchId = -1;
    // The mesh's count of insertions and releases when it was kept or restored.
    uint32_t keptStructureChanges = 0;
    // The list nodes of the kept point-location lists.
    uint32_t triangleListNodeCount = 0;
    uint32_t vertexListNodeCount = 0;
    bool isKept = false;

    // The held mesh's storage; the grids, empty while nothing is held, stand in for the mesh's own
    // while it is held.
    DynamicVector<NavVertex*> heldVertices;
    DynamicVector<NavTriangle*> heldTriangles;
    NavTrianglePatchGrid heldTriangleGrid;
    NavVertexPatchGrid heldVertexGrid;
    bool isHolding = false;
};

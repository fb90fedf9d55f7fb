/*
 * Copies a freshly built mesh into plain records and later gives an empty mesh the same build back
 * when the gathered inputs match. Keep stores links between vertices and triangles as indices and
 * flattens the point-location lists into integer arrays. Restore turns them back into objects,
 * either newly allocated ones or those Hold took from the mesh, and ApplyFields sets their fields
 * in both cases. The inputs must be gathered before Restore or Keep runs, and anything held must
 * go through ReleaseHeld before Clear or Keep.
 */
#include "Game/AI/NavMesh/NavMeshKeptBuild.h"

#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"

#include <new>

// The class has its own count because its header only forward-declares NavMesh. If the mesh gained
// a strip, the copy loops here would miss it, so compilation stops instead.
static_assert(NavMesh::kSkirtPolygonCount == 4, "the kept build copies every skirt strip");

namespace
{
// The index of a vertex or triangle of the built mesh (its id, which the build makes its index),
// or -1 for none.
template <typename T>
int32_t KeptIndexOf(const T* element)
{
    return element != nullptr ? element->id : -1;
}

// The reverse of KeptIndexOf: -1, or an index past the end, comes back as null, so a triangle
// without a neighbour on one side regains its null link.
template <typename T>
T* ElementAt(const DynamicVector<T*>& elements, int32_t index)
{
    return index >= 0 && index < elements.Count() ? elements[index] : nullptr;
}

// Appends each of listCount lists (listAt(i)) as its length and its elements' ids.
template <typename ListAt>
void KeepPatchLists(int32_t listCount, const ListAt& listAt, DynamicVector<int32_t>& out)
{
    // The whole array is rewritten. Two lists with the ids 7, 3 and none become 2, 2, 7, 3, 0: the
    // list count, then length 2 with its ids, then length 0.
    out.Clear();
    out.PushBack(listCount);
    for (int32_t list = 0; list < listCount; ++list)
    {
        const auto& elements = listAt(list);
        out.PushBack(elements.Count());
        for (auto i = elements.Begin(); i != elements.End(); ++i)
            out.PushBack(KeptIndexOf(*i));
    }
}

// Appends to each list (append(i, element)) the elements KeepPatchLists kept for it.
template <typename T, typename Append>
void RestorePatchLists(const DynamicVector<int32_t>& kept, const DynamicVector<T*>& elements, const Append& append)
{
    // Needs an array KeepPatchLists has filled, since the count is read unconditionally. Elements
    // are appended in kept order, so each list regains its order as well as its members; the ids
    // index elements without a check.
    const int32_t listCount = kept[0];
    int32_t at = 1;
    for (int32_t list = 0; list < listCount; ++list)
    {
        const int32_t count = kept[at++];
        for (int32_t k = 0; k < count; ++k)
            append(list, elements[kept[at++]]);
    }
}
} // namespace

// The held objects still belong to the mesh's pools, and dropping their pointers here would lose
// them, hence the assertion. The gathered inputs are left alone, because Keep calls this first and
// copies them afterwards.
void NavMeshKeptBuild::Clear()
{
    ASSERT(!isHolding);
    keptInputs.Clear();
    vertices.Clear();
    triangles.Clear();
    trianglePatchLists.Clear();
    vertexPatchLists.Clear();
    for (DynamicVector<Vector2>& skirt : skirtPolygons)
        skirt.Clear();
    closestPointSearchId = -1;
    isKept = false;
}

void NavMeshKeptBuild::Keep(const NavMesh& mesh)
{
    // Clearing first means that an early return below leaves nothing kept, since isKept is set
    // only at the very end.
    Clear();
    // Only a whole build is kept: its ids are its indices and its covering groups are applied.
    for (int32_t i = 0; i < mesh.vertices.Count(); ++i)
    {
        // Links are stored as ids and read back as indices. If the vertex at index 5 had id 8, a
        // triangle using it would be restored with the vertex at index 8.
        if (mesh.vertices[i]->id != i)
            return;
    }
    for (int32_t i = 0; i < mesh.triangles.Count(); ++i)
    {
        if (mesh.triangles[i]->id != i)
            return;
    }
    if (mesh.coveringTriangleGroups.Count() != 0 || mesh.hasTowerCoverage)
        return;
    for (const NavVertex* v : mesh.vertices)
    {
        KeptVertex& kept = vertices.PushBack();
        kept.position = v->position;
        kept.height = v->height;
        // An index rather than a pointer, as the restored triangles may be new objects at other
        // addresses.
        kept.triangle = KeptIndexOf(v->triangle);
        kept.blockedNormal = v->blockedNormal;
        kept.touchesBlocked = v->touchesBlocked;
        kept.clearance = v->clearance;
    }
    for (const NavTriangle* t : mesh.triangles)
    {
        KeptTriangle& kept = triangles.PushBack();
        for (int32_t i = 0; i < 3; ++i)
        {
            kept.vertices[i] = KeptIndexOf(t->vertices[i]);
            kept.adjTriangles[i] = KeptIndexOf(t->adjTriangles[i]);
            kept.edgeTypes[i] = t->edgeTypes[i];
        }
        kept.triangle2 = t->triangle2;
        kept.regionId = t->regionId;
        kept.pathSearchId = t->pathSearchId;
        kept.pathParent = KeptIndexOf(t->pathParent);
        kept.pathCost = t->pathCost;
        kept.pathEstimate = t->pathEstimate;
        kept.isOpen = t->isOpen;
        kept.isClosed = t->isClosed;
        kept.pathEntryPoints[0] = t->pathEntryPoints[0];
        kept.pathEntryPoints[1] = t->pathEntryPoints[1];
        kept.blockerCount = t->blockerCount;
        kept.closestPointSearchId = t->closestPointSearchId;
    }
    const NavTrianglePatchGrid& triangleGrid = mesh.trianglePatchGrid;
    // One running number covers cell and kind: list = cell x kKindCount + kind. With three kinds,
    // list 7 would be cell 2, kind 1. Restore splits the number the same way, so both must change
    // together.
    KeepPatchLists(
        triangleGrid.CellCount() * NavTrianglePatchGrid::kKindCount,
        [&triangleGrid](int32_t list) {
            return triangleGrid.CellList(list / NavTrianglePatchGrid::kKindCount,
                                         list % NavTrianglePatchGrid::kKindCount);
        },
        trianglePatchLists);
    const NavVertexPatchGrid& vertexGrid = mesh.vertexPatchGrid;
    KeepPatchLists(
        vertexGrid.CellCount(), [&vertexGrid](int32_t list) { return vertexGrid.CellList(list); }, vertexPatchLists);
    for (int32_t i = 0; i < kSkirtPolygonCount; ++i)
        skirtPolygons[i] = mesh.skirtPolygons[i];
    closestPointSearchId = mesh.closestPointSearchId;
    // Each list stored its length and its ids after the list count.
    triangleListNodeCount = static_cast<uint32_t>(trianglePatchLists.Count() - 1 - trianglePatchLists[0]);
    // For the array 2, 2, 7, 3, 0 this is 5 - 1 - 2 = 2, one node per stored id. HeldObjectCount
    // reports these numbers while the mesh is held.
    vertexListNodeCount = static_cast<uint32_t>(vertexPatchLists.Count() - 1 - vertexPatchLists[0]);
    // Hold compares this with the mesh's count later to tell whether the mesh is still the one
    // copied here.
    keptStructureChanges = mesh.structureChanges;
    keptInputs = inputs;
    isKept = true;
}

// Returns false with the mesh unchanged when nothing is kept, the inputs differ or the mesh is not
// empty, and the caller then has to build. Otherwise it reuses the held objects or, when none are
// held, allocates new ones from the records.
bool NavMeshKeptBuild::Restore(NavMesh& mesh)
{
    if (!isKept || !inputs.IsEqual(keptInputs))
        return false;
    // The grids are sized by the grid the inputs hold.
    if (!ASSERT(!mesh.IsCreated() && mesh.vertices.IsEmpty()) ||
        !ASSERT(trianglePatchLists[0] == mesh.trianglePatchGrid.CellCount() * NavTrianglePatchGrid::kKindCount) ||
        !ASSERT(vertexPatchLists[0] == mesh.vertexPatchGrid.CellCount()))
        return false;
    if (isHolding)
    {
        // The held vertices and triangles stand at their kept indices, and the held lists list them
        // as the kept ones do.
        mesh.vertices = heldVertices;
        mesh.triangles = heldTriangles;
        // The pointers now stand in the mesh's lists, so the held ones are dropped to leave one
        // owner.
        heldVertices.Clear();
        heldTriangles.Clear();
        // The mesh gets its filled grids back, and the empty ones that stood in for them return
        // here for the next Hold.
        mesh.trianglePatchGrid.Swap(heldTriangleGrid);
        mesh.vertexPatchGrid.Swap(heldVertexGrid);
        isHolding = false;
        // A path search writes its marks and costs into the triangles without counting as a
        // structure change, so the held objects may differ from the kept records in their fields.
        ApplyFields(mesh);
    }
    else
    {
        // Vertices come first, because each triangle is constructed from pointers to its three
        // corners. Both are pushed in kept order, which puts them at the indices the records refer
        // to.
        for (int32_t i = 0; i < vertices.Count(); ++i)
            mesh.vertices.PushBack(new (mesh.vertexPool.Allocate(sizeof(NavVertex))) NavVertex(vertices[i].position));
        for (int32_t i = 0; i < triangles.Count(); ++i)
        {
            const KeptTriangle& kept = triangles[i];
            mesh.triangles.PushBack(mesh.NewTriangle(mesh.vertices[kept.vertices[0]], mesh.vertices[kept.vertices[1]],
                                                     mesh.vertices[kept.vertices[2]]));
        }
        // After the triangles' construction, which made each the triangle of its corners.
        ApplyFields(mesh);
        NavTrianglePatchGrid& triangleGrid = mesh.trianglePatchGrid;
        RestorePatchLists(trianglePatchLists, mesh.triangles, [&triangleGrid](int32_t list, NavTriangle* t) {
            triangleGrid.AppendToCell(list / NavTrianglePatchGrid::kKindCount, list % NavTrianglePatchGrid::kKindCount,
                                      t);
        });
        NavVertexPatchGrid& vertexGrid = mesh.vertexPatchGrid;
        RestorePatchLists(vertexPatchLists, mesh.vertices,
                          [&vertexGrid](int32_t list, NavVertex* v) { vertexGrid.AppendToCell(list, v); });
    }
    for (int32_t i = 0; i < kSkirtPolygonCount; ++i)
        mesh.skirtPolygons[i] = skirtPolygons[i];
    mesh.closestPointSearchId = closestPointSearchId;
    mesh.keptChecksum.MarkChanged();
    // Read after the work above, so that anything the restore itself added to the count is not
    // taken for a later change and Hold can still accept this mesh.
    keptStructureChanges = mesh.structureChanges;
    return true;
}

// Both lists of the mesh must already be complete, as vertices refer to triangles and triangles to
// vertices and to one another. The records are only read, so they can be applied again for the
// next restore.
void NavMeshKeptBuild::ApplyFields(NavMesh& mesh) const
{
    for (int32_t i = 0; i < vertices.Count(); ++i)
    {
        const KeptVertex& kept = vertices[i];
        NavVertex* v = mesh.vertices[i];
        v->id = i;
        v->position = kept.position;
        v->height = kept.height;
        v->triangle = ElementAt(mesh.triangles, kept.triangle);
        v->blockedNormal = kept.blockedNormal;
        v->touchesBlocked = kept.touchesBlocked;
        v->clearance = kept.clearance;
    }
    for (int32_t i = 0; i < triangles.Count(); ++i)
    {
        const KeptTriangle& kept = triangles[i];
        NavTriangle* t = mesh.triangles[i];
        for (int32_t k = 0; k < 3; ++k)
        {
            // Indexed directly, because a triangle has all three corners, while a neighbour or a
            // path parent may be -1 and goes through ElementAt.
            t->vertices[k] = mesh.vertices[kept.vertices[k]];
            t->adjTriangles[k] = ElementAt(mesh.triangles, kept.adjTriangles[k]);
            t->edgeTypes[k] = kept.edgeTypes[k];
        }
        t->triangle2 = kept.triangle2;
        t->id = i;
        t->regionId = kept.regionId;
        t->pathSearchId = kept.pathSearchId;
        t->pathParent = ElementAt(mesh.triangles, kept.pathParent);
        t->pathCost = kept.pathCost;
        t->pathEstimate = kept.pathEstimate;
        t->isOpen = kept.isOpen;
        t->isClosed = kept.isClosed;
        t->pathEntryPoints[0] = kept.pathEntryPoints[0];
        t->pathEntryPoints[1] = kept.pathEntryPoints[1];
        t->blockerCount = kept.blockerCount;
        t->closestPointSearchId = kept.closestPointSearchId;
    }
}

// Moves the mesh's pointers and grids here without releasing any object. The tests all come before
// the first move, so a false return leaves the mesh's own storage as it was.
bool NavMeshKeptBuild::Hold(NavMesh& mesh)
{
    // The tower coverage's lists would have to be emptied; a mesh changed since it was kept or
    // restored is no longer the kept one.
    if (!isKept || isHolding || !mesh.IsCreated() || mesh.hasTowerCoverage ||
        mesh.coveringTriangleGroups.Count() != 0 || mesh.structureChanges != keptStructureChanges ||
        mesh.vertices.Count() != vertices.Count() || mesh.triangles.Count() != triangles.Count())
        return false;
    // The grids the empty mesh is left with: empty and of its own size.
    if (!(heldTriangleGrid.GetSize() == mesh.trianglePatchGrid.GetSize()))
        heldTriangleGrid.Setup(mesh.gridSize);
    if (!(heldVertexGrid.GetSize() == mesh.vertexPatchGrid.GetSize()))
        heldVertexGrid.Setup(mesh.gridSize);
    if (!(heldTriangleGrid.GetSize() == mesh.trianglePatchGrid.GetSize()) ||
        !(heldVertexGrid.GetSize() == mesh.vertexPatchGrid.GetSize()))
        return false;
    heldVertices = mesh.vertices;
    heldTriangles = mesh.triangles;
    // This empties the lists of pointers only; the objects live on in the pools and are now
    // reached through the held lists.
    mesh.vertices.Clear();
    mesh.triangles.Clear();
    mesh.trianglePatchGrid.Swap(heldTriangleGrid);
    mesh.vertexPatchGrid.Swap(heldVertexGrid);
    isHolding = true;
    return true;
}

// Does nothing when no mesh is held. The records stay kept, so a later Restore for equal inputs
// still works by allocating anew.
void NavMeshKeptBuild::ReleaseHeld(NavMesh& mesh)
{
    if (!isHolding)
        return;
    // The point-location lists refer to the vertices and triangles, so they are emptied before
    // those are released.
    heldVertexGrid.Clear();
    heldTriangleGrid.Clear();
    for (NavTriangle* t : heldTriangles)
        mesh.ReleaseTriangle(t);
    for (NavVertex* v : heldVertices)
        mesh.ReleaseVertex(v);
    heldTriangles.Clear();
    heldVertices.Clear();
    isHolding = false;
}

// Lets a count of a pool's live objects allow for those parked here, which the empty mesh no
// longer lists.
uint32_t NavMeshKeptBuild::HeldObjectCount(const NavMesh& mesh, const Pool* pool) const
{
    if (!isHolding || pool == nullptr)
        return 0;
    uint32_t count = 0;
    if (pool == &mesh.vertexPool)
        count += static_cast<uint32_t>(heldVertices.Count());
    if (pool == &mesh.trianglePool)
        count += static_cast<uint32_t>(heldTriangles.Count());
    // The first cell's list names the factory, which needs at least one cell to exist. The node
    // count from Keep still holds, because Hold accepts only a mesh whose structure is unchanged.
    if (heldTriangleGrid.CellCount() > 0 && pool == heldTriangleGrid.CellList(0, 0).NodeFactory())
        count += triangleListNodeCount;
    if (heldVertexGrid.CellCount() > 0 && pool == heldVertexGrid.CellList(0).NodeFactory())
        count += vertexListNodeCount;
    return count;
}

/*
 * Builds a flat triangle mesh over the world grid and marks the closed ground in it by a blocker
 * count above 0. CreateNavMesh starts from two triangles, works polygon outlines in as vertices
 * and Fixed edges, and repairs the triangulation after each inserted vertex.
 * PostAddNavMeshPolygons then turns the gathered covering triangles into blocker counts,
 * clearances and regions. Setup must run first, since it prepares the pools that vertices and
 * triangles come from, and keptBuild can supply a mesh instead of a new build. Tower coverage lies
 * on top of the finished mesh and must come off before the mesh is released.
 */
#include "Game/AI/NavMesh/NavMesh.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Circle2.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector3.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavMeshTowerRange.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/World.h"

#include <new>

// The diagonal of a square with sides of 0.1, about 0.1414. A polygon corner closer than this to
// an existing vertex takes that vertex instead of adding its own.
const float NavMesh::kVertexMergeRadius = Sqrt(Pow(0.1f, 2.0f) * 2.0f);

namespace
{
constexpr double kDegreesToRadians = 0.0174532925;
// Flips and splits of one vertex insertion: every flip adds an edge at the new vertex, so a
// repair that goes on longer than this has met broken geometry.
constexpr int32_t kDelaunayStepsPerTriangle = 4;
// Deeper than any real chain of constrained-edge crossings.
constexpr int32_t kMaxEdgeDepth = 256;

// Stands in when SetTowerRange gets null, so AddTowerCoverage can use towerRange without testing
// it.
const NavMeshTowerRange g_navMeshAttackAbilityRange;

// Corners and edges share one numbering: edge i runs from corner i to corner Next(i), and 2 wraps
// round to 0.
int32_t Next(int32_t i)
{
    return (i + 1) % 3;
}

int32_t Previous(int32_t i)
{
    // Adding 2 rather than subtracting 1 keeps the remainder from going negative: corner 0 gives
    // 2.
    return (i + 2) % 3;
}

// The products are formed in double so that their low digits survive until the subtraction. The
// sign of the result decides turning sense and side tests, where two nearly equal products are
// common.
float Cross(const Vector2& a, const Vector2& b)
{
    return static_cast<float>(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x);
}

// A triangle the mesh may hold: the mesh's turning sense and an area above 0.
bool IsProperTriangle(const Vector2& a, const Vector2& b, const Vector2& c)
{
    // With y pointing up the mesh turns clockwise: (0,0), (0,1), (1,0) gives 0 * 0 - 1 * 1 = -1
    // and passes, while the same corners in reverse order give +1 and are refused. Three points on
    // one line give 0 and are refused too.
    return Cross(b - a, c - a) < 0.0f && Triangle2(a, b, c).Area() > 0.0f;
}

// An edge drawn inside a blocked triangle starts Fixed so that RestoreDelaunay leaves it alone;
// one inside open ground may still be flipped.
NavTriangleEdgeType NewEdgeType(const NavTriangle* splitFrom)
{
    return splitFrom->IsBlocked() ? NavTriangleEdgeType::Fixed : NavTriangleEdgeType::Free;
}

// The edge of t opposite its corner p.
int32_t OppositeEdge(const NavTriangle* t, const NavVertex* p)
{
    // Edge i joins corners i and Next(i), so the edge that misses corner k is Next(k). For p at
    // corner 0 that is edge 1, between corners 1 and 2. p must be a corner of t.
    return Next(t->IndexOfVertex(p));
}

// After p is inserted, the edge facing p is the one that may need a flip. On the mesh's border
// there is nothing to flip with, so such a triangle is not queued.
void QueueIfOppositeHasNeighbour(NavTriangle* t, const NavVertex* p, NavMesh::TriangleList& queue)
{
    if (t->adjTriangles[OppositeEdge(t, p)] != nullptr)
        queue.PushBack(t);
}

// Sets one side only. The neighbour's link back must be set by the caller, or the two triangles
// disagree about their shared edge.
void LinkEdge(NavTriangle* t, int32_t i, NavTriangle* adjTriangle, NavTriangleEdgeType type)
{
    t->adjTriangles[i] = adjTriangle;
    t->edgeTypes[i] = type;
}

// Scales first, then turns about the origin, then moves. The 2D y travels through the rotation as
// world z, with height 0, because the mesh lies in the x-z plane.
Vector2 TransformPoint(const Vector2& p, const Matrix33& rotation, const Vector2& translation, float scale)
{
    Vector3 rotated;
    Matrix33::Transform(&rotated, Vector3(p.x * scale, 0.0f, p.y * scale), rotation);
    return Vector2(rotated.x + translation.x, rotated.z + translation.y);
}
} // namespace

// The pools have no storage until Setup gives it to them, so nothing may be allocated from a mesh
// that was only constructed. coveringTriangleGroups takes its list nodes from
// coveringTriangleGroupNodes.
NavMesh::NavMesh(World* world)
    : world(world)
    , coveringTriangleGroupNodes("navMeshCoveringTriangleGroups")
    , coveringTriangleGroups(&coveringTriangleGroupNodes)
    , vertexPool("navMeshVertexPool", true)
    , trianglePool("navMeshTrianglePool", true)
    , towerRange(&g_navMeshAttackAbilityRange)
{
}

// Vertices and triangles sit in pool memory, so their destructors have to be run by hand through
// the Release functions while the pools still exist.
NavMesh::~NavMesh()
{
    ASSERT(!hasTowerCoverage);
    ReleaseCoveringTriangleGroups();
    keptBuild.ReleaseHeld(*this);
    for (NavTriangle* t : triangles)
        ReleaseTriangle(t);
    for (NavVertex* v : vertices)
        ReleaseVertex(v);
}

// May be called again for another map. The pools are set up only once and the lists are only ever
// enlarged, while both patch grids are laid out anew for the new size.
void NavMesh::Setup(const Size& gridSize_)
{
    keptChecksum.MarkChanged();
    // A new package: what it gives the mesh is not the kept build's.
    ForgetKeptBuild();
    gridSize = gridSize_;
    if (!coveringTriangleGroupNodes.IsSetup())
        coveringTriangleGroupNodes.Setup(List<TriangleList>::kNodeSize, kCoveringTriangleGroupCapacity);
    if (!vertexPool.IsSetup())
        vertexPool.Setup(sizeof(NavVertex), kVertexCapacity);
    if (!trianglePool.IsSetup())
        trianglePool.Setup(sizeof(NavTriangle), kTriangleCapacity);
    trianglePatchGrid.Setup(gridSize);
    vertexPatchGrid.Setup(gridSize);
    if (vertices.MaxCount() < kVertexCapacity)
        vertices.SetMaxCount(kVertexCapacity, true);
    if (triangles.MaxCount() < kTriangleCapacity)
        triangles.SetMaxCount(kTriangleCapacity, true);
}

// Objects go back to their pools before the pools are torn down. The kept build is forgotten first
// because ReleaseAndEraseAllVerticesAndTriangles stops early when keptBuild takes the mesh over,
// and nothing may be held beyond this point.
void NavMesh::Teardown()
{
    keptChecksum.MarkChanged();
    ForgetKeptBuild();
    ReleaseAndEraseAllVerticesAndTriangles();
    ReleaseCoveringTriangleGroups();
    coveringTriangleGroupNodes.Teardown();
    vertexPool.Teardown();
    trianglePool.Teardown();
    trianglePatchGrid.Teardown();
    vertexPatchGrid.Teardown();
    for (int32_t i = 0; i < kSkirtPolygonCount; ++i)
        skirtPolygons[i].Clear();
    gridSize = Size();
}

// Keeps the pointer and not a copy, so the range object must live as long as it is set here.
// Coverage already laid is not recomputed; the new range counts from the next AddTowerCoverage.
void NavMesh::SetTowerRange(const NavMeshTowerRange* range)
{
    towerRange = range != nullptr ? range : &g_navMeshAttackAbilityRange;
}

void NavMesh::ReleaseAndEraseAllVerticesAndTriangles()
{
    keptChecksum.MarkChanged();
    ProfilerScope scope("ReleaseAndEraseAllVerticesAndTriangles");
    ASSERT(!hasTowerCoverage);
    // The kept build's own mesh waits in it for the next restore.
    if (keptBuild.Hold(*this))
        return;
    // The grids refer to the objects released below, so they are emptied before those objects go.
    vertexPatchGrid.Clear();
    trianglePatchGrid.Clear();
    for (NavTriangle* t : triangles)
        ReleaseTriangle(t);
    for (NavVertex* v : vertices)
        ReleaseVertex(v);
    triangles.Clear();
    vertices.Clear();
    ASSERT(coveringTriangleGroups.Count() == 0);
}

// ReleaseHeld comes before Clear so that held vertices and triangles return to this mesh's pools
// before the record of the build is dropped.
void NavMesh::ForgetKeptBuild()
{
    keptBuild.ReleaseHeld(*this);
    keptBuild.Clear();
}

// Undoes the placement new of NewVertex: destructor first, then the memory. It does not take the
// vertex out of vertices or the patch grid, which is left to the caller.
void NavMesh::ReleaseVertex(NavVertex* v)
{
    ++structureChanges;
    v->~NavVertex();
    vertexPool.Release(v);
}

void NavMesh::ReleaseTriangle(NavTriangle* t)
{
    ++structureChanges;
    t->~NavTriangle();
    trianglePool.Release(t);
}

// Covering triangles live in their group and not in triangles, so releasing the mesh's triangles
// does not reach them. Their corners are ordinary mesh vertices and stay.
void NavMesh::ReleaseCoveringTriangleGroups()
{
    for (List<TriangleList>::Iterator group = coveringTriangleGroups.Begin(); group != coveringTriangleGroups.End();
         ++group)
    {
        for (TriangleList::Iterator t = group->Begin(); t != group->End(); ++t)
            ReleaseTriangle(*t);
    }
    coveringTriangleGroups.Clear();
}

void NavMesh::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(GetChecksum());
}

// Adds two parts: one cached until MarkChanged, and one built from tower ids that are read afresh
// on each call. The towers are dereferenced here, so a tower has to leave the coverage before its
// entity is destroyed.
uint32_t NavMesh::GetChecksum() const
{
    // Must come before the loop, because recomputing the cached part also refills
    // coveringTowerWeights.
    uint32_t sum = keptChecksum.Get([this] { return ComputeKeptChecksum(); });
    for (const CoveringTowerWeight& covering : coveringTowerWeights)
        sum += covering.weight * static_cast<uint32_t>(covering.tower->GetId());
    return sum;
}

// Sums into an unsigned value that wraps on overflow, so the order of the triangles does not
// matter. A vertex counts once for each triangle that uses it. Whatever changes a value read here
// must call keptChecksum.MarkChanged, or GetChecksum goes on answering with the old sum.
uint32_t NavMesh::ComputeKeptChecksum() const
{
    coveringTowerWeights.Clear();
    uint32_t sum = 0;
    for (const NavTriangle* t : triangles)
    {
        for (int32_t i = 0; i < 3; ++i)
        {
            const NavVertex* v = t->Vertex(i);
            const float position[2] = {v->position.x, v->position.y};
            sum += ComputeFletcher32(position, 2) + ComputeFletcher32(v->height);
        }
        for (int32_t i = 0; i < 3; ++i)
        {
            if (t->adjTriangles[i] != nullptr)
                sum += static_cast<uint32_t>(t->adjTriangles[i]->id);
        }
        for (int32_t i = 0; i < 3; ++i)
            sum += static_cast<uint32_t>(t->EdgeType(i));
        sum +=
            static_cast<uint32_t>(t->blockerCount) + static_cast<uint32_t>(t->regionId) + static_cast<uint32_t>(t->id);
        // A covering list's checksum, the sum of i + (i + 1) x id over its towers, splits into its
        // indices, kept here, and each tower's id times the weight its places give it.
        for (int32_t team = 0; team < NavTriangle::kCoveringTeamCount; ++team)
        {
            // For towers with ids 7 and 9 in one list, the indices add 0 + 1 = 1 here and the
            // weights add 1 * 7 + 2 * 9 = 25 in GetChecksum, 26 together.
            uint32_t index = 0;
            const EntityList& towers = t->coveringTowers[team];
            for (EntityList::ConstIterator tower = towers.Begin(); tower != towers.End(); ++tower, ++index)
            {
                sum += index;
                // A null entry adds no weight but still uses up its index, so the towers after it
                // keep their places.
                if (*tower != nullptr)
                    AddCoveringTowerWeight(*tower, index + 1u);
            }
        }
    }
    return sum;
}

// Keeps one entry per tower however many triangles it covers, so GetChecksum reads an id once per
// tower rather than once per triangle.
void NavMesh::AddCoveringTowerWeight(const Entity* tower, uint32_t weight) const
{
    for (CoveringTowerWeight& covering : coveringTowerWeights)
    {
        if (covering.tower == tower)
        {
            covering.weight += weight;
            return;
        }
    }
    coveringTowerWeights.PushBack(CoveringTowerWeight{tower, weight});
}

// Without a world the ground is flat at 0, which lets a mesh be built from the grid size alone.
float NavMesh::GroundHeight(const Vector2& position) const
{
    if (world == nullptr)
        return 0.0f;
    return world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(position.x, position.y).y;
}

// New triangles go to the back of the list, so this one lies beside a recent insertion, a good
// start for the walk to the next point. Null while the mesh is empty.
NavTriangle* NavMesh::LastTriangle() const
{
    return triangles.IsEmpty() ? nullptr : triangles.Back();
}

// Construction.

void NavMesh::CreateNavMesh()
{
    // Runs only on a mesh that is not created yet. The build steps have a fixed order: the initial
    // triangles give later steps something to cut, and the polygon steps only gather covering
    // groups, which the last step applies.
    keptChecksum.MarkChanged();
    ASSERT(!IsCreated());
    DeterminilisticFloatingPointControl::Verify();
    const uint32_t startMilliseconds = RealTime::GetMilliseconds();
    {
        ProfilerScope scope("CreateNavMesh");
        ReleaseAndEraseAllVerticesAndTriangles();
        // The inputs have to be gathered before Restore, which has only them to tell whether the
        // kept mesh fits, and before Keep, which stores the new build.
        GatherBuildInputs();
        wasLastBuildRestored = keptBuild.Restore(*this);
        if (!wasLastBuildRestored)
        {
            // What it holds is another build's.
            keptBuild.ReleaseHeld(*this);
            AddInitialTriangles();
            if (IsCreated())
            {
                AddSkirt();
                AddCustomBlockedGridTileTriangles();
                AddNavMeshBlockerPolygons();
                AddUnitNavMeshPolygons();
                // Has to follow the last polygon: it numbers the triangles and fills the patch
                // grid, and a later split or flip would leave both out of date.
                PostAddNavMeshPolygons();
            }
            keptBuild.Keep(*this);
        }
    }
    DeterminilisticFloatingPointControl::Verify();
    // Unsigned subtraction still gives the right span if the millisecond counter wraps during the
    // build.
    const uint32_t elapsedMilliseconds = RealTime::GetMilliseconds() - startMilliseconds;
    OUTPUT_PRINT("NavMesh : CreateNavMesh { Checksum:%d , ElapsedTime:%.2f }", static_cast<int32_t>(GetChecksum()),
                 static_cast<double>(elapsedMilliseconds) / 1000.0);
}

void NavMesh::AddInitialTriangles()
{
    ProfilerScope scope("AddInitialTriangles");
    // A side of n grid points spans n - 1 units: 257 points reach from 0 to 256. Sizes 0 and 1
    // both give a length of 0, which the area test below turns away.
    const float width = static_cast<float>(gridSize.width > 1 ? gridSize.width - 1 : 0);
    const float height = static_cast<float>(gridSize.height > 1 ? gridSize.height - 1 : 0);
    const Vector2 a = ClampToWorld(Vector2(0.0f, height));
    const Vector2 b = ClampToWorld(Vector2(width, height));
    const Vector2 c = ClampToWorld(Vector2(width, 0.0f));
    const Vector2 d = ClampToWorld(Vector2(0.0f, 0.0f));
    // A map of fewer than three grid points a side leaves nothing to walk on: the mesh stays empty
    // and every query answers no triangle.
    if (!IsProperTriangle(d, a, c) || !IsProperTriangle(b, c, a))
    {
        OUTPUT_PRINT("WARNING : NavMesh : The world grid of %d x %d has no area to build a navigation mesh on.",
                     gridSize.width, gridSize.height);
        return;
    }
    NavVertex* va = NewVertex(a);
    NavVertex* vb = NewVertex(b);
    NavVertex* vc = NewVertex(c);
    NavVertex* vd = NewVertex(d);
    // Added as initial vertices, because there is no triangle yet to find them in or to split.
    for (NavVertex* v : {va, vb, vc, vd})
        AddVertex(v, true, false);
    // Both triangles are written so that edge 1 is the shared diagonal, a to c in t1 and c to a in
    // t2. Edges 0 and 2 are the map's sides and get Fixed, while the diagonal may be flipped.
    NavTriangle* t1 = NewTriangle(vd, va, vc);
    NavTriangle* t2 = NewTriangle(vb, vc, va);
    for (NavTriangle* t : {t1, t2})
    {
        t->edgeTypes[0] = NavTriangleEdgeType::Fixed;
        t->edgeTypes[1] = NavTriangleEdgeType::Free;
        t->edgeTypes[2] = NavTriangleEdgeType::Fixed;
    }
    t1->SetAdjTriangle(t2, 1);
    t2->SetAdjTriangle(t1, 1);
    AddTriangle(t1);
    AddTriangle(t2);
    // Needs both triangles in the list, since each boundary vertex is inserted by walking from the
    // last triangle.
    AddBoundaryVertices(a, b, c, d);
}

// Puts vertices along the four sides of an upright rectangle, strictly between its corners: a side
// from 0 to 10 with a spacing of 4 would get 4 and 8. The bottom side borrows topRight.x as its
// end, so the right side must be vertical. Also used for the skirt's inner outline.
void NavMesh::AddBoundaryVertices(const Vector2& topLeft, const Vector2& topRight, const Vector2& bottomRight,
                                  const Vector2& bottomLeft)
{
    // A spot that already has a vertex within the merge radius is passed over, which keeps
    // InsertNewVertex from meeting a duplicate.
    const auto addAt = [this](const Vector2& position) {
        if (FindVertexNearPosition(position, true, kVertexMergeRadius) == nullptr)
            InsertNewVertex(position, false);
    };
    for (float x = topLeft.x + kBoundaryVertexSpacing; x < topRight.x; x += kBoundaryVertexSpacing)
        addAt(Vector2(x, topLeft.y));
    for (float x = bottomLeft.x + kBoundaryVertexSpacing; x < topRight.x; x += kBoundaryVertexSpacing)
        addAt(Vector2(x, bottomLeft.y));
    for (float y = bottomLeft.y + kBoundaryVertexSpacing; y < topLeft.y; y += kBoundaryVertexSpacing)
        addAt(Vector2(bottomLeft.x, y));
    for (float y = bottomRight.y + kBoundaryVertexSpacing; y < topRight.y; y += kBoundaryVertexSpacing)
        addAt(Vector2(bottomRight.x, y));
}

// Closes a strip of width s along each map side. A width of 0 or less means no skirt.
void NavMesh::AddSkirt()
{
    const float s = SkirtWidth();
    if (s <= 0.0f)
        return;
    ProfilerScope scope("AddSkirt");
    const float width = static_cast<float>(gridSize.width > 1 ? gridSize.width - 1 : 0);
    const float height = static_cast<float>(gridSize.height > 1 ? gridSize.height - 1 : 0);
    const Vector2 tl = ClampToWorld(Vector2(0.0f, height));
    const Vector2 tr = ClampToWorld(Vector2(width, height));
    const Vector2 br = ClampToWorld(Vector2(width, 0.0f));
    const Vector2 bl = ClampToWorld(Vector2(0.0f, 0.0f));
    // The strips overlap in the map's corners, where the blocker count becomes 2; anything above 0
    // is blocked, so that does no harm. They do not all turn the same way either, which EarClip
    // evens out.
    const Vector2 strips[kSkirtPolygonCount][4] = {
        {bl, tl, Vector2(tl.x + s, tl.y), Vector2(bl.x + s, bl.y)},
        {br, tr, Vector2(tr.x - s, tr.y), Vector2(br.x - s, br.y)},
        {tl, tr, Vector2(tr.x, tr.y - s), Vector2(tl.x, tl.y - s)},
        {bl, br, Vector2(br.x, br.y + s), Vector2(bl.x, bl.y + s)},
    };
    for (int32_t i = 0; i < kSkirtPolygonCount; ++i)
    {
        SkirtPolygon& skirt = skirtPolygons[i];
        skirt.Clear();
        Polygon2 polygon;
        for (int32_t k = 0; k < 4; ++k)
        {
            skirt.PushBack(strips[i][k]);
            polygon.vertices.PushBack(strips[i][k]);
        }
        AddCoveringTriangleGroup(Matrix33(), Vector2(), polygon, 1.0f, true);
    }
    // The inner outline is divided like the map's border, so that the open ground beside the skirt
    // does not hang on a few very long edges.
    AddBoundaryVertices(Vector2(tl.x + s, tl.y - s), Vector2(tr.x - s, tr.y - s), Vector2(br.x - s, br.y + s),
                        Vector2(bl.x + s, bl.y + s));
}

void NavMesh::AddCustomBlockedGridTileTriangles()
{
    ProfilerScope scope("AddCustomBlockedGridTileTriangles");
    if (world == nullptr)
        return;
    const NavMeshCustomBlockedGrid& grid = world->GetNavMeshCustomBlockedGrid();
    // A grid of other counts than the terrain's was reported when the package loaded: only its
    // tiles on the map are read.
    const int32_t width = grid.TileCounts().width < gridSize.width ? grid.TileCounts().width : gridSize.width;
    const int32_t height = grid.TileCounts().height < gridSize.height ? grid.TileCounts().height : gridSize.height;
    for (int32_t x = 0; x < width; ++x)
    {
        for (int32_t y = 0; y < height; ++y)
        {
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            // Only the tile's low corner is tested, so a tile is taken or left as a whole.
            if (!IsWithinSkirtedArea(Vector2(fx, fy)))
                continue;
            const NavMeshCustomBlockedTile& tile = grid.Tile(x, y);
            for (int32_t state = 0; state < NavMeshCustomBlockedTile::kTriangleCount; ++state)
            {
                if (!tile.IsBlocked(state))
                    continue;
                Polygon2 polygon;
                // A tile is cut along the diagonal from (x, y + 1) to (x + 1, y), and each half
                // can be blocked alone. For tile (3, 5) state 0 is (3,5), (3,6), (4,5), and the
                // other state is (3,6), (4,6), (4,5).
                if (state == 0)
                {
                    polygon.vertices.PushBack(Vector2(fx, fy));
                    polygon.vertices.PushBack(Vector2(fx, fy + 1.0f));
                    polygon.vertices.PushBack(Vector2(fx + 1.0f, fy));
                }
                else
                {
                    polygon.vertices.PushBack(Vector2(fx, fy + 1.0f));
                    polygon.vertices.PushBack(Vector2(fx + 1.0f, fy + 1.0f));
                    polygon.vertices.PushBack(Vector2(fx + 1.0f, fy));
                }
                AddCoveringTriangleGroup(Matrix33(), Vector2(), polygon, 1.0f, true);
            }
        }
    }
}

void NavMesh::AddNavMeshBlockerPolygons()
{
    ProfilerScope scope("AddNavMeshBlockerPolygons");
    if (world == nullptr)
        return;
    for (const WorldPolygonInstance& instance : world->GetWorldPolygons().Instances(WorldPolygonType::NavMeshBlocker))
    {
        // The turn in double precision, as every client computes it.
        const double yaw = static_cast<double>(instance.yaw) * kDegreesToRadians;
        const float c = static_cast<float>(Cos(yaw));
        const float s = static_cast<float>(Sin(yaw));
        Matrix33 rotation;
        // A turn about the vertical axis: the middle row leaves height alone, and the sine and
        // cosine mix x and z only.
        rotation.SetRow(0, Vector3(c, 0.0f, -s));
        rotation.SetRow(1, Vector3(0.0f, 1.0f, 0.0f));
        rotation.SetRow(2, Vector3(s, 0.0f, c));
        AddCoveringTriangleGroup(rotation, instance.position, instance.polygon, instance.scale, true);
    }
}

// Calls cut for each unit that affects the mesh, in the order of the world's unit list.
// GatherBuildInputs and AddUnitNavMeshPolygons both go through it, so the recorded inputs match
// the polygons that are built, also in their order.
template <typename Cut>
void NavMesh::ForEachUnitCut(const Cut& cut) const
{
    if (world == nullptr)
        return;
    const EntityList& units = world->Entities().Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit* unit = *i != nullptr ? (*i)->IUnit() : nullptr;
        if (unit == nullptr || !unit->Def()->navMesh.affectsNavMesh)
            continue;
        const Basis& basis = unit->basis.Basis();
        // The mesh is flat, so the unit's height is dropped and world z becomes the 2D y.
        cut(unit->Def()->navMesh.navMeshPolygon, basis.rotation, Vector2(basis.position.x, basis.position.z));
    }
}

void NavMesh::AddUnitNavMeshPolygons()
{
    ForEachUnitCut([this](const Polygon2& polygon, const Matrix33& rotation, const Vector2& position) {
        // A unit without polygon corners is skipped after the assert, since EarClip needs at least
        // three points.
        if (ASSERT_AS(polygon.vertices.Count() > 0, "navMeshPolygon != NULL"))
            AddCoveringTriangleGroup(rotation, position, polygon, 1.0f, true);
    });
}

// Records the grid size, the skirt width and the units' shapes and places, to be compared with the
// kept build. Blocked tiles and blocker polygons are left out because they come with the package,
// and Setup forgets the kept build for a new package. If either changed without Setup, the old
// mesh could be taken for a match.
void NavMesh::GatherBuildInputs()
{
    keptBuild.ClearInputs();
    keptBuild.AddInput(gridSize.width);
    keptBuild.AddInput(gridSize.height);
    keptBuild.AddInput(SkirtWidth());
    ForEachUnitCut([this](const Polygon2& polygon, const Matrix33& rotation, const Vector2& position) {
        // The count goes in front of the corners, so that a polygon's values cannot run on into
        // the rotation that follows and match a different set of units.
        keptBuild.AddInput(polygon.vertices.Count());
        for (const Vector2& vertex : polygon.vertices)
        {
            keptBuild.AddInput(vertex.x);
            keptBuild.AddInput(vertex.y);
        }
        for (int32_t row = 0; row < 3; ++row)
        {
            for (int32_t column = 0; column < 3; ++column)
                keptBuild.AddInput(rotation(row, column));
        }
        keptBuild.AddInput(position.x);
        keptBuild.AddInput(position.y);
    });
}

// Turns the finished triangulation into a mesh that can be queried. Ids are set first, then
// blocking, and then the values that depend on blocking.
void NavMesh::PostAddNavMeshPolygons()
{
    keptChecksum.MarkChanged();
    ProfilerScope scope("PostAddNavMeshPolygons");
    ++structureChanges;
    for (int32_t i = 0; i < vertices.Count(); ++i)
        vertices[i]->id = i;
    for (int32_t i = 0; i < triangles.Count(); ++i)
        triangles[i]->id = i;
    // ApplyCoveringTriangleGroup looks up its triangles through this grid, so it has to be filled
    // before the groups are applied.
    trianglePatchGrid.BuildTrianglePatchGrid(triangles);
    for (List<TriangleList>::Iterator group = coveringTriangleGroups.Begin(); group != coveringTriangleGroups.End();
         ++group)
        ApplyCoveringTriangleGroup(*group);
    // Filled a second time because the groups have just changed which triangles are blocked, and
    // the grid can be asked for blocked triangles alone.
    trianglePatchGrid.BuildTrianglePatchGrid(triangles);
    // The covering triangles have done their work once their counts are in the mesh, so their pool
    // places are given back.
    ReleaseCoveringTriangleGroups();

    // The step limit ends a walk around a vertex even if broken links would send it in circles.
    const int32_t maxSteps = MaxWalkSteps();
    for (NavVertex* v : vertices)
        v->ComputeBlockedNormal(maxSteps);
    for (NavVertex* v : vertices)
        v->UpdateTouchesBlocked(maxSteps);
    for (NavVertex* v : vertices)
    {
        Vector2 point;
        float distanceSquared = kNoDistance;
        NavTriangle* blocked = nullptr;
        // The search is restricted to blocked triangles, so clearance becomes the distance from
        // the vertex to the nearest blocked ground. It has to wait until the groups are applied
        // and the grid is refilled.
        FindClosestPoint(v->triangle, v->position, point, distanceSquared, blocked, kNoDistance, -1,
                         NavTrianglePatchGrid::kKindBlocked);
        v->clearance = Sqrt(distanceSquared);
    }
    for (const NavTriangle* t : triangles)
    {
        ASSERT_AS(t->GetTriangle2().Area() > 0.f, "triangle->GetTriangle2().Area() > 0.f");
        t->ValidateAdjacency();
        t->ValidateEdgeTypes();
    }
    AssignRegions();
}

// Floods outward from each triangle that has no region yet, crossing an edge only between two
// triangles that are both blocked or both open. Two triangles with the same regionId are therefore
// connected without a change of ground. One open field around two separate obstacles gives three
// regions, since blocked ground is numbered as well.
void NavMesh::AssignRegions()
{
    for (NavTriangle* t : triangles)
        t->regionId = -1;
    TriangleList queue(g_navTriangleListNodeFactory);
    int32_t regionId = 0;
    for (NavTriangle* seed : triangles)
    {
        if (seed->regionId != -1)
            continue;
        seed->regionId = regionId;
        queue.PushBack(seed);
        while (!queue.IsEmpty())
        {
            NavTriangle* t = *queue.Begin();
            queue.Erase(queue.Begin());
            for (int32_t i = 0; i < 3; ++i)
            {
                NavTriangle* adjTriangle = t->adjTriangles[i];
                if (adjTriangle != nullptr && adjTriangle->regionId == -1 && adjTriangle->IsBlocked() == t->IsBlocked())
                {
                    // Marked on entering the queue and not on leaving it, so a triangle reached
                    // from two sides is queued once.
                    adjTriangle->regionId = regionId;
                    queue.PushBack(adjTriangle);
                }
            }
        }
        ++regionId;
    }
}

// Lists each tower in the triangles it can reach, under the tower's team. It must be paired with
// RemoveTowerCoverage: a second call, or releasing the mesh with coverage still on, trips an
// assert.
void NavMesh::AddTowerCoverage()
{
    keptChecksum.MarkChanged();
    ASSERT(!hasTowerCoverage);
    // Set even when there is no world or no mesh, so the call still has to be undone by
    // RemoveTowerCoverage.
    hasTowerCoverage = true;
    if (world == nullptr || !IsCreated())
        return;
    const EntityList& units = world->Entities().Units();
    TriangleList covered(g_navTriangleListNodeFactory);
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        Entity* tower = *i;
        IUnit* unit = tower != nullptr ? tower->IUnit() : nullptr;
        if (unit == nullptr || !unit->Def()->structure.isTower)
            continue;
        const int32_t teamIndex = unit->ownership.TeamIndex();
        if (teamIndex == -1)
            continue;
        float range = 0.0f;
        if (!towerRange->FindAttackRange(*tower, range))
            continue;
        // The team index picks a slot of coveringTowers, so a value other than 0 or 1 must not get
        // through.
        if (!ASSERT(teamIndex == 0 || teamIndex == 1))
            continue;
        const Vector3& position = unit->basis.Basis().position;
        // The list is reused from tower to tower and has to start empty, or the previous tower's
        // triangles would get this tower as well.
        covered.Clear();
        trianglePatchGrid.CollectTrianglesNear(Vector2(position.x, position.z), range + kTowerCoverageMargin,
                                               unit->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction),
                                               NavTrianglePatchGrid::kKindAll, covered);
        for (TriangleList::Iterator t = covered.Begin(); t != covered.End(); ++t)
            (*t)->coveringTowers[teamIndex].PushBack(tower);
    }
}

void NavMesh::RemoveTowerCoverage()
{
    keptChecksum.MarkChanged();
    for (NavTriangle* t : triangles)
    {
        for (int32_t team = 0; team < NavTriangle::kCoveringTeamCount; ++team)
            t->coveringTowers[team].Clear();
    }
    hasTowerCoverage = false;
}

// Takes out a single tower and leaves the rest of the coverage on. The towers behind it in a list
// move up one place, which changes their checksum weights, so the kept sum is marked as changed.
void NavMesh::RemoveTowerFromCoverage(Entity* tower)
{
    keptChecksum.MarkChanged();
    for (NavTriangle* t : triangles)
    {
        for (int32_t team = 0; team < NavTriangle::kCoveringTeamCount; ++team)
            t->coveringTowers[team].TryRemove(tower);
    }
}

// Insertion.

NavVertex* NavMesh::NewVertex(const Vector2& position)
{
    // The vertex belongs to the caller until AddVertex takes it. It is not yet in vertices or in
    // the patch grid, so searches do not find it.
    keptChecksum.MarkChanged();
    ++structureChanges;
    NavVertex* v = new (vertexPool.Allocate(sizeof(NavVertex))) NavVertex(position);
    v->height = GroundHeight(position);
    return v;
}

// Only makes the triangle. The caller still has to link its edges and pass it to AddTriangle;
// until then releasing the mesh does not reach it.
NavTriangle* NavMesh::NewTriangle(NavVertex* a, NavVertex* b, NavVertex* c)
{
    keptChecksum.MarkChanged();
    ++structureChanges;
    return new (trianglePool.Allocate(sizeof(NavTriangle))) NavTriangle(a, b, c);
}

// Makes a triangle that marks an area instead of being part of the mesh. It shares mesh vertices,
// but it is kept in a covering group and gets no links to neighbours here.
NavTriangle* NavMesh::NewCoveringTriangle(NavVertex* a, NavVertex* b, NavVertex* c)
{
    keptChecksum.MarkChanged();
    ++structureChanges;
    return NavTriangle::ConstructCovering(trianglePool.Allocate(sizeof(NavTriangle)), a, b, c);
}

void NavMesh::AddTriangle(NavTriangle* t)
{
    keptChecksum.MarkChanged();
    ++structureChanges;
    ASSERT_AS(t->GetTriangle2().Area() > 0.f, "triangle->GetTriangle2().Area() > 0.f");
    triangles.PushBack(t);
}

// Finds the nearest vertex strictly within radius, or null. With searchAlongEdges it searches
// again from the spot on a nearby edge, because AddVertex would move a new vertex there and could
// otherwise put it on top of one the first search missed.
NavVertex* NavMesh::FindVertexNearPosition(const Vector2& position, bool searchAlongEdges, float radius) const
{
    ProfilerScope scope("FindVertexNearPosition");
    const float radiusSquared = radius * radius;
    const auto nearest = [&](const Vector2& p) {
        NavVertex* found = nullptr;
        float best = radiusSquared;
        const auto consider = [&](NavVertex* v) {
            const float squared = (v->position - p).LengthSquared();
            // Strictly less: a vertex exactly at the radius does not count, and of two equally
            // near ones the first stays.
            if (squared < best)
            {
                best = squared;
                found = v;
            }
        };
        const List<NavVertex*>* cell = vertexPatchGrid.FindCellList(p);
        if (cell != nullptr)
        {
            for (List<NavVertex*>::ConstIterator i = cell->Begin(); i != cell->End(); ++i)
                consider(*i);
        }
        else
        {
            // Where the grid has no cell list for the point, the search goes through all vertices,
            // slower but with the same rule.
            for (NavVertex* v : vertices)
                consider(v);
        }
        return found;
    };
    NavVertex* found = nearest(position);
    if (found != nullptr || !searchAlongEdges || triangles.IsEmpty())
        return found;
    const NavTriangle* t0 = WalkToTriangle(LastTriangle(), position);
    if (!ASSERT(t0 != NULL))
        return nullptr;
    const int32_t edge = t0->GetTriangle2().FindEdgeWithin(position, kEdgeTolerance);
    if (edge == -1)
        return nullptr;
    const LineSegment2& segment = t0->GetTriangle2().Edge(edge);
    // ClosestT gives the place along the edge as a fraction, so origin plus delta times it is the
    // point AddVertex would use.
    return nearest(segment.origin + segment.delta * segment.ClosestT(position, true));
}

NavVertex* NavMesh::FindVertexNearVertexPosition(const Vector2& position) const
{
    return FindVertexNearPosition(position, true, kVertexMergeRadius);
}

// Returns null if the mesh could not take the vertex. AddVertex has released it by then, so the
// caller has nothing to clean up.
NavVertex* NavMesh::InsertNewVertex(const Vector2& position, bool skipDuplicateCheck)
{
    NavVertex* v = NewVertex(position);
    return AddVertex(v, false, skipDuplicateCheck) ? v : nullptr;
}

// The result may lie a little off the position asked for, either on a vertex within the merge
// radius or on a nearby edge. Callers should go on with the vertex's own position.
NavVertex* NavMesh::FindOrAddVertex(const Vector2& position)
{
    NavVertex* v = FindVertexNearVertexPosition(position);
    return v != nullptr ? v : InsertNewVertex(position, false);
}

// Takes ownership of the vertex: it ends up in the mesh, or it is released and the result is
// false. An initial vertex is only registered. Any other is placed in the triangle or edge that
// contains it, and the triangulation around it is repaired.
bool NavMesh::AddVertex(NavVertex* vertex, bool isInitial, bool skipDuplicateCheck)
{
    keptChecksum.MarkChanged();
    ProfilerScope scope("AddVertex");
    if (!isInitial)
    {
        NavTriangle* t = WalkToTriangle(LastTriangle(), vertex->position);
        if (!ASSERT_AS(t != NULL, "containingTriangle != NULL"))
        {
            ReleaseVertex(vertex);
            return false;
        }
        const int32_t edge = t->GetTriangle2().FindEdgeWithin(vertex->position, kEdgeTolerance);
        TriangleList queue(g_navTriangleListNodeFactory);
        bool isInserted = false;
        if (edge == -1)
        {
            // The vertex being added is not registered yet, so this search cannot find the vertex
            // itself.
            if (!skipDuplicateCheck)
                ASSERT(FindVertexNearVertexPosition(vertex->Position()) == NULL);
            isInserted = SplitTriangle(t, vertex, queue);
        }
        else
        {
            const LineSegment2& segment = t->GetTriangle2().Edge(edge);
            const Vector2 onEdge = segment.origin + segment.delta * segment.ClosestT(vertex->position, true);
            if (!skipDuplicateCheck)
                ASSERT_AS(FindVertexNearVertexPosition(onEdge) == NULL,
                          "FindVertexNearVertexPosition(closestPointInfo.point) == NULL");
            // The vertex moves onto the edge before the split, because a point slightly beside it
            // would leave a sliver triangle. Its height is read again for the new place.
            vertex->position = onEdge;
            vertex->height = GroundHeight(onEdge);
            isInserted = t->adjTriangles[edge] != nullptr ? SplitEdge(t, edge, vertex, queue)
                                                          : SplitBoundaryEdge(t, edge, vertex, queue);
        }
        // A vertex that would leave an empty or inverted triangle (one on another vertex) stays out.
        if (!ASSERT_AS(isInserted, "insertedVertexLeavesProperTriangles"))
        {
            ReleaseVertex(vertex);
            return false;
        }
        RestoreDelaunay(vertex, queue);
    }
    ++structureChanges;
    // Registered only now that its position is final, since the patch grid files a vertex by
    // position.
    vertices.PushBack(vertex);
    vertexPatchGrid.AddVertex(vertex);
    return true;
}

// Replaces t, with corners a, b, c, by three triangles around p: t becomes (p, a, b), t1 is (p, b,
// c) and t2 is (p, c, a). The checks come before the first change, so a false result leaves the
// mesh as it was.
bool NavMesh::SplitTriangle(NavTriangle* t, NavVertex* p, TriangleList& queue)
{
    NavVertex* a = t->Vertex(0);
    NavVertex* b = t->Vertex(1);
    NavVertex* c = t->Vertex(2);
    const Vector2& pp = p->position;
    if (!IsProperTriangle(pp, a->position, b->position) || !IsProperTriangle(pp, b->position, c->position) ||
        !IsProperTriangle(pp, c->position, a->position))
        return false;
    // The old links and edge types are read out first, because t itself is rewritten below.
    NavTriangle* n0 = t->adjTriangles[0];
    NavTriangle* n1 = t->adjTriangles[1];
    NavTriangle* n2 = t->adjTriangles[2];
    const NavTriangleEdgeType e0 = t->edgeTypes[0];
    const NavTriangleEdgeType e1 = t->edgeTypes[1];
    const NavTriangleEdgeType e2 = t->edgeTypes[2];
    const NavTriangleEdgeType fresh = NewEdgeType(t);

    NavTriangle* t1 = NewTriangle(p, b, c);
    NavTriangle* t2 = NewTriangle(p, c, a);
    t->SetVertex(0, p);
    t->SetVertex(1, a);
    t->SetVertex(2, b);
    LinkEdge(t, 0, t2, fresh);
    // In each of the three triangles edge 1 faces p and is an edge of the old triangle, so it
    // takes over that edge's neighbour and type. Edges 0 and 2 end at p and are new.
    LinkEdge(t, 1, n0, e0);
    LinkEdge(t, 2, t1, fresh);
    LinkEdge(t1, 0, t, fresh);
    LinkEdge(t1, 1, n1, e1);
    LinkEdge(t1, 2, t2, fresh);
    LinkEdge(t2, 0, t1, fresh);
    LinkEdge(t2, 1, n2, e2);
    LinkEdge(t2, 2, t, fresh);
    // The neighbour across a-b needs no change, since t keeps that edge. The other two still point
    // to t and have to be turned to the new triangles.
    if (n1 != nullptr)
        n1->ReplaceAdjTriangle(t, t1);
    if (n2 != nullptr)
        n2->ReplaceAdjTriangle(t, t2);
    // The parts cover the same ground as the whole, so they are blocked just as it was.
    t1->blockerCount = t->blockerCount;
    t2->blockerCount = t->blockerCount;
    AddTriangle(t1);
    AddTriangle(t2);
    for (NavTriangle* each : {t, t1, t2})
        QueueIfOppositeHasNeighbour(each, p, queue);
    return true;
}

// Splits the two triangles that share an edge x-y into four around p. With u opposite the edge in
// t0 and w opposite in t1, the result is t0 (p, u, x), t1 (p, x, w), n0 (p, w, y) and n1 (p, y,
// u). False is returned before anything is changed.
bool NavMesh::SplitEdge(NavTriangle* t0, int32_t edge, NavVertex* p, TriangleList& queue)
{
    NavTriangle* t1 = t0->adjTriangles[edge];
    NavVertex* u = t0->Vertex(Previous(edge));
    NavVertex* x = t0->Vertex(edge);
    NavVertex* y = t0->Vertex(Next(edge));
    const int32_t back = t1->IndexOfAdjTriangle(t0);
    if (!ASSERT_AS(back != -1, "adjt11 == t0"))
        return false;
    NavVertex* w = t1->Vertex(Previous(back));
    // Neighbours run along their shared edge in opposite directions, so x and y swap places in t1.
    // The test stands in front of isConsistent in each line so that it is evaluated and reported
    // even after an earlier one has failed.
    bool isConsistent = ASSERT_AS(u != w, "t0v0 != t1v0");
    isConsistent = ASSERT_AS(t1->Vertex(Next(back)) == x, "t0v1 == t1v2") && isConsistent;
    isConsistent = ASSERT_AS(t1->Vertex(back) == y, "t0v2 == t1v1") && isConsistent;
    isConsistent = ASSERT_AS(t0->edgeTypes[edge] == t1->edgeTypes[back], "ett01 == ett11") && isConsistent;
    if (!isConsistent)
        return false;
    const Vector2& pp = p->position;
    if (!IsProperTriangle(pp, u->position, x->position) || !IsProperTriangle(pp, x->position, w->position) ||
        !IsProperTriangle(pp, w->position, y->position) || !IsProperTriangle(pp, y->position, u->position))
        return false;

    NavTriangle* adjUx = t0->adjTriangles[Previous(edge)];
    NavTriangle* adjYu = t0->adjTriangles[Next(edge)];
    NavTriangle* adjWy = t1->adjTriangles[Previous(back)];
    NavTriangle* adjXw = t1->adjTriangles[Next(back)];
    const NavTriangleEdgeType typeUx = t0->edgeTypes[Previous(edge)];
    const NavTriangleEdgeType typeYu = t0->edgeTypes[Next(edge)];
    const NavTriangleEdgeType typeWy = t1->edgeTypes[Previous(back)];
    const NavTriangleEdgeType typeXw = t1->edgeTypes[Next(back)];
    const NavTriangleEdgeType typeXy = t0->edgeTypes[edge];
    const NavTriangleEdgeType fresh0 = NewEdgeType(t0);
    const NavTriangleEdgeType fresh1 = NewEdgeType(t1);

    NavTriangle* n0 = NewTriangle(p, w, y);
    NavTriangle* n1 = NewTriangle(p, y, u);
    // n0 lies on w's side and n1 on u's side, so each takes the count of the triangle it was cut
    // from. The two sides may differ when the edge separates blocked from open ground.
    n0->blockerCount = t1->blockerCount;
    n1->blockerCount = t0->blockerCount;
    t0->SetVertex(0, p);
    t0->SetVertex(1, u);
    t0->SetVertex(2, x);
    LinkEdge(t0, 0, n1, fresh0);
    LinkEdge(t0, 1, adjUx, typeUx);
    // Both halves of the split edge keep its type, so a Fixed outline stays Fixed when a vertex
    // lands on it. Only the edges from p to u and from p to w are new.
    LinkEdge(t0, 2, t1, typeXy);
    t1->SetVertex(0, p);
    t1->SetVertex(1, x);
    t1->SetVertex(2, w);
    LinkEdge(t1, 0, t0, typeXy);
    LinkEdge(t1, 1, adjXw, typeXw);
    LinkEdge(t1, 2, n0, fresh1);
    LinkEdge(n0, 0, t1, fresh1);
    LinkEdge(n0, 1, adjWy, typeWy);
    LinkEdge(n0, 2, n1, typeXy);
    LinkEdge(n1, 0, n0, typeXy);
    LinkEdge(n1, 1, adjYu, typeYu);
    LinkEdge(n1, 2, t0, fresh0);
    // Two of the four outer edges moved to the new triangles, and their neighbours must follow.
    // The edges u-x and x-w stayed with t0 and t1.
    if (adjWy != nullptr)
        adjWy->ReplaceAdjTriangle(t1, n0);
    if (adjYu != nullptr)
        adjYu->ReplaceAdjTriangle(t0, n1);
    AddTriangle(n0);
    AddTriangle(n1);
    for (NavTriangle* each : {t0, t1, n0, n1})
        QueueIfOppositeHasNeighbour(each, p, queue);
    return true;
}

// Splits an edge that has no neighbour, leaving two triangles: t becomes (c1, c2, p) and n is (c0,
// p, c2). With c0 (0,0), c1 (0,4), c2 (3,0) and p (0,2), the border edge becomes (0,0)-(0,2) and
// (0,2)-(0,4).
bool NavMesh::SplitBoundaryEdge(NavTriangle* t, int32_t edge, NavVertex* p, TriangleList& queue)
{
    NavVertex* c0 = t->Vertex(edge);
    NavVertex* c1 = t->Vertex(Next(edge));
    NavVertex* c2 = t->Vertex(Previous(edge));
    const Vector2& pp = p->position;
    if (!IsProperTriangle(c1->position, c2->position, pp) || !IsProperTriangle(c0->position, pp, c2->position))
        return false;
    NavTriangle* adj1 = t->adjTriangles[Next(edge)];
    NavTriangle* adj2 = t->adjTriangles[Previous(edge)];
    const NavTriangleEdgeType type0 = t->edgeTypes[edge];
    const NavTriangleEdgeType type1 = t->edgeTypes[Next(edge)];
    const NavTriangleEdgeType type2 = t->edgeTypes[Previous(edge)];
    const NavTriangleEdgeType fresh = NewEdgeType(t);

    NavTriangle* n = NewTriangle(c0, p, c2);
    n->blockerCount = t->blockerCount;
    t->SetVertex(0, c1);
    t->SetVertex(1, c2);
    t->SetVertex(2, p);
    LinkEdge(t, 0, adj1, type1);
    LinkEdge(t, 1, n, fresh);
    // Each half of the border edge stays without a neighbour and keeps the old type, so the map's
    // side remains Fixed.
    LinkEdge(t, 2, nullptr, type0);
    LinkEdge(n, 0, nullptr, type0);
    LinkEdge(n, 1, t, fresh);
    LinkEdge(n, 2, adj2, type2);
    if (adj2 != nullptr)
        adj2->ReplaceAdjTriangle(t, n);
    AddTriangle(n);
    for (NavTriangle* each : {t, n})
        QueueIfOppositeHasNeighbour(each, p, queue);
    return true;
}

// Flips edges around the new vertex p until no circle through a neighbouring triangle's corners
// contains p, which avoids needless slivers. Fixed edges are left as they are, so polygon outlines
// survive. Queued triangles are expected to have p as a corner.
void NavMesh::RestoreDelaunay(NavVertex* p, TriangleList& queue)
{
    ProfilerScope scope("stack");
    // With 100 triangles the limit is 4 * 100 + 16 = 416 steps. Beyond it the queue is dropped,
    // and the remaining edges keep their present diagonals.
    const int32_t maxSteps = kDelaunayStepsPerTriangle * triangles.Count() + 16;
    int32_t steps = 0;
    while (!queue.IsEmpty())
    {
        if (!ASSERT_AS(++steps <= maxSteps, "delaunaySteps <= maxSteps"))
        {
            queue.Clear();
            return;
        }
        NavTriangle* m = *queue.Begin();
        queue.Erase(queue.Begin());
        const int32_t pIndex = m->IndexOfVertex(p);
        if (pIndex == -1)
            continue;
        const int32_t opposite = Next(pIndex);
        NavTriangle* t = m->adjTriangles[opposite];
        if (t == nullptr || m->edgeTypes[opposite] == NavTriangleEdgeType::Fixed)
            continue;
        // A triangle without area has no usable circle, so it skips the circle test and goes
        // straight to the flip tests.
        if (t->GetTriangle2().Area() > 0.0f)
        {
            const Triangle2& geometry = t->GetTriangle2();
            const Circle2 circle = Circle2::FromThreePoints(geometry.Vertex(0), geometry.Vertex(1), geometry.Vertex(2));
            // Positive outside the circle, negative inside. With radius 5, a p at distance 6 gives
            // 36 - 25 = 11 and the edge stays; at distance 3 it gives 9 - 25 = -16 and a flip is
            // tried. A p exactly on the circle gives 0 and is tried as well.
            const float power = (p->position - circle.centre).LengthSquared() - circle.radius * circle.radius;
            if (power > 0.0f)
                continue;
        }
        // Only a flip that leaves two proper triangles: a quadrilateral that is not convex keeps its diagonal.
        const NavVertex* v4 = t->OppositeVertex(m);
        const NavVertex* v2 = m->Vertex(opposite);
        const NavVertex* v1 = m->Vertex(Previous(pIndex));
        if (v4 == nullptr || !IsProperTriangle(p->position, v2->position, v4->position) ||
            !IsProperTriangle(p->position, v4->position, v1->position))
            continue;
        if (!m->FlipEdge(t))
            continue;
        // After the flip both triangles have p as a corner, and each faces an outer edge that has
        // not been tested against p yet.
        QueueIfOppositeHasNeighbour(m, p, queue);
        QueueIfOppositeHasNeighbour(t, p, queue);
    }
}

// Turns around start, triangle by triangle, until it reaches the one that the segment to end
// enters or runs along. Null means that the links around start did not lead to one. start must
// already belong to the mesh, because the search begins at start->triangle.
NavTriangle* NavMesh::FindTriangleCutByEdge(NavVertex* start, NavVertex* end) const
{
    ProfilerScope scope("FindTriangleCutByEdge");
    if (!ASSERT_AS(start != end, "startVertex != endVertex"))
        return nullptr;
    const Vector2& s0 = start->position;
    const Vector2& e0 = end->position;
    // Positive when q lies left of the line from start to end, negative when right, 0 on it. For a
    // segment from (0,0) to (1,0), q at (0,1) gives +1. The wanted triangle has its next corner r
    // on the left and its previous corner s on the right.
    const auto side = [&](const NavVertex* q) { return Cross(s0 - q->position, e0 - q->position); };
    NavTriangle* t = start->triangle;
    if (!ASSERT(t != NULL))
        return nullptr;
    int32_t i = t->IndexOfVertex(start);
    if (!ASSERT(i != -1))
        return nullptr;
    const int32_t maxSteps = MaxWalkSteps();
    int32_t steps = 0;
    // A corner straight ahead along the segment: the segment runs along the edge to it, and the
    // mesh's edge may lie beyond (a segment along the map's boundary).
    const auto isAhead = [&](const NavVertex* q) { return Vector2::Dot(q->position - s0, e0 - s0) > 0.0f; };
    const NavVertex* r = t->Vertex(Next(i));
    // First turn: while r is on the right, cross the edge from start to r into the next triangle.
    // Reaching end stops it at once, since the edge wanted is then already there.
    while (r != end && side(r) < 0.0f)
    {
        NavTriangle* next = t->adjTriangles[i];
        if (next == nullptr && isAhead(r))
            break;
        t = next;
        if (!ASSERT(t != NULL) || !ASSERT_AS(++steps <= maxSteps, "fanSteps <= triangleCount"))
            return nullptr;
        i = t->IndexOfVertex(start);
        if (!ASSERT_AS(i != -1, "index != -1"))
            return nullptr;
        r = t->Vertex(Next(i));
    }
    const NavVertex* s = t->Vertex(Previous(i));
    // Second turn, the other way: while s is on the left, cross the edge from s to start. An s on
    // the line counts as reached only if it lies ahead; one behind start is on the line too, but
    // in the wrong direction.
    while (s != end && side(s) >= 0.0f && !(side(s) == 0.0f && isAhead(s)))
    {
        NavTriangle* next = t->adjTriangles[Previous(i)];
        if (next == nullptr && isAhead(s))
            break;
        t = next;
        if (!ASSERT(t != NULL) || !ASSERT_AS(++steps <= maxSteps, "fanSteps <= triangleCount"))
            return nullptr;
        i = t->IndexOfVertex(start);
        if (!ASSERT_AS(i != -1, "index != -1"))
            return nullptr;
        s = t->Vertex(Previous(i));
    }
    return t;
}

// Gives the edge from start to end its type, creating it by one flip if needed. It does not cut
// across more than two triangles: end must be a corner of the first triangle or of the one behind
// it. Longer ways go through AddEdge.
void NavMesh::SetEdge(NavVertex* start, NavVertex* end, NavTriangleEdgeType edgeType)
{
    keptChecksum.MarkChanged();
    NavTriangle* cutTriangle = FindTriangleCutByEdge(start, end);
    if (cutTriangle == nullptr || !ASSERT_AS(cutTriangle->HasVertex(start), "cutTriangle->HasVertex(startVertex)"))
        return;
    if (cutTriangle->HasVertex(end))
    {
        cutTriangle->SetEdgeTypeOfVertexPair(start, end, edgeType);
        return;
    }
    NavTriangle* opposedTriangle = cutTriangle->OppositeTriangle(start);
    if (!ASSERT(opposedTriangle != NULL) ||
        !ASSERT_AS(opposedTriangle->HasVertex(end), "opposedTriangle->HasVertex(endVertex)"))
        return;
    const NavVertex* v2 = cutTriangle->SharedEdgeVertex(opposedTriangle, 0);
    const NavVertex* v1 = cutTriangle->SharedEdgeVertex(opposedTriangle, 1);
    // The flip is right only if the four corners form a convex shape; otherwise the new diagonal
    // would run outside it and turn one triangle over.
    if (!ASSERT_AS(IsProperTriangle(start->position, v2->position, end->position) &&
                       IsProperTriangle(start->position, end->position, v1->position),
                   "flippedTrianglesAreProper"))
        return;
    // The edge the two triangles share is now the one from start to end, so the type goes there,
    // and only if the flip took place.
    if (cutTriangle->FlipEdge(opposedTriangle))
        cutTriangle->SetEdgeTypeBetween(opposedTriangle, edgeType);
}

void NavMesh::AddEdge(NavVertex* start, NavVertex* end, NavTriangleEdgeType edgeType)
{
    keptChecksum.MarkChanged();
    AddEdge(start, end, edgeType, 0);
}

// Lays an edge across any number of triangles by dividing it where it crosses the first edge in
// its way, then laying both parts. Each part ends at a mesh vertex, so the finished line can
// consist of several edges in a row.
void NavMesh::AddEdge(NavVertex* start, NavVertex* end, NavTriangleEdgeType edgeType, int32_t depth)
{
    ProfilerScope scope("AddEdge");
    if (start == end || start == nullptr || end == nullptr)
        return;
    // A chain of crossings this deep only comes from geometry that no longer makes progress.
    if (!ASSERT_AS(depth < kMaxEdgeDepth, "edgeDepth < kMaxEdgeDepth"))
        return;
    NavTriangle* cutTriangle = FindTriangleCutByEdge(start, end);
    if (cutTriangle == nullptr || !ASSERT_AS(cutTriangle->HasVertex(start), "cutTriangle->HasVertex(startVertex)"))
        return;
    if (cutTriangle->HasVertex(end))
    {
        SetEdge(start, end, edgeType);
        return;
    }
    NavTriangle* opposedTriangle = cutTriangle->OppositeTriangle(start);
    if (!ASSERT(opposedTriangle != NULL))
        return;
    const LineSegment2& shared = cutTriangle->SharedEdge(opposedTriangle);
    const LineSegment2 segment(start->position, end->position - start->position);
    // For a shared edge from (2,-1) to (2,3) and a segment from (0,0) to (4,0) the fraction is
    // 0.25, and x is (2,0). The clamp keeps x on the shared edge even if rounding puts the
    // crossing just outside it.
    const Vector2 x = shared.origin + shared.delta * Clamp(shared.ClosestCrossing(segment), 0.0f, 1.0f);

    NavVertex* intermediateVertex = FindVertexNearVertexPosition(x);
    if (intermediateVertex == start || intermediateVertex == end)
    {
        // The crossing is within the merge radius of one of the ends, yet going through that end
        // would get nowhere. A vertex of its own is forced here, with the duplicate check off
        // because a close neighbour is expected.
        intermediateVertex = InsertNewVertex(x, true);
    }
    else if (intermediateVertex == nullptr)
    {
        // With end just behind a free edge one flip is enough, and no extra vertex is needed. A
        // Fixed edge must not be flipped away, so it gets a vertex at the crossing instead, and
        // its halves stay Fixed.
        if (!cutTriangle->IsEdgeFixedTowards(opposedTriangle) && opposedTriangle->HasVertex(end))
        {
            SetEdge(start, end, edgeType);
            return;
        }
        intermediateVertex = InsertNewVertex(x, false);
    }
    // The crossing could not become a vertex, or snapped back onto an end: no progress is possible.
    if (!ASSERT_AS(intermediateVertex != NULL, "intermediateVertex != NULL"))
        return;
    if (!ASSERT_AS(intermediateVertex != start || intermediateVertex != end,
                   "intermediateVertex != startVertex || intermediateVertex != endVertex"))
        return;
    if (!ASSERT_AS(!(intermediateVertex->position.x == start->position.x &&
                     intermediateVertex->position.y == start->position.y) &&
                       !(intermediateVertex->position.x == end->position.x &&
                         intermediateVertex->position.y == end->position.y),
                   "intermediateVertex is apart from both ends"))
        return;
    // If an existing vertex near the crossing was found, the line bends through it, leaving the
    // straight way by less than the merge radius.
    if (intermediateVertex != start)
        AddEdge(start, intermediateVertex, edgeType, depth + 1);
    if (intermediateVertex != end)
        AddEdge(intermediateVertex, end, edgeType, depth + 1);
}

// Opens a new group and fills it with the triangles of one polygon. The outline enters the mesh at
// once, but blocking waits for ApplyCoveringTriangleGroup. add decides whether the polygon raises
// or lowers the blocker count.
void NavMesh::AddCoveringTriangleGroup(const Matrix33& rotation, const Vector2& position, const Polygon2& polygon,
                                       float scale, bool add)
{
    keptChecksum.MarkChanged();
    TriangleList& group = coveringTriangleGroups.PushBack();
    // The group needs its node factory before EarClip pushes the first triangle into it.
    group.SetNodeFactory(g_navTriangleListNodeFactory);
    EarClip(polygon, rotation, position, scale, group, add);
}

// Cuts the polygon into triangles by removing one ear at a time, so n corners give n - 2
// triangles: five corners give two ears and a last triangle. It works on a copy, in the polygon's
// own coordinates; AddEarTriangle does the move into the world.
void NavMesh::EarClip(const Polygon2& polygon, const Matrix33& transform, const Vector2& translation, float scale,
                      TriangleList& group, bool add)
{
    Polygon2 earClipPolygon(polygon);
    // Callers may pass either turning sense; the order is made uniform before FindEar looks at the
    // corners.
    if (!(earClipPolygon.SignedArea() > 0.0f))
        earClipPolygon.Reverse();
    DynamicVector<Vector2>& points = earClipPolygon.vertices;
    while (points.Count() >= 4)
    {
        const int32_t firstEarIndex = earClipPolygon.FindEar();
        // If no ear is found, the triangles cut so far stay in the group and the rest of the
        // polygon is left out.
        if (!ASSERT(firstEarIndex != -1))
            return;
        const int32_t count = points.Count();
        // The neighbours wrap round the ends of the list: ear 0 of five points takes points 4, 0
        // and 1. Adding count before the subtraction takes effect avoids an index of -1.
        const Vector2 ear[3] = {points[(firstEarIndex + count - 1) % count], points[firstEarIndex],
                                points[(firstEarIndex + 1) % count]};
        AddEarTriangle(ear, transform, translation, scale, group, add);
        points.RemoveAt(firstEarIndex);
    }
    if (!ASSERT_AS(points.Count() == 3, "earClipPolygon.Vertices().Count() == 3"))
        return;
    AddEarTriangle(points.Begin(), transform, translation, scale, group, add);
}

// Brings one triangle into the mesh: its corners become vertices, its sides Fixed edges, and a
// covering triangle remembers the area. If it gives up early, vertices already inserted stay as
// ordinary mesh vertices.
void NavMesh::AddEarTriangle(const Vector2* points, const Matrix33& transform, const Vector2& translation, float scale,
                             TriangleList& group, bool add)
{
    NavVertex* corners[3] = {};
    for (int32_t i = 0; i < 3; ++i)
    {
        corners[i] = FindOrAddVertex(ClampToWorld(TransformPoint(points[i], transform, translation, scale)));
        if (corners[i] == nullptr)
            return;
    }
    // Clamping and merging can pull corners together or onto one line. Such a triangle covers no
    // ground and is left out before it can add edges.
    if (!(Triangle2(corners[0]->position, corners[1]->position, corners[2]->position).Area() > 0.0f))
        return;
    // Fixed at once, so that vertices inserted for later polygons cannot flip this outline away.
    // Sides that end up between open triangles can be freed again in ApplyCoveringTriangleGroup.
    AddEdge(corners[0], corners[1], NavTriangleEdgeType::Fixed);
    AddEdge(corners[1], corners[2], NavTriangleEdgeType::Fixed);
    AddEdge(corners[2], corners[0], NavTriangleEdgeType::Fixed);
    NavTriangle* covering = NewCoveringTriangle(corners[0], corners[1], corners[2]);
    // In a covering triangle this field holds the change to apply, +1 or -1, rather than a count
    // of its own.
    covering->blockerCount = add ? 1 : -1;
    group.PushBack(covering);
}

// Adds the group's change to each mesh triangle it covers, then brings the edge types in line. The
// patch grid must be filled beforehand, and a group left empty by EarClip changes nothing.
void NavMesh::ApplyCoveringTriangleGroup(const TriangleList& group)
{
    keptChecksum.MarkChanged();
    if (group.IsEmpty())
        return;
    Vector2 minimum;
    Vector2 maximum;
    (*group.Begin())->GetTriangle2().Bounds(minimum, maximum);
    for (TriangleList::ConstIterator i = group.Begin(); i != group.End(); ++i)
    {
        Vector2 low;
        Vector2 high;
        (*i)->GetTriangle2().Bounds(low, high);
        minimum = Vector2(Min(minimum.x, low.x), Min(minimum.y, low.y));
        maximum = Vector2(Max(maximum.x, high.x), Max(maximum.y, high.y));
    }
    // The triangles of a group come from one polygon with one value of add, so the first one
    // speaks for them all.
    const int32_t blockerDelta = (*group.Begin())->blockerCount;
    TriangleList affected(g_navTriangleListNodeFactory);
    const NavTrianglePatchGrid::CellRange range = trianglePatchGrid.CellRangeOfBounds(minimum, maximum);
    for (int32_t y = range.minimum.y; y <= range.maximum.y; ++y)
    {
        for (int32_t x = range.minimum.x; x <= range.maximum.x; ++x)
        {
            const TriangleList& cell = trianglePatchGrid.Triangles(Point(x, y), NavTrianglePatchGrid::kKindAll);
            for (TriangleList::ConstIterator i = cell.Begin(); i != cell.End(); ++i)
            {
                NavTriangle* t = *i;
                // The outlines were laid as mesh edges, so a mesh triangle is meant to lie on one
                // side of them, and its centroid is enough to tell which.
                const Vector2 centroid = t->GetTriangle2().Centroid();
                bool isCovered = false;
                for (TriangleList::ConstIterator c = group.Begin(); c != group.End() && !isCovered; ++c)
                {
                    float squared = 0.0f;
                    (*c)->GetTriangle2().ClosestPoint(centroid, squared, isCovered);
                }
                // A triangle can turn up in several cells, and the list check keeps it from being
                // counted twice for one group. Separate groups do add up: two overlapping polygons
                // give 2, and taking one away leaves 1, still blocked.
                if (isCovered && !affected.Contains(t))
                {
                    t->blockerCount += blockerDelta;
                    affected.PushBack(t);
                }
            }
        }
    }
    // A second pass, because edge types depend on the neighbours' counts as well, and those are
    // final for this group only after the loop above.
    for (TriangleList::Iterator i = affected.Begin(); i != affected.End(); ++i)
    {
        NavTriangle* t = *i;
        if (t->blockerCount > 0)
        {
            // Blocked ground keeps its edges as they are, including those between two blocked
            // triangles.
            t->SetAllEdgesFixed();
        }
        else
        {
            // An open triangle frees its edges to open neighbours, so the inner sides of a removed
            // area do not stay Fixed, and then fixes those that border blocked ground.
            t->UnfixEdgesTowardsUnblocked();
            t->FixEdgesTowardsBlocked();
        }
    }
}

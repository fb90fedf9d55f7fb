/*
 * Answers a path question with an A* search over the mesh's triangles, from the one under the
 * source towards the closest walkable one to the destination in the same region. FindPath locates
 * both ends; Search then expands triangles by lowest cost plus estimate, where CanEnter rejects
 * edges, Relax records better ways and BuildPath follows the parents back. The search keeps its
 * costs and parents in the triangles themselves, marked with searchId, so two searches on one mesh
 * cannot be interleaved. RestorePath checks stored triangle ids instead of searching.
 */
#include "Game/AI/NavMesh/NavMeshPathFinder.h"

#include "Core/Debug/Counters.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/LineSegment2.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/AI/NavMesh/NavMeshTowerRange.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/World/World.h"

// The order of the open heap: length walked so far, penalties included, plus the straight distance
// left. A cost of 6 and an estimate of 4 give 10.
float NavMeshPathFinder::OpenKey::operator()(NavTriangle* t) const
{
    return t->pathCost + t->pathEstimate;
}

NavMeshPathFinder::NavMeshPathFinder(World* world_)
    : navMesh(world_->GetNavMesh())
    , iterationsCounter("NavMesh", "# Iterations /Search", Counter::kDisplayOneDecimal, 1000.0f)
    , blockedTrianglesCounter("NavMesh", "# Blocked Tris /Search", Counter::kDisplayOneDecimal, 1000.0f)
{
    openTriangles.Reserve(kOpenTriangleCapacity);
    if (g_counters != nullptr)
    {
        g_counters->AddCounter(&iterationsCounter);
        g_counters->AddCounter(&blockedTrianglesCounter);
    }
}

// The counters are members registered by address, so they must be removed before they go away with
// the finder.
NavMeshPathFinder::~NavMeshPathFinder()
{
    if (g_counters != nullptr)
    {
        g_counters->RemoveCounter(&iterationsCounter);
        g_counters->RemoveCounter(&blockedTrianglesCounter);
    }
}

// Found means that the path has triangles, not that it reaches the destination: when the way there
// is closed, it ends at the triangle that came nearest. The params must not be the path's own,
// which are cleared first.
NavMeshPathResult NavMeshPathFinder::FindPath(NavMeshPath& path, const NavMeshPathParams& params)
{
    ProfilerScope scope("FindPath");
    path.Clear();
    ASSERT_AS(sourceTriangle == nullptr, "sourceTriangle == NULL");
    ASSERT_AS(destinationTriangle == nullptr, "destinationTriangle == NULL");
    NavTriangle* source = nullptr;
    NavTriangle* destination = nullptr;
    FindEnds(params, source, destination);
    path.sourceTriangle = source;
    path.destinationTriangle = destination;
    NavMeshPathResult result = NavMeshPathResult::Found;
    if (source == nullptr)
        result = NavMeshPathResult::NoSourceTriangle;
    else if (destination == nullptr)
        result = NavMeshPathResult::NoDestinationTriangle;
    else
    {
        sourceTriangle = source;
        destinationTriangle = destination;
        if (Search(path, params))
            ASSERT_AS(path.Triangles().Count() > 0, "path->Triangles().Count() != 0");
        else
            result = NavMeshPathResult::NoPath;
    }
    // Reset whatever the result, as the next call asserts that no search is under way.
    sourceTriangle = nullptr;
    destinationTriangle = nullptr;
    return result;
}

// Leaves the path unchanged and returns false when the ids do not fit, so that the caller can
// search again.
bool NavMeshPathFinder::RestorePath(NavMeshPath& path, const NavMeshPathParams& params,
                                    const DynamicVector<int32_t>& triangleIds)
{
    NavTriangle* source = nullptr;
    NavTriangle* destination = nullptr;
    FindEnds(params, source, destination);
    const DynamicVector<NavTriangle*>& meshTriangles = navMesh.Triangles();
    // The ids come from outside: they must make a chain of neighbours from the source's triangle.
    bool isPath = source != nullptr && destination != nullptr && triangleIds.Count() > 0;
    const NavTriangle* previous = nullptr;
    for (int32_t i = 0; isPath && i < triangleIds.Count(); ++i)
    {
        const int32_t id = triangleIds[i];
        const NavTriangle* t = id >= 0 && id < meshTriangles.Count() ? meshTriangles[id] : nullptr;
        // The first id must be the source's triangle and each later one a neighbour of the one
        // before. The last need not be the destination's triangle, because a search may have ended
        // short of it.
        isPath = t != nullptr && (previous != nullptr ? previous->IndexOfAdjTriangle(t) != -1 : t == source);
        previous = t;
    }
    if (!isPath)
    {
        REPORT_ERROR("A restored path's %d triangles do not lead from its source on this navigation mesh; it is "
                     "searched again.",
                     triangleIds.Count());
        return false;
    }
    path.triangles.Clear();
    for (int32_t i = 0; i < triangleIds.Count(); ++i)
        path.triangles.PushBack(meshTriangles[triangleIds[i]]);
    path.sourceTriangle = source;
    path.destinationTriangle = destination;
    path.params = params;
    return true;
}

void NavMeshPathFinder::FindEnds(const NavMeshPathParams& params, NavTriangle*& source, NavTriangle*& destination)
{
    // A mesh that is not built has no ground under any point.
    source = navMesh.IsCreated() ? navMesh.FindTriangle(params.sourcePosition) : nullptr;
    destination = nullptr;
    if (source == nullptr)
        return;
    Vector2 point;
    float distanceSquared = 0.0f;
    // Limiting the search to the source's region and to walkable ground gives a destination
    // outside them a substitute triangle that the unit's own region contains. The point and
    // distance are not used.
    navMesh.FindClosestPoint(source, params.destinationPosition, point, distanceSquared, destination,
                             NavMesh::kNoDistance, source->regionId, NavTrianglePatchGrid::kKindWalkable);
}

// Fields left by an earlier search are stale until this runs. Setting the id here marks the
// triangle as reached, so Search resets it only once.
void NavMeshPathFinder::ResetSearchFields(NavTriangle* t) const
{
    t->pathSearchId = searchId;
    t->pathParent = nullptr;
    t->pathCost = 0.0f;
    t->pathEstimate = 0.0f;
    t->isOpen = false;
    t->isClosed = false;
    t->pathEntryPoints[0] = Vector2();
    t->pathEntryPoints[1] = Vector2();
}

// Returns false only when the triangle limit stops it, and then the path stays empty. When the
// open triangles run out first, the path leads to the best triangle instead.
bool NavMeshPathFinder::Search(NavMeshPath& path, const NavMeshPathParams& params)
{
    ++searchId;
    ResetSearchFields(sourceTriangle);
    ResetSearchFields(destinationTriangle);
    const float radius = params.UnitRadius();
    sourceTriangle->isOpen = true;
    sourceTriangle->pathEstimate = (params.destinationPosition - params.sourcePosition).Length();
    openTriangles.Clear();
    openTriangles.Push(sourceTriangle);
    NavTriangle* best = nullptr;
    NavTriangle* last = nullptr;
    int32_t iterations = 0;
    int32_t blocked = 0;
    bool isCapped = false;
    while (!openTriangles.IsEmpty())
    {
        // Tested before the next triangle is taken: with a limit of 100, a destination that would
        // come up as the 101st is not found.
        if (iterations == maxSearchedTriangles)
        {
            isCapped = true;
            break;
        }
        NavTriangle* t = openTriangles.Top();
        openTriangles.Pop();
        t->isOpen = false;
        t->isClosed = true;
        ++iterations;
        // Remembers the triangle entered closest to the destination in a straight line; on a tie
        // the earlier one stays.
        if (best == nullptr || t->pathEstimate < best->pathEstimate)
            best = t;
        if (t == destinationTriangle)
        {
            last = t;
            break;
        }
        for (int32_t i = 0; i < 3; ++i)
        {
            NavTriangle* n = t->adjTriangles[i];
            if (n == nullptr)
                continue;
            // Every triangle on t's chain of parents was reached by this search, so one it has not
            // reached yet is none of them and needs no walk up the chain.
            if (n->pathSearchId != searchId)
                ResetSearchFields(n);
            else if (IsAncestor(t, n))
                continue;
            // A refused neighbour has been marked as reached but is neither open nor closed, so it
            // can still be entered later through another edge.
            if (CanEnter(t, n, radius))
                Relax(t, n, params, radius);
            else
                ++blocked;
        }
    }
    openTriangles.Clear();
    lastIterationCount = iterations;
    iterationsCounter.AddSamples(static_cast<float>(iterations));
    blockedTrianglesCounter.AddSamples(static_cast<float>(blocked));
    if (!isCapped)
        BuildPath(path, last != nullptr ? last : best);
    path.params = params;
    return !isCapped;
}

// Relax may reopen a closed triangle and give it a new parent. Were that parent one of its own
// descendants, the chain would become a loop and BuildPath would never end.
bool NavMeshPathFinder::IsAncestor(const NavTriangle* t, const NavTriangle* candidate)
{
    for (const NavTriangle* a = t->pathParent; a != nullptr; a = a->pathParent)
    {
        if (a == candidate)
            return true;
    }
    return false;
}

// A fixed edge is closed to every unit. Otherwise the edge must be as wide as the unit plus a
// margin on both sides: for radius 0.5 that is 1 plus twice kPassageMargin. A radius of 0 skips
// the width test.
bool NavMeshPathFinder::CanEnter(const NavTriangle* t, const NavTriangle* n, float radius) const
{
    const int32_t edge = t->IndexOfAdjTriangle(n);
    if (edge == -1 || t->EdgeType(edge) == NavTriangleEdgeType::Fixed)
        return false;
    if (radius <= 0.0f)
        return true;
    return t->EdgeWidth(edge) >= (radius + kPassageMargin) * 2.0f;
}

// Offers n a way through t and takes it only if it is better, whether n is new, open or already
// closed.
void NavMeshPathFinder::Relax(NavTriangle* t, NavTriangle* n, const NavMeshPathParams& params, float radius)
{
    // Where the path entered t: the crossing stored when t was reached, which is the crossing of
    // the edge from its parent computed from the parent's entry.
    const Vector2 from = t->pathParent == nullptr ? params.sourcePosition : t->pathEntryPoints[1];
    const Vector2 cross = CrossingPoint(from, t, n, params.destinationPosition, radius);
    float g = t->pathCost + (cross - from).Length();
    if (params.avoidTowers)
        g += TowerPenalty(n, params);
    const float h = (params.destinationPosition - cross).Length();
    // A tie keeps the old way: with 6 + 4 stored, a new 7 + 3 is dropped. A triangle that is
    // neither open nor closed has no way yet and takes any.
    if ((n->isOpen || n->isClosed) && n->pathCost + n->pathEstimate <= g + h)
        return;
    // The heap orders by cost plus estimate, so both are set before n is moved or pushed below.
    n->pathCost = g;
    n->pathParent = t;
    n->pathEstimate = h;
    n->isClosed = false;
    n->pathEntryPoints[0] = from;
    n->pathEntryPoints[1] = cross;
    if (n->isOpen)
    {
        // Moving up is enough, because an open triangle gets here only with a lower total than it
        // had.
        openTriangles.SiftUp(openTriangles.IndexOf(n));
        return;
    }
    ASSERT_AS(!openTriangles.HasNode(n), "!openTriangles.HasNode(childTriangle)");
    openTriangles.Push(n);
    n->isOpen = true;
}

// Charged for each triangle entered, so a way through several covered triangles pays several
// times. Within one triangle the first living tower that cannot reach the destination decides, and
// more towers add nothing; one that does reach it costs nothing.
float NavMeshPathFinder::TowerPenalty(const NavTriangle* n, const NavMeshPathParams& params) const
{
    const int32_t teamIndex = params.GetTeamIndex();
    if (!ASSERT_AS(teamIndex != -1, "params.GetTeam() != NULL"))
        return 0.0f;
    // With two teams numbered 0 and 1, this gives the other one.
    const int32_t enemyIndex = 1 - teamIndex;
    const Vector3 destination(params.destinationPosition.x, 0.0f, params.destinationPosition.y);
    const NavMeshTowerRange* towerRange = navMesh.TowerRange();
    const EntityList& towers = n->coveringTowers[enemyIndex];
    for (EntityList::ConstIterator i = towers.Begin(); i != towers.End(); ++i)
    {
        const IUnit* tower = (*i)->IUnit();
        if (tower == nullptr || tower->death.IsDead())
            continue;
        float range = 0.0f;
        // A tower without an attack does not reach the destination.
        const bool reaches = towerRange != nullptr && towerRange->FindAttackRange(**i, range) &&
                             tower->ai.IsPointWithinRange(destination, 0.0f, range);
        if (reaches)
            continue;
        const Vector2 far = navMesh.GetFarCorner();
        // The longer side decides: a far corner of (32.5, 64.5) gives 64, which makes a long
        // detour cheaper than one covered triangle.
        return Max(far.x - 0.5f, far.y - 0.5f);
    }
    return 0.0f;
}

// Takes the point where the straight line from the entry to the destination crosses the shared
// edge or, if it misses the edge, the edge's end nearer the destination. The point is then kept a
// radius away from the ends.
Vector2 NavMeshPathFinder::CrossingPoint(const Vector2& from, const NavTriangle* a, const NavTriangle* b,
                                         const Vector2& toward, float radius)
{
    const LineSegment2& e = a->SharedEdge(b);
    const Vector2 end = e.origin + e.delta;
    const SegmentIntersection crossing = e.CrossingParameters(LineSegment2(from, toward - from), true);
    Vector2 x;
    if (crossing.tValues.Count() > 0)
        x = e.origin + e.delta * crossing.tValues[0];
    else
        x = (toward - end).LengthSquared() < (toward - e.origin).LengthSquared() ? end : e.origin;
    const float radiusSquared = radius * radius;
    // On an edge from (0, 0) to (4, 0) with radius 0.5, a crossing at (0.2, 0) moves to (0.5, 0)
    // and one at (3.9, 0) to (3.5, 0). A radius of 0 moves nothing.
    if (radiusSquared > (x - e.origin).LengthSquared())
    {
        Vector2 along = e.delta;
        x = e.origin + along.Normalize() * radius;
    }
    else if (radiusSquared > (x - end).LengthSquared())
    {
        Vector2 along = e.delta;
        x = end - along.Normalize() * radius;
    }
    return x;
}

// The parents lead from the last triangle back to the source, whose parent is null, so each is
// inserted at the front to make the list start at the source.
void NavMeshPathFinder::BuildPath(NavMeshPath& path, NavTriangle* last)
{
    for (NavTriangle* t = last; t != nullptr; t = t->pathParent)
        path.triangles.Insert(path.triangles.Begin(), t);
}

// The world's path search: A* over the navigation mesh's triangles from the triangle under a
// source to the walkable triangle nearest a destination in the source's region. Costs run
// between the points where the path crosses triangle edges; constrained edges and passages
// narrower than the unit are never crossed, and entering ground covered by enemy towers may
// cost extra. Searches keep their working fields in the triangles, stamped with the search's id,
// so nothing is cleared or allocated per search.
#pragma once

#include "Core/Debug/AverageCounter.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/BinaryHeap.h"
#include "Core/Type/DynamicVector.h"
#include "Game/AI/NavMesh/NavMeshPathResult.h"

#include <cstdint>

class NavMesh;
class NavMeshPath;
class NavMeshPathParams;
class NavTriangle;
class World;

class NavMeshPathFinder
{
public:
    static constexpr int32_t kOpenTriangleCapacity = 10000;
    // The most triangles one search takes from its open list: a search that has not reached its
    // destination by then answers NoPath with an empty path, so that no one unit's search can hold
    // up a tick. The shipped maps' searches take far fewer.
    static constexpr int32_t kMaxSearchedTriangles = 5000;
    // A passage must be this much wider than the unit on each side.
    static constexpr float kPassageMargin = 0.05f;

    // Over the world's mesh; registers the two counters of the group "NavMesh".
    explicit NavMeshPathFinder(World* world);
    ~NavMeshPathFinder();
    NavMeshPathFinder(const NavMeshPathFinder&) = delete;
    NavMeshPathFinder& operator=(const NavMeshPathFinder&) = delete;

    // Fills path for params (profiler scope "FindPath"): the triangles from the source's to the
    // destination's, or to the reached triangle nearest it. The path is emptied first and keeps
    // only the search's triangles when nothing was found; NoPath, with no triangles, when the search
    // reached its cap.
    NavMeshPathResult FindPath(NavMeshPath& path, const NavMeshPathParams& params);
    // Fills path for params with the mesh triangles of the ids (a path's triangles as a state kept
    // them), from the source's triangle on, and the search's ends, without a search. False, reported,
    // when the ids do not make a chain of neighbours from the source's triangle; path is then as it was.
    bool RestorePath(NavMeshPath& path, const NavMeshPathParams& params, const DynamicVector<int32_t>& triangleIds);

    // The point where a path from `from` towards `toward` leaves triangle a for its neighbour b:
    // on their shared edge, kept radius away from the edge's ends.
    static Vector2 CrossingPoint(const Vector2& from, const NavTriangle* a, const NavTriangle* b, const Vector2& toward,
                                 float radius);

    // The cap of triangles a search takes (kMaxSearchedTriangles unless changed), at least 1.
    void SetMaxSearchedTriangles(int32_t cap) { maxSearchedTriangles = cap > 0 ? cap : 1; }

    // "# Iterations /Search": triangles taken from the open list per search.
    AverageCounter& IterationsCounter() { return iterationsCounter; }
    // "# Blocked Tris /Search": neighbours a search could not enter.
    AverageCounter& BlockedTrianglesCounter() { return blockedTrianglesCounter; }
    // The triangles taken from the open list by the last search.
    int32_t LastIterationCount() const { return lastIterationCount; }

private:
    struct OpenKey
    {
        float operator()(NavTriangle* t) const;
    };

    // The triangle under the source and the walkable one nearest the destination in its region;
    // null for what there is none of.
    void FindEnds(const NavMeshPathParams& params, NavTriangle*& source, NavTriangle*& destination);
    // False when the search reached its cap first; the path is then left empty.
    bool Search(NavMeshPath& path, const NavMeshPathParams& params);
    void ResetSearchFields(NavTriangle* t) const;
    bool CanEnter(const NavTriangle* t, const NavTriangle* n, float radius) const;
    void Relax(NavTriangle* t, NavTriangle* n, const NavMeshPathParams& params, float radius);
    // The cost of entering n for a path that avoids the towers of the other team.
    float TowerPenalty(const NavTriangle* n, const NavMeshPathParams& params) const;
    static bool IsAncestor(const NavTriangle* t, const NavTriangle* candidate);
    static void BuildPath(NavMeshPath& path, NavTriangle* last);

    NavMesh& navMesh;
    BinaryHeap<NavTriangle*, OpenKey> openTriangles;
    NavTriangle* sourceTriangle = nullptr;
    NavTriangle* destinationTriangle = nullptr;
    int32_t searchId = -1;
    int32_t lastIterationCount = 0;
    int32_t maxSearchedTriangles = kMaxSearchedTriangles;
    AverageCounter iterationsCounter;
    AverageCounter blockedTrianglesCounter;
};

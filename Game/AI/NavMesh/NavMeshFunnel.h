// String pulling over a chain of navigation-mesh triangles: the corner points a unit of a given
// radius walks through, from a start to a goal. Portal ends that touch blocked ground are pulled
// in by the unit's corner offset, and every intermediate corner is pushed clear of blocked ground.
#pragma once

#include "Core/Math/Vector2.h"
#include "Core/Type/List.h"
#include "Game/AI/NavMesh/NavMeshFunnelPathNode.h"

class NavMesh;
class NavTriangle;

class NavMeshFunnel
{
public:
    // Within this of start a corner counts as reached already.
    static constexpr float kStartTrimDistance = 0.1f;

    // Fills the empty funnelPath with the corners to walk to after start, ending with goal (and,
    // when goal lies outside the last triangle, the nearest point of that triangle before it).
    // The work is bounded by the square of the triangle count: beyond it "Funnel Failure" is
    // logged, reported, and the corners found so far are kept.
    static void BuildFunnelPath(NavMeshFunnelPath& funnelPath, NavMesh& navMesh, const List<NavTriangle*>& triangles,
                                const Vector2& start, const Vector2& goal, float radius);

    // How far a portal end touching blocked ground moves in for a unit of radius r: r x sqrt(2).
    static float CornerOffset(float radius);
};

// A corner of the navigation mesh. Made from the mesh's vertex pool while the mesh is built and
// numbered once it is complete; the blocked-ground data at the bottom is derived afterwards.
#pragma once

#include "Core/Math/Vector2.h"

#include <cstdint>

class NavTriangle;

class NavVertex
{
public:
    explicit NavVertex(const Vector2& position);
    NavVertex(const NavVertex&) = delete;
    NavVertex& operator=(const NavVertex&) = delete;

    const Vector2& Position() const { return position; }

    // Sums, over the edges that start at the vertex and part walkable from blocked ground (the
    // outside of the mesh counts as blocked), the edge normals pointing out of the blocked side, and
    // keeps their normalised sum. The walk around the vertex takes at most maxSteps triangles: a
    // fan that does not close within them is reported.
    void ComputeBlockedNormal(int32_t maxSteps);
    // True unless the vertex's triangle is walkable and the walk around the vertex through walkable
    // triangles comes back to it.
    void UpdateTouchesBlocked(int32_t maxSteps);

    int32_t id = -1;
    Vector2 position;
    float height = -1.0f;
    // The last triangle that was given the vertex: where every walk around it starts.
    NavTriangle* triangle = nullptr;
    Vector2 blockedNormal;
    bool touchesBlocked = false;
    // Distance to the nearest blocked triangle.
    float clearance = 0.0f;
};

// Ray tests against a mesh's triangles, as the cursor picks units: the nearest triangle a ray
// meets in front of its origin, optionally under the mesh's current animation.
#pragma once

#include "Core/Type/FixedVector.h"

#include <cstdint>

class Mesh;
struct LineSegment3;
struct Matrix44;

class MeshIntersection
{
public:
    struct Hit
    {
        // Along the ray, in lengths of its direction.
        float distance = -1.0f;
        int32_t triangleIndex = -1;
    };
    // The nearest hit, or none.
    using Hits = FixedVector<Hit, 1>;

    // The nearest triangle of the mesh that the ray (in world space) meets at a distance above 0.
    // worldTransform places the mesh, scale multiplies every corner; useSkinning tests a mesh with
    // bones under its current skinning matrices. A mesh that keeps no thin vertices answers no hit.
    static Hits GetMeshRayIntersections(const Mesh& mesh, const LineSegment3& ray, const Matrix44& worldTransform,
                                        float scale, bool useSkinning);
};

#include "Core/Render/Mesh/MeshIntersection.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Triangle3.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Utility/Output.h"

namespace
{
template <typename PositionOf>
MeshIntersection::Hits NearestHit(const MeshDef& def, const LineSegment3& ray, float scale, int32_t vertexCount,
                                  const PositionOf& positionOf)
{
    MeshIntersection::Hits hits;
    for (int32_t index = 0; index < def.triangles.Count(); ++index)
    {
        const MeshTriangle& triangle = def.triangles[index];
        if (triangle.v0 >= vertexCount || triangle.v1 >= vertexCount || triangle.v2 >= vertexCount)
            continue;
        const Triangle3 corners(positionOf(triangle.v0) * scale, positionOf(triangle.v1) * scale,
                                positionOf(triangle.v2) * scale);
        const FixedVector<float, 1> meeting = corners.IntersectRay(ray);
        if (meeting.Count() == 0 || !(meeting[0] > 0.0f))
            continue;
        if (hits.Count() == 0)
            hits.PushBack(MeshIntersection::Hit{meeting[0], index});
        else if (meeting[0] < hits[0].distance)
            hits[0] = MeshIntersection::Hit{meeting[0], index};
    }
    return hits;
}
}

MeshIntersection::Hits MeshIntersection::GetMeshRayIntersections(const Mesh& mesh, const LineSegment3& ray,
                                                                 const Matrix44& worldTransform, float scale,
                                                                 bool useSkinning)
{
    ProfilerScope scope("GetMeshRayIntersections");
    if (!ASSERT_AS(mesh.GetMeshResourceVertexContent() != MeshResourceVertexContent::OnlyVertexCount,
                   "mesh->GetMeshResourceVertexContent() != MeshResourceVertexContent::OnlyVertexCount"))
        return Hits();
    const MeshDef* def = mesh.Def();
    // Without thin vertices (a resource that keeps full vertices) the triangles address nothing
    // held here.
    if (def == nullptr || def->thinVertices.IsEmpty())
        return Hits();
    Matrix44 worldToMesh = worldTransform;
    if (!worldToMesh.TryInvert())
        return Hits();
    LineSegment3 meshRay = ray;
    meshRay.Transform(worldToMesh);

    if (mesh.HasBones() && useSkinning)
    {
        const DynamicVector<Vector3>& skinned = mesh.ComputeSkinnedPositions();
        if (!ASSERT_AS(def->thinVertices.Count() == skinned.Count(),
                       "meshDef->thinVertices.Count() == verticesToTest.Count()"))
            return Hits();
        return NearestHit(*def, meshRay, scale, skinned.Count(), [&](uint16_t v) { return skinned[v]; });
    }
    return NearestHit(*def, meshRay, scale, def->thinVertices.Count(),
                      [&](uint16_t v) { return def->thinVertices[v].p; });
}

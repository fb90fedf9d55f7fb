/*
 * Builds a decal's mesh without any terrain, from one rectangle that the mesh then clips and
 * textures itself.
 */
#include "Game/Render/FlatDecalSurface.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Core/Render/Decal/DecalMeshVertex.h"

void FlatDecalSurface::BuildDecalMesh(DecalMesh& mesh)
{
    FillDecalMesh(mesh);
}

void FlatDecalSurface::FillDecalMesh(DecalMesh& mesh)
{
    const float halfWidth = mesh.width * 0.5f;
    const float halfLength = mesh.height * 0.5f;
    // The corners go round the rectangle, so triangles 0-1-2 and 0-2-3 share a diagonal and wind
    // the same way. For width 4 and height 2, corner 0 is (-2, 0, 1) before turning.
    const Vector3 offsets[4] = {Vector3(-halfWidth, 0.0f, halfLength), Vector3(halfWidth, 0.0f, halfLength),
                                Vector3(halfWidth, 0.0f, -halfLength), Vector3(-halfWidth, 0.0f, -halfLength)};
    DecalMeshVertex corners[4];
    for (int32_t i = 0; i < 4; ++i)
    {
        Vector3 turned;
        Matrix33::Transform(&turned, offsets[i], mesh.rotation);
        corners[i].position = mesh.position + turned;
        corners[i].normal = Vector3(0.0f, 1.0f, 0.0f);
        // Along world x, as the flat parts of the terrain give theirs.
        corners[i].tangent = Vector3(1.0f, 0.0f, 0.0f);
    }
    // Old triangles go first, so a rebuild does not add to them.
    mesh.ClearTriangles();
    mesh.AddTriangles(corners[0], corners[1], corners[2]);
    mesh.AddTriangles(corners[0], corners[2], corners[3]);
    mesh.ClipTriangles(mesh.position, mesh.rotation, mesh.width, mesh.height);
    mesh.GenerateTextureCoords(mesh.position, mesh.rotation, mesh.width, mesh.height, mesh.uvRect);
}

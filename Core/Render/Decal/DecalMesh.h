// A textured rectangle laid onto the ground: its owner writes the decal's description and colour,
// feeds it the ground triangles under it, and lets it clip them to the rectangle and give them
// texture coordinates; the result is kept and drawn until the decal moves. Made and destroyed by
// the decal mesh system (DecalMeshSystem), whose pools hold its triangles.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Decal/DecalMeshVertex.h"
#include "Core/Render/Uv.h"

class Camera;

class DecalMesh
{
public:
    // context names the owner in warnings; it must outlive the mesh and may be null.
    explicit DecalMesh(const char* context);
    virtual ~DecalMesh() = default;
    DecalMesh(const DecalMesh&) = delete;
    DecalMesh& operator=(const DecalMesh&) = delete;

    // Back to empty, ready for new triangles.
    virtual void ClearTriangles() = 0;
    // One ground triangle; false when the mesh holds no more.
    virtual bool AddTriangles(const DecalMeshVertex& vertexA, const DecalMeshVertex& vertexB,
                              const DecalMeshVertex& vertexC) = 0;
    // Cuts the triangles to the rectangle of width along rotation row 0 and height along row 2
    // around position; nothing is cut above or below.
    virtual void ClipTriangles(const Vector3& position, const Matrix33& rotation, float width, float height) = 0;
    // The clipped corners' texture coordinates over uvRect; width and height above 0.
    virtual void GenerateTextureCoords(const Vector3& position, const Matrix33& rotation, float width, float height,
                                       const UvRect& uvRect) = 0;
    // The clipped triangles' edges in the colour, for debugging.
    virtual void RenderTriangles(Camera& camera, const Color& color) = 0;

    const char* context;
    Vector3 position;
    // Row 0 the width axis, row 1 the vertical, row 2 the height axis.
    Matrix33 rotation;
    float width = 0.0f;
    float height = 0.0f;
    UvRect uvRect;
    // Which surface a builder lays the decal on: the prop surfaces or the terrain.
    bool renderOnPropSurface = false;
    // Written into every vertex drawn.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

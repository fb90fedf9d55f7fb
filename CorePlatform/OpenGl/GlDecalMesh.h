// A decal mesh on OpenGL (stands in for D3D9DecalMesh): its ground triangles, their clipped
// polygons as fans over a list of clipped corners, and the copy of both into the decal mesh
// system's shared buffers at draw time. Every list node comes from the system's fixed pools; what
// does not fit is dropped, never taken from the heap. Main thread.
#pragma once

#include "Core/Render/Decal/DecalMesh.h"
#include "Core/Render/Decal/DecalMeshClippedVertex.h"
#include "Core/Render/Decal/DecalMeshTriangle.h"
#include "Core/Type/List.h"

#include <cstdint>

class GlDecalMeshSystem;
struct GlDecalMeshVertex;

class GlDecalMesh final : public DecalMesh
{
public:
    // A mesh holds at most this many ground triangles, and reports once when more are offered.
    static constexpr int32_t kMaxTriangleCount = 2000;
    // A triangle cut by four planes has at most seven corners.
    static constexpr int32_t kMaxPolygonVertexCount = 7;

    struct ClippedTriangle
    {
        uint32_t indices[3] = {0, 0, 0};
    };

    GlDecalMesh(GlDecalMeshSystem& decalMeshSystem, const char* context);
    ~GlDecalMesh() override;

    void ClearTriangles() override;
    bool AddTriangles(const DecalMeshVertex& vertexA, const DecalMeshVertex& vertexB,
                      const DecalMeshVertex& vertexC) override;
    void ClipTriangles(const Vector3& position, const Matrix33& rotation, float width, float height) override;
    void GenerateTextureCoords(const Vector3& position, const Matrix33& rotation, float width, float height,
                               const UvRect& uvRect) override;
    void RenderTriangles(Camera& camera, const Color& color) override;

    // Writes the clipped corners (vertexCount of them) and the triangles' indices plus base
    // (indexCount of them) where the buffers were locked.
    void FillBuffers(GlDecalMeshVertex* vertices, uint16_t* indices, int32_t base) const;

    int32_t GetVertexCount() const { return clippedVertices.Count(); }
    int32_t GetIndexCount() const { return 3 * clippedTriangles.Count(); }
    const List<DecalMeshTriangle>& GetUnclippedTriangles() const { return unclippedTriangles; }
    const List<ClippedTriangle>& GetClippedTriangles() const { return clippedTriangles; }
    const List<DecalMeshClippedVertex>& GetClippedVertices() const { return clippedVertices; }
    bool AreTrianglesClipped() const { return areTrianglesClipped; }

private:
    struct Polygon
    {
        DecalMeshVertex vertices[kMaxPolygonVertexCount + 1];
        int32_t count = 0;
    };
    struct ClipPlane
    {
        Vector3 normal;
        float d = 0.0f;
    };

    static void ClipPolygon(Polygon& polygon, const ClipPlane& plane);
    // Appends the polygon's corners and its fan; a polygon whose corners do not all fit is dropped.
    void AddPolygon(const Polygon& polygon);
    void ReportLimit(const char* text);

    GlDecalMeshSystem& decalMeshSystem;
    List<DecalMeshTriangle> unclippedTriangles;
    List<ClippedTriangle> clippedTriangles;
    List<DecalMeshClippedVertex> clippedVertices;
    bool areTrianglesClipped = false;
    bool hasReportedLimit = false;
};

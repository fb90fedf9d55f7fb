/*
 * Gathers ground triangles for a decal, cuts them to the decal's rectangle and keeps the result as
 * indexed triangle fans. A round runs in a fixed order: ClearTriangles, AddTriangles as often as
 * needed, ClipTriangles once, then GenerateTextureCoords; areTrianglesClipped tells which half of
 * the round the mesh is in, and asserts check it. ClipTriangles turns a gathered triangle into a
 * polygon, passes it through ClipPolygon for the four side planes and stores what remains through
 * AddPolygon. FillBuffers and RenderTriangles read the stored corners and triangles without
 * changing them, the first for the shared draw buffers, the second for a wireframe.
 */
#include "CorePlatform/OpenGl/GlDecalMesh.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDecalMeshSystem.h"
#include "CorePlatform/OpenGl/GlDecalMeshVertex.h"

#include <cmath>

namespace
{
// Clipped corners closer than this (squared) are one.
constexpr float kDecalMergeDistanceSquared = 0.0001f;

// The weight t belongs to previous: t = 0 gives current and t = 1 gives previous, matching the way
// ClipPolygon moves from current towards previous. A blend of two unit vectors can come out
// shorter than one, hence the normalizing.
Vector3 NormalizedDecalMix(const Vector3& previous, const Vector3& current, float t)
{
    Vector3 mixed = previous * t + current * (1.0f - t);
    return mixed.Normalize();
}
}

GlDecalMesh::GlDecalMesh(GlDecalMeshSystem& decalMeshSystem_, const char* context_)
    : DecalMesh(context_)
    , decalMeshSystem(decalMeshSystem_)
    , unclippedTriangles(&decalMeshSystem_.GetUnclippedTriangleFactory())
    , clippedTriangles(&decalMeshSystem_.GetClippedTriangleFactory())
    , clippedVertices(&decalMeshSystem_.GetClippedVertexFactory())
{
}

// Hands the list nodes back to the system's pools, so a mesh has to be destroyed before those
// pools are torn down.
GlDecalMesh::~GlDecalMesh()
{
    unclippedTriangles.Clear();
    clippedTriangles.Clear();
    clippedVertices.Clear();
}

// Starts a new round. The gathered triangles are not cleared here: ClipTriangles has emptied that
// list already, and the assert catches a mesh that was filled but never clipped. hasReportedLimit
// stays set, so the limit is reported once in the mesh's life, not once a round.
void GlDecalMesh::ClearTriangles()
{
    clippedTriangles.Clear();
    clippedVertices.Clear();
    areTrianglesClipped = false;
    ASSERT(unclippedTriangles.Count() == 0);
}

// False means the triangle was not stored: the mesh is at its own limit, or the pool has no node
// left. The second can happen far below kMaxTriangleCount, because the meshes of a system share
// one pool.
bool GlDecalMesh::AddTriangles(const DecalMeshVertex& vertexA, const DecalMeshVertex& vertexB,
                               const DecalMeshVertex& vertexC)
{
    ASSERT(!areTrianglesClipped);
    if (unclippedTriangles.Count() >= kMaxTriangleCount)
    {
        if (!hasReportedLimit)
        {
            REPORT_ERROR("D3D9DecalMesh unclippedTriangles has exceeded %d triangles. { Context:%s , Position:%s }",
                         kMaxTriangleCount, context != nullptr ? context : "???",
                         static_cast<const char*>(position.ToString()));
            hasReportedLimit = true;
        }
        return false;
    }
    DecalMeshTriangle triangle;
    triangle.vertices[0] = vertexA;
    triangle.vertices[1] = vertexB;
    triangle.vertices[2] = vertexC;
    const bool isAdded = unclippedTriangles.TryPushBack(triangle) != nullptr;
    decalMeshSystem.SetUnclippedTrianglesPerMesh(unclippedTriangles.Count());
    return isAdded;
}

void GlDecalMesh::ClipTriangles(const Vector3& position_, const Matrix33& rotation_, float width_, float height_)
{
    ProfilerScope scope("ClipTriangles");
    const Vector3 x = rotation_.GetRow(0);
    const Vector3 z = rotation_.GetRow(2);
    // Builds a plane through point whose positive side is where the normal looks. With the decal
    // at the origin, x = (1, 0, 0) and a width of 4, the first plane passes through (-2, 0, 0) and
    // gets d = 2; a corner at -1 yields -1 + 2 = 1 and is inside, one at -3 yields -1 and is
    // outside.
    const auto facingInside = [](Vector3 normal, const Vector3& point) {
        normal.Normalize();
        ClipPlane plane;
        plane.normal = normal;
        plane.d = -Vector3::Dot(normal, point);
        return plane;
    };
    // Rows 0 and 2 of the rotation span the rectangle. No plane bounds row 1, so ground is kept
    // however far it lies along that axis.
    const ClipPlane planes[4] = {
        facingInside(x, position_ - x * (width_ / 2.0f)), facingInside(-x, position_ + x * (width_ / 2.0f)),
        facingInside(z, position_ - z * (height_ / 2.0f)), facingInside(-z, position_ + z * (height_ / 2.0f))};
    for (const DecalMeshTriangle& triangle : unclippedTriangles)
    {
        Polygon polygon;
        for (const DecalMeshVertex& vertex : triangle.vertices)
            polygon.vertices[polygon.count++] = vertex;
        for (const ClipPlane& plane : planes)
            ClipPolygon(polygon, plane);
        if (polygon.count >= 3)
            AddPolygon(polygon);
    }
    // Reports only; the triangles already stored stay in the list.
    if (clippedTriangles.Count() >= kMaxTriangleCount)
        ReportLimit("D3D9DecalMesh clippedTriangles has exceeded the local max triangle count.");
    ASSERT(!areTrianglesClipped);
    areTrianglesClipped = true;
    // Frees the nodes for other meshes that still have to gather; from here on the clipped lists
    // are all that is needed.
    unclippedTriangles.Clear();
}

// Cuts a convex polygon by one plane, in place. Walking the corners in order keeps the winding,
// which the fan in AddPolygon relies on; a polygon wholly outside ends with a count of 0, and
// later planes then skip it.
void GlDecalMesh::ClipPolygon(Polygon& polygon, const ClipPlane& plane)
{
    if (polygon.count == 0)
        return;
    bool inside[kMaxPolygonVertexCount + 1];
    int32_t changeCount = 0;
    int32_t insideCount = 0;
    for (int32_t i = 0; i < polygon.count; ++i)
    {
        // A corner exactly on the plane counts as inside, so a polygon that merely touches the
        // edge from within is not cut.
        inside[i] = Vector3::Dot(plane.normal, polygon.vertices[i].position) + plane.d >= 0.0f;
        if (i > 0 && inside[i] != inside[i - 1])
        {
            // A polygon crossing the plane more than twice is not convex (rounding): the rest of
            // it keeps the side it was on, so the output never outgrows the polygon by more than one.
            if (++changeCount > 2)
                inside[i] = inside[i - 1];
        }
        insideCount += inside[i] ? 1 : 0;
    }
    if (insideCount == 0)
    {
        polygon.count = 0;
        return;
    }
    Polygon clipped;
    for (int32_t i = 0; i < polygon.count; ++i)
    {
        // The edge before corner 0 starts at the last corner, which closes the loop. For a
        // triangle with A and B inside and C outside, the output is the crossing on CA, A, B, then
        // the crossing on BC: four corners.
        const int32_t previousIndex = i == 0 ? polygon.count - 1 : i - 1;
        const DecalMeshVertex& current = polygon.vertices[i];
        const DecalMeshVertex& previous = polygon.vertices[previousIndex];
        if (inside[i] != inside[previousIndex] && clipped.count < kMaxPolygonVertexCount)
        {
            const Vector3 delta = previous.position - current.position;
            const float k = -Vector3::Dot(plane.normal, delta);
            // A ray along the plane meets it nowhere: no corner.
            if (std::fabs(k) >= 0.00001f)
            {
                // The fraction of the way from current to previous at which the distance to the
                // plane is zero. With current at distance 1 and previous at -3, k is 4 and t is
                // 0.25, a quarter of the edge away from current.
                const float t = (Vector3::Dot(plane.normal, current.position) + plane.d) / k;
                DecalMeshVertex& added = clipped.vertices[clipped.count++];
                added.position = current.position + delta * t;
                added.normal = NormalizedDecalMix(previous.normal, current.normal, t);
                added.tangent = NormalizedDecalMix(previous.tangent, current.tangent, t);
            }
        }
        if (inside[i] && clipped.count < kMaxPolygonVertexCount)
            clipped.vertices[clipped.count++] = current;
    }
    // Drops corners within 0.01 units of the one before, which would give sliver triangles. After
    // a removal i stays put, so the corner that moved into the slot is compared too. The count may
    // fall below 3, and ClipTriangles then discards the polygon.
    int32_t i = 1;
    while (i < clipped.count)
    {
        if ((clipped.vertices[i].position - clipped.vertices[i - 1].position).LengthSquared() <
            kDecalMergeDistanceSquared)
        {
            // g++ 12 at -O3 takes the shift for a read of corners never stored; it reads only
            // the stored ones, below clipped.count.
            // clang knows no -Wmaybe-uninitialized, so only g++ is told.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
            for (int32_t j = i; j + 1 < clipped.count; ++j)
                clipped.vertices[j] = clipped.vertices[j + 1];
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
            --clipped.count;
        }
        else
            ++i;
    }
    polygon = clipped;
}

void GlDecalMesh::AddPolygon(const Polygon& polygon)
{
    // A fan over corners that were not all stored would point at vertices of another polygon or
    // past the list: the whole polygon goes instead.
    const ListNodeFactory& vertexFactory = decalMeshSystem.GetClippedVertexFactory();
    if (vertexFactory.MaxObjectCount() - vertexFactory.ObjectCount() < uint32_t(polygon.count))
        return;
    // Taken before the corners are appended, so it is the index of this polygon's first corner.
    const uint32_t base = uint32_t(clippedVertices.Count());
    for (int32_t i = 0; i < polygon.count; ++i)
    {
        DecalMeshClippedVertex clipped;
        clipped.vertex = polygon.vertices[i];
        clippedVertices.TryPushBack(clipped);
    }
    // A polygon of n corners gives n - 2 triangles around its first corner. Five corners at base
    // 10 become (10, 11, 12), (10, 12, 13) and (10, 13, 14). When the triangle pool runs out the
    // fan stops early, but its corners stay, so the indices of other polygons remain right.
    for (int32_t i = 1; i + 1 < polygon.count; ++i)
    {
        ClippedTriangle triangle;
        triangle.indices[0] = base;
        triangle.indices[1] = base + uint32_t(i);
        triangle.indices[2] = base + uint32_t(i) + 1;
        if (clippedTriangles.TryPushBack(triangle) == nullptr)
            break;
    }
    decalMeshSystem.SetClippedTrianglesPerMesh(clippedTriangles.Count());
}

void GlDecalMesh::ReportLimit(const char* text)
{
    if (hasReportedLimit)
        return;
    REPORT_ERROR("%s", text);
    hasReportedLimit = true;
}

// Expects the position, rotation and size that were given to ClipTriangles; with others the
// coordinates leave uvRect_. Width and height are divisors and must not be zero.
void GlDecalMesh::GenerateTextureCoords(const Vector3& position_, const Matrix33& rotation_, float width_,
                                        float height_, const UvRect& uvRect_)
{
    ASSERT(areTrianglesClipped);
    ProfilerScope scope("GenerateTextureCoords");
    const Vector3 x = rotation_.GetRow(0);
    const Vector3 z = rotation_.GetRow(2);
    for (DecalMeshClippedVertex& clipped : clippedVertices)
    {
        // The projection on x runs from -width / 2 to width / 2 and is mapped to 0..1. At 1 unit
        // right of the centre with a width of 4 this is 0.75, so a rectangle from u 0 to 0.5 gives
        // 0.375. For v the fraction is turned round, so the far end along z gets topV.
        const Vector3 offset = clipped.vertex.position - position_;
        clipped.u = uvRect_.leftU + (Vector3::Dot(offset, x) / width_ + 0.5f) * (uvRect_.rightU - uvRect_.leftU);
        clipped.v =
            uvRect_.topV + (1.0f - (Vector3::Dot(offset, z) / height_ + 0.5f)) * (uvRect_.bottomV - uvRect_.topV);
    }
}

void GlDecalMesh::RenderTriangles(Camera& camera, const Color& color_)
{
    if (g_prim3DLine == nullptr || clippedTriangles.IsEmpty())
        return;
    // Each fan starts at its polygon's first corner and the fans follow one another, so one walk
    // forward along the corners finds every triangle's corners.
    auto fanStart = clippedVertices.Begin();
    uint32_t fanStartIndex = 0;
    g_prim3DLine->StartRendering(camera);
    for (const ClippedTriangle& triangle : clippedTriangles)
    {
        while (fanStartIndex < triangle.indices[0] && fanStart != clippedVertices.End())
        {
            ++fanStart;
            ++fanStartIndex;
        }
        Vector3 corners[3];
        int32_t found = 0;
        auto corner = fanStart;
        // Fan indices ascend, so corners are found in triangle order: for (10, 12, 13) the walk
        // takes 10, passes 11, then takes 12 and 13.
        for (uint32_t index = fanStartIndex; corner != clippedVertices.End() && found < 3; ++index, ++corner)
            if (index == triangle.indices[0] || index == triangle.indices[1] || index == triangle.indices[2])
                corners[found++] = corner->vertex.position;
        if (found < 3)
            continue;
        g_prim3DLine->AddLine(corners[0], corners[1], color_, color_);
        g_prim3DLine->AddLine(corners[1], corners[2], color_, color_);
        g_prim3DLine->AddLine(corners[2], corners[0], color_, color_);
    }
    g_prim3DLine->StopRendering();
}

// The caller provides room for GetVertexCount vertices and GetIndexCount indices; nothing is
// checked here. The texture coordinates are those GenerateTextureCoords stored last.
void GlDecalMesh::FillBuffers(GlDecalMeshVertex* vertices, uint16_t* indices, int32_t base) const
{
    ProfilerScope scope("D3D9DecalMesh::FillBuffers");
    const uint32_t argb = Color::ToArgb32(color);
    GlDecalMeshVertex* out = vertices;
    for (const DecalMeshClippedVertex& clipped : clippedVertices)
    {
        const DecalMeshVertex& vertex = clipped.vertex;
        *out++ = GlDecalMeshVertex{{vertex.position.x, vertex.position.y, vertex.position.z},
                                   {vertex.normal.x, vertex.normal.y, vertex.normal.z},
                                   argb,
                                   {vertex.tangent.x, vertex.tangent.y, vertex.tangent.z},
                                   1.0f,
                                   clipped.u,
                                   clipped.v};
    }
    uint16_t* index = indices;
    // Stored indices count from the mesh's own first corner, and base moves them to where its
    // vertices begin in the shared buffer: corner 5 with base 300 becomes 305. The sum has to fit
    // in 16 bits, which the buffer's 6000 vertices allow.
    for (const ClippedTriangle& triangle : clippedTriangles)
        for (uint32_t corner : triangle.indices)
            *index++ = uint16_t(corner + uint32_t(base));
}

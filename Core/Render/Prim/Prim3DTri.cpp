/*
 * Gathers world-space quads and triangles in two caches and turns each into one indexed triangle
 * list when flushed. A writer object tells the device side how many vertices and indices it needs
 * and fills the buffers when Write is called. Cached shapes carry no shader or textures of their
 * own, so a change of either flushes first. Trails bypass the caches and are drawn at once with
 * whatever shader is active. A batch runs from StartRendering to StopRendering, which flushes and
 * then resets the shared state.
 */
#include "Core/Render/Prim/Prim3DTri.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Matrix33.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Utility/Output.h"

#include <climits>
#include <utility>

Prim3DTri* g_prim3DTri = nullptr;

namespace
{
// The largest index an element writes, which the 16-bit unsigned indices must hold.
bool IsPrim3DTriIndexInRange(int32_t value)
{
    // An index past 65,535 would lose its high bits in the cast to 16 bits. The batch limits stay
    // below that: 10,000 rects end at index 39,999, 10,000 triangles at 29,999, and a trail draw
    // of 5,001 segments at 10,001.
    return ASSERT_AS(value >= 0 && value <= USHRT_MAX, "value >= 0 && value <= USHRT_MAX");
}

Prim3DTriVertex MakePrim3DTriVertex(const Vector3& position, uint32_t diffuse, const Uv& uv0, const Uv& uv1)
{
    Prim3DTriVertex vertex;
    vertex.x = position.x;
    vertex.y = position.y;
    vertex.z = position.z;
    vertex.diffuse = diffuse;
    vertex.u0 = uv0.u;
    vertex.v0 = uv0.v;
    vertex.u1 = uv1.u;
    vertex.v1 = uv1.v;
    return vertex;
}

// Writes four vertices and six indices for each rect. It holds a reference to the cache, not a
// copy, so the cache must stay filled until Write has run.
class Prim3DTriRectWriter final : public Prim3DTriWriter
{
public:
    explicit Prim3DTriRectWriter(const Prim3DTri::Rects& rects)
        : Prim3DTriWriter(rects.Count() * 4, rects.Count() * 6)
        , rects(rects)
    {
    }

    void Write(Prim3DTriVertex* vertices, uint16_t* indices) const override
    {
        // Two triangles that share the diagonal from corner 0 to corner 2. Rect 1 starts at vertex
        // 4 and so writes 4, 5, 6, 6, 7, 4.
        static constexpr uint16_t kOrder[6] = {0, 1, 2, 2, 3, 0};
        for (int32_t i = 0; i < rects.Count(); ++i)
        {
            const Prim3DTri::Rect& rect = rects[i];
            const uint32_t colorA = Color::ToArgb32(rect.colorA);
            const uint32_t colorB = Color::ToArgb32(rect.colorB);
            for (int32_t k = 0; k < 4; ++k)
                vertices[i * 4 + k] =
                    MakePrim3DTriVertex(rect.corners[k], k < 2 ? colorA : colorB, rect.uv0[k], rect.uv1[k]);
            const int32_t base = i * 4;
            IsPrim3DTriIndexInRange(base + 3);
            for (int32_t k = 0; k < 6; ++k)
                indices[i * 6 + k] = static_cast<uint16_t>(base + kOrder[k]);
        }
    }

private:
    const Prim3DTri::Rects& rects;
};

// Gives each triangle three vertices of its own, even where neighbours touch, because the colour
// is stored per vertex and may differ between triangles.
class Prim3DTriTriWriter final : public Prim3DTriWriter
{
public:
    explicit Prim3DTriTriWriter(const Prim3DTri::Tris& tris)
        : Prim3DTriWriter(tris.Count() * 3, tris.Count() * 3)
        , tris(tris)
    {
    }

    void Write(Prim3DTriVertex* vertices, uint16_t* indices) const override
    {
        for (int32_t i = 0; i < tris.Count(); ++i)
        {
            const Prim3DTri::Tri& tri = tris[i];
            const uint32_t diffuse = Color::ToArgb32(tri.color);
            const int32_t base = i * 3;
            IsPrim3DTriIndexInRange(base + 2);
            for (int32_t k = 0; k < 3; ++k)
            {
                vertices[base + k] = MakePrim3DTriVertex(tri.corners[k], diffuse, Uv(), Uv());
                indices[base + k] = static_cast<uint16_t>(base + k);
            }
        }
    }

private:
    const Prim3DTri::Tris& tris;
};

class Prim3DTriTrailWriter final : public Prim3DTriWriter
{
public:
    // The count must be at least 2, as n segments have n - 1 joints: 3 segments need 6 vertices
    // and 24 indices.
    Prim3DTriTrailWriter(const Prim3DTri::TrailSegment* segments, int32_t count)
        : Prim3DTriWriter(count * 2, (count - 1) * 12)
        , segments(segments)
        , count(count)
    {
    }

    void Write(Prim3DTriVertex* vertices, uint16_t* indices) const override
    {
        for (int32_t i = 0; i < count; ++i)
        {
            const Prim3DTri::TrailSegment& segment = segments[i];
            const uint32_t diffuse = Color::ToArgb32(segment.color);
            // Segment i owns vertices 2i (its a point) and 2i + 1 (its b point). The joints on
            // both sides of a segment share this pair, which keeps the strip closed.
            vertices[i * 2] = MakePrim3DTriVertex(segment.a, diffuse, segment.uvA, Uv());
            vertices[i * 2 + 1] = MakePrim3DTriVertex(segment.b, diffuse, segment.uvB, Uv());
        }
        for (int32_t joint = 0; joint + 1 < count; ++joint)
        {
            const int32_t b = joint * 2;
            IsPrim3DTriIndexInRange(b + 3);
            // The joint's quad in both windings, so the strip shows from either side.
            const int32_t order[12] = {b + 2, b + 3, b + 1, b + 2, b + 1, b, b + 1, b + 3, b + 2, b + 1, b + 2, b};
            for (int32_t k = 0; k < 12; ++k)
                indices[joint * 12 + k] = static_cast<uint16_t>(order[k]);
        }
    }

private:
    const Prim3DTri::TrailSegment* segments;
    int32_t count;
};
}

Prim3DTri::CornerUvs Prim3DTri::FullTextureUvs()
{
    return CornerUvs{Uv(0.0f, 0.0f), Uv(1.0f, 0.0f), Uv(1.0f, 1.0f), Uv(0.0f, 1.0f)};
}

Prim3DTri::Rect::Rect()
    : colorA(1.0f, 1.0f, 1.0f, 1.0f)
    , colorB(1.0f, 1.0f, 1.0f, 1.0f)
    , uv0(FullTextureUvs())
    , uv1(FullTextureUvs())
{
}

Prim3DTri::~Prim3DTri()
{
    // StopRendering resets these, so one still set here means a batch was left open.
    ASSERT_AS(activeShader == nullptr, "activeShader == NULL");
    ASSERT_AS(activeTexture0 == nullptr, "activeTexture0 == NULL");
    ASSERT_AS(activeTexture1 == nullptr, "activeTexture1 == NULL");
    ASSERT(!isRendering);
}

void Prim3DTri::StartRendering(Shader* shader, ShaderTechnique technique)
{
    if (ASSERT(!isRendering))
        isRendering = true;
    ASSERT_AS(activeShader == nullptr, "activeShader == NULL");
    activeShader = shader;
    ASSERT_AS(activeTexture0 == nullptr, "activeTexture0 == NULL");
    ASSERT_AS(activeTexture1 == nullptr, "activeTexture1 == NULL");
    if (activeShader != nullptr)
        activeShader->Start(technique);
}

void Prim3DTri::StopRendering()
{
    // What is cached was added for the current shader and textures, so it is drawn before they are
    // let go.
    Flush();
    activeTexture0 = nullptr;
    activeTexture1 = nullptr;
    if (activeShader != nullptr)
        activeShader->Stop();
    activeShader = nullptr;
    if (ASSERT(isRendering))
        isRendering = false;
}

void Prim3DTri::SetShader(Shader* shader, ShaderTechnique technique)
{
    ProfilerScope scope("Prim3DTri::SetShader");
    ASSERT(isRendering);
    if (shader == activeShader)
        return;
    // StopRendering clears the active textures, so they are saved first and handed to the new
    // batch afterwards.
    Texture* const texture0 = activeTexture0;
    Texture* const texture1 = activeTexture1;
    StopRendering();
    StartRendering(shader, technique);
    SetTextures(texture0, texture1);
}

void Prim3DTri::SetTextures(Texture* texture0, Texture* texture1)
{
    ProfilerScope scope("Prim3DTri::SetTextures");
    ASSERT(isRendering);
    if (texture0 == activeTexture0 && texture1 == activeTexture1)
        return;
    // The cached shapes belong to the old textures and must be drawn before the new ones are set.
    Flush();
    activeTexture0 = texture0;
    activeTexture1 = texture1;
    // The textures are recorded even without a shader, so SetShader can carry them over to the
    // next one.
    if (activeShader == nullptr)
        return;
    activeShader->SetTexture(ShaderParam::DiffuseTexture, texture0);
    activeShader->SetTexture(ShaderParam::DataTexture, texture1);
    activeShader->SetBool(ShaderParam::ShowMipMaps, false);
    activeShader->CommitParamChanges();
}

void Prim3DTri::WarnCacheFull(const char* warning)
{
    // The flag is never set again, so later overflows flush without a message.
    if (isCacheWarningDue)
    {
        isCacheWarningDue = false;
        OUTPUT_PRINT("%s", warning);
    }
    // Both caches are emptied, whichever was full, which leaves the caller room for its PushBack.
    Flush();
}

Prim3DTri::Rect& Prim3DTri::AddRect(const Vector3& corner0, const Vector3& corner1, const Vector3& corner2,
                                    const Vector3& corner3, const Color& colorA, const Color& colorB,
                                    const CornerUvs& uv0, const CornerUvs& uv1)
{
    ASSERT(isRendering);
    if (!rects.CanPushBack())
        WarnCacheFull(
            "*** Warning: Prim3DTri has run out of cache space. Prematurely flushing. Increase MaxRectCount. ***");
    // The returned reference points into the cache, so the entry can still be adjusted after it is
    // added, as AddRectAt does. Changes must come before the next flush, which clears the cache.
    Rect& rect = rects.PushBack();
    rect.corners[0] = corner0;
    rect.corners[1] = corner1;
    rect.corners[2] = corner2;
    rect.corners[3] = corner3;
    rect.colorA = colorA;
    rect.colorB = colorB;
    rect.uv0 = uv0;
    rect.uv1 = uv1;
    return rect;
}

Prim3DTri::Tri& Prim3DTri::AddTriangle(const Vector3& corner0, const Vector3& corner1, const Vector3& corner2,
                                       const Color& color)
{
    ASSERT(isRendering);
    if (!tris.CanPushBack())
        WarnCacheFull(
            "*** Warning: Prim3DTri has run out of cache space. Prematurely flushing. Increase MaxTriCount. ***");
    Tri& tri = tris.PushBack();
    tri.corners[0] = corner0;
    tri.corners[1] = corner1;
    tri.corners[2] = corner2;
    tri.color = color;
    return tri;
}

Prim3DTri::Rect& Prim3DTri::AddBasisRect(const Vector3& local0, const Vector3& local1, const Vector3& local2,
                                         const Vector3& local3, const Color& color, const Basis& basis,
                                         const CornerUvs& uv1)
{
    // Turns the corner first and then moves it, so the rotation is about the basis's own position:
    // with no rotation and position (5, 0, 0), local (1, 0, 0) becomes (6, 0, 0).
    const auto place = [&basis](const Vector3& local) {
        Vector3 turned;
        Matrix33::Transform(&turned, local, basis.rotation);
        return turned + basis.position;
    };
    return AddRect(place(local0), place(local1), place(local2), place(local3), color, color, FullTextureUvs(), uv1);
}

Prim3DTri::Rect& Prim3DTri::AddRectAt(const RectShape& shape, const Vector3& position, const Color& color,
                                      const CornerUvs& uv0, const CornerUvs& uv1)
{
    Rect& rect = AddRect(position + shape.offsets[0], position + shape.offsets[1], position + shape.offsets[2],
                         position + shape.offsets[3], color, color, uv0, uv1);
    // Swaps the u values within each of the corner pairs 0 and 1, and 2 and 3. The full texture's
    // u values 0, 1, 1, 0 become 1, 0, 0, 1, while v, uv1 and the caller's own coordinates are
    // left alone.
    if (shape.isMirrored)
    {
        std::swap(rect.uv0[0].u, rect.uv0[1].u);
        std::swap(rect.uv0[2].u, rect.uv0[3].u);
    }
    return rect;
}

void Prim3DTri::Flush()
{
    // The order in which shapes were added does not matter between the two kinds: a triangle added
    // before a rect is still drawn after it.
    RenderRects();
    RenderTris();
}

void Prim3DTri::RenderRects()
{
    // An empty cache needs no shader and is not reported. The writer lasts only for this call and
    // the cache is cleared right after it, so DrawTriangleList has to finish writing before it
    // returns.
    if (rects.Count() > 0 && ASSERT_AS(activeShader != nullptr, "activeShader != NULL"))
        DrawTriangleList(Prim3DTriRectWriter(rects));
    rects.Clear();
}

void Prim3DTri::RenderTris()
{
    if (tris.Count() > 0 && ASSERT_AS(activeShader != nullptr, "activeShader != NULL"))
        DrawTriangleList(Prim3DTriTriWriter(tris));
    tris.Clear();
}

void Prim3DTri::RenderTrailSegments(const TrailSegment* segments, int32_t count)
{
    // The count is tested first, so a trail too short to draw may come with null segments and is
    // not reported.
    if (count < 2 || !ASSERT_AS(segments != nullptr, "segments != NULL") ||
        !ASSERT_AS(activeShader != nullptr, "activeShader != NULL"))
        return;
    // Each part repeats the last segment of the one before, so the strip stays joined.
    for (int32_t first = 0; count - first >= 2; first += kMaxTrailSegmentsPerDraw - 1)
    {
        const int32_t partCount = count - first < kMaxTrailSegmentsPerDraw ? count - first : kMaxTrailSegmentsPerDraw;
        DrawTriangleList(Prim3DTriTrailWriter(segments + first, partCount));
        if (first + partCount == count)
            break;
    }
}

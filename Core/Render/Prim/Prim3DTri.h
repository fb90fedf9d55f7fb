// World-space textured, coloured quads ("rects") and coloured triangles, collected in two caches
// of 10,000 and drawn with the caller's shader and two textures at each flush; effect trails are
// drawn at once as strips. A full cache flushes both early, with one warning for the life of the
// batcher. The corners are world points: the shaders place them with the view and projection the
// scene's camera handed every shader (Camera::ApplyShaderParams). One instance, g_prim3DTri.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim3DTriWriter.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Render/Uv.h"
#include "Core/Type/FixedVector.h"

#include <array>
#include <cstdint>

class Shader;
class Texture;
class Basis;

class Prim3DTri
{
public:
    static constexpr int32_t MaxRectCount = 10000;
    static constexpr int32_t MaxTriCount = 10000;
    // What the device side's buffers hold, so that no single draw asks for more.
    static constexpr int32_t kMaxVertexCount = 40000;
    static constexpr int32_t kMaxIndexCount = 60000;
    // The segments of one trail draw: 2 vertices each and 12 indices for each joint.
    static constexpr int32_t kMaxTrailSegmentsPerDraw =
        kMaxVertexCount / 2 < kMaxIndexCount / 12 + 1 ? kMaxVertexCount / 2 : kMaxIndexCount / 12 + 1;

    using CornerUvs = std::array<Uv, 4>;
    // The whole texture, corner by corner.
    static CornerUvs FullTextureUvs();

    struct Rect
    {
        Rect();

        // In drawing order.
        Vector3 corners[4];
        // Corners 0 and 1.
        Color colorA;
        // Corners 2 and 3.
        Color colorB;
        CornerUvs uv0;
        CornerUvs uv1;
    };

    struct Tri
    {
        Vector3 corners[3];
        Color color;
    };

    struct TrailSegment
    {
        Vector3 a;
        Vector3 b;
        Uv uvA;
        Uv uvB;
        Color color;
    };

    // The corners of a quad around a point, and whether its texture is mirrored left to right.
    struct RectShape
    {
        Vector3 offsets[4];
        bool isMirrored = false;
    };

    using Rects = FixedVector<Rect, MaxRectCount>;
    using Tris = FixedVector<Tri, MaxTriCount>;

    // Stopped by now (reported otherwise).
    virtual ~Prim3DTri();
    Prim3DTri(const Prim3DTri&) = delete;
    Prim3DTri& operator=(const Prim3DTri&) = delete;

    virtual void Setup() = 0;
    virtual void Teardown() = 0;

    // shader may be null: the batch then only collects and empties.
    void StartRendering(Shader* shader, ShaderTechnique technique);
    void StopRendering();
    // Restarts the batch on another shader, keeping its textures.
    void SetShader(Shader* shader, ShaderTechnique technique);
    // The shader's DiffuseTexture and DataTexture; a change flushes first.
    void SetTextures(Texture* texture0, Texture* texture1);

    Rect& AddRect(const Vector3& corner0, const Vector3& corner1, const Vector3& corner2, const Vector3& corner3,
                  const Color& colorA, const Color& colorB, const CornerUvs& uv0, const CornerUvs& uv1);
    Tri& AddTriangle(const Vector3& corner0, const Vector3& corner1, const Vector3& corner2, const Color& color);
    // Corners given in the basis's frame; the whole texture on stage 0.
    Rect& AddBasisRect(const Vector3& local0, const Vector3& local1, const Vector3& local2, const Vector3& local3,
                       const Color& color, const Basis& basis, const CornerUvs& uv1);
    Rect& AddRectAt(const RectShape& shape, const Vector3& position, const Color& color, const CornerUvs& uv0,
                    const CornerUvs& uv1);
    // Draws the rects, then the triangles (only empties them without a shader).
    void Flush();

    // A strip through the segments' point pairs, seen from either side, drawn at once ahead of
    // anything still cached. Fewer than two segments draw nothing; a strip longer than one draw
    // holds is drawn in parts, each starting on the last segment of the part before.
    void RenderTrailSegments(const TrailSegment* segments, int32_t count);

    bool IsRendering() const { return isRendering; }
    Shader* GetActiveShader() const { return activeShader; }
    Texture* GetActiveTexture0() const { return activeTexture0; }
    Texture* GetActiveTexture1() const { return activeTexture1; }
    const Rects& GetRects() const { return rects; }
    const Tris& GetTris() const { return tris; }

protected:
    Prim3DTri() = default;

    // Draws one indexed triangle list with the started shader.
    virtual void DrawTriangleList(const Prim3DTriWriter& writer) = 0;

private:
    void RenderRects();
    void RenderTris();
    void WarnCacheFull(const char* warning);

    bool isRendering = false;
    Texture* activeTexture0 = nullptr;
    Texture* activeTexture1 = nullptr;
    Shader* activeShader = nullptr;
    Rects rects;
    Tris tris;
    bool isCacheWarningDue = true;
};

extern Prim3DTri* g_prim3DTri;

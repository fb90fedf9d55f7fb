// Prim2DLine's polylines on OpenGL (stands in for D3D9Prim2DLine). The core profile draws no wide
// lines, so each segment becomes a quad of the line's width centred on it, drawn with the shader
// Prim2DTri over its default (white) texture in render-target pixels. Up to 99 segments a draw.
#pragma once

#include "Core/Render/Prim/Prim2DLine.h"
#include "CorePlatform/OpenGl/GlPrim2DBuffers.h"

class GlBatchShader;

class GlPrim2DLine final : public Prim2DLine
{
public:
    static constexpr int32_t kMaxSegmentCount = kMaxPointCount - 1;

    // shader may be null: the batch then draws nothing.
    GlPrim2DLine(Gl& gl, GlBatchShader* shader);

    void Setup() override { device.Setup(); }
    void Teardown() override { device.Teardown(); }
    void SetShader(GlBatchShader* shader) { device.SetShader(shader); }

    void Draw(const Points& points, const Color& color) override;
    void DrawTransform(const Points& points, const Matrix44& transform, const Color& color) override;

protected:
    void Begin(float width) override { lineWidth = width; }
    void End() override {}

private:
    float lineWidth = 1.0f;
    GlPrim2DBuffers<kMaxSegmentCount * 4, kMaxSegmentCount * 6> device;
};

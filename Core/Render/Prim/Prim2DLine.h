// Polylines in screen pixels of one width, drawn straight by the device side (no cache). The
// painter's lines and outlines go through it. One instance, g_prim2DLine.
#pragma once

#include "Core/Math/Matrix44.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Color.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class Prim2DLine
{
public:
    static constexpr int32_t kMaxPointCount = 100;
    using Points = FixedVector<Vector2, kMaxPointCount>;

    virtual ~Prim2DLine() = default;

    virtual void Setup() = 0;
    virtual void Teardown() = 0;

    void StartRendering(float lineWidth);
    void StopRendering();
    // Restarts with the width when it differs from the current one.
    void SetLineWidth(float lineWidth);
    // The rectangle's outline as one polyline of five points, closed at (left, top).
    void RenderRect(const Rect& rect, const Color& color);

    // Fewer than two points draw nothing.
    virtual void Draw(const Points& points, const Color& color) = 0;
    // The points as 3D points (z 0) through the transform.
    virtual void DrawTransform(const Points& points, const Matrix44& transform, const Color& color) = 0;

    bool IsRenderingStarted() const { return isRenderingStarted; }
    float GetLineWidth() const { return lineWidth; }

protected:
    virtual void Begin(float width) = 0;
    virtual void End() = 0;

private:
    bool isRenderingStarted = false;
    float lineWidth = 1.0f;
};

extern Prim2DLine* g_prim2DLine;

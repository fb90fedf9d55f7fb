// Coloured world-space lines for debug views and markers, collected in a cache of MaxLineCount and
// drawn as one line list at each flush by the device side, through the camera of the batch. A full
// cache flushes early, with one warning for the life of the batcher. One instance, g_prim3DLine.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class Camera;
class Shader;
class Basis;

class Prim3DLine
{
public:
    static constexpr int32_t MaxLineCount = 10000;
    // The segments of a circle.
    static constexpr int32_t kCircleSegmentCount = 32;

    struct Line
    {
        Vector3 start;
        Vector3 end;
        Color startColor;
        Color endColor;
    };
    using Lines = FixedVector<Line, MaxLineCount>;

    // Stopped by now (reported otherwise).
    virtual ~Prim3DLine();
    Prim3DLine(const Prim3DLine&) = delete;
    Prim3DLine& operator=(const Prim3DLine&) = delete;

    virtual void Setup() = 0;
    virtual void Teardown() = 0;

    // Starts the line shader with the camera's view and projection for the whole batch.
    void StartRendering(Camera& camera);
    void StopRendering();

    void AddLine(const Vector3& start, const Vector3& end, const Color& startColor, const Color& endColor);
    // In the horizontal plane through the centre.
    void AddCircle(const Vector3& centre, float radius, const Color& color);
    // A circle that keeps its size on screen: its radius grows with the distance from the camera.
    void AddCircleScaledToCamera(const Camera& camera, const Vector3& centre, float size, const Color& color);
    // The twelve edges of the box around the basis: width along its X axis, height along Y, from
    // back behind the position to front ahead of it along Z.
    void AddBasisBox(const Basis& basis, float width, float height, float back, float front, const Color& color);
    // Draws the cache (only empties it without a shader).
    void Flush();

    bool IsRendering() const { return isRendering; }
    const Lines& GetLines() const { return lines; }

protected:
    Prim3DLine() = default;

    // Draws the lines with the started shader.
    virtual void RenderBuffers(const Lines& lines) = 0;

private:
    bool isRendering = false;
    Shader* activeShader = nullptr;
    Lines lines;
    bool isCacheWarningDue = true;
};

extern Prim3DLine* g_prim3DLine;

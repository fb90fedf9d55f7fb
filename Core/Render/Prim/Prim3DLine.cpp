/*
 * Collects coloured line segments in a fixed cache and hands them to the device side's
 * RenderBuffers in one go. Circles and boxes are broken down into AddLine calls, so they share its
 * handling of a full cache. StartRendering picks the shader and sets the camera's transform once,
 * and StopRendering flushes before it stops that shader.
 */
#include "Core/Render/Prim/Prim3DLine.h"

#include "Core/Math/Basis.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Prim/Prim3DScreenSize.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"

Prim3DLine* g_prim3DLine = nullptr;

namespace
{
// 2 pi / 32, as the circle has always stepped.
constexpr float kPrim3DLineCircleStep = 0.19634955f;
}

Prim3DLine::~Prim3DLine()
{
    ASSERT_AS(activeShader == nullptr, "activeShader == NULL");
    ASSERT(!isRendering);
}

void Prim3DLine::StartRendering(Camera& camera)
{
    if (ASSERT(!isRendering))
        isRendering = true;
    ASSERT_AS(activeShader == nullptr, "activeShader == NULL");
    activeShader = g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DLine) : nullptr;
    // The batch counts as rendering even without a shader; its lines are then collected and
    // dropped at the flush.
    if (activeShader == nullptr)
        return;
    activeShader->SetMatrix(ShaderParam::WorldViewProjectionTransform, camera.GetWorldViewProjection(Matrix44()));
    activeShader->CommitParamChanges();
    activeShader->Start(ShaderTechnique::Render);
}

void Prim3DLine::StopRendering()
{
    // The flush comes first because RenderBuffers draws with the started shader.
    Flush();
    if (ASSERT_AS(activeShader != nullptr, "activeShader != NULL"))
        activeShader->Stop();
    activeShader = nullptr;
    if (ASSERT(isRendering))
        isRendering = false;
}

void Prim3DLine::AddLine(const Vector3& start, const Vector3& end, const Color& startColor, const Color& endColor)
{
    if (!lines.CanPushBack())
    {
        if (isCacheWarningDue)
        {
            isCacheWarningDue = false;
            OUTPUT_PRINT("*** Warning: Prim3DLine has run out of cache space. Prematurely flushing. Increase "
                         "MaxLineCount ***");
        }
        // Flush empties the cache even when nothing can be drawn, so the PushBack below finds
        // room.
        Flush();
    }
    Line& line = lines.PushBack();
    line.start = start;
    line.end = end;
    line.startColor = startColor;
    line.endColor = endColor;
}

void Prim3DLine::AddCircle(const Vector3& centre, float radius, const Color& color)
{
    // Step 0 lies at centre.z + radius and step 8, a quarter turn, at centre.x + radius. Step 32
    // comes back to step 0 but for float rounding, which closes the circle.
    const auto pointAt = [&](int32_t i) {
        const float angle = static_cast<float>(i) * kPrim3DLineCircleStep;
        return Vector3(centre.x + radius * static_cast<float>(CMath::Sin(angle)), centre.y,
                       centre.z + radius * static_cast<float>(CMath::Cos(angle)));
    };
    for (int32_t i = 0; i < kCircleSegmentCount; ++i)
        AddLine(pointAt(i), pointAt(i + 1), color, color);
}

void Prim3DLine::AddCircleScaledToCamera(const Camera& camera, const Vector3& centre, float size, const Color& color)
{
    AddCircle(centre, Prim3DScreenSize(camera, centre, size), color);
}

void Prim3DLine::AddBasisBox(const Basis& basis, float width, float height, float back, float front, const Color& color)
{
    // Width and height are halved because they reach out to both sides, while back and front are
    // separate distances: back 1 and front 3 span -1 to 3 along Z.
    const Vector3 x = basis.rotation.GetRow(0) * (width * 0.5f);
    const Vector3 y = basis.rotation.GetRow(1) * (height * 0.5f);
    const Vector3 z = basis.rotation.GetRow(2);
    // Corner k: bit 0 picks +x, bit 1 +y, bit 2 the front face.
    Vector3 corners[8];
    for (int32_t k = 0; k < 8; ++k)
    {
        corners[k] =
            basis.position + ((k & 1) != 0 ? x : -x) + ((k & 2) != 0 ? y : -y) + z * ((k & 4) != 0 ? front : -back);
    }
    for (int32_t k = 0; k < 8; ++k)
    {
        for (int32_t bit = 1; bit < 8; bit <<= 1)
        {
            // Joining a corner only to those with one more bit set gives each edge once: corner 0
            // joins 1, 2 and 4, corner 5 joins 7, and corner 7 joins none.
            if ((k & bit) == 0)
                AddLine(corners[k], corners[k | bit], color, color);
        }
    }
}

void Prim3DLine::Flush()
{
    if (lines.Count() > 0 && ASSERT_AS(activeShader != nullptr, "activeShader != NULL"))
        RenderBuffers(lines);
    lines.Clear();
}

/*
 * Turns a progress value into textured triangles and queues them, followed by a text, on a paint
 * batch. AddSweep splits the progress into four quarters and hands each one's share to a
 * SweepTriangles, which picks the quadrant, finds its corners and cuts the last triangle at the
 * moving edge. Render wraps AddSweep in a batch of its own, while AddEmpty fills in where nothing
 * is drawn. AddSweep and AddEmpty both add a triangle entry and then a text or empty entry, so
 * later entries of a shared batch keep their positions.
 */
#include "Game/UserInterface/CooldownOverlay.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Triangle2.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintTriangle.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Uv.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/CooldownOverlayRenderData.h"
#include "Game/UserInterface/CooldownOverlayRenderParams.h"

namespace
{
constexpr int32_t kSweepQuadrantCount = 4;
constexpr float kSweepEighthTurn = kPi * 0.25f;

// A point of the overlay with its texture coordinate.
struct SweepPoint
{
    Vector2 position;
    Uv uv;
};

// Moves the texture coordinate by the same fraction as the position, so a cut triangle shows a
// cropped part of the texture, not a squeezed one.
SweepPoint SweepBetween(const SweepPoint& from, const SweepPoint& to, float fraction)
{
    SweepPoint point;
    point.position = from.position + (to.position - from.position) * fraction;
    point.uv = Uv(from.uv.u + (to.uv.u - from.uv.u) * fraction, from.uv.v + (to.uv.v - from.uv.v) * fraction);
    return point;
}

// The triangles of one sweep, at most two per quadrant.
class SweepTriangles
{
public:
    // Reads params.renderData at once, so the caller checks it for null first. The params are kept
    // by reference and must outlive this object.
    SweepTriangles(const CooldownOverlayRenderParams& params)
        : params(params)
    {
        const CooldownOverlayRenderData& data = *params.renderData;
        color = data.overlayColor;
        // Scales the tint's own alpha: a tint alpha of 0.8 drawn at 0.5 gives 0.4. Values of 1 and
        // above leave the tint as it is.
        if (params.alpha < 1.0f)
            color.a *= params.alpha;
        overlay = data.overlayLayout.CalculateArea(params.area, params.layoutScale);
    }

    // Quarter q of the sweep, filled by fill (0 to 1).
    void AddQuarter(int32_t quarter, float fill)
    {
        // The negated test also turns away a NaN fill, which `fill <= 0` would let through.
        if (!(fill > 0.0f))
            return;
        // Quadrants are numbered clockwise from the top-left one. Both orders begin next to the
        // top centre: quadrant 0 going counter-clockwise, quadrant 1 going clockwise.
        static constexpr int32_t kCounterClockwise[kSweepQuadrantCount] = {0, 3, 2, 1};
        static constexpr int32_t kClockwise[kSweepQuadrantCount] = {1, 2, 3, 0};
        const int32_t quadIndex = params.sweepCounterClockwise ? kCounterClockwise[quarter] : kClockwise[quarter];
        if (!ASSERT_AS(quadIndex < kSweepQuadrantCount, "quadIndex < 4") ||
            !ASSERT_AS(quadIndex >= 0, "quadIndex >= 0"))
            return;
        // The quadrant's corners clockwise from its top-left: the outer corner is the one of the
        // quadrant's own number, the overlay's centre the opposite one.
        const int32_t centreX = overlay.left + (overlay.right - overlay.left) / 2;
        const int32_t centreY = overlay.top + (overlay.bottom - overlay.top) / 2;
        const bool isRight = quadIndex == 1 || quadIndex == 2;
        const bool isBottom = quadIndex == 2 || quadIndex == 3;
        const float left = static_cast<float>(isRight ? centreX : overlay.left);
        const float top = static_cast<float>(isBottom ? centreY : overlay.top);
        const float width = static_cast<float>((params.area.right - params.area.left) / 2);
        const float height = static_cast<float>((params.area.bottom - params.area.top) / 2);
        const float u = isRight ? 0.5f : 0.0f;
        const float v = isBottom ? 0.5f : 0.0f;
        const SweepPoint corners[kSweepQuadrantCount] = {
            {Vector2(left, top), Uv(u, v)},
            {Vector2(left + width, top), Uv(u + 0.5f, v)},
            {Vector2(left + width, top + height), Uv(u + 0.5f, v + 0.5f)},
            {Vector2(left, top + height), Uv(u, v + 0.5f)},
        };
        // The start corner is the one the hand reaches first. Clockwise, quarter 0 is quadrant 1:
        // start is corner 0 (the overlay's top centre), outer is corner 1, end is corner 2 and
        // centre is corner 3. Going counter-clockwise swaps start and end.
        const SweepPoint& outer = corners[quadIndex];
        const SweepPoint& centre = corners[(quadIndex + 2) % kSweepQuadrantCount];
        const SweepPoint& start = corners[(quadIndex + (params.sweepCounterClockwise ? 1 : 3)) % kSweepQuadrantCount];
        const SweepPoint& end = corners[(quadIndex + (params.sweepCounterClockwise ? 3 : 1)) % kSweepQuadrantCount];
        // The outer corner splits the quadrant into two triangles, each taking half of the fill. A
        // fill of 0.6 draws the first whole and gives the second (0.6 - 0.5) * 2 = 0.2.
        if (fill >= 0.5f)
        {
            AddTriangle(0, centre, start, outer, 1.0f);
            AddTriangle(1, centre, outer, end, fill >= 1.0f ? 1.0f : (fill - 0.5f) * 2.0f);
        }
        else
        {
            AddTriangle(0, centre, start, outer, fill * 2.0f);
        }
    }

    const PaintTriangle* List() const { return triangles; }
    int32_t Count() const { return count; }

private:
    // A triangle from the centre over the outer edge from edgeStart to edgeEnd, cut at fill × 45°.
    void AddTriangle(int32_t triangleIndex, const SweepPoint& centre, const SweepPoint& edgeStart,
                     const SweepPoint& edgeEnd, float fill)
    {
        if (!ASSERT_AS(triangleIndex >= 0 && triangleIndex <= 1, "triangleIndex >= 0 && triangleIndex <= 1"))
            return;
        // A hand turning evenly does not move evenly along a straight edge, hence the tangent: in
        // the first triangle of a quadrant half a fill is 22.5°, which lies about 0.41 of the way
        // along. A full fill takes the corner itself, free of rounding.
        const SweepPoint moving =
            fill < 1.0f ? SweepBetween(edgeStart, edgeEnd, Tan(fill * kSweepEighthTurn)) : edgeEnd;
        const Triangle2 shape(centre.position, edgeStart.position, moving.position);
        // A triangle without area is left out, and the count check keeps the write below inside
        // the array.
        if (!(shape.Area() > 0.0f) || count >= CooldownOverlay::kMaxTriangleCount)
            return;
        const Uv uvs[3] = {centre.uv, edgeStart.uv, moving.uv};
        triangles[count++] = PaintTriangle(shape, color, params.renderData->overlayTexture.Get(), uvs);
    }

    const CooldownOverlayRenderParams& params;
    Color color;
    Rect overlay;
    PaintTriangle triangles[CooldownOverlay::kMaxTriangleCount];
    int32_t count = 0;
};
} // namespace

void CooldownOverlay::AddSweep(PaintBatch& batch, const CooldownOverlayRenderParams& params, const char* text,
                               float progress)
{
    // Must come before SweepTriangles is built, which reads the data unchecked. The empty entries
    // keep the batch's layout intact.
    if (!ASSERT_AS(params.renderData != nullptr, "renderData != NULL"))
    {
        AddEmpty(batch);
        return;
    }
    SweepTriangles sweep(params);
    for (int32_t quarter = 0; quarter < kSweepQuadrantCount; ++quarter)
    {
        const float start = static_cast<float>(quarter) * 0.25f;
        // A progress of 0.4 fills quarter 0, gives quarter 1 (0.4 - 0.25) * 4 = 0.6 and stops at
        // quarter 2, which starts at 0.5. Above 1 every quarter is full; below 0 none is drawn.
        if (start > progress)
            break;
        sweep.AddQuarter(quarter, progress >= start + 0.25f ? 1.0f : (progress - start) * 4.0f);
    }
    // Added even when the count is 0, since the entry itself must exist.
    batch.AddTriangles(sweep.List(), sweep.Count());
    CooldownOverlayRenderData& data = *params.renderData;
    if (!data.hasText || !params.showText)
    {
        batch.AddEmpty();
        return;
    }
    const Rect rect = data.textLayout.CalculateArea(params.area, params.layoutScale);
    batch.AddText(data.textFont.fontId.GetFont(), text, params.textScale,
                  FontRect(static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
                           static_cast<float>(rect.bottom)),
                  data.textFont.fontStyle);
}

void CooldownOverlay::AddEmpty(PaintBatch& batch)
{
    // The same two entries, in the same order, as AddSweep makes.
    batch.AddTriangles(nullptr, 0);
    batch.AddEmpty();
}

void CooldownOverlay::Render(const WindowRenderContext& context, const CooldownOverlayRenderParams& params,
                             const char* text, float progress)
{
    if (!ASSERT_AS(context.painter != nullptr, "painter != NULL") ||
        !ASSERT_AS(context.painter->IsStarted(), "isStarted"))
        return;
    PaintBatch batch(context.painter, params.batchName);
    AddSweep(batch, params, text, progress);
    context.painter->PaintBatch(batch);
}

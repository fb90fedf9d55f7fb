// The cooldown sweep as the painter queued it: its triangles for progress values in both
// directions, their corners and texture coordinates, the sliver a boundary would leave, and the
// entries a sweep and an empty one add to a shared batch.
#include "Game/UserInterface/CooldownOverlay.h"

#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/CooldownOverlayRenderData.h"
#include "Game/UserInterface/CooldownOverlayRenderParams.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A 40 x 40 overlay about (20, 20).
const Rect kSweepArea(0, 0, 40, 40);

void ExpectSweepPoint(const Vector2& point, float x, float y)
{
    EXPECT_FLOAT_EQ(point.x, x);
    EXPECT_FLOAT_EQ(point.y, y);
}

void ExpectSweepUv(const Uv& uv, float u, float v)
{
    EXPECT_FLOAT_EQ(uv.u, u);
    EXPECT_FLOAT_EQ(uv.v, v);
}

// Red, green and blue are passed through unchanged and must match exactly. Alpha may be a product
// of two factors, so it gets a rounding tolerance.
void ExpectSweepColor(const Color& color, const Color& expected)
{
    EXPECT_EQ(color.r, expected.r);
    EXPECT_EQ(color.g, expected.g);
    EXPECT_EQ(color.b, expected.b);
    EXPECT_FLOAT_EQ(color.a, expected.a);
}

// Sweeps go straight into a batch, which lets a test read the triangles from the painter's lists
// without drawing them.
class CooldownOverlayTest : public ::testing::Test
{
protected:
    CooldownOverlayTest()
    {
        data.overlayLayout = WholeAreaLayout();
        data.textLayout = WholeAreaLayout();
        data.overlayColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    }

    // The triangles of one sweep added to a batch.
    std::vector<PaintTriangle> Sweep(float progress, bool counterClockwise)
    {
        recording.Start();
        PaintBatch batch(&recording.painter, "Test");
        CooldownOverlayRenderParams params(kSweepArea, data, "Test");
        params.sweepCounterClockwise = counterClockwise;
        CooldownOverlay::AddSweep(batch, params, "3", progress);
        std::vector<PaintTriangle> triangles;
        // These checks do not end the method, because gtest's fatal asserts cannot be used in a
        // function that returns a value. The condition below therefore repeats the test of the
        // kind before the index is used.
        EXPECT_EQ(batch.ItemCount(), 2);
        EXPECT_EQ(batch.items[0].kind, kPaintItemTriangleGroup);
        if (batch.items[0].kind == kPaintItemTriangleGroup && batch.items[0].index != -1)
        {
            // A group holds no triangles itself. It names a run in the painter's shared list, from
            // first to first + count - 1.
            const PaintTriangleGroup& group = recording.painter.GetTriangleGroups().At(batch.items[0].index);
            for (int32_t i = 0; i < group.count; ++i)
                triangles.push_back(recording.painter.GetTriangles().At(group.first + i));
        }
        // The triangles have been copied out by now, so the caller does not depend on what the
        // painter holds after Finish.
        recording.Finish();
        return triangles;
    }

    // Adds up the areas without looking for overlaps, so the tests pair it with the number of
    // triangles.
    static float TotalArea(const std::vector<PaintTriangle>& triangles)
    {
        float area = 0.0f;
        for (const PaintTriangle& each : triangles)
            area += each.triangle.Area();
        return area;
    }

    RecordingPainter recording{{}};
    CooldownOverlayRenderData data;
};
} // namespace

TEST_F(CooldownOverlayTest, TheSweepTakesOneTriangleForEachEighthAndNoSliverAtABoundary)
{
    struct Case
    {
        float progress;
        size_t triangleCount;
        // Of the overlay's 1600 square pixels.
        float area;
    };
    // Each eighth of a turn covers a triangle with two sides of 20, which is 200 square pixels. So
    // 0.75 takes 6 triangles and 1200 pixels. All these values lie exactly on a boundary, where
    // rounding could start a further triangle of almost no area: 0.25 must give 2, not 3.
    const Case cases[] = {
        {0.0f, 0, 0.0f},   {0.125f, 1, 200.0f}, {0.25f, 2, 400.0f}, {0.375f, 3, 600.0f},
        {0.5f, 4, 800.0f}, {0.75f, 6, 1200.0f}, {1.0f, 8, 1600.0f},
    };
    // Both directions share one table, since mirroring changes neither the number of triangles nor
    // their area.
    for (const bool counterClockwise : {true, false})
    {
        for (const Case& each : cases)
        {
            SCOPED_TRACE(testing::Message()
                         << each.progress << (counterClockwise ? " counter-clockwise" : " clockwise"));
            OutputCapture output;
            const std::vector<PaintTriangle> triangles = Sweep(each.progress, counterClockwise);
            EXPECT_EQ(triangles.size(), each.triangleCount);
            EXPECT_NEAR(TotalArea(triangles), each.area, 0.01f);
            for (const PaintTriangle& triangle : triangles)
            {
                // The total would hide a triangle without area, so each one is checked by itself.
                EXPECT_GT(triangle.triangle.Area(), 0.0f);
                ExpectSweepColor(triangle.color, data.overlayColor);
            }
            EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
        }
    }
}

TEST_F(CooldownOverlayTest, TheFirstEighthRunsFromTheTopCentreTowardTheSweepsCorner)
{
    struct Case
    {
        bool counterClockwise;
        // x of the corner and its u.
        float corner;
        // Texture coordinates are the position divided by the overlay's size of 40, so a corner at
        // x 40 has u 1.
        float cornerU;
    };
    const Case cases[] = {{true, 0.0f, 0.0f}, {false, 40.0f, 1.0f}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.counterClockwise ? "counter-clockwise" : "clockwise");
        // One eighth of a turn is 45 degrees, which runs from the top centre exactly to a corner.
        // The vertices come in a fixed order: the centre, the start of the eighth, then its moving
        // end.
        const std::vector<PaintTriangle> eighth = Sweep(0.125f, each.counterClockwise);
        // Asserted and not just expected, because the first element is read next.
        ASSERT_EQ(eighth.size(), 1u);
        ExpectSweepPoint(eighth[0].triangle.Vertex(0), 20.0f, 20.0f);
        ExpectSweepPoint(eighth[0].triangle.Vertex(1), 20.0f, 0.0f);
        ExpectSweepPoint(eighth[0].triangle.Vertex(2), each.corner, 0.0f);
        ExpectSweepUv(eighth[0].uvs[0], 0.5f, 0.5f);
        ExpectSweepUv(eighth[0].uvs[1], 0.5f, 0.0f);
        ExpectSweepUv(eighth[0].uvs[2], each.cornerU, 0.0f);

        // Half of that eighth is cut at 22.5 degrees: along the top edge by tan(22.5°) of its half.
        const std::vector<PaintTriangle> sixteenth = Sweep(0.0625f, each.counterClockwise);
        ASSERT_EQ(sixteenth.size(), 1u);
        // A progress of 0.0625 is 22.5 degrees, given here in radians. The cut is about 8.28
        // pixels, so the moving point lies near x 11.72 counter-clockwise and 28.28 clockwise,
        // with u near 0.293 and 0.707.
        const float cut = 20.0f * std::tan(0.3926990817f);
        const Vector2 moving = sixteenth[0].triangle.Vertex(2);
        EXPECT_NEAR(moving.x, each.counterClockwise ? 20.0f - cut : 20.0f + cut, 1.0e-4f);
        // The moving point slides along the top edge and must not leave it, so y is compared
        // exactly.
        EXPECT_EQ(moving.y, 0.0f);
        EXPECT_NEAR(sixteenth[0].uvs[2].u, moving.x / 40.0f, 1.0e-6f);
    }
}

// When several overlays add to one batch, an entry is found by its place. If a hidden text or an
// empty sweep added fewer entries, everything after it would move forward, so each case must add
// two.
TEST_F(CooldownOverlayTest, ASweepAndAnEmptyOneAddTheSameEntriesSoSharedBatchesStayAligned)
{
    recording.Start();
    CooldownOverlayRenderParams params(kSweepArea, data, "Test");
    PaintBatch withText(&recording.painter, "Test");
    CooldownOverlay::AddSweep(withText, params, "3", 0.5f);
    PaintBatch hidden(&recording.painter, "Test");
    // The text can be missing for two reasons, each tried alone: here the params switch it off
    // while the look still has one.
    params.showText = false;
    CooldownOverlay::AddSweep(hidden, params, "3", 0.5f);
    PaintBatch empty(&recording.painter, "Test");
    CooldownOverlay::AddEmpty(empty);
    // The params were made before this change, and the last sweep counts on seeing it through
    // them. Showing text is switched on again below, so only the look is left to suppress it.
    data.hasText = false;
    PaintBatch withoutTextData(&recording.painter, "Test");
    params.showText = true;
    CooldownOverlay::AddSweep(withoutTextData, params, "3", 1.0f);

    EXPECT_EQ(withText.items[1].kind, kPaintItemText);
    for (const PaintBatch* batch : {&withText, &hidden, &empty, &withoutTextData})
    {
        // Asserted first, since both entries are read by index here and in the loop below.
        ASSERT_EQ(batch->ItemCount(), 2);
        EXPECT_EQ(batch->items[0].kind, kPaintItemTriangleGroup);
    }
    for (const PaintBatch* batch : {&hidden, &empty, &withoutTextData})
        EXPECT_EQ(batch->items[1].kind, kPaintItemNone) << "the placeholder of the text";
    // An empty sweep still has a group in the painter's list, with a count of 0, so its index can
    // be looked up like that of a real sweep.
    EXPECT_EQ(recording.painter.GetTriangleGroups().At(empty.items[0].index).count, 0);
    recording.Finish();
}

TEST_F(CooldownOverlayTest, AnOverlayDrawnAloneQueuesOneBatchOfItsName)
{
    OutputCapture output;
    recording.Start();
    WindowRenderContext context;
    context.painter = &recording.painter;
    CooldownOverlayRenderParams params(kSweepArea, data, "EarnedPointsBar");
    params.alpha = 0.5f;
    CooldownOverlay::Render(context, params, "42", 0.25f);
    // The batch is read before Finish, while the painter still has it queued.
    ASSERT_EQ(recording.painter.GetBatches().Count(), 1);
    const PaintBatch& batch = recording.painter.GetBatches().At(0);
    // The name given to the params becomes the batch's type, so an overlay drawn alone can be told
    // apart by its owner.
    EXPECT_STREQ(batch.batchType, "EarnedPointsBar");
    const PaintTriangleGroup& group = recording.painter.GetTriangleGroups().At(batch.items[0].index);
    // A progress of 0.25 is two eighths and so two triangles. The check comes before the group's
    // first triangle is read.
    ASSERT_EQ(group.count, 2);
    // The overlay's alpha times the params'.
    ExpectSweepColor(recording.painter.GetTriangles().At(group.first).color, Color(0.0f, 0.0f, 0.0f, 0.25f));
    EXPECT_EQ(recording.painter.GetTexts().At(batch.items[1].index).text, "42");
    recording.Finish();
    EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
}

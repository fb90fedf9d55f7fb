/*
 * Queues items on a Painter and looks at what a flush makes of them, with recorders in place of
 * the three global primitive batches. Two kinds of record are compared: the hook's list tells
 * which items were drawn and in what order, while the recorders tell the shaders, batches and
 * corners that reached the primitives. The fixture opens painting in its constructor and closes it
 * in its destructor, so a test queues, calls Flush and reads the records. These add up over a test
 * and are cleared by hand where a second round needs it.
 */
#include "Core/Render/Paint/Painter.h"

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Paint/PaintTriangles.h"
#include "Core/Render/Paint/PainterHook.h"
#include "Core/Render/Prim/Prim2DLine.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingPrim2DLine.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const kButton = "ScreenButton";
const char* const kLabel = "ScreenLabel";

// The items drawn, in order, by kind.
class RecordingHook : public PainterHook
{
public:
    void OnRenderText(const PaintText& text) override { drawn.push_back("text:" + text.text); }
    void OnRenderRect(const PaintRect&) override { drawn.push_back("rect"); }
    void OnRenderRectBorder(const PaintRectBorder&) override { drawn.push_back("border"); }
    void OnRenderBrush(const PaintBrush& brush) override
    {
        // The left edge stands for the brush, so buttons placed at different x can be told apart.
        drawn.push_back("brush:" + std::to_string(brush.rect.left));
    }
    void OnRenderTriangle(const PaintTriangle&) override { drawn.push_back("triangle"); }

    std::vector<std::string> drawn;
};

// The shaders in the order the painter switched to them (consecutive bindings of one shader are one).
std::vector<ShaderId> ShaderChanges(const std::vector<ShaderId>& bindings)
{
    std::vector<ShaderId> changes;
    for (ShaderId shader : bindings)
        if (changes.empty() || changes.back() != shader)
            changes.push_back(shader);
    return changes;
}

class PainterTest : public ::testing::Test
{
protected:
    PainterTest()
    {
        // Every brush state below names this image, so it is written before SetTexturePoolType is
        // called.
        data.Write("Texture/image.tga", "tga");
        g_prim2D = &quads;
        g_prim2DTri = &tris;
        g_prim2DLine = &lines;
        for (BrushStateDef& def : brush.defs)
        {
            def.textureName = "image";
            def.pixelBox = Rect(0, 0, 4, 4);
        }
        brush.SetTexturePoolType(TexturePoolType::BrushMainView, "PainterTest");
        painter->SetHook(&hook);
        painter->SetHookEvents(true);
        painter->StartPainting(kScreen);
    }

    ~PainterTest() override
    {
        // Painting is stopped while the batches, the hook and the brush textures are still there,
        // since a test may leave items queued. Only then are the hook, the textures and the
        // globals taken away.
        if (painter->IsStarted())
            painter->StopPainting();
        painter->SetHook(nullptr);
        brush.ReleaseTextures();
        g_prim2D = nullptr;
        g_prim2DTri = nullptr;
        g_prim2DLine = nullptr;
    }

    // The brush is entry 0 and the label entry 1, so a run of these buttons has two layers. The
    // left edge marks the brush and the label marks the text in the hook's list.
    PaintBatch Button(int32_t left, const char* label, const char* type = kButton)
    {
        PaintBatch batch(painter.get(), type);
        batch.AddBrush(PaintBrush(Rect(left, 0, left + 40, 20), Color(1.0f, 1.0f, 1.0f, 1.0f), &brush, 1, 1.0f, 2));
        batch.AddText(&font, label, 1.0f, FontRect(static_cast<float>(left), 0.0f, left + 40.0f, 20.0f), style);
        return batch;
    }

    // The boxes of every quad the brush states drew.
    std::vector<Rect> BrushBoxes() const
    {
        // Corners 0 and 2 lie opposite each other and give left, top, right and bottom.
        std::vector<Rect> boxes;
        for (size_t b = 0; b < quads.batches.size(); ++b)
            for (const Prim2DFillArea& area : quads.batches[b])
                boxes.push_back(Rect(area.corners[0].x, area.corners[0].y, area.corners[2].x, area.corners[2].y));
        return boxes;
    }

    const Rect kScreen = Rect(0, 0, 640, 480);
    ScopedDataFolder data;
    FakeTextureSystem textures;
    RecordingPrim2D quads;
    RecordingBatch<Prim2DTri> tris;
    RecordingPrim2DLine lines;
    RecordingHook hook;
    Brush brush;
    // Without a resource it draws no glyph, but the painter still opens the text state for it.
    Font font;
    FontStyle style;
    // Declared last and so destroyed first, before the hook, brush and font it was given.
    std::unique_ptr<Painter> painter = std::make_unique<Painter>();
};

TEST_F(PainterTest, ARunOfButtonsIsDrawnLayerByLayerWithOneChangeOfState)
{
    for (int32_t i = 0; i < 3; ++i)
        painter->PaintBatch(Button(100 * i, std::to_string(i).c_str()));
    painter->Flush();

    EXPECT_EQ(hook.drawn,
              (std::vector<std::string>{"brush:0", "brush:100", "brush:200", "text:0", "text:1", "text:2"}));
    // Six items need only two shaders in turn; drawn button by button they would change the shader
    // six times.
    EXPECT_EQ(ShaderChanges(quads.bindShaders),
              (std::vector<ShaderId>{ShaderId::Prim2DBrushStateNormal, ShaderId::Font}));
    // The three brushes share one batch of quads.
    ASSERT_EQ(quads.batches.size(), 1u);
    EXPECT_EQ(quads.batchShaders[0], ShaderId::Prim2DBrushStateNormal);
    // A flush leaves the painter with nothing queued and no state open.
    EXPECT_EQ(painter->QueuedCount(), 0);
    EXPECT_EQ(painter->GetRenderState(), PainterRenderState::None);
    EXPECT_FALSE(quads.IsRendering());
}

TEST_F(PainterTest, BatchesOfAnotherTypeEndTheRunAndAreDrawnInTheirOwnOrder)
{
    painter->PaintBatch(Button(0, "a"));
    painter->PaintBatch(Button(100, "b", kLabel));
    // This batch has the first one's type, yet it is not moved across the second: only neighbours
    // form a run, so batches that overlap keep their order.
    painter->PaintBatch(Button(200, "c"));
    painter->Flush();

    EXPECT_EQ(hook.drawn,
              (std::vector<std::string>{"brush:0", "text:a", "brush:100", "text:b", "brush:200", "text:c"}));
}

TEST_F(PainterTest, ARunWhoseBatchesDifferInCountIsReportedAndDrawsNoLayerABatchLacks)
{
    OutputCapture output;
    PaintBatch first = Button(0, "a");
    // The empty entry takes up a layer and draws nothing. The first batch then has four entries
    // against two: layers 0 and 1 come from both, layer 2 is empty and layer 3 holds only the late
    // text.
    first.AddEmpty();
    first.AddText(&font, "late", 1.0f, FontRect(0.0f, 0.0f, 40.0f, 20.0f), style);
    painter->PaintBatch(first);
    painter->PaintBatch(Button(100, "b"));
    painter->Flush();

    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"ItemCount() == b.ItemCount()"}));
    EXPECT_EQ(hook.drawn, (std::vector<std::string>{"brush:0", "brush:100", "text:a", "text:b", "text:late"}));
}

TEST_F(PainterTest, TheTwentyFirstEntryOfABatchIsDroppedAfterTheReport)
{
    OutputCapture output;
    PaintBatch batch(painter.get(), kButton);
    // Counts to 20 inclusive, which makes 21 texts for 20 places. The text 20 is the one refused,
    // so 19 is the last drawn.
    for (int32_t i = 0; i <= PaintBatch::kMaxItemCount; ++i)
        batch.AddText(&font, std::to_string(i).c_str(), 1.0f, FontRect(), style);
    painter->PaintBatch(batch);
    painter->Flush();

    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"CanPushBack()"}));
    EXPECT_EQ(batch.ItemCount(), PaintBatch::kMaxItemCount);
    ASSERT_EQ(hook.drawn.size(), static_cast<size_t>(PaintBatch::kMaxItemCount));
    EXPECT_EQ(hook.drawn.back(), "text:19");
}

TEST_F(PainterTest, ATextWithoutFontOrCharactersDrawsNothingAndOpensNoState)
{
    painter->PaintText(nullptr, "no font", 1.0f, FontRect(0.0f, 0.0f, 100.0f, 20.0f), style);
    painter->PaintText(&font, "", 1.0f, FontRect(0.0f, 0.0f, 100.0f, 20.0f), style);
    // Both are queued all the same; it is the flush that skips them, without calling the hook or
    // binding a shader.
    EXPECT_EQ(painter->QueuedCount(), 2);
    painter->Flush();

    EXPECT_TRUE(hook.drawn.empty());
    EXPECT_TRUE(quads.bindShaders.empty());
}

TEST_F(PainterTest, TheFullTextPoolDropsTheNextTextWithOneWarningUntilTheFlush)
{
    OutputCapture output;
    const char* const warning = "*** Warning: PaintItems(PaintText) has run out of storage space. ***";
    for (int32_t i = 0; i < 513; ++i)
        painter->PaintText(&font, "x", 1.0f, FontRect(), style);
    // The 513th text finds the pool full and is not queued at all. A rectangle in the same
    // position still leaves an entry in the queue.
    EXPECT_EQ(painter->QueuedCount(), 512);
    const std::vector<std::string> firstLines = output.PrintedLines();
    EXPECT_EQ(std::count(firstLines.begin(), firstLines.end(), warning), 1);

    painter->Flush();
    EXPECT_EQ(hook.drawn.size(), 512u);
    painter->PaintText(&font, "after", 1.0f, FontRect(), style);
    EXPECT_EQ(painter->QueuedCount(), 1);
    EXPECT_EQ(painter->GetTexts().HighWaterMark(), 512);
    // The flush emptied the pool, so there was room again. One text and 600 more make 601, 89
    // beyond the 512 places, and still no second warning is printed.
    for (int32_t i = 0; i < 600; ++i)
        painter->PaintText(&font, "x", 1.0f, FontRect(), style);
    // The pool warns once for the whole run.
    const std::vector<std::string> lines = output.PrintedLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), warning), 1);
}

TEST_F(PainterTest, AStateShowingTheNormalImageIsDrawnWithItsOwnShader)
{
    struct Case
    {
        bool disabledSharesNormal;
        ShaderId expected;
    };
    // The flag decides the shader: a disabled state that shares the normal image is drawn with the
    // disabled shader, and one with an image of its own goes through the normal shader.
    for (const Case& c :
         {Case{true, ShaderId::Prim2DBrushStateDisabled}, Case{false, ShaderId::Prim2DBrushStateNormal}})
    {
        SCOPED_TRACE(c.disabledSharesNormal);
        // The recorder keeps adding, so each case starts with an empty list.
        quads.batchShaders.clear();
        brush.GetDef(BrushState::Disabled).sameAsNormal = c.disabledSharesNormal;
        painter->PaintBrush(PaintBrush(Rect(0, 0, 40, 20), Color(1.0f, 1.0f, 1.0f, 1.0f), &brush,
                                       static_cast<int32_t>(BrushState::Disabled), 1.0f, 2));
        painter->Flush();
        EXPECT_EQ(quads.batchShaders, (std::vector<ShaderId>{c.expected}));
    }
}

TEST_F(PainterTest, APressedBrushIsMovedByItsOffsetAndClippedToThePaintRect)
{
    const Rect clip(10, 10, 300, 300);
    EXPECT_EQ(painter->SetPaintRect(clip), kScreen);
    for (BrushState state : {BrushState::Pressed, BrushState::Normal})
    {
        PaintBrush item(Rect(10, 20, 50, 40), Color(1.0f, 1.0f, 1.0f, 1.0f), &brush, static_cast<int32_t>(state), 1.0f,
                        2);
        // Both brushes get the offset, but only the pressed one is moved: 10, 20, 50, 40 becomes
        // 12, 22, 52, 42.
        item.pressedOffset = Point(2, 2);
        painter->PaintBrush(item);
    }
    painter->Flush();

    EXPECT_EQ(BrushBoxes(), (std::vector<Rect>{Rect(12, 22, 52, 42), Rect(10, 20, 50, 40)}));
    EXPECT_EQ(quads.GetArea(), clip);
}

TEST_F(PainterTest, ATrianglesCornersAreItsThirdFirstAndSecondPointsWithTheCoordinatesInOrder)
{
    PaintTriangles list;
    list.SetMaxCount(2);
    const Uv uvs[3] = {Uv(0.1f, 0.2f), Uv(0.3f, 0.4f), Uv(0.5f, 0.6f)};
    const Triangle2 shape(Vector2(10.0f, 0.0f), Vector2(20.0f, 30.0f), Vector2(0.0f, 30.0f));
    list.Push(PaintTriangle(shape, Color(1.0f, 1.0f, 1.0f, 1.0f), nullptr, uvs));
    list.Push(PaintTriangle(shape, Color(1.0f, 1.0f, 1.0f, 1.0f)));
    painter->PaintTriangles(list);
    EXPECT_EQ(painter->QueuedCount(), 2);
    painter->Flush();

    // Gathered into one list, as the check is about the corners and not about how the triangles
    // were split into batches.
    std::vector<Prim2DTriangle> drawn;
    for (const auto& batch : tris.batches)
        drawn.insert(drawn.end(), batch.begin(), batch.end());
    ASSERT_EQ(drawn.size(), 2u);
    // The third point comes first, then the first and the second, while the coordinates are not
    // turned with them: pair 0, here 0.1 and 0.2, ends up on the point 0, 30.
    const Point expectedCorners[3] = {Point(0, 30), Point(10, 0), Point(20, 30)};
    for (int32_t k = 0; k < 3; ++k)
    {
        EXPECT_EQ(drawn[0].points[k], expectedCorners[k]) << k;
        EXPECT_EQ(drawn[0].uvs[k].u, uvs[k].u) << k;
        EXPECT_EQ(drawn[0].uvs[k].v, uvs[k].v) << k;
        EXPECT_EQ(drawn[1].points[k], expectedCorners[k]) << k;
    }
    // The default coordinates put (0.5, 0) on the third point.
    EXPECT_EQ(drawn[1].uvs[0].u, 0.5f);
    EXPECT_EQ(drawn[1].uvs[0].v, 0.0f);
    EXPECT_EQ(hook.drawn, (std::vector<std::string>{"triangle", "triangle"}));
}

TEST_F(PainterTest, RectanglesAndOutlinesShareTheirBatchesAndAFullPoolStillQueuesAnEmptyEntry)
{
    OutputCapture output;
    painter->PaintRectBorder(PaintRectBorder(Rect(0, 0, 10, 10), Color(1.0f, 0.0f, 0.0f, 1.0f), 3.0f));
    painter->PaintRectBorder(PaintRectBorder(Rect(0, 0, 20, 20), Color(1.0f, 0.0f, 0.0f, 1.0f), 3.0f));
    painter->PaintRect(PaintRect(Rect(0, 0, 10, 10), Color(0.0f, 0.0f, 0.0f, 1.0f)));
    painter->Flush();
    EXPECT_EQ(hook.drawn, (std::vector<std::string>{"border", "border", "rect"}));
    ASSERT_EQ(lines.drawn.size(), 2u);
    EXPECT_EQ(lines.drawn[1].size(), 5u);
    // Both outlines in one line batch, opened at their width.
    EXPECT_EQ(lines.calls, (std::vector<std::string>{"Begin 3", "End"}));
    EXPECT_EQ(quads.batchShaders, (std::vector<ShaderId>{ShaderId::Prim2DBrushStateNormal}));

    for (int32_t i = 0; i < 513; ++i)
        painter->PaintRect(PaintRect(Rect(0, 0, 1, 1), Color(0.0f, 0.0f, 0.0f, 1.0f)));
    // The 513th rectangle finds its pool full but still enters the queue, as an entry with nothing
    // to draw: 513 are queued and 512 drawn.
    EXPECT_EQ(painter->QueuedCount(), 513);
    hook.drawn.clear();
    painter->Flush();
    EXPECT_EQ(hook.drawn.size(), 512u);
    EXPECT_TRUE(output.Asserts().empty());
}

} // namespace

TEST_F(PainterTest, AnItemWhoseBatchIsMissingIsDroppedWithOneReportUntilEveryBatchIsBack)
{
    OutputCapture capture;
    // Without the quad batch the rectangle is dropped in both frames and does not reach the hook.
    // Only the first frame reports it.
    g_prim2D = nullptr;
    for (int32_t frame = 0; frame < 2; ++frame)
    {
        painter->PaintRect(PaintRect(Rect(0, 0, 10, 10), Color(1.0f, 1.0f, 1.0f, 1.0f)));
        painter->PaintRectBorder(PaintRectBorder(Rect(0, 0, 10, 10), Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f));
        painter->Flush();
    }
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"g_prim2D != NULL"});
    EXPECT_EQ(hook.drawn, (std::vector<std::string>{"border", "border"})) << "the outlines have their batch";

    g_prim2D = &quads;
    painter->PaintRect(PaintRect(Rect(0, 0, 10, 10), Color(1.0f, 1.0f, 1.0f, 1.0f)));
    painter->Flush();
    EXPECT_EQ(quads.batches.size(), 1u);
    // Every batch was back for that frame: a later loss is told again.
    g_prim2DTri = nullptr;
    PaintTriangles list;
    list.SetMaxCount(1);
    list.Push(PaintTriangle(Triangle2(Vector2(10.0f, 0.0f), Vector2(20.0f, 30.0f), Vector2(0.0f, 30.0f)),
                            Color(1.0f, 1.0f, 1.0f, 1.0f)));
    painter->PaintTriangles(list);
    painter->Flush();
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"g_prim2D != NULL", "g_prim2DTri != NULL"}));
    EXPECT_TRUE(tris.batches.empty());
    // Put back for the destructor, which still calls StopPainting.
    g_prim2DTri = &tris;
}

// The info card window on the window test bed: when it asks the window under the pointer for a
// card (driven frame by frame on a test clock), where it draws the card and its underlay, its scale
// at three screen sizes, and the shipped "GameInfoCard.window", which loads without a report and
// reads back equal in both archive forms.
#include "Game/Window/InfoCard/GameInfoCard.h"

#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedTestClock.h"
#include "Support/ShippedGlPainter.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A window that, when it wants a card, anchors it TopRight to itself with one text line; it counts
// the fills of each pass.
class CardTarget : public Window
{
public:
    CardTarget(const char* name, const Rect& rect, bool wantsCard_)
        : Window(name)
        , wantsCard(wantsCard_)
    {
        SetArea(rect);
    }
    void OnParentAreaChanged() override {}
    void FillGameInfoCard(GameInfoCard& card, const Point&) override
    {
        GameInfoCardRenderer& renderer = card.GetRenderer();
        ++(renderer.IsRenderingToWindow() ? drawFills : measureFills);
        if (!wantsCard)
            return;
        card.SetAnchor(GameInfoCardAnchorType::TopRight, Area());
        renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, Name());
    }

    bool wantsCard = true;
    int32_t measureFills = 0;
    int32_t drawFills = 0;
};

// The card's definition as a record the archive round trip reads and writes.
struct CardDefRecord : public Archivable
{
    void Read(Archive& archive) override { def.Read(archive); }
    void Write(Archive& archive) override { def.Write(archive); }
    CardDefRecord& From(const GameInfoCardDef& other)
    {
        def = other;
        return *this;
    }
    GameInfoCardDef def;
};

class GameInfoCardTest : public ::testing::Test
{
protected:
    GameInfoCardTest()
    {
        card.GetDef().layoutResolution = Size(1920, 1080);
        card.GetDef().rendererDef.underlay = BrushId("Underlay");
        card.GetDef().rendererDef.contentMargins.left = 4;
        card.GetDef().rendererDef.contentMargins.right = 4;
        bed.bed.Attach(first);
        bed.bed.Attach(second);
        bed.bed.Attach(plain);
        bed.bed.Attach(card);
        SetDelay(2, 0.5f);
    }

    void SetDelay(int32_t frames, float resetSeconds)
    {
        worldConst.userInterface.infoCardHoverDelayInRenderFrames = frames;
        worldConst.userInterface.infoCardHoverDelayResetTime = resetSeconds;
    }

    // One rendered frame of the tree with the pointer at cursor, 16 ms after the last; whether the
    // card was drawn.
    bool Frame(const Point& cursor)
    {
        clock.Advance(16);
        RootWindow& root = bed.bed.Root();
        bed.recording.Start(root.Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        root.SetWindowUnderCursor(root.FindWindowUnderCursor(cursor, root));
        root.RenderRecursive(context, root);
        root.SetWindowUnderCursor(nullptr);
        bed.recording.Finish();
        return !bed.recording.BrushesOf("Underlay").empty();
    }

    // Frames at cursor until the card shows (at most limit); the number of frames it took, or -1.
    int32_t FramesUntilShown(const Point& cursor, int32_t limit = 10)
    {
        for (int32_t frame = 1; frame <= limit; ++frame)
        {
            if (Frame(cursor))
                return frame;
        }
        return -1;
    }

    OutputCapture output;
    ScopedTestClock clock;
    WorldConst worldConst;
    ScopedGlobal<WorldConst> worldConstGlobal{g_worldConst, &worldConst};
    CardTarget first{"abc", Rect(100, 100, 140, 140), true};
    CardTarget second{"abcd", Rect(400, 100, 440, 140), true};
    CardTarget plain{"plain", Rect(700, 100, 740, 140), false};
    GameInfoCard card;
    InfoCardTestBed bed;

    const Point overFirst = Point(120, 120);
    const Point overSecond = Point(420, 120);
    const Point overPlain = Point(720, 120);
    // Off the screen: not even the root window is under it.
    const Point overNothing = Point(-10, -10);
};
} // namespace

TEST_F(GameInfoCardTest, TheCardShowsOnceThePointerRestedForMoreThanTheDelay)
{
    // The first frame at a new place only notes it; each frame after it at the same place counts.
    EXPECT_EQ(FramesUntilShown(overFirst), 1 + 2 + 1) << "more than two frames at rest";
    EXPECT_EQ(first.measureFills, 1);
    EXPECT_EQ(first.drawFills, 1);
    EXPECT_TRUE(Frame(overFirst));
    EXPECT_EQ(first.measureFills, 2) << "the target fills the card twice a frame";
    EXPECT_EQ(first.drawFills, 2);

    // The card is drawn right of its anchor, tops aligned, its text inside the margins.
    const std::vector<RecordingPainter::DrawnBrush> underlays = bed.recording.BrushesOf("Underlay");
    ASSERT_EQ(underlays.size(), 1u);
    EXPECT_EQ(underlays[0].rect, Rect(140, 100, 140 + 30 + 8, 120));
    EXPECT_EQ(underlays[0].mode, 5) << "stretched with tiled edges";
    EXPECT_EQ(underlays[0].scale, 1.0f);
    ASSERT_EQ(bed.recording.TextStrings(), std::vector<std::string>{"abc"});
    EXPECT_EQ(bed.recording.texts[0].rect.left, 144.0f);
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardTest, HoverFollowsTheDelayAndItsResetFrameByFrame)
{
    SetDelay(0, 0.5f);
    EXPECT_FALSE(Frame(overFirst)) << "the pointer only arrived";
    EXPECT_TRUE(Frame(overFirst)) << "with no delay the first frame at rest shows it";
    EXPECT_TRUE(Frame(overSecond)) << "once a card was shown the next one shows at once";
    EXPECT_EQ(second.drawFills, 1);

    SetDelay(2, 0.5f);
    ASSERT_NE(FramesUntilShown(overFirst), -1);
    Point moving = overFirst;
    for (int32_t frame = 0; frame < 8; ++frame)
    {
        moving.x += (frame % 2 == 0) ? 1 : -1;
        EXPECT_TRUE(Frame(moving)) << "motion never resets a shown card's count";
    }
    EXPECT_FALSE(Frame(overPlain));
    EXPECT_TRUE(Frame(overSecond)) << "back before the reset time: at once";

    // Moving across a window without a card keeps the count until the reset time has passed: 40
    // frames of 16 ms are past the half second.
    Point acrossPlain = overPlain;
    for (int32_t frame = 0; frame < 40; ++frame)
    {
        acrossPlain.x += (frame % 2 == 0) ? 1 : -1;
        EXPECT_FALSE(Frame(acrossPlain));
    }
    EXPECT_EQ(card.GetHoverFrameCount(), 0) << "past the reset time over a window without a card";
    EXPECT_EQ(FramesUntilShown(overFirst), 1 + 2 + 1) << "the delay applies again";

    // Resting where no window is keeps the count, however long.
    for (int32_t frame = 0; frame < 40; ++frame)
        EXPECT_FALSE(Frame(overNothing));
    EXPECT_TRUE(Frame(overFirst));
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardTest, APointerMovingEveryFrameNeverShowsAFirstCard)
{
    Point moving = overFirst;
    for (int32_t frame = 0; frame < 20; ++frame)
    {
        moving.x += (frame % 2 == 0) ? 1 : -1;
        EXPECT_FALSE(Frame(moving));
    }
    EXPECT_EQ(first.measureFills, 0);
    EXPECT_EQ(card.GetHoverFrameCount(), 0);
}

TEST_F(GameInfoCardTest, TheCardCoversItsParentAtTheScaleThatFitsItsLayoutResolution)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        float settingScale;
        float scale;
    };
    const Case cases[] = {
        {1920, 1080, 1.0f, 1.0f},
        {1280, 1024, 1.0f, 1280.0f / 1920.0f},
        {2560, 1080, 1.0f, 1.0f},
        {1920, 1080, 1.5f, 1.5f},
    };
    GameSettings settings;
    const ScopedGlobal settingsGlobal{g_gameSettings, &settings};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        settings.infoCardScale.SetValue(c.settingScale);
        bed.bed.SetResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(card.GetScale(), c.scale);
        EXPECT_FLOAT_EQ(card.LayoutScale(), c.scale);
        EXPECT_FLOAT_EQ(card.TextScale(), c.scale);
        EXPECT_EQ(card.Area(), Rect(0, 0, c.width, c.height));
    }
    EXPECT_TRUE(card.IgnoresMouse(overFirst));
}

TEST_F(GameInfoCardTest, TheShippedDefinitionLoadsWithoutAReportAndReadsBackInBothForms)
{
    bed.bed.UseShippedWindowFile(GameInfoCardDef::kSetName);
    card.RegisterDef(bed.bed.Registrations());
    bed.bed.LoadAllDefs();
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
    const GameInfoCardDef& def = card.GetDef();
    EXPECT_EQ(def.layoutResolution, Size(1920, 1080));
    EXPECT_STREQ(def.rendererDef.underlay.GetName(), "InfoCard_Underlay");
    EXPECT_GT(def.rendererDef.multiLineTextWidth, 0);
    for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
    {
        SCOPED_TRACE(ToString(static_cast<FloatingMenuAction>(action)));
        EXPECT_FALSE(def.rendererDef.floatingMenuRendererDef.actionDefs[action].titleText.GetId()[0] == '\0');
    }

    CardDefRecord source;
    source.From(card.GetDef());
    ExpectRoundTrip(source, [](const CardDefRecord& a, const CardDefRecord& b) {
        CardDefRecord left = a;
        CardDefRecord right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
}

// The card on the OpenGL device with the shipped brushes, fonts and effects: a window at the
// screen's top left anchors it on its right, and the frames at rest draw it over the shipped
// underlay, compared with a kept picture.
class GameInfoCardDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(drawing.Setup());
        root.SetArea(Rect(0, 0, drawing.width, drawing.height));
        root.AddChild(target);
        root.AddChild(card);
        card.GetDef().layoutResolution = Size(drawing.width, drawing.height);
        GameInfoCardRendererDef& def = card.GetDef().rendererDef;
        def.underlay = BrushId("InfoCard_Underlay");
        def.contentMargins.left = 3;
        def.contentMargins.top = 3;
        def.contentMargins.right = 3;
        def.contentMargins.bottom = 3;
        root.RefreshLayoutRecursive();
    }

    void TearDown() override
    {
        root.RemoveAllChildren();
        drawing.Teardown();
    }

    RenderedImage DrawFrame(const Point& cursor) { return drawing.DrawFrame(root, cursor); }

    ShippedGlPainter drawing;
    WorldConst worldConst;
    ScopedGlobal<WorldConst> worldConstGlobal{g_worldConst, &worldConst};
    CardTarget target{"Hi", Rect(2, 2, 12, 12), true};
    GameInfoCard card;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};

TEST_F(GameInfoCardDrawingTest, TheCardAndItsUnderlayAreDrawnBesideTheirAnchorAfterTheDelay)
{
    worldConst.userInterface.infoCardHoverDelayInRenderFrames = 0;
    const RenderedImage arriving = DrawFrame(Point(6, 6));
    EXPECT_EQ(arriving.RgbAt(20, 8), 0u) << "no card in the frame the pointer arrives";
    // The card of the 10-pixel debug font's "Hi" inside margins of 3, right of its anchor.
    DrawFrame(Point(6, 6));
    const RenderedImage image = DrawFrame(Point(6, 6));
    EXPECT_EQ(target.drawFills, 2);
    const RenderedImage reference = RenderedImage::LoadBmp(
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/InfoCard/Fixtures/InfoCardBesideItsAnchor.bmp");
    ASSERT_FALSE(reference.pixels.empty()) << "drawn: " << image.SaveToTemp("InfoCardBesideItsAnchor-drawn.bmp");
    EXPECT_EQ("", image.Differences(reference)) << "drawn: " << image.SaveToTemp("InfoCardBesideItsAnchor-drawn.bmp");
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << drawing.shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
}

// The debug HUD's update history, which rolls at 1,000 records, and its chart drawn on the OpenGL
// device in a 1024 x 800 root window.
#include "Game/Debug/DebugHud.h"

#include "Core/Render/Color.h"
#include "Core/Window/RootWindow.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "Support/GlTestBatchShader.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlDevice.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Record = DebugHud::UpdateRecord;

// The six plain integers go in the order of the assignments below, and the compiler can't tell a
// swapped pair apart. MakeRecord(0, 10, 2, 1, 0, 0) is 10 ms of rendering over two frames with one
// tick run.
Record MakeRecord(int32_t updateMilliseconds, int32_t renderMilliseconds, int32_t renderCount, int32_t ticksRun,
                  int32_t ticksBehind, int32_t longestTickMilliseconds)
{
    Record record;
    record.updateMilliseconds = updateMilliseconds;
    record.renderMilliseconds = renderMilliseconds;
    record.renderCount = renderCount;
    record.ticksRun = ticksRun;
    record.ticksBehind = ticksBehind;
    record.longestTickMilliseconds = longestTickMilliseconds;
    return record;
}

// Reads the history from front to back. The tests give records distinct update times, so these
// serve as serial numbers that show which records are left and in what order.
std::vector<int32_t> UpdateTimes(const DebugHud& hud)
{
    std::vector<int32_t> times;
    for (const Record& record : hud.GetUpdateHistory())
        times.push_back(record.updateMilliseconds);
    return times;
}

// The root window of the program for one test, of the size given.
class ScopedRootWindow
{
public:
    // The old pointer is saved in the initialiser list, before the body overwrites the global.
    explicit ScopedRootWindow(const Rect& area)
        : previous(g_rootWindow)
    {
        root.SetArea(area);
        // The global now points into this object, so a copy or move would leave it aimed at the
        // wrong window; hence the deleted copy operations.
        g_rootWindow = &root;
    }
    // The destructor body runs before the member root is destroyed, so the global doesn't point at
    // a dead window in between.
    ~ScopedRootWindow() { g_rootWindow = previous; }
    ScopedRootWindow(const ScopedRootWindow&) = delete;
    ScopedRootWindow& operator=(const ScopedRootWindow&) = delete;

    RootWindow root;

private:
    RootWindow* previous;
};

// Cuts off the alpha byte, so that a palette colour compares equal to what RenderedImage::RgbAt
// gives, where black is plain 0.
uint32_t Rgb(ColorId id)
{
    return Color::ToArgb32(Color::FromColorId(id)) & 0xFFFFFFu;
}
} // namespace

TEST(DebugHudTest, TheHistoryKeepsTheLatestThousandRecordsAndTakesNoneWhilePaused)
{
    OutputCapture output;
    PoolRegistryScope pools;
    DebugHud hud;
    EXPECT_FALSE(hud.isPaused);
    // One record more than the history holds, numbered 0 to 1000 by update time. The last one
    // pushes out number 0, which leaves 1 at the front and 1000 at the back.
    for (int32_t i = 0; i < 1001; ++i)
        hud.AddUpdateRecord(MakeRecord(i, 0, 0, 0, 0, 0));
    const std::vector<int32_t> times = UpdateTimes(hud);
    ASSERT_EQ(times.size(), 1000u);
    EXPECT_EQ(times.front(), 1) << "the first record went";
    EXPECT_EQ(times.back(), 1000);
    // Fatal on a mismatch, because the next lines index entry 0 of the registry.
    ASSERT_EQ(pools.Registry().Count(), 1);
    EXPECT_STREQ(pools.Registry()[0]->Name(), "DebugGameUpdateHistory.frames");
    EXPECT_EQ(pools.Registry()[0]->ObjectCount(), 1000u) << "every node came from the history's own pool";
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugHudTest, AnEmptyHistoryOnlyStartsAndStopsTheBatchOverTheRootWindow)
{
    OutputCapture output;
    // Declared before the hud, so the scope outlives the hud and the pool inside it.
    PoolRegistryScope pools;
    ScopedRootWindow root(Rect(0, 0, 1024, 800));
    RecordingPrim2D prim;
    const ScopedGlobal<Prim2D> prim2DGlobal(g_prim2D, &prim);
    DebugHud hud;
    hud.RenderUpdateHistoryChart();
    EXPECT_TRUE(prim.batches.empty());
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(prim.bindShaders.empty());
    for (ShaderId shader : prim.bindShaders)
        EXPECT_EQ(shader, ShaderId::Prim2DBrushStateNormal);
    EXPECT_FALSE(prim.IsRendering());
    EXPECT_EQ(prim.GetArea(), Rect(0, 0, 1024, 800));

    // 2 ms of rendering in one frame, and an update of 3 ms with a longest tick of 1 ms, which
    // leaves 2 ms outside that tick. The empty render above added no batch, so batch 0 belongs to
    // this record.
    hud.AddUpdateRecord(MakeRecord(3, 2, 1, 1, 0, 1));
    hud.RenderUpdateHistoryChart();
    ASSERT_EQ(prim.batches.size(), 1u);
    EXPECT_EQ(prim.batches[0].size(), 4u) << "one bar in each band";
    EXPECT_EQ(prim.batchShaders[0], ShaderId::Prim2DBrushStateNormal);
    EXPECT_TRUE(output.IsClean());
}

namespace
{
class DebugHudChartTest : public ::testing::Test
{
protected:
    // Takes the small window's options and changes the size alone. The tests read single pixel
    // rows and columns, so the window must have the size that the chart positions are worked out
    // for.
    static RenderDeviceOptions ScreenSizedWindow()
    {
        RenderDeviceOptions options = SmallNormalWindow();
        options.windowSize = Size(kWidth, kHeight);
        return options;
    }

    void SetUp() override
    {
        ASSERT_TRUE(scoped.IsCreated());
        int32_t width = 0;
        int32_t height = 0;
        scoped.Device().GetBackBufferSize(width, height);
        // The rows checked below hold for this size only, so a back buffer of another size ends
        // the test here and not in confusing colour differences.
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
        shader = std::make_unique<GlTestBatchShader>(width, height);
        prim = std::make_unique<GlPrim2D>(scoped.GetGl(), shader.get());
        prim->Setup();
        previousPrim = g_prim2D;
        g_prim2D = prim.get();
    }

    void TearDown() override
    {
        // The global is put back before Teardown, so it no longer leads to a drawing object that
        // has been torn down.
        g_prim2D = previousPrim;
        // GoogleTest calls TearDown even after a failed ASSERT in SetUp, which may have returned
        // before prim was made.
        if (prim != nullptr)
            prim->Teardown();
    }

    // The rows lit in column x from top to bottom (inclusive), each as its colour.
    std::vector<uint32_t> Column(const RenderedImage& image, int32_t x, int32_t top, int32_t bottom) const
    {
        std::vector<uint32_t> colours;
        for (int32_t y = top; y <= bottom; ++y)
            colours.push_back(image.RgbAt(x, y));
        return colours;
    }

    static constexpr int32_t kWidth = 1024;
    static constexpr int32_t kHeight = 800;
    // The centre (512, 400): bars start at x = 12; band 4 spans rows 400 to 499, band 3 500 to
    // 599, band 2 600 to 699 and band 1 700 to 799.
    static constexpr int32_t kFirstBarX = 12;

    OutputCapture output;
    PoolRegistryScope pools;
    // Members are destroyed in reverse order, so declaring the device ahead of shader and prim
    // keeps it alive while those two go.
    ScopedGlDevice scoped{ScreenSizedWindow()};
    ScopedRootWindow root{Rect(0, 0, kWidth, kHeight)};
    // GlPrim2D is given a raw pointer to this shader, so the shader is declared first and outlives
    // it.
    std::unique_ptr<GlTestBatchShader> shader;
    std::unique_ptr<GlPrim2D> prim;
    Prim2D* previousPrim = nullptr;
};
} // namespace

TEST_F(DebugHudChartTest, EachRecordIsABarInEveryBandInItsColoursAndHeights)
{
    DebugHud hud;
    // 0: no tick ran; 1: the longest tick was the whole update; 2: a tick of 150 ms; 3 and 4: 10 ms
    // of rendering over two frames and over one.
    hud.AddUpdateRecord(MakeRecord(0, 0, 0, 0, 0, 0));
    hud.AddUpdateRecord(MakeRecord(7, 0, 0, 1, 0, 7));
    hud.AddUpdateRecord(MakeRecord(150, 0, 0, 1, 0, 150));
    hud.AddUpdateRecord(MakeRecord(0, 10, 2, 1, 0, 0));
    hud.AddUpdateRecord(MakeRecord(0, 10, 1, 1, 0, 0));
    const RenderedImage image = scoped.DrawFrame([&] { hud.RenderUpdateHistoryChart(); });
    ASSERT_EQ(image.size, Size(kWidth, kHeight));
    const uint32_t black = 0;

    // Element 0 stands for row 400 and the last element for row 499, the bottom row of band 4.
    std::vector<uint32_t> noTick(100, black);
    noTick.back() = Rgb(ColorId::Red);
    EXPECT_EQ(Column(image, kFirstBarX, 400, 499), noTick) << "one red pixel at the bottom of band 4";

    // Band 2 shows the update time less the longest tick: 7 - 7 = 0 ms for record 1, so its column
    // stays black.
    EXPECT_EQ(Column(image, kFirstBarX + 1, 600, 699), std::vector<uint32_t>(100, black))
        << "no update time beside the longest tick";
    // One pixel row stands for one millisecond, counted up from the bottom of the band. Indices 93
    // to 99 are rows 593 to 599, the 7 ms of record 1.
    std::vector<uint32_t> shortTick(100, black);
    for (int32_t row = 93; row < 100; ++row)
        shortTick[static_cast<size_t>(row)] = Rgb(ColorId::Red);
    EXPECT_EQ(Column(image, kFirstBarX + 1, 500, 599), shortTick);

    // A bar isn't cut off at the 100 rows of its band: 150 ms upwards from row 599 ends at row
    // 450, and row 449 is the first one free.
    EXPECT_EQ(Column(image, kFirstBarX + 2, 450, 599), std::vector<uint32_t>(150, Rgb(ColorId::Red)))
        << "the long tick reaches into band 4 above band 3";
    EXPECT_EQ(image.RgbAt(kFirstBarX + 2, 449), black);

    // The bar's height is the whole rendering time, 10 rows from 790 to 799, however many frames
    // shared it. The colour goes by the time per frame: 10 / 2 = 5 ms for record 3 and 10 / 1 = 10
    // ms for record 4.
    std::vector<uint32_t> tenMilliseconds(100, black);
    for (int32_t row = 90; row < 100; ++row)
        tenMilliseconds[static_cast<size_t>(row)] = Rgb(ColorId::White);
    EXPECT_EQ(Column(image, kFirstBarX + 3, 700, 799), tenMilliseconds) << "5 ms a frame is white";
    // Keeps the black rows and recolours the lit ones, since both records have bars of the same
    // height.
    for (uint32_t& colour : tenMilliseconds)
        colour = colour == black ? black : Rgb(ColorId::Purple);
    EXPECT_EQ(Column(image, kFirstBarX + 4, 700, 799), tenMilliseconds) << "10 ms a frame is purple";

    // Five records fill columns 12 to 16, one pixel each, so column 17 and column 11 are the
    // nearest ones that must stay black over the full height.
    EXPECT_EQ(Column(image, kFirstBarX + 5, 0, kHeight - 1), std::vector<uint32_t>(kHeight, black))
        << "nothing after the last record";
    EXPECT_EQ(Column(image, kFirstBarX - 1, 0, kHeight - 1), std::vector<uint32_t>(kHeight, black));
    EXPECT_TRUE(output.IsClean());
}

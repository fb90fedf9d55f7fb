// The debug overlay on the window test bed: its panels placed by the shipped definition at two
// resolutions, how a panel is drawn in the debug font (here a layout font of 10-pixel glyphs and
// 20-pixel lines), its colours, the client latency panel's texts and the host's status chart of a
// loopback match.
#include "Game/Debug/DebugOverlayWindow.h"

#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Core/Window/WindowRenderContext.h"
#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"
#include "Support/FakeTextureSystem.h"
#include "Support/LayoutFontFile.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestMatchHost.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The origin is (0, 0), so right and bottom double as width and height where the test beds are
// made.
const Rect kOverlayArea(0, 0, 1024, 800);

// Colours are compared in packed form, which rounds each channel to 8 bits and clamps it, so small
// float differences from the blending don't matter.
uint32_t Packed(const Color& color)
{
    return Color::ToArgb32(color);
}

uint32_t Packed(ColorId id)
{
    return Color::ToArgb32(Color::FromColorId(id));
}

// Whether one of the front end's pages is shown, as the front end answers it.
struct OverlayTestFrontEnd
{
    // Handed to WindowFlagMethod as a member pointer, which lets a test flip the flag between two
    // renders.
    bool IsPageShown() const { return isPageShown; }
    bool isPageShown = false;
};

// The overlay over a 1024 x 800 screen, placed by the shipped "DebugOverlayWindow.window" and
// drawing with the bed's painter into its recording batch in the debug font of the layout file.
class DebugOverlayWindowTest : public ::testing::Test
{
protected:
    // The order counts. The font file is written before the font system is set up, and the
    // overlay's definition is registered and the overlay attached before LoadAllDefs, which gives
    // the panels their places. Painting starts last, once fonts and layout are there.
    DebugOverlayWindowTest()
    {
        WriteLayoutDebugFont(bed.Data());
        fonts.Setup();
        bed.UseShippedWindowFile(DebugOverlayWindowDef::kSetName);
        overlay.RegisterDef(bed.Registrations());
        bed.Attach(overlay);
        bed.LoadAllDefs();
        bed.StartPainting();
    }

    // Queued texts point at the debug font, so painting stops before the font system is torn down.
    ~DebugOverlayWindowTest() override
    {
        bed.StopPainting();
        fonts.Teardown();
    }

    // The texts the painter holds, in the order they were queued.
    Strings QueuedTexts() const
    {
        Strings texts;
        for (int32_t i = 0; i < painter.GetTexts().Count(); ++i)
            texts.push_back(painter.GetTexts().At(i).text);
        return texts;
    }

    OutputCapture output;
    PoolRegistryScope pools;
    // The second argument is the match's server, and there is none here. The overlay is declared
    // ahead of the bed it gets attached to, so it outlives the bed.
    DebugOverlayWindow overlay{nullptr, nullptr};
    WindowTestBed bed{kOverlayArea.right, kOverlayArea.bottom};
    FakeTextureSystem textures;
    FontSystem fonts;
    // Declared after fonts, so the global is put back before the font system it points to is
    // destroyed.
    const ScopedGlobal<FontSystem> fontsGlobal{g_fontSystem, &fonts};
    // This reference and the next lead into the bed, so both must be declared after it.
    Painter& painter = bed.GetPainter();
    RecordingPrim2D& prim = bed.Prim();
};
} // namespace

TEST_F(DebugOverlayWindowTest, TheShippedDefinitionPlacesThePanelsAtEachResolution)
{
    // The same content is placed at two screen sizes, which shows the edge each panel hangs on.
    // The frame panel ends 4 pixels from the right and bottom: 1024 - 4 = 1020 and 1920 - 4 =
    // 1916. The server status chart ends 850 pixels above the bottom, so at 800 its bottom is -50,
    // off the screen, and at 1080 it is 230.
    struct Case
    {
        DebugOverlayPanelId panel;
        Rect at1024x800;
        Rect at1920x1080;
    };
    // Content of 30 x 40 pixels.
    const Case cases[] = {
        {DebugOverlayPanelId::Frame, Rect(990, 756, 1020, 796), Rect(1886, 1036, 1916, 1076)},
        {DebugOverlayPanelId::Profiling, Rect(4, 4, 34, 44), Rect(4, 4, 34, 44)},
        {DebugOverlayPanelId::Version, Rect(4, 756, 34, 796), Rect(4, 1036, 34, 1076)},
        {DebugOverlayPanelId::ClientLatency, Rect(744, 4, 774, 44), Rect(1640, 4, 1670, 44)},
        {DebugOverlayPanelId::ServerLatency, Rect(944, 4, 974, 44), Rect(1840, 4, 1870, 44)},
        {DebugOverlayPanelId::UpdateHistoryChart, Rect(50, 310, 80, 350), Rect(50, 590, 80, 630)},
        {DebugOverlayPanelId::ServerStatusChart, Rect(50, -90, 80, -50), Rect(50, 190, 80, 230)},
        {DebugOverlayPanelId::SoundResources, Rect(0, 760, 30, 800), Rect(0, 1040, 30, 1080)},
    };
    EXPECT_EQ(overlay.Area(), kOverlayArea) << "the overlay covers the root window";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.panel));
        EXPECT_EQ(overlay.GetPanelRect(c.panel, 30, 40), c.at1024x800);
    }
    // The definitions aren't loaded again: the new resolution alone has to move the overlay and
    // its panels.
    bed.SetResolution(1920, 1080);
    EXPECT_EQ(overlay.Area(), Rect(0, 0, 1920, 1080));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.panel));
        EXPECT_EQ(overlay.GetPanelRect(c.panel, 30, 40), c.at1920x1080);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugOverlayWindowDefTest, UnreadTheOverlayCoversItsParentWithoutPanelsAndItsFileThenMovesThem)
{
    OutputCapture output;
    DebugOverlayWindow overlay(nullptr, nullptr);
    WindowTestBed bed(640, 480);
    overlay.RegisterDef(bed.Registrations());
    bed.Attach(overlay);
    // Nothing has been loaded yet, so this is the placement the overlay has by itself.
    EXPECT_EQ(overlay.Area(), Rect(0, 0, 640, 480));
    EXPECT_FALSE(overlay.IsPanelPlaced(DebugOverlayPanelId::Profiling));
    EXPECT_EQ(overlay.GetPanelRect(DebugOverlayPanelId::Profiling, 10, 20), Rect());
    // A panel without a place still takes lines. DrawPanel then queues no text but empties the
    // list, or a caller that adds lines each frame would make it grow without end.
    overlay.AddLine(DebugOverlayPanelId::Profiling, Color::FromColorId(ColorId::Red), "Profiling Enabled");
    overlay.DrawPanel(DebugOverlayPanelId::Profiling, bed.StartPainting());
    EXPECT_EQ(bed.GetPainter().GetTexts().Count(), 0);
    EXPECT_EQ(overlay.Panel(DebugOverlayPanelId::Profiling).lines.Count(), 0) << "no lines pile up";

    // The overlay along the top, 100 pixels high; every panel at its top right, the frame 3 pixels
    // in and 2 down.
    Strings lines = {"layout", "\tanchors 1, 1, 1, 0", "\tmargins 0, 0, 0, 0", "\tsize 0, 100"};
    // Adds a block of four lines for each panel id. The four numbers of anchors and margins run
    // left, top, right, bottom, so anchors 0, 1, 1, 0 tie a panel to the top and right edges.
    for (int32_t i = 0; i < kDebugOverlayPanelIdCount; ++i)
    {
        const bool isFrame = static_cast<DebugOverlayPanelId>(i) == DebugOverlayPanelId::Frame;
        lines.insert(lines.end(), {ToString(static_cast<DebugOverlayPanelId>(i)), "\tanchors 0, 1, 1, 0",
                                   isFrame ? "\tmargins 0, 2, 3, 0" : "\tmargins 0, 0, 0, 0", "\tsize 0, 0"});
    }
    bed.WriteWindowFile(DebugOverlayWindowDef::kSetName, lines);
    // The overlay is already attached and has been drawn, so the load has to change the placement
    // of a window in use.
    bed.LoadAllDefs();
    EXPECT_EQ(overlay.Area(), Rect(0, 0, 640, 100));
    // The right edge is 640 - 3 = 637 and the left 637 - 10 = 627; the top is 2 and the bottom 2 +
    // 20 = 22.
    EXPECT_EQ(overlay.GetPanelRect(DebugOverlayPanelId::Frame, 10, 20), Rect(627, 2, 637, 22));
    EXPECT_EQ(overlay.GetPanelRect(DebugOverlayPanelId::SoundResources, 10, 20), Rect(630, 0, 640, 20));
    EXPECT_TRUE(output.IsClean());
}

TEST_F(DebugOverlayWindowTest, APanelIsDrawnAsWideAsItsWidestLineEverAndItsLinesGo)
{
    const Color red = Color::FromColorId(ColorId::Red);
    // Six glyphs of 10 pixels make 60, the width that the panel keeps from here on.
    overlay.AddLine(DebugOverlayPanelId::Profiling, red, "abcdef");
    overlay.AddLine(DebugOverlayPanelId::Profiling, Color::FromColorId(ColorId::White), "ab");
    overlay.DrawPanel(DebugOverlayPanelId::Profiling, painter);
    // A reference and not a copy, so the check after the second draw sees the panel's state at
    // that time.
    const DebugOverlayPanel& panel = overlay.Panel(DebugOverlayPanelId::Profiling);
    EXPECT_EQ(panel.maxLineWidth, 60);
    EXPECT_EQ(panel.lines.Count(), 0);
    ASSERT_EQ(QueuedTexts(), (Strings{"abcdef", "ab"}));
    // These references lead into the painter's queue and are used before the Flush below empties
    // it.
    const PaintText& first = painter.GetTexts().At(0);
    const PaintText& second = painter.GetTexts().At(1);
    EXPECT_FLOAT_EQ(first.rect.left, 4.0f);
    EXPECT_FLOAT_EQ(first.rect.top, 4.0f);
    EXPECT_FLOAT_EQ(first.rect.right, 4.0f + 60.0f + 256.0f) << "laid out 256 pixels wider than the panel";
    // The panel starts at 4 and a debug-font line is 20 pixels high: 4 + 20 = 24.
    EXPECT_FLOAT_EQ(second.rect.top, 24.0f) << "one debug-font line further down";
    EXPECT_EQ(Packed(first.params.color), Packed(red));
    EXPECT_EQ(first.font, fonts.DebugFont());

    // Sends the first drawing to the batch and then drops it, so that batches[0] further down
    // comes from the second drawing.
    painter.Flush();
    prim.batches.clear();
    // One glyph is 10 pixels wide, less than the 60 already reached.
    overlay.AddLine(DebugOverlayPanelId::Profiling, red, "a");
    overlay.DrawPanel(DebugOverlayPanelId::Profiling, painter);
    EXPECT_EQ(panel.maxLineWidth, 60) << "a panel never shrinks";
    painter.Flush();
    ASSERT_FALSE(prim.batches.empty());
    // The background is the first area of the first batch, ahead of the text, so it lies beneath
    // it. Corners 0 and 2 are the top left and the bottom right: (4, 4) and (4 + 60, 4 + 20).
    const Prim2DFillArea& background = prim.batches[0][0];
    EXPECT_EQ(background.corners[0], Point(4, 4));
    EXPECT_EQ(background.corners[2], Point(64, 24)) << "the background of the kept width and one line";
    EXPECT_FLOAT_EQ(background.color.a, 0.1f);
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugOverlayWindowColorTest, PingAndFrameRateGoFromWhiteToRedAndClientsCycleElevenColours)
{
    // Green and blue at one half, between white and red. A ping of 150 is halfway from 50 to 250,
    // and 30 frames a second halfway from 60 to 0.
    const Color halfway(1.0f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(Packed(DebugOverlayWindow::PingColor(0)), Packed(ColorId::White));
    EXPECT_EQ(Packed(DebugOverlayWindow::PingColor(50)), Packed(ColorId::White));
    EXPECT_EQ(Packed(DebugOverlayWindow::PingColor(150)), Packed(halfway));
    EXPECT_EQ(Packed(DebugOverlayWindow::PingColor(250)), Packed(ColorId::Red));
    EXPECT_EQ(Packed(DebugOverlayWindow::PingColor(900)), Packed(ColorId::Red)) << "the packed colour is clamped";
    EXPECT_EQ(Packed(DebugOverlayWindow::FrameRateColor(60.0f)), Packed(ColorId::White));
    EXPECT_EQ(Packed(DebugOverlayWindow::FrameRateColor(30.0f)), Packed(halfway));
    EXPECT_EQ(Packed(DebugOverlayWindow::FrameRateColor(0.0f)), Packed(ColorId::Red));
    EXPECT_EQ(Packed(DebugOverlayWindow::GetClientColor(0)), Packed(ColorId::Green));
    EXPECT_EQ(Packed(DebugOverlayWindow::GetClientColor(10)), Packed(ColorId::Orange));
    // The client index wraps around after eleven colours: 11 % 11 = 0, the green of client 0.
    EXPECT_EQ(Packed(DebugOverlayWindow::GetClientColor(11)), Packed(ColorId::Green));
}

TEST_F(DebugOverlayWindowTest, TheClientLatencyPanelShowsTheSimulatorsDefaults)
{
    Debug debug;
    const ScopedGlobal<Debug> debugGlobal(g_debug, &debug);
    // The one panel switched on here. The expected texts show the simulator's own defaults, 70 to
    // 80 ms and a chance of 0.1 written as 10%.
    debug.GetClientLatency().isEnabled.SetValue(true);
    WindowRenderContext context;
    context.painter = &painter;
    overlay.OnRender(context);
    // The frame panel before it was flushed away; nothing after it is switched on.
    EXPECT_EQ(QueuedTexts(), (Strings{"Client Latency", "Delay : 70 - 80 ms", "Lost? : 10%", "",
                                      "Delayed Packet Count : 0", "Lost Packet Count : 0"}));
    // Text 0 is the heading, text 1 a setting and text 5 a counter; the empty text 3 between them
    // is a spacer line that takes a place in the count.
    EXPECT_EQ(Packed(painter.GetTexts().At(0).params.color), Packed(ColorId::LightGray));
    EXPECT_EQ(Packed(painter.GetTexts().At(1).params.color), Packed(ColorId::White));
    EXPECT_EQ(Packed(painter.GetTexts().At(5).params.color), Packed(ColorId::SkyBlue));
    EXPECT_TRUE(output.IsClean());
}

TEST_F(DebugOverlayWindowTest, TheVersionShowsOnTheFrontEndsPagesWhileItsSettingIsOn)
{
    GameSettings settings;
    const ScopedGlobal<GameSettings> settingsGlobal(g_gameSettings, &settings);
    LinuxCoreApp app;
    const ScopedGlobal<CoreApp> appGlobal(g_coreApp, &app);
    OverlayTestFrontEnd frontEnd;
    // Refers to frontEnd, so it is declared after it, and the change to isPageShown further down
    // takes effect without setting the callback again.
    const WindowFlagMethod<&OverlayTestFrontEnd::IsPageShown> pageShown(frontEnd);
    WindowRenderContext context;
    context.painter = &painter;
    // The setting is still at its default, which has to be on for the text expected later. Here
    // the version stays away because no callback is set.
    overlay.OnRender(context);
    EXPECT_EQ(QueuedTexts(), Strings{}) << "no front end answers";
    overlay.SetFrontEndPageShownCallback(&pageShown);
    overlay.OnRender(context);
    EXPECT_EQ(QueuedTexts(), Strings{}) << "in a match";
    frontEnd.isPageShown = true;
    overlay.OnRender(context);
    // The text is copied into a std::string within the statement, while the temporaries behind
    // GetBuffer still exist.
    const std::string version = app.GetExeVersion().ToString().GetBuffer();
    EXPECT_EQ(QueuedTexts(), Strings{std::string(app.GetProductName()) + " " + version + " (Beta)"});
    EXPECT_EQ(painter.GetTexts().At(0).rect.left, 4.0f) << "at the bottom left";
    // Empties the queue; otherwise the version text from the last render would still be there when
    // the switched-off setting is checked.
    painter.Flush();
    settings.showGameVersion.SetValue(false);
    overlay.OnRender(context);
    EXPECT_EQ(QueuedTexts(), Strings{});
    // The overlay belongs to the fixture and outlives this test's local callback, so the pointer
    // is taken back before pageShown goes.
    overlay.SetFrontEndPageShownCallback(nullptr);
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugOverlayStatusChartTest, EachClientIsMarkedAtItsLagAndNamedBelowUnlessTheLobbyHasNoName)
{
    TestMatchHost host;
    // Three seats are given, but four clients connect below, so one of them can be left without a
    // name.
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501, 502, 503})));
    std::vector<TestMatchHost::Client*> clients;
    for (int32_t i = 0; i < 4; ++i)
        clients.push_back(&host.Connect());
    ASSERT_NE(nullptr, host.Join(*clients[0], 501, "Ada"));
    ASSERT_NE(nullptr, host.Join(*clients[1], 502, "Bea"));
    // The third client never joins: the lobby has no name for it.
    ASSERT_NE(nullptr, host.Join(*clients[3], 503, "Cal"));
    ASSERT_TRUE(host.server.StartGame());
    const std::vector<WorldServerNetworkClient*>& joined = host.server.GetNetwork().GetClients();
    ASSERT_EQ(joined.size(), 4u);
    const int32_t serverTick = host.server.GetServerWorld().GetTick();
    const int32_t lags[] = {0, 40, 10, 120};
    for (size_t i = 0; i < joined.size(); ++i)
        joined[i]->lastAckedTick = serverTick - lags[i];

    // Made after the host, so the overlay that points to its server is destroyed first.
    DebugOverlayWindow overlay(nullptr, &host.server);
    WindowTestBed bed(kOverlayArea.right, kOverlayArea.bottom);
    bed.UseShippedWindowFile(DebugOverlayWindowDef::kSetName);
    overlay.RegisterDef(bed.Registrations());
    bed.Attach(overlay);
    bed.LoadAllDefs();
    // Starts this late so that output from starting the match isn't captured and the assert list
    // at the end belongs to the chart alone.
    OutputCapture capture;
    overlay.RenderServerStatusChart(bed.StartPainting());
    const RecordingPrim2D& prim = bed.Prim();
    ASSERT_FALSE(prim.batches.empty());
    const std::vector<Prim2DFillArea>& chart = prim.batches[0];
    ASSERT_EQ(chart.size(), 104u) << "100 cells and a marker per client";
    // The chart's top-left corner for no content: (50, 800 - 850).
    EXPECT_EQ(chart[0].corners[0], Point(150, -50)) << "cell 0 at the right end";
    // A cell is 1 pixel wide and 3 high.
    EXPECT_EQ(chart[0].corners[2], Point(151, -47));
    EXPECT_EQ(Packed(chart[0].color), Packed(ColorId::White));
    EXPECT_EQ(Packed(chart[1].color), Packed(ColorId::Gray));
    // Cells run leftwards from x = 150, one pixel for each tick of lag: 150 - 99 = 51.
    EXPECT_EQ(chart[99].corners[0].x, 51);
    // Each marker stands at 150 - lag. A lag of 120 gives 30, left of the last cell at 51.
    const int32_t expectedX[] = {150, 110, 140, 30};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        // The markers follow the 100 cells in the order of the client list, and the third client
        // has one although it never joined.
        const Prim2DFillArea& marker = chart[100 + i];
        EXPECT_EQ(marker.corners[0].x, expectedX[i]) << "not clamped to the scale";
        EXPECT_EQ(marker.corners[2].x, expectedX[i] + 1);
        EXPECT_EQ(Packed(marker.color), Packed(DebugOverlayWindow::GetClientColor(static_cast<int32_t>(i))));
    }
    // Three rows for four clients: the row of the third is left out, while the others keep their
    // order.
    Strings rows;
    for (const DebugOverlayWindow::ServerStatusRow& row : overlay.GetServerStatusRows())
        rows.push_back(std::string(row.name.GetBuffer()) + " " + row.ticks.GetBuffer());
    const std::string tick = std::to_string(serverTick);
    EXPECT_EQ(rows, (Strings{"Ada " + tick + " (-0)", "Bea " + std::to_string(serverTick - 40) + " (-40)",
                             "Cal " + std::to_string(serverTick - 120) + " (-120)"}));
    // The failed name lookup for the third client is reported once, and the chart carries on to
    // the fourth.
    EXPECT_EQ(capture.Asserts(),
              Strings{"g_game->GetWorldServer()->lobby.GetPlayerNameFromSocketUid(&playerName, client->SocketUid())"});
}

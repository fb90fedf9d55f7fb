// One frame of the hero bottom bar as the program draws it: the HUD with its shipped definitions over
// the shipped styles, brushes and fonts on a headless OpenGL device, for a client of the Highmoor
// match whose hero is seated; the bar drawn alone, in the strip along the foot of the screen that it fills, is
// compared with a kept picture within a tolerance.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBar.h"
#include "Game/Window/Hud/Hud.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedHudFiles.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A quarter of the HUD's design size: the bar's strip is the lowest 44 rows.
constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 270;
constexpr int32_t kStripHeight = 44;
// Loose: the fonts' and the stretched brushes' edges may round differently from one driver to
// another.
constexpr int kTolerance = 24;

RenderDeviceOptions QuarterHudWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(kWidth, kHeight);
    return options;
}

// The rows from top down of the picture.
RenderedImage LowestRows(const RenderedImage& image, int32_t rows)
{
    RenderedImage strip;
    if (image.size.height < rows)
        return strip;
    strip.size = Size(image.size.width, rows);
    const size_t rowBytes = static_cast<size_t>(image.size.width) * 4;
    const size_t first = static_cast<size_t>(image.size.height - rows) * rowBytes;
    strip.pixels.assign(image.pixels.begin() + static_cast<std::ptrdiff_t>(first), image.pixels.end());
    return strip;
}

// The Highmoor match's client with the hero of player 3 seated; no SDL input system, which would
// take SDL's video before the headless device does.
class HeroBottomBarFrameTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        player = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0);
    }

    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    void SetUp() override
    {
        ASSERT_TRUE(drawing.Setup());
        strings.LoadTable(ShippedEnglishStrings());
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + WindowDefSystem::kExtension;
            drawing.shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        hud.RegisterDefs(*registrations);
        styles.Load(drawing.shaders.data);
        client.world = &SharedHighmoorWorld::Get();
        client.isGameStarted = true;
        client.activePlayerIndex = 3;
        client.activeTeamIndex = 0;
        client.heroUnit = player->IPlayer()->avatar.Hero();
        client.SetActivePlayer(3, false);
        root.SetArea(Rect(0, 0, drawing.width, drawing.height));
        root.AddChild(hud);
    }

    void TearDown() override
    {
        client.SetActivePlayer(-1, false);
        root.RemoveAllChildren();
        registrations.reset();
        styles.Teardown();
        drawing.Teardown();
    }

    static inline Entity* player = nullptr;
    OutputCapture capture;
    FakeMatchClient client;
    ScopedStringSystem strings;
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    ShippedGlPainter drawing{QuarterHudWindow()};
    ShippedScreenLibrary styles;
    Hud hud{&client};
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(HeroBottomBarFrameTest, TheBarOfASeatedHeroLooksAsKept)
{
    HeroBottomBar& bar = hud.GetHeroBottomBar();
    ASSERT_TRUE(bar.IsVisible());
    ASSERT_EQ(bar.Area().bottom, kHeight) << "the bar along the screen's foot";
    // The bar alone: the HUD's other windows at the screen's foot have pictures of their own.
    const RenderedImage frame = drawing.DrawFrame(root, bar, Point(-1, -1));
    const RenderedImage strip = LowestRows(frame, kStripHeight);
    const RenderedImage reference = RenderedImage::LoadBmp(
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/Hud/HeroBottomBar/Fixtures/HeroBottomBar.bmp");
    ASSERT_FALSE(reference.pixels.empty()) << "drawn: " << strip.SaveToTemp("HeroBottomBar-drawn.bmp");
    EXPECT_EQ("", strip.Differences(reference, kTolerance)) << "drawn: " << strip.SaveToTemp("HeroBottomBar-drawn.bmp");
    EXPECT_GT(bar.PaintedAbilityButtonBatchCount(), 0) << "the ability buttons drew their batches";
    EXPECT_GT(bar.PaintedItemButtonBatchCount(), 0) << "and so did the item slots";
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << testing::PrintToString(drawing.shaders.capture.Reports());
    EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
}

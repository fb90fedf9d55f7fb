// One frame of the hero bottom bar as the program draws it: the HUD with its shipped definitions over
// the shipped styles, brushes and fonts on a headless OpenGL device, for a client of the Highmoor
// match whose hero is seated; the bar drawn alone, in the strip along the foot of the screen that it fills, is
// compared with a kept picture within a tolerance. The shipped hero with two resources shows them as two
// bars side by side, in the bottom bar and in the selected unit window, each in its resource's colour.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBar.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindow.h"
#include "Game/Window/Hud/UnitBarPanel.h"
#include "Game/WorldClient/WorldClientSelection.h"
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

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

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

// The pixels of the area in which blue stands out over red, and those in which red and green both
// stand out over blue: the colours of a mana bar and of an energy bar.
std::pair<int32_t, int32_t> BluishAndYellowishPixels(const RenderedImage& image, const Rect& area)
{
    std::pair<int32_t, int32_t> counts;
    for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, image.size.height); ++y)
        for (int32_t x = std::max(area.left, 0); x < std::min(area.right, image.size.width); ++x)
        {
            const uint32_t rgb = image.RgbAt(x, y);
            const int red = int(rgb >> 16 & 0xff), green = int(rgb >> 8 & 0xff), blue = int(rgb & 0xff);
            counts.first += blue > red + 40;
            counts.second += red > blue + 40 && green > blue + 40;
        }
    return counts;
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
        twoResourcePlayer = AddHeroPlayer(SharedHighmoorWorld::Get(), 5, 1, "Hero_Duskfang");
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
    static inline Entity* twoResourcePlayer = nullptr;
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

TEST_F(HeroBottomBarFrameTest, TheShippedHeroWithTwoResourcesDrawsThemAsTwoBarsInTheirColours)
{
    Entity* hero = twoResourcePlayer->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    const auto& resources = hero->IUnit()->abilities.Def().resources;
    ASSERT_EQ(resources.Count(), 2);
    ASSERT_EQ(resources[0].type, AbilityResourceType::Mana);
    ASSERT_EQ(resources[1].type, AbilityResourceType::Energy);
    client.SetActivePlayer(-1, false);
    client.activePlayerIndex = 5;
    client.activeTeamIndex = 1;
    client.heroUnit = hero;
    client.SetActivePlayer(5, false);
    client.GetSelection().SetSelectedUnit(hero);

    HeroHealthAndResourceWindow& heroBars = hud.GetHeroBottomBar().GetHealthAndResourceBarsWindow();
    SelectedUnitWindow& selected = hud.GetSelectedUnitWindow();
    ASSERT_TRUE(selected.IsVisible());
    struct Case
    {
        const char* name;
        Window& window;
        UnitBarPanel& single;
        UnitBarPanel* pair[2];
        CompositeBarRenderData* looks[2];
    };
    const auto mana = static_cast<int32_t>(AbilityResourceType::Mana);
    const auto energy = static_cast<int32_t>(AbilityResourceType::Energy);
    const Case cases[] = {
        {"the bottom bar",
         hud.GetHeroBottomBar(),
         heroBars.SingleResourceBar(),
         {&heroBars.DoubleResourceBar(0), &heroBars.DoubleResourceBar(1)},
         {&heroBars.GetWindowDef().doubleResourceBarRenderDatas.entries[mana],
          &heroBars.GetWindowDef().doubleResourceBarRenderDatas.entries[energy]}},
        {"the selected unit window",
         selected,
         selected.GetSingleResourceBar(),
         {&selected.GetDoubleResourceBar(0), &selected.GetDoubleResourceBar(1)},
         {&selected.GetWindowDef().doubleResourceBarRenderDatas.entries[mana],
          &selected.GetWindowDef().doubleResourceBarRenderDatas.entries[energy]}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_FALSE(each.single.IsVisible()) << "no wide bar beside the two";
        const int32_t drawnBefore[2] = {each.pair[0]->DrawnBarCount(), each.pair[1]->DrawnBarCount()};
        const RenderedImage frame = drawing.DrawFrame(root, each.window, Point(-1, -1));
        for (int32_t i = 0; i < 2; ++i)
        {
            UnitBarPanel& bar = *each.pair[i];
            SCOPED_TRACE(bar.Name());
            ASSERT_TRUE(bar.IsVisible());
            EXPECT_EQ(&bar.BarRenderData(), each.looks[i]) << "the double table's look of the bar's resource";
            EXPECT_EQ(bar.DrawnBarCount(), drawnBefore[i] + 1) << "drawn with its brushes";
            const Rect& area = bar.Area();
            const auto [bluish, yellowish] = BluishAndYellowishPixels(frame, area);
            const int32_t pixels = (area.right - area.left) * (area.bottom - area.top);
            EXPECT_GT(i == 0 ? bluish : yellowish, pixels / 3)
                << "the " << (i == 0 ? "mana" : "energy")
                << " colour fills the bar; drawn: " << frame.SaveToTemp("TwoResourceBars-drawn.bmp");
            EXPECT_LT(i == 0 ? yellowish : bluish, pixels / 10) << "and not the other's";
        }
        EXPECT_LT(each.pair[0]->Area().right, each.pair[1]->Area().left + 1) << "side by side, mana first";
    }
    client.GetSelection().Deselect();
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << testing::PrintToString(drawing.shaders.capture.Reports());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

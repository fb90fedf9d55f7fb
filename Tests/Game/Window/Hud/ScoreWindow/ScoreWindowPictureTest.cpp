// The score window as the program draws it: a match of five a side on the shipped map with a few
// kills, deaths, assists and minion kills, the HUD's shipped definitions over the shipped styles
// on a headless device at a third of the HUD's design size, the window shown by the debug HUD test
// state 1 and compared, cut to its own area, with a kept picture.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindow.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScoreHudScreen.h"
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
RenderDeviceOptions ScorePictureWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(640, 360);
    return options;
}

class ScoreWindowPictureTest : public ScoreHudScreen
{
protected:
    // The game first, from the shipped data; then the device, whose data folder holds the shipped
    // brushes, fonts, textures and window definitions the HUD reads.
    void StartDrawing()
    {
        StartGame(5);
        if (HasFatalFailure())
            return;
        drawing = std::make_unique<ShippedGlPainter>(ScorePictureWindow());
        ASSERT_TRUE(drawing->Setup());
        strings.LoadTable(ShippedEnglishStrings());
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + WindowDefSystem::kExtension;
            drawing->shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        hud = std::make_unique<Hud>(&client);
        hud->RegisterDefs(*registrations);
        styles.Load(drawing->shaders.data);
        root.SetArea(Rect(0, 0, drawing->width, drawing->height));
        hud->SetupWindows();
        root.AddChild(*hud);
        root.RefreshLayoutRecursive();
        debug.GetHudTestState().Set(DebugHudTestState::kScoreWindow);
    }

    void TearDown() override
    {
        root.RemoveAllChildren();
        hud.reset();
        registrations.reset();
        styles.Teardown();
        if (drawing != nullptr)
            drawing->Teardown();
        drawing.reset();
    }

    void SetValue(WorldStatisticType statistic, int32_t team, int32_t seat, float value)
    {
        const Entity* player = world.Players().GetPlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(team, seat));
        ASSERT_NE(player, nullptr);
        world.Statistics().SetPlayerValue(statistic, player->IPlayer()->playerIndex, value);
    }

    ScopedStringSystem strings;
    ShippedScreenLibrary styles;
    std::unique_ptr<ShippedGlPainter> drawing;
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(ScoreWindowPictureTest, TheScoreWindowOfAMatchLooksAsKept)
{
    StartDrawing();
    ASSERT_FALSE(HasFatalFailure());
    // Bars of every length, and a compound bar of minion and ward kills.
    SetValue(WorldStatisticType::HeroKills, 0, 0, 4.0f);
    SetValue(WorldStatisticType::HeroKills, 1, 2, 2.0f);
    SetValue(WorldStatisticType::HeroDeaths, 0, 1, 3.0f);
    SetValue(WorldStatisticType::HeroDeaths, 1, 0, 1.0f);
    SetValue(WorldStatisticType::HeroKillAssists, 0, 3, 5.0f);
    SetValue(WorldStatisticType::WaveMinionKills, 0, 0, 12.0f);
    SetValue(WorldStatisticType::WardKills, 0, 0, 4.0f);
    SetValue(WorldStatisticType::WaveMinionKills, 1, 4, 8.0f);
    ScoreWindow& score = Score();
    ASSERT_TRUE(score.IsScoreShown());
    const RenderedImage frame = drawing->DrawFrame(root, score, Point(-1, -1));
    const Rect& area = score.Area();
    const RenderedImage image = frame.Cropped(area.left, area.top, area.right, area.bottom);
    ASSERT_GT(image.size.width, 0) << "the score window lies outside the frame";
    const std::string reference =
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/Hud/ScoreWindow/Fixtures/ScoreWindow.bmp";
    EXPECT_EQ("", image.Differences(RenderedImage::LoadBmp(reference)))
        << "drawn: " << image.SaveToTemp("ScoreWindow-drawn.bmp");
    EXPECT_TRUE(drawing->shaders.capture.Asserts().empty()) << drawing->shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing->shaders.capture.Errors().empty()) << drawing->shaders.capture.Errors()[0];
}

// The hero overview as the program draws it: a match of five a side on the shipped map, the HUD's
// shipped definitions over the shipped styles on a headless device at a third of the HUD's design
// size, the overview opened by its toggle on the active player and an enemy chosen by a portrait
// press for its right side, compared, cut to its frame, with a kept picture.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingSoundSystem.h"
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
RenderDeviceOptions OverviewPictureWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(640, 360);
    return options;
}

class HeroOverviewPictureTest : public ScoreHudScreen
{
protected:
    // The game first, from the shipped data, with every hero last seen now; then the device, whose
    // data folder holds the shipped brushes, fonts, textures and window definitions the HUD reads.
    void StartDrawing()
    {
        StartGame(5);
        if (HasFatalFailure())
            return;
        client.heroUnit = world.Players().GetPlayer(client.activePlayerIndex)->IPlayer()->avatar.Hero();
        ASSERT_NE(client.heroUnit, nullptr);
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        {
            if (Entity* player = world.Players().GetPlayer(i); player != nullptr)
                player->IPlayer()->lastDetectedState.TakeSnapshot();
        }
        drawing = std::make_unique<ShippedGlPainter>(OverviewPictureWindow());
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

    // The portrait press plays the button's sound.
    RecordingSoundSystem sound;
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sound};
    ScopedStringSystem strings;
    ShippedScreenLibrary styles;
    std::unique_ptr<ShippedGlPainter> drawing;
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(HeroOverviewPictureTest, TheOverviewOfTwoHeroesLooksAsKept)
{
    StartDrawing();
    ASSERT_FALSE(HasFatalFailure());
    hud->ToggleHeroOverview();
    HeroOverviewWindow& overview = hud->GetHeroOverviewWindow();
    ASSERT_TRUE(overview.IsVisible());
    overview.TeamPanel(1).Button(0).PressButton(ButtonPressType::Left);
    ASSERT_NE(overview.RightPlayerIndex(), -1) << "the enemy on the right";
    const RenderedImage frame = drawing->DrawFrame(root, overview, Point(-1, -1));
    // The dialog's frame: the dialog itself covers the screen.
    const Rect area = overview.DialogFrameArea();
    const RenderedImage image = frame.Cropped(area.left, area.top, area.right, area.bottom);
    ASSERT_GT(image.size.width, 0) << "the overview lies outside the frame";
    const std::string reference = std::string(TestPaths::SourceDir()) +
                                  "/Tests/Game/Window/Hud/HeroOverviewWindow/Fixtures/HeroOverviewWindow.bmp";
    EXPECT_EQ("", image.Differences(RenderedImage::LoadBmp(reference)))
        << "drawn: " << image.SaveToTemp("HeroOverviewWindow-drawn.bmp");
    EXPECT_TRUE(drawing->shaders.capture.Asserts().empty()) << drawing->shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing->shaders.capture.Errors().empty()) << drawing->shaders.capture.Errors()[0];
}

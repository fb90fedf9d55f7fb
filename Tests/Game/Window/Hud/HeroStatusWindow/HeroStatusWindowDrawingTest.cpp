// One frame of the shipped hero status window on the headless OpenGL device, for a dead hero of the
// Highmoor match with a quarter of its respawn time left: the underlay and frame, the shade over the
// lower quarter of the portrait with its countdown, the level, the empty experience bar and the
// statistics and the quick overview of the hero's six attributes, against a kept picture.
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedHudFiles.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
RenderDeviceOptions HeroStatusDrawingWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(320, 148);
    return options;
}

// No SDL input here: the picture needs SDL's video on its offscreen driver.
class HeroStatusWindowDrawingTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        player = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0);
        FakeWorldScript* script = new FakeWorldScript;
        script->respawnTimeBase = 40.0f;
        SharedHighmoorWorld::Get().ReplaceScript(script);
    }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    void SetUp() override
    {
        client.world = &SharedHighmoorWorld::Get();
        client.isGameStarted = true;
        ASSERT_TRUE(drawing.Setup());
        // The HUD's definitions load with the style libraries.
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + ".window";
            drawing.shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        hud.RegisterDefs(registrations);
        styles.Load(drawing.shaders.data);
        // The frame placed so that the window's layout for the minimap on the right puts it 10
        // pixels in from the picture's top left corner.
        hud.GetFramePanel().SetArea(Rect(-46, 0, 1000, 146));
        window.RefreshLayoutRecursive();
        // The quick overview's stat panels learn their owner in the HUD's set-up, and write their
        // values in the shipped formats.
        hud.SetupWindows();
        strings.LoadTable(ShippedEnglishStrings());
    }

    void TearDown() override
    {
        World& world = SharedHighmoorWorld::Get();
        Entity* hero = client.heroUnit;
        if (hero != nullptr && hero->IUnit()->death.IsDead())
            RunAsSimulation(world, [&] { hero->IUnit()->death.RespawnInPlace(); });
        world.SetTick(keptTick);
        client.SetActivePlayer(-1, false);
        client.activePlayerIndex = -1;
        client.heroUnit = nullptr;
        registrations.UnregisterAll();
        styles.Teardown();
        drawing.Teardown();
    }

    RenderedImage DrawWindow()
    {
        drawing.shaders.BeginFrame();
        drawing.painter.StartPainting(Rect(0, 0, drawing.width, drawing.height));
        WindowRenderContext context;
        context.painter = &drawing.painter;
        context.cursorX = -1;
        context.cursorY = -1;
        root.RenderRecursive(context, window);
        drawing.painter.StopPainting();
        return drawing.shaders.ReadBack();
    }

    static inline Entity* player = nullptr;
    int32_t keptTick = SharedHighmoorWorld::Get().GetTick();
    OutputCapture capture;
    FakeMatchClient client;
    ScopedTestClock clock;
    ScopedStringSystem strings;
    GameSettings gameSettings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &gameSettings};
    ShippedGlPainter drawing{HeroStatusDrawingWindow()};
    ShippedScreenLibrary styles;
    WindowDefRegistrations registrations{styles.defs};
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
    Hud hud{&client};
    HeroStatusWindow& window = hud.GetHeroStatusWindow();
};
} // namespace

TEST_F(HeroStatusWindowDrawingTest, ADeadHeroWithAQuarterOfItsRespawnLeftLooksAsKept)
{
    ASSERT_EQ(window.Area(), Rect(10, 10, 310, 138));
    client.activePlayerIndex = 3;
    client.activeTeamIndex = 0;
    client.heroUnit = player->IPlayer()->avatar.Hero();
    client.SetActivePlayer(3, false);
    Entity* hero = client.heroUnit;
    World& world = SharedHighmoorWorld::Get();
    world.SetTick(4000);
    RunAsSimulation(world, [&] {
        hero->IUnit()->death.MakeDead(DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
    });
    world.SetTick(4001);
    world.ExecuteTick();
    world.SetTick(7000);

    const RenderedImage image = DrawWindow();
    const RenderedImage reference = RenderedImage::LoadBmp(
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/Hud/HeroStatusWindow/Fixtures/HeroStatusWindow.bmp");
    ASSERT_FALSE(reference.pixels.empty()) << "drawn: " << image.SaveToTemp("HeroStatusWindow-drawn.bmp");
    EXPECT_EQ("", image.Differences(reference)) << "drawn: " << image.SaveToTemp("HeroStatusWindow-drawn.bmp");
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << drawing.shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

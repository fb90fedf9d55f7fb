// The game length window and the gold summary: the clock's two forms around the hour, the clock of
// the client's world tick under the overlay (no day or night brush while the state is unset), the gold taken down to a
// whole number next to its icon, a spectator's underlay alone, and the try-hero mode's fixed text.
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/GameLengthWindow.h"
#include "Game/Window/Hud/GoldSummaryWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeMatchClient.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/RecordingPainter.h"
#include "Support/TryHeroMatch.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A gold summary of the client over the whole window, with its brushes.
void ShowGoldOf(GoldSummaryWindow& gold, WorldClient& client)
{
    // Only the underlay and icon brushes, the two layouts and the area are set; the tests compare
    // what is drawn and not where, so icon and text may share the whole area.
    gold.SetWorldClient(&client);
    GoldSummaryWindowDef& def = gold.GetGoldDef();
    // The names match those the fixtures hand to their RecordingPainter, which is how FindBrush
    // can identify the drawn brushes afterwards.
    def.underlay.SetName("GoldUnder");
    def.assetIcon.SetName("GoldIcon");
    def.iconLayout = WholeAreaLayout();
    def.textLayout = WholeAreaLayout();
    gold.SetArea(Rect(10, 10, 110, 40));
}

// Keeps drawing order and repeats, so comparing the result with a vector checks the sequence as
// well as which brushes were used.
std::vector<const Brush*> BrushesDrawnIn(const RecordingPainter& recording)
{
    std::vector<const Brush*> brushes;
    for (const RecordingPainter::DrawnBrush& drawn : recording.drawnBrushes)
        brushes.push_back(drawn.brush);
    return brushes;
}

void RenderWindow(Window& window, RecordingPainter& recording)
{
    // The gold test renders twice with one recorder and compares the second frame by itself, so
    // each render needs its own Start and Finish.
    recording.Start();
    WindowRenderContext context;
    context.painter = &recording.painter;
    window.OnRender(context);
    recording.Finish();
}

class GameLengthAndGoldTest : public HighmoorHeroInputs
{
protected:
    GameLengthAndGoldTest()
    {
        SeatHero();
        client.SetActivePlayer(3, false);
    }
    // An index of -1 means no active player. This body runs before the base fixture is destroyed,
    // while the client still exists.
    ~GameLengthAndGoldTest() override { client.SetActivePlayer(-1, false); }

    RecordingPainter recording{{"GoldUnder", "GoldIcon", "Day", "Overlay"}};
};

// Works on the match's own world instead of the shared one, so the test fills in the client's
// world, start flag and active player itself.
class TryHeroGoldTest : public TryHeroMatch
{
protected:
    FakeMatchClient client;
    RecordingPainter recording{{"GoldUnder", "GoldIcon"}};
};
} // namespace

TEST(GameLengthWindowClock, ShowsMinutesUnderAnHourAndHoursFromOne)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // Under an hour the minutes take two places, padded with a space; from 3600 seconds the hours
    // lead and the minutes are padded with a zero. 754 is 12 * 60 + 34, so 12:34, and 36061 is ten
    // hours, one minute and one second. 3599.4 still reads 59:59, so that fraction does not carry
    // it into the hour form.
    const Case cases[] = {{0.0f, " 0:00"},    {59.0f, " 0:59"},     {754.0f, "12:34"},
                          {3599.0f, "59:59"}, {3600.0f, "1:00:00"}, {3600.0f * 10 + 61.0f, "10:01:01"},
                          {3599.4f, "59:59"}};
    for (const Case& each : cases)
    {
        FixedString<32> text;
        GameLengthWindow::FormatGameLength(each.seconds, text);
        EXPECT_STREQ(text.GetBuffer(), each.text) << each.seconds;
    }
}

TEST_F(GameLengthAndGoldTest, TheClockOfTheWorldsTickIsDrawnUnderTheOverlay)
{
    // The window gets nothing but the HUD, so the world time it shows has to come through the
    // HUD's client.
    Hud hud(&client);
    GameLengthWindow window(&hud);
    EXPECT_STREQ(window.Name(), "GameLengthWindow");
    window.GetDef().overlay.SetName("Overlay");
    window.GetDef().textLayout = WholeAreaLayout();
    window.SetArea(Rect(0, 0, 80, 20));
    World& world = SharedHighmoorWorld::Get();
    // Asserted first because the brush list below holds the overlay alone only while no state is
    // set.
    ASSERT_EQ(world.DayNight().GetState(), WorldDayNightState::Invalid) << "the open mode has no day and night";
    RenderWindow(window, recording);
    EXPECT_EQ(BrushesDrawnIn(recording), std::vector<const Brush*>{recording.FindBrush("Overlay")})
        << "no day or night brush while the state is unset";
    // No tick runs between the render and this call, so both format the same world time.
    FixedString<32> expected;
    GameLengthWindow::FormatGameLength(world.GetTimeSeconds(), expected);
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{expected.GetBuffer()});
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(GameLengthAndGoldTest, TheGoldIsTakenDownToAWholeNumberAndASpectatorSeesTheUnderlayOnly)
{
    GoldSummaryWindow gold;
    EXPECT_STREQ(gold.Name(), "goldSummaryWindow");
    EXPECT_EQ(gold.AssetIndex(), 0);
    ShowGoldOf(gold, client);
    PlayerEconomy& economy = player->IPlayer()->economy;
    // The world comes from a static accessor and not from this fixture, so what the player owned
    // is kept here and put back right after the render.
    const Assets kept = economy.GetAssets();
    {
        World::RandModifiableScope simulating(SharedHighmoorWorld::Get());
        // Taking everything away first makes the total exactly what is added next: 1234.9, shown
        // as 1234, where rounding to the nearest would give 1235.
        economy.RemoveAssets(EconomyReason::DebugCheatIncome, kept);
        economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(1234.9f));
    }
    RenderWindow(gold, recording);
    {
        World::RandModifiableScope simulating(SharedHighmoorWorld::Get());
        economy.RemoveAssets(EconomyReason::DebugCheatIncome, economy.GetAssets());
        economy.AddAssets(EconomyReason::DebugCheatIncome, kept);
    }
    // The recording still holds the frame drawn at 1234.9, although the assets have already been
    // put back.
    EXPECT_EQ(BrushesDrawnIn(recording),
              (std::vector<const Brush*>{recording.FindBrush("GoldUnder"), recording.FindBrush("GoldIcon")}));
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{"1234"});
    // The same window without an active player: the icon and the text both disappear and the
    // underlay stays.
    client.SetActivePlayer(-1, false);
    RenderWindow(gold, recording);
    EXPECT_EQ(BrushesDrawnIn(recording), std::vector<const Brush*>{recording.FindBrush("GoldUnder")});
    EXPECT_TRUE(recording.texts.empty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(TryHeroGoldTest, TheTryHeroModeShowsItsFixedTextWhateverThePlayerOwns)
{
    OutputCapture capture;
    client.world = &world;
    client.isGameStarted = true;
    client.activePlayerIndex = 0;
    client.activeTeamIndex = 0;
    client.SetActivePlayer(0, false);
    GoldSummaryWindow gold;
    ShowGoldOf(gold, client);
    // Stops the test before the reference below is taken through a null pointer.
    ASSERT_NE(g_worldConst, nullptr);
    const StringId& fixed = g_worldConst->userInterface.tryHeroModeAssetAmountText;
    EXPECT_STREQ(fixed.GetId(), "Shop_TryHeroModeAssetAmount");
    {
        World::RandModifiableScope simulating(world);
        // The player owns at least something now, so a window that drew the amount would show a
        // number instead of the fixed text.
        humans[0]->IPlayer()->economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(250.0f));
    }
    RenderWindow(gold, recording);
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{fixed.GetText()});
    // This fixture has no destructor that clears the active player, so the test does it.
    client.SetActivePlayer(-1, false);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// The stress test's start on the shipped data, through the game object: an unknown game mode
// leaves it idle, a client count above the ten seats is brought within them with a warning and a
// negative one is refused, as is a port no client can name, the validation interval is lowered to
// a multiple of the command interval, no client starts the host's game at once with ten computer
// seats, a host that cannot listen stops it and the overlay says why, and one seed picks the same
// heroes and draws the same first actions. The whole match with its rejoins and
// its playback runs in the optimised build (GameStressTestMatchTest).
#include "Game/Core/GameStressTest.h"

#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderParams.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/SettingGroup.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Render/MainView.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/ChildProcess.h"
#include "Support/FakeRenderDevice.h"
#include "Support/FakeTextureSystem.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/StressTestGame.h"
#include "Support/TestENetHost.h"
#include "Support/TestPaths.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Counts occurrences that do not overlap, as each search starts behind the last match: "aa" is
// found twice in "aaaa". The part must not be empty, or the search would find the same place for
// ever.
size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
// The names come in seat order, five seats of team 0 and then five of team 1. They are copied into
// strings, so they can be compared after the server is gone.
std::vector<std::string> SeatHeroes(const WorldServer& server)
{
    std::vector<std::string> heroes;
    const PlayerSlots& seats = server.GetLobby().playerSlots;
    for (int32_t i = 0; i < seats.Count(); ++i)
        heroes.emplace_back(seats.Slot(i)._heroState._heroDefId.GetName());
    return heroes;
}

// The texts one frame of the stress test's overlay paints, in the shipped debug font.
std::vector<std::string> OverlayTexts(GameStressTest& stress)
{
    FakeTextureSystem textures;
    RecordingPrim2D prim;
    Prim2D* previousPrim = g_prim2D;
    // The overlay paints through these globals, so the recording primitives and the fonts stand in
    // for the game's own while it renders.
    g_prim2D = &prim;
    FontSystem fonts;
    FontSystem* previousFonts = g_fontSystem;
    g_fontSystem = &fonts;
    fonts.Setup();
    Painter painter;
    painter.StartPainting(Rect(0, 0, 1280, 720));
    WindowRenderContext context;
    context.painter = &painter;
    stress.Render(context);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < painter.GetTexts().Count(); ++i)
        texts.emplace_back(painter.GetTexts().At(i).text);
    // Taken down in the reverse order of the set-up. Both globals get their earlier values back
    // before the locals they point at go out of scope.
    painter.StopPainting();
    fonts.Teardown();
    g_fontSystem = previousFonts;
    g_prim2D = previousPrim;
    return texts;
}

class GameStressTestTest : public testing::Test
{
protected:
    StressTestGame game;
    // Refers into the game, so the game has to be declared first. GoogleTest builds a new fixture
    // for each test, so no settings carry over from one test to another.
    GameStressTest& stress = game.StressTest();
};

TEST_F(GameStressTestTest, StartsIdleWithItsSettingsAndAnUnknownGameModeLeavesItIdle)
{
    EXPECT_FALSE(stress.IsRunning());
    EXPECT_STREQ(stress.worldGameModeId.GetValue().GetBuffer(), "Classic");
    EXPECT_EQ(stress.clientCount.GetDefaultValue(), 3);
    // The default is checked and not the value, because the support game runs with a fixed seed of
    // its own.
    EXPECT_EQ(stress.randSeed.GetDefaultValue(), 0);
    EXPECT_EQ(stress.validateChecksumFrequency.GetValue(), 3000);
    EXPECT_STREQ(stress.validateChecksumFrequency.GetGroupName(), "StressTest");

    stress.worldGameModeId.SetValue(SettingString("Nowhere_Mode"));
    stress.Start();
    EXPECT_FALSE(stress.IsRunning());
    EXPECT_EQ(stress.GetServer(), nullptr);
    EXPECT_EQ(stress.GetClientCount(), 0);
    EXPECT_TRUE(game.Printed("WorldGameModeId not found : Nowhere_Mode"));
    // Idle, the game's frame leaves it alone.
    game.Frame(1);
    EXPECT_FALSE(stress.IsRunning());
}

TEST_F(GameStressTestTest, TheClientCountIsBroughtWithinTheTenSeats)
{
    // One start of the test: the count set, the count expected to run and whether a warning is
    // due. 12 is cut to 10 with a warning, while 10 sits exactly on the limit and must pass
    // without one.
    struct Case
    {
        int32_t configured;
        int32_t clients;
        bool warns;
    };
    for (const Case& each : {Case{12, 10, true}, Case{0, 0, false}, Case{10, 10, false}, Case{3, 3, false}})
    {
        SCOPED_TRACE(each.configured);
        // The passes share one game and its output keeps growing, so the difference from this
        // count is compared and not the total.
        const size_t warningsBefore = game.CountLinesStartingWith("WARNING : StressTest clientCount");
        stress.clientCount.SetValue(each.configured);
        stress.Start();
        ASSERT_TRUE(stress.IsRunning());
        ASSERT_EQ(stress.GetClientCount(), each.clients);
        EXPECT_EQ(game.CountLinesStartingWith("WARNING : StressTest clientCount") - warningsBefore,
                  each.warns ? 1u : 0u);
        const PlayerSlots& seats = stress.GetServer()->GetLobby().playerSlots;
        // The lobby has ten seats whatever the client count. With 3 clients, 3 seats are human and
        // the other 7 go to computer players.
        ASSERT_EQ(seats.Count(), GameStressTest::kMaxClientCount);
        int32_t humans = 0;
        for (int32_t i = 0; i < seats.Count(); ++i)
        {
            const PlayerSlot& slot = seats.Slot(i);
            EXPECT_TRUE(slot.IsOccupiedWithHumanOrAi()) << i;
            humans += slot.IsOccupiedWithHuman() ? 1 : 0;
            // Every seat, human or computer, has its hero before any client joins.
            EXPECT_TRUE(slot._heroState._heroDefId.IsValid()) << i;
        }
        EXPECT_EQ(humans, each.clients);
        // Client i sits on team i % 2, the clients of a team in their order.
        for (int32_t i = 0; i < each.clients; ++i)
        {
            // With five seats to a team, client 3 is on team 1 and gets seat 5 + 1 = 6, and client
            // 4 is on team 0 and gets seat 0 + 2 = 2.
            const int32_t seat = (i % 2) * GameStressTest::kSeatsPerTeam + i / 2;
            EXPECT_EQ(seats.Slot(seat).HumanDetails().accountId, i) << seat;
        }
        // The next pass starts the test anew on the same port, so the host has to be gone by then.
        stress.Teardown();
        EXPECT_FALSE(stress.IsRunning());
        EXPECT_EQ(stress.GetServer(), nullptr);
        EXPECT_EQ(stress.GetClientCount(), 0);
    }
}

TEST_F(GameStressTestTest, TheValidationIntervalIsLoweredToAMultipleOfTheCommandInterval)
{
    // Only the host's set-up is looked at, so no client is needed.
    stress.clientCount.SetValue(0);
    // The pairs fit rounding down to a multiple of five: 3002 becomes 600 * 5 = 3000 and 7 becomes
    // 5. 3000 is a multiple already, so it stays and must not warn.
    for (const auto& [configured, used] : {std::pair{3002, 3000}, std::pair{3000, 3000}, std::pair{7, 5}})
    {
        SCOPED_TRACE(configured);
        const size_t warningsBefore = game.CountLinesStartingWith("WARNING : Forcing ValidateChecksumTickInterval");
        stress.validateChecksumFrequency.SetValue(configured);
        stress.Start();
        ASSERT_TRUE(stress.IsRunning());
        const WorldServerSetupParams& setup = stress.GetServer()->GetSetupParams();
        EXPECT_EQ(setup.ChecksumParams.interval, used);
        EXPECT_EQ(game.CountLinesStartingWith("WARNING : Forcing ValidateChecksumTickInterval") - warningsBefore,
                  configured == used ? 0u : 1u);
        // The host's record: its checksum switches, its recording and its event log.
        EXPECT_TRUE(setup.ChecksumParams.first);
        EXPECT_TRUE(setup.ChecksumParams.rejoin);
        EXPECT_FALSE(setup.ChecksumParams.quick);
        EXPECT_TRUE(setup.ChecksumParams.save);
        EXPECT_FALSE(setup.ChecksumParams.canForce);
        EXPECT_TRUE(setup.SaveWhenClientRejoins);
        EXPECT_TRUE(setup.WillExecuteDebugCommands);
        EXPECT_EQ(setup.Port, game.gameSettings.LanPort.GetValue());
        // Only the folder part of the two names is checked, as the rest is chosen when the test
        // starts.
        EXPECT_NE(std::string(setup.RecordFileName.GetBuffer()).find("/GameStressTest/"), std::string::npos);
        EXPECT_NE(std::string(setup.WorldEventLogFileName.GetBuffer()).find("/Diagnostics/WorldEvents-Stress-Server-"),
                  std::string::npos);
        stress.Teardown();
    }
}

TEST_F(GameStressTestTest, WithoutClientsTheFirstFrameStartsTheHostsGameWithTenComputerPlayers)
{
    stress.clientCount.SetValue(0);
    stress.Start();
    ASSERT_TRUE(stress.IsRunning());
    const std::string setupLine =
        "Setting up StressTest. WorldGameModeId = Classic RandSeed = " + std::to_string(StressTestGame::kFixedSeed) +
        " Record = ";
    const std::vector<std::string> lines = game.Lines();
    // rfind from position 0 can match only at the start of a line, so this asks whether the line
    // begins with the text. The record's file name follows it and is checked separately.
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.rfind(setupLine, 0) == 0; });
    ASSERT_NE(found, lines.end());
    EXPECT_NE(found->find("/GameStressTest/"), std::string::npos) << *found;
    EXPECT_TRUE(game.Printed(std::string(39, '*')));
    const PlayerSlots& seats = stress.GetServer()->GetLobby().playerSlots;
    for (int32_t i = 0; i < seats.Count(); ++i)
        EXPECT_TRUE(seats.Slot(i).IsOccupiedWithAi()) << i;
    // Start only opens the lobby. The game begins in a frame, and with no client to wait for that
    // is the very first one.
    EXPECT_FALSE(stress.GetServer()->IsGameStarted());

    game.Frame(1);
    EXPECT_TRUE(stress.GetServer()->IsGameStarted());
    EXPECT_TRUE(game.Printed("WorldServer StartGame complete!"));
    // The computer players play on: the next frames run the host's ticks.
    for (int32_t frame = 0; frame < 20; ++frame)
        game.Frame(5);
    EXPECT_GT(stress.GetServer()->GetServerWorld().GetTick(), 0);
    stress.Teardown();
    EXPECT_EQ(stress.GetServer(), nullptr);
}

namespace
{
// A device whose every scene begins, with a back buffer of 64 x 48.
class SmallSceneRenderDevice : public FakeRenderDevice
{
public:
    bool BeginScene() override { return true; }
    void GetBackBufferSize(int32_t& width, int32_t& height) const override
    {
        // An unusual size, so that finding it in the camera's viewport below proves that the view
        // was fitted to this device.
        width = 64;
        height = 48;
    }
};
}

TEST_F(GameStressTestTest, WhileTheGamesOwnClientDoesNotPlayAFrameDrawsTheFirstStressClientsView)
{
    // A program that draws shows its first client.
    SmallSceneRenderDevice device;
    // Both guards are locals, so the globals are set back before the fixture destroys the game.
    const ScopedGlobal<RenderDevice> renderDeviceGlobal(g_renderDevice, &device);
    const ScopedGlobal<Game> gameGlobal(g_game, game.game.get());
    // Paired with DetachWindows at the end, which runs while the fake device and both globals are
    // still in place.
    game.game->AttachWindows();
    FrontEnd& frontEnd = game.game->GetFrontEnd();
    ASSERT_EQ(frontEnd.GetShownSide(), FrontEnd::Side::Portal);
    stress.clientCount.SetValue(1);
    stress.Start();
    ASSERT_TRUE(stress.IsRunning());
    // Loading takes no fixed number of frames, so the wait drives the game itself until the client
    // plays. It is an ASSERT because the lines below go through GetFirstClient.
    ASSERT_TRUE(WaitUntil(
        [&] {
            game.Frame(5);
            return stress.GetFirstClient() != nullptr && stress.GetFirstClient()->IsPlaying();
        },
        60s));
    // The portal does not cover the stress client's match.
    EXPECT_EQ(frontEnd.GetShownSide(), FrontEnd::Side::None);
    EXPECT_FALSE(frontEnd.GetLanPanel().IsVisible());
    MainView* view = stress.GetFirstClient()->GetPresentedMainView();
    ASSERT_NE(view, nullptr);
    // The game's own client must be idle here, for that is the condition under which the stress
    // client's view is drawn.
    ASSERT_FALSE(game.game->GetWorldClient().IsPlaying());
    // The view may have drawn frames already, so the check is for exactly one more after OnRender.
    const int32_t framesBefore = view->GetFrameCount();
    RenderParams frame;
    frame.elapsedSeconds = 0.02f;
    game.game->OnRender(frame);
    EXPECT_EQ(view->GetFrameCount(), framesBefore + 1);
    EXPECT_EQ(view->GetCamera().viewport.width, 64u);
    EXPECT_EQ(view->GetCamera().viewport.height, 48u);
    // The game's own view must not have been drawn as well.
    EXPECT_EQ(game.game->GetMainView().GetFrameCount(), 0);
    stress.Teardown();
    // The portal is given one frame to come back before it is checked.
    game.Frame(5);
    EXPECT_EQ(frontEnd.GetShownSide(), FrontEnd::Side::Portal) << "the portal comes back once the stress test ends";
    EXPECT_TRUE(frontEnd.GetLanPanel().IsVisible());
    game.game->DetachWindows();
}

TEST_F(GameStressTestTest, AHostThatCannotListenStopsTheTestAndTheOverlaySaysWhy)
{
    // Another host holds the port.
    TestENetHost holder;
    // The rest makes sense only if a port is really taken; otherwise the start below could
    // succeed.
    ASSERT_GT(holder.Port(), 0);
    game.gameSettings.LanPort.SetValue(holder.Port());
    stress.Start();
    EXPECT_FALSE(stress.IsRunning());
    EXPECT_EQ(stress.GetServer(), nullptr);
    EXPECT_EQ(stress.GetClientCount(), 0);
    // One text serves both checks: it has to be printed, and it has to be the only thing the
    // overlay paints.
    const std::string stopped = "StressTest stopped: the host cannot listen on port " + std::to_string(holder.Port()) +
                                " (the \"Lan\" setting \"LanPort\").";
    EXPECT_TRUE(game.Printed(stopped));
    EXPECT_EQ(OverlayTexts(stress), std::vector<std::string>{stopped});
    // A frame after the failed start has to get by without a server.
    game.Frame(1);

    // On a free port the next start runs, and the overlay shows the match instead.
    game.gameSettings.LanPort.SetValue(TestENetHost::UnusedPort());
    // Without clients the overlay has a single line, the server's, which keeps the check on its
    // texts simple.
    stress.clientCount.SetValue(0);
    stress.Start();
    EXPECT_TRUE(stress.IsRunning());
    // The failed start above left a reason behind, and a start that succeeds has to clear it.
    EXPECT_STREQ(stress.GetStopReason(), "");
    const std::vector<std::string> texts = OverlayTexts(stress);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Server. ", 0), 0u) << texts[0];
    stress.Teardown();
}

TEST_F(GameStressTestTest, ANegativeClientCountOrAPortNoClientCanNameIsRefusedAndTheOverlaySaysWhy)
{
    // Each refusal has two texts: the error names the setting and its allowed range, and the
    // shorter one is printed and shown on the overlay.
    struct Case
    {
        int32_t clientCount;
        int32_t port;
        std::string error;
        std::string stopped;
    };
    // Each row breaks one setting and keeps the other valid, so the refusal can have only one
    // cause. Ports 0 and 65536 lie just outside the range 1 to 65535.
    const Case cases[] = {
        {-7, 6000, "StressTest refused: \"clientCount\" is -7; set it from 0 to 10 in the \"StressTest\" settings.",
         "StressTest stopped: clientCount -7 is below 0."},
        {3, 0, "StressTest refused: the \"Lan\" setting \"LanPort\" is 0; set it from 1 to 65535.",
         "StressTest stopped: LanPort 0 is not a port."},
        {3, 65536, "StressTest refused: the \"Lan\" setting \"LanPort\" is 65536; set it from 1 to 65535.",
         "StressTest stopped: LanPort 65536 is not a port."},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.stopped);
        // Errors pile up over the rows. Comparing only those added since this count, as a whole
        // list, demands exactly one new error in each pass.
        const size_t errorsBefore = game.Errors().size();
        stress.clientCount.SetValue(each.clientCount);
        game.gameSettings.LanPort.SetValue(each.port);
        stress.Start();
        EXPECT_FALSE(stress.IsRunning());
        EXPECT_EQ(stress.GetServer(), nullptr);
        EXPECT_EQ(stress.GetClientCount(), 0);
        const std::vector<std::string> errors = game.Errors();
        EXPECT_EQ(std::vector<std::string>(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end()),
                  std::vector<std::string>{each.error});
        EXPECT_TRUE(game.Printed(each.stopped));
        // The overlay has to show this row's reason and not the one left by the row before.
        EXPECT_EQ(OverlayTexts(stress), std::vector<std::string>{each.stopped});
        // The game goes on without the test.
        game.Frame(1);
        EXPECT_FALSE(stress.IsRunning());
    }
    // A bad setting is reported as an error to the user and must not raise an assertion.
    EXPECT_TRUE(game.Asserts().empty()) << testing::PrintToString(game.Asserts());
}

TEST_F(GameStressTestTest, OneSeedPicksTheSameHeroesAndDrawsTheSameFirstActions)
{
    // Starts the test, notes its heroes and its first draws, and tears it down, so that two calls
    // can be compared.
    const auto startAndTake = [&] {
        stress.Start();
        EXPECT_TRUE(stress.IsRunning());
        std::pair<std::vector<std::string>, std::vector<std::string>> taken;
        // EXPECT_TRUE does not leave the function, and an ASSERT cannot be used in one that
        // returns a value. This check keeps the next line from using a server that is not there.
        if (!stress.IsRunning())
            return taken;
        taken.first = SeatHeroes(*stress.GetServer());
        // The actions are drawn from the test's stream, which the picks have left here.
        RandomStream draws = stress.GetRandom();
        // The stream was copied, so drawing here does not move the test's own. The upper bound is
        // 8 - 1 = 7, the last action there is.
        for (int32_t i = 0; i < 8; ++i)
            taken.second.emplace_back(
                ToString(static_cast<StressTestActionType>(draws.IntInRange(0, kStressTestActionTypeCount - 1))));
        stress.Teardown();
        return taken;
    };
    const auto first = startAndTake();
    // The same game and seed are used again, so anything the first start left behind that sways
    // the picks would show up as a difference.
    const auto second = startAndTake();
    // An ASSERT, because the slices below reach up to index 9 and would run past the end of a
    // shorter list.
    ASSERT_EQ(first.first.size(), 10u);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    // Each team's five heroes are five different ones.
    for (int32_t team = 0; team < 2; ++team)
    {
        // Team 0 takes elements 0 to 4 and team 1 elements 5 to 9. A hero found in both teams is
        // not looked at.
        std::vector<std::string> heroes(first.first.begin() + team * 5, first.first.begin() + team * 5 + 5);
        // std::unique drops only equal neighbours, so the names are sorted first. If it returns
        // the end, nothing was dropped and all five differ.
        std::sort(heroes.begin(), heroes.end());
        EXPECT_EQ(std::unique(heroes.begin(), heroes.end()), heroes.end()) << team;
    }
}

TEST(StressTestActionTypeTest, EachTypeIsNamedByItsValue)
{
    EXPECT_EQ(kStressTestActionTypeCount, 8);
    EXPECT_STREQ(ToString(StressTestActionType::Invalid), "Invalid");
    EXPECT_STREQ(ToString(StressTestActionType::HeroMoveToPosition), "HeroMoveToPosition");
    EXPECT_STREQ(ToString(StressTestActionType::HeroUseGlyphAbility), "HeroUseGlyphAbility");
    // 8 is one past the last action, and NameOrEmpty answers it with an empty text.
    EXPECT_STREQ(NameOrEmpty(static_cast<StressTestActionType>(8)), "");
}
// The program itself with "-runStress", on a user folder of its own, run until its clients have
// loaded the match and then ended by SIGTERM.
class GameStressTestProcessTest : public testing::Test
{
protected:
    // Builds a data folder for the program out of links to the shipped one. Only "Linux" is a real
    // directory, empty and belonging to this test, and the program is started with it.
    GameStressTestProcessTest()
    {
        fs::create_directories(folder.Path() + "/Data/Linux");
        for (const auto& entry : fs::directory_iterator(TestPaths::DataDir()))
        {
            // "Linux" exists here already, so linking it as well would fail and throw. Plain files
            // beside the directories are left out.
            if (entry.is_directory() && entry.path().filename() != "Linux")
                fs::create_directory_symlink(entry.path(), fs::path(folder.Path() + "/Data") / entry.path().filename());
        }
    }

    // The first part has to match the XDG_DATA_HOME the program is given, since its user folder
    // lies below that.
    std::string UserFolder() const { return userFolder.Path() + "/data/Varnholt Games/Kestu"; }

    // The user folder's "Lan" settings as the program stores them, with the host port given.
    void WriteLanPort(int32_t port) const
    {
        // The settings are registered only to learn the group's version number, and the setting
        // system has to exist before that.
        ScopedSettingSystem system;
        GameSettings settings;
        settings.RegisterSettingGroups();
        int32_t version = 0;
        // Fills version through its reference parameter. Taking the number from the group keeps
        // the written file in step with the settings when they change.
        settings.LanPort.GetGroup()->GetChecksum(version);
        settings.UnregisterSettingGroups();
        fs::create_directories(UserFolder() + "/Setting");
        // The file starts with the UTF-8 byte order mark and has CRLF line ends, and binary mode
        // writes both as given. The stream is a temporary, closed at the end of the statement, so
        // the file is complete before the program starts.
        std::ofstream(UserFolder() + "/Setting/Lan.setting", std::ios::binary)
            << "\xEF\xBB\xBFTXT\r\nversionNumber " << version << "\r\nLocalPlayerName \"\"\r\nLanPort " << port
            << "\r\nLanJoinAddress \"\"\r\nLanWorldId \"Classic\"\r\n";
    }

    // Returns the text of the first file whose name starts with "Log-", or an empty string if
    // there is none. Directory order is not fixed, so this relies on the folder belonging to this
    // test alone.
    std::string ReadLog() const
    {
        for (const auto& entry : fs::directory_iterator(UserFolder() + "/Diagnostics"))
        {
            if (entry.path().filename().string().rfind("Log-", 0) == 0)
            {
                std::ifstream stream(entry.path(), std::ios::binary);
                std::stringstream text;
                text << stream.rdbuf();
                return text.str();
            }
        }
        return std::string();
    }

    ScopedTempFolder userFolder{true};
    ScopedTempFolder folder;
};

TEST_F(GameStressTestProcessTest, RunStressHostsTheMatchUntilTerminatedAndEndsCleanly)
{
    // The host listens on the port of the stored "LanPort": one of its own, beside any other run.
    const int32_t port = TestENetHost::UnusedPort();
    // Has to come before the start, as the program takes its port from the stored file.
    WriteLanPort(port);
    ChildProcess program;
    // The offscreen video driver lets SDL run without a display.
    ASSERT_TRUE(program.Start(TestPaths::ClientPath(), {"-runStress"},
                              {"XDG_DATA_HOME=" + userFolder.Path() + "/data", "SDL_VIDEODRIVER=offscreen"},
                              folder.Path() + "/Data/Linux"));
    ASSERT_TRUE(program.WaitForOutput("WorldServer StartGame complete!", 300s)) << program.Output();
    // Each of the three clients loads the match.
    ASSERT_TRUE(WaitUntil(
        [&] {
            // This text is not expected in the output, so the call serves as a pause of up to 200
            // ms between two counts, and its result is ignored.
            program.WaitForOutput("\x01", 200ms);
            return CountOf(program.Output(), "WorldClient loading started") >= 3;
        },
        300s))
        << program.Output();
    // SIGTERM would by default kill the process. The exit code of 0 below asks that the program
    // catches it and ends in its ordinary way.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(120s), 0) << program.Output();

    // Read only after the program has ended, when nothing more is written to it.
    const std::string log = ReadLog();
    EXPECT_NE(log.find("Setting up StressTest. WorldGameModeId = Classic RandSeed = "), std::string::npos) << log;
    EXPECT_NE(log.find("WorldServer StartGame complete!"), std::string::npos) << log;
    // The host's set-up record, its key padded to 35 columns; the file was taken as it stood.
    EXPECT_NE(log.find("> Port" + std::string(31, ' ') + "= " + std::to_string(port) + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Lan.setting is "), std::string::npos) << log;
    // At least three and not exactly three, which leaves room for a client that loads the match
    // again.
    EXPECT_GE(CountOf(log, "WorldClient loading started"), 3u) << log;
    EXPECT_EQ(log.find("Client checksum does not match Server or Recorded checksum!"), std::string::npos) << log;
    // A file whose name starts like this is a client's saved checksum mismatch, so none may be
    // there.
    for (const auto& entry : fs::directory_iterator(UserFolder() + "/Diagnostics"))
        EXPECT_NE(entry.path().filename().string().rfind("Checksum-Client(", 0), 0u) << entry.path();
}
} // namespace

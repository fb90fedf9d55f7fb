/*
 * Drives worlds through loading a package, starting a new game, ticking, running commands and
 * tearing down, and compares what they return, print and report with exact expectations. Most
 * tests share a fixture with a server and a client world on the small package "Fen"; the others
 * build their own worlds, some of them on the shipped data. A world has to be loaded before a game
 * starts on it, and its state goes before the world itself. Reports are caught by an output
 * capture, so a refusal is checked by its text. The checksum of the random stream serves as the
 * witness of how often simulation code drew.
 */
#include "Game/World/World.h"

#include "Core/Data/FileWatcher.h"
#include "Core/Render/Texture/Texture.h"
#include "Game/Command/Command.h"
#include "Game/Debug/EventCapture.h"
#include "Game/Debug/TerrainOverlayTexture.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/EventCaptureFile.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeTextureSystem.h"
#include "Support/FakeWorldServer.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A command whose run draws from the simulation's stream, as the commands of units and abilities do.
class DrawingCommand : public Command
{
public:
    // The borrowed id is what the tests later look for: the event log prints it as HeroStop, and
    // the event capture stores it as the byte after the player index.
    DrawingCommand()
        : Command(CommandId::HeroStop)
    {
    }
    // Nothing is serialised, because the tests hand the command straight to ExecuteCommand and
    // read its counters afterwards.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    void Execute(World& world, int32_t playerIndex) override
    {
        // The draw goes through the world's guard, so running this while the stream is closed
        // leaves an assertion in the capture. It also moves the stream by one step, which a
        // checksum can detect.
        world.GetRandomStream().NextFloat();
        lastPlayerIndex = playerIndex;
        ++runCount;
    }
    bool IsHeroControlCommand(World&, int32_t) override { return isHeroControl; }
    // The starting value differs from the player indices the tests run commands with, so a command
    // that did not run cannot pass for one that got its index.
    int32_t lastPlayerIndex = -2;
    int32_t runCount = 0;
    // Set by a test before the command is executed; it is the answer the world gets when it asks
    // whether the player is controlling a hero.
    bool isHeroControl = false;
};

// The worlds of a match on the package "Fen".
class WorldTest : public testing::Test
{
protected:
    // The systems are created without loading their data, because the package must lie in the data
    // folder before Load reads it. Loading first would leave "Fen_Open" undeclared for the tests.
    WorldTest()
        : systems(false)
    {
        WriteFenWorldPackage(systems.Data());
        systems.Load();
        // The fake gets its world before the world gets the fake, so both directions are set
        // before a load can report progress. The server world gets no owner here, and several
        // tests rely on that difference.
        fakeClient.world = &client;
        client.SetWorldClient(&fakeClient, nullptr);
    }

    // Tests end in different stages: nothing loaded, loaded without a game, or in the middle of
    // one. Each stage is asked for before it is undone, and the state goes first because it stands
    // on the loaded world.
    ~WorldTest() override
    {
        for (World* world : {&server, &client})
        {
            if (world->IsStateValid())
                world->TeardownState();
            if (world->IsWorldLoaded())
                world->Teardown();
        }
    }

    // Loads "Fen_Open" and starts a new game with seed.
    static void StartMatch(World& world, int32_t seed)
    {
        // The results of both calls are dropped here; a test that depends on the start sees a
        // failure through its own checks. The load must come first, since the new game is started
        // on the loaded map.
        world.LoadWorld("Fen_Open");
        PlayerSlots seats;
        // This layout gives two seats, one for each team, and nobody is put on them. Fen_Open
        // starts with open seats.
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        world.StartNewGame(seed, seats, DebugWorldState(), "Fen_Open");
    }

    // A draw through the guard, outside any span of simulation code: the report it made.
    static Strings DrawOutside(World& world)
    {
        // The report does not stop the draw: the stream still advances by one. Callers that
        // compare checksums afterwards have to count each call of this helper as a draw.
        OutputCapture capture;
        world.GetRandomStream().NextFloat();
        return capture.Asserts();
    }

    static int32_t StreamChecksum(World& world)
    {
        // The stream is reached through the same guard as a draw, so the capture keeps a report
        // about a closed stream out of the test's own output. Taking the checksum does not advance
        // the stream, so it may be read before and after an action.
        OutputCapture capture;
        int32_t checksum = 0;
        world.GetRandomStream().GetChecksum(checksum);
        return checksum;
    }

    // The order of these members matters: they are destroyed from the last to the first, so both
    // worlds go before the fake client that the client world points to, and the systems go last.
    ScopedWorldSystems systems;
    FakeMatchClient fakeClient;
    World server{"Server"};
    World client{"Client"};
};
} // namespace

// Both worlds go through the same load and must end up with the same map, game mode and script.
// The differences lie in the signal and the progress, which depend on a world having a client.
TEST_F(WorldTest, APackageLoadsIntoBothWorldsAndOnlyTheClientReportsItsProgressAndSignals)
{
    FileWatcher watcher;
    const ScopedGlobal<FileWatcher> fileWatcherGlobal(g_fileWatcher, &watcher);
    for (World* world : {&server, &client})
    {
        SCOPED_TRACE(world->GetName());
        // Slots and capture are made anew for each world, so signals and prints of the server's
        // load cannot be counted for the client.
        RecordingGameSlots slots;
        OutputCapture capture;
        // Suspended by hand before the load, so that finding the watcher running afterwards shows
        // that the load itself resumed it.
        watcher.SetSuspended(true);
        EXPECT_TRUE(world->LoadWorld("Fen_Open"));
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
        EXPECT_FALSE(watcher.IsSuspended());
        EXPECT_TRUE(world->IsWorldLoaded());
        EXPECT_STREQ(world->GetLoadedWorldGameModeId(), "Fen_Open");
        ASSERT_NE(world->GetLoadedGameMode(), nullptr);
        EXPECT_STREQ(world->GetLoadedGameMode()->id, "Fen_Open");
        EXPECT_EQ(world->GetTerrainSurface().GetTileCounts(), Size(2, 2));
        EXPECT_FLOAT_EQ(world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(0.0f, 0.0f).y, 1.0f);
        ASSERT_NE(world->GetScript(), nullptr);
        EXPECT_EQ(world->GetScript()->GetWorld(), world);
        EXPECT_STREQ(world->GetScript()->GetGameModeId(), "Fen_Open");
        const std::string name = world->GetName();
        ASSERT_EQ(capture.Prints().size(), 3u) << testing::PrintToString(capture.Prints());
        EXPECT_EQ(capture.Prints()[0], "World(" + name + ") : LoadWorldPackage Begin { Package:data::\\World\\Fen }\n");
        // The elapsed time differs from run to run, so only the start of the line is compared:
        // rfind with position 0 matches at the very beginning or not at all.
        EXPECT_EQ(capture.Prints()[1].rfind("World(" + name + ") : LoadWorldPackage End { ElapsedTime:", 0), 0u);
        EXPECT_EQ(capture.Prints()[2].rfind("World(" + name + ") : LoadWorld { ElapsedTime:", 0), 0u);
        const bool isClient = world == &client;
        EXPECT_EQ(slots.Types(),
                  isClient ? std::vector<GameSignalType>{GameSignalType::WorldLoaded} : std::vector<GameSignalType>{});

        // No game was started, so there is no state to tear down first. After this the script is
        // gone and the map is back to a default size.
        world->Teardown();
        EXPECT_FALSE(world->IsWorldLoaded());
        EXPECT_EQ(world->GetScript(), nullptr);
        EXPECT_EQ(world->GetTerrainSurface().GetTileCounts(), Size());
        EXPECT_FALSE(watcher.IsSuspended());
    }
    // One load by the client raises the progress twice by 10. The server's load has no client to
    // tell, otherwise four entries would stand here.
    EXPECT_EQ(fakeClient.progress, (std::vector<int32_t>{10, 10}));
}

// A package without its map is refused at once, with one report that names the missing item (the
// file's own absence said where it is read), instead of a match of no size.
TEST_F(WorldTest, APackageWithoutItsTerrainSurfaceIsRefusedWithOneReport)
{
    // The file is removed after the fixture has loaded the systems, so the package is still
    // declared and the refusal comes from reading the map during LoadWorld.
    std::filesystem::remove(systems.Data().Path("World/Fen/terrainSurface.terrainSurface"));
    OutputCapture capture;
    EXPECT_FALSE(server.LoadWorld("Fen_Open"));
    EXPECT_FALSE(server.IsWorldLoaded());
    EXPECT_EQ(server.GetTerrainSurface().GetTileCounts(), Size());
    ASSERT_EQ(capture.Errors().size(), 2u) << CapturedReportsText(capture);
    EXPECT_EQ(capture.Errors()[0].rfind("File not found: ", 0), 0u) << capture.Errors()[0];
    EXPECT_EQ(capture.Errors()[1], "World(Server) : LoadWorldPackage refused. The package has no map: its "
                                   "terrainSurface.terrainSurface is missing or refused");
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

namespace
{
// A bridge over Fen's middle: its deck's two upward triangles at 7, above the terrain under it.
// The decals' item holds the same faces, the user interface's a side as well.
void WriteFenBridge(ScopedDataFolder& data)
{
    // The two triangles share the diagonal from (0.25, 1.75) to (1.75, 0.25) and together cover
    // the square from 0.25 to 1.75 in x and z. The point (1, 1) that the test measures lies on
    // that diagonal, and both faces give it the height 7.
    const std::string deck = "triangle\r\n\tp0 0.25, 7.0, 0.25\r\n\tp1 0.25, 7.0, 1.75\r\n\tp2 1.75, 7.0, 0.25\r\n"
                             "\tn0 0.0, 1.0, 0.0\r\n\tn1 0.0, 1.0, 0.0\r\n\tn2 0.0, 1.0, 0.0\r\n"
                             "\tt0 1.0, 0.0, 0.0\r\n\tt1 1.0, 0.0, 0.0\r\n\tt2 1.0, 0.0, 0.0\r\n"
                             "triangle\r\n\tp0 1.75, 7.0, 1.75\r\n\tp1 1.75, 7.0, 0.25\r\n\tp2 0.25, 7.0, 1.75\r\n"
                             "\tn0 0.0, 1.0, 0.0\r\n\tn1 0.0, 1.0, 0.0\r\n\tn2 0.0, 1.0, 0.0\r\n"
                             "\tt0 1.0, 0.0, 0.0\r\n\tt1 1.0, 0.0, 0.0\r\n\tt2 1.0, 0.0, 0.0\r\n";
    // A steep face that falls from 7.0 to 6.5 along the deck's edge. It goes into the user
    // interface's item alone, which is why that surface counts 3 triangles while the other two
    // items declare 2.
    const std::string side = "triangle\r\n\tp0 0.25, 7.0, 0.25\r\n\tp1 1.75, 7.0, 0.25\r\n\tp2 1.75, 6.5, 0.3\r\n"
                             "\tn0 0.0, -0.1, -1.0\r\n\tn1 0.0, -0.1, -1.0\r\n\tn2 0.0, -0.1, -1.0\r\n"
                             "\tt0 1.0, 0.0, 0.0\r\n\tt1 1.0, 0.0, 0.0\r\n\tt2 1.0, 0.0, 0.0\r\n";
    // The count line that follows this header must match the triangles written after it: 2 for the
    // deck, 3 for deck and side.
    const std::string header = "TXT\r\nversionNumber 0\r\n";
    data.Write("World/Fen/propTrianglesForPhysics.propTriangles", header + "count 2\r\n" + deck);
    data.Write("World/Fen/propTrianglesForDecals.propTriangles", header + "count 2\r\n" + deck);
    data.Write("World/Fen/propTrianglesForUI.propTriangles", header + "count 3\r\n" + deck + side);
}
} // namespace

// A map's walkable props are its ground and nothing else: the same new game on Fen with and without
// a bridge differs in the grids' checksum alone, and a state saved on the bridge reads back equal.
TEST_F(WorldTest, ABridgeChangesOnlyTheGridsChecksumAndASavedStateOnItReadsBackEqual)
{
    OutputCapture capture;
    StartMatch(server, 31);
    const WorldChecksum without = server.CalculateChecksum(WorldChecksumParams::Whole());
    EXPECT_FLOAT_EQ(server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(1.0f, 1.0f).y, 4.0f);
    // The running game is removed completely before the files change, because the props are read
    // when the world is loaded. The second StartMatch loads the package again and finds the
    // bridge.
    server.TeardownState();
    server.Teardown();

    WriteFenBridge(systems.Data());
    StartMatch(server, 31);
    EXPECT_FLOAT_EQ(server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(1.0f, 1.0f).y, 7.0f);
    EXPECT_EQ(server.GetTerrainPropSurfaceForUI().GetTriangleCount(), 3);
    const WorldChecksum with = server.CalculateChecksum(WorldChecksumParams::Whole());
    // Comparing the checksum part by part shows where the bridge counts. With the same seed, tick,
    // stream, systems and entities must agree, and the grids alone may differ, since the ground at
    // (1, 1) rises from 4 to 7.
    EXPECT_EQ(with.tick, without.tick);
    EXPECT_EQ(with.random, without.random);
    EXPECT_EQ(with.systems, without.systems);
    EXPECT_EQ(with.entities, without.entities);
    EXPECT_NE(with.grids, without.grids);

    const std::string path = systems.Data().Path("bridge.save");
    server.SaveGame(path.c_str());
    // The client has loaded nothing before this: reading the save also brings in the world, bridge
    // included, as the ground height checked below shows.
    ASSERT_TRUE(client.LoadSavedGame(path.c_str()));
    EXPECT_TRUE(WorldChecksum::IsEqual(client.CalculateChecksum(WorldChecksumParams::Whole()), with));
    EXPECT_FLOAT_EQ(client.GetTerrainPropSurfaceForPhysics().GetGroundPosition(1.0f, 1.0f).y, 7.0f);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                   << testing::PrintToString(capture.Asserts());
}

// The terrain-overlay debug texture of the client follows the map its world builds: each load takes
// the texture the package names as its guide and gives back the one before.
TEST_F(WorldTest, AClientWorldsPackageLoadReloadsTheClientsTerrainOverlayTexture)
{
    OutputCapture capture;
    FakeTextureSystem textures;
    systems.Data().Write("Texture/guide_fen.dds", "dds");
    // Each call starts from Fen's original items, in which the guide name is empty, and not from
    // the files already on disk. So writeGuide("") restores the empty name after an earlier call
    // wrote "guide_fen". Items other than the meta data pass through unchanged.
    const auto writeGuide = [this](const std::string& guide) {
        WriteFenWorldItems([&](const std::string& path, std::string bytes) {
            const std::string empty = "guideTextureName \"\"";
            const size_t at = bytes.find(empty);
            if (path.find("worldMetaData") != std::string::npos && at != std::string::npos)
                bytes.replace(at, empty.size(), "guideTextureName \"" + guide + "\"");
            systems.Data().Write(path, bytes);
        });
    };
    // As the client's teardown does: its fog overlay goes with the world.
    const auto unloadClient = [this] {
        client.Teardown();
        fakeClient.GetDetectOverlay().Teardown();
    };
    // A world without a client, or a client that was never asked for the overlay, loads as before.
    writeGuide("guide_fen");
    EXPECT_TRUE(client.LoadWorld("Fen_Open"));
    unloadClient();
    fakeClient.CreateTerrainOverlayTexture();
    TerrainOverlayTexture& overlay = *fakeClient.GetTerrainOverlayTexture();
    // The overlay exists by now, but it belongs to the client. A load by the server, which has no
    // client, must leave it without a texture.
    EXPECT_TRUE(server.LoadWorld("Fen_Open"));
    EXPECT_EQ(overlay.GetTexture(), nullptr);

    EXPECT_TRUE(client.LoadWorld("Fen_Open"));
    Texture* guide = overlay.GetTexture();
    ASSERT_NE(guide, nullptr);
    EXPECT_STREQ(guide->GetName(), "guide_fen");
    // The overlay holds the one reference. A second one would mean that the load took the texture
    // twice, and the count could not fall to 0 below.
    EXPECT_EQ(guide->RefCount(), 1);
    unloadClient();

    writeGuide("");
    EXPECT_TRUE(client.LoadWorld("Fen_Open"));
    EXPECT_EQ(overlay.GetTexture(), nullptr);
    // The pointer is read after its last reference was given back, so this check relies on the
    // texture system keeping a texture object in place at a count of 0.
    EXPECT_EQ(guide->RefCount(), 0);
    unloadClient();
    server.Teardown();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                   << testing::PrintToString(capture.Asserts());
}

// The refusal comes before the load has raised any progress or built a script, so the same world
// can load a real mode right afterwards.
TEST_F(WorldTest, AGameModeThatNoPackageDeclaresIsRefusedAndLeavesTheWorldUnloaded)
{
    OutputCapture capture;
    EXPECT_FALSE(client.LoadWorld("Marsh_Open"));
    EXPECT_EQ(capture.Errors(),
              Strings{"World(Client) : LoadWorld failed. No world package declares the game mode: Marsh_Open"});
    EXPECT_FALSE(client.IsWorldLoaded());
    EXPECT_EQ(client.GetScript(), nullptr);
    EXPECT_TRUE(fakeClient.progress.empty());
    {
        OutputCapture unloaded;
        // Asking for the game mode of an unloaded world trips two checks, one after the other, and
        // still returns null. A second capture keeps these reports apart from the refusal's error.
        EXPECT_EQ(client.GetLoadedGameMode(), nullptr);
        EXPECT_EQ(unloaded.Asserts(), (Strings{"isWorldLoaded", "!IsStringEmpty(loadedWorldGameModeId)"}));
    }
    // The world can load a real game mode afterwards.
    EXPECT_TRUE(client.LoadWorld("Fen_Open"));
}

TEST_F(WorldTest, ANewGameRunsItsFiveStepsAndRefusesAStepOrSeedOutsideItsRange)
{
    client.LoadWorld("Fen_Open");
    // The load has already raised the progress by 10 twice; clearing it leaves the list to the new
    // game's own steps.
    fakeClient.progress.clear();
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Easy);
    {
        OutputCapture capture;
        // The steps are numbered from 0 to 4, so 5 is the first one past the end. It is answered
        // with an assertion and false, while a bad seed is answered with an error text.
        EXPECT_FALSE(client.StartNewGameStep(5, 7, seats, DebugWorldState(), "Fen_Open"));
        EXPECT_EQ(capture.Asserts(), Strings{"false"});
        // Zero is refused along with negative seeds; it is also what GetRandomSeed returns while
        // no game exists, as checked below.
        for (int32_t seed : {0, -3})
        {
            capture.Clear();
            EXPECT_FALSE(client.StartNewGame(seed, seats, DebugWorldState(), "Fen_Open"));
            EXPECT_EQ(capture.Errors(),
                      Strings{"World(Client) : StartNewGame refused. The random seed must be above 0: " +
                              std::to_string(seed)});
        }
    }
    // Refused calls must leave the world as it was after loading: no state, tick -1, seed 0, no
    // seats and no progress.
    EXPECT_FALSE(client.IsStateValid());
    EXPECT_EQ(client.GetTick(), -1);
    EXPECT_EQ(client.GetRandomSeed(), 0);
    EXPECT_EQ(client.GetPlayerSlots().Count(), 0);
    EXPECT_TRUE(fakeClient.progress.empty());

    for (int32_t step = 0; step < World::kNewGameStepCount; ++step)
    {
        // Checked before each step, so the state is seen to become valid with the last step and
        // not earlier. A caller that spreads the steps over time must not use the state in
        // between.
        EXPECT_FALSE(client.IsStateValid());
        EXPECT_TRUE(client.StartNewGameStep(step, 7, seats, DebugWorldState(), "Fen_Open"));
    }
    EXPECT_TRUE(client.IsStateValid());
    EXPECT_EQ(client.GetTick(), 0);
    EXPECT_EQ(client.GetRandomSeed(), 7);
    EXPECT_EQ(client.GetPlayerSlots().Count(), 2);
    EXPECT_TRUE(client.Entities().UpdateDetection());
    EXPECT_EQ(fakeClient.progress, (std::vector<int32_t>{20, 20, 20, 20, 20}));

    // Ending the game resets tick and seed to their values from before it, but keeps the map
    // loaded, so another game could start without a new load.
    client.TeardownState();
    EXPECT_FALSE(client.IsStateValid());
    EXPECT_EQ(client.GetTick(), -1);
    EXPECT_EQ(client.GetRandomSeed(), 0);
    EXPECT_TRUE(client.IsWorldLoaded());
}

TEST_F(WorldTest, PreLoadingRunsSixStepsEachRaisingTheProgressBySeventy)
{
    client.LoadWorld("Fen_Open");
    fakeClient.progress.clear();
    OutputCapture capture;
    for (int32_t step = 0; step < World::kPreLoadStepCount; ++step)
        client.PreLoadData(step);
    EXPECT_EQ(capture.Prints().front(), "World(Client) : PreLoadData Begin\n");
    EXPECT_EQ(fakeClient.progress, std::vector<int32_t>(6, 70));
    // The capture is checked here because the call below leaves an assertion in it on purpose.
    EXPECT_TRUE(capture.IsClean());
    // Steps run from 0 to 5. Step 6 is reported and must not raise the progress, so the list stays
    // at six entries.
    client.PreLoadData(6);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
    EXPECT_EQ(fakeClient.progress.size(), 6u);
}

// Each span is run on the same server world, and the stream must be open inside it and closed
// again after it. At the end the stream's position is compared with a count of the draws made.
TEST_F(WorldTest, TheStreamIsClosedOutsideEverySpanOfSimulationCodeAndStartsFromItsSeed)
{
    RandomStream seededWith5;
    RandomStream seededWith9;
    seededWith9.SetSeed(9);
    // These streams stand alone, outside a world, so they are read without the guard and the
    // capture that StreamChecksum needs.
    const auto checksumOf = [](const RandomStream& stream) {
        int32_t checksum = 0;
        stream.GetChecksum(checksum);
        return checksum;
    };
    // Before its first new game, a world's stream stands where a freshly constructed one does.
    EXPECT_EQ(StreamChecksum(server), checksumOf(seededWith5));

    struct Span
    {
        const char* name;
        std::function<void(World&)> run;
    };
    // The order is part of the test, since each span builds on the ones before: the new game needs
    // the loaded package, and the ticks, the signal and the command need the running game.
    const Span spans[] = {
        {"nothing yet", [](World&) {}},
        {"a package load", [](World& world) { world.LoadWorld("Fen_Open"); }},
        {"a new game",
         [](World& world) { world.StartNewGame(9, world.GetPlayerSlots(), DebugWorldState(), "Fen_Open"); }},
        {"ticks",
         [](World& world) {
             for (int32_t tick = 1; tick <= 3; ++tick)
             {
                 world.SetTick(tick);
                 world.ExecuteTick();
             }
         }},
        {"a definition change",
         [](World& world) {
             // The signal is handed straight to the entity registry, without a sender in between.
             // It names the definition of team 0, which exists because the new game created the
             // teams.
             GameSignal changed(GameSignalType::EntityDefReloaded);
             changed.entityDef = world.Teams().GetTeam(0)->Def();
             world.Entities().OnSignal(changed);
         }},
        {"a command",
         [](World& world) {
             DrawingCommand command;
             world.ExecuteCommand(command, 4);
             EXPECT_EQ(command.runCount, 1);
             EXPECT_EQ(command.lastPlayerIndex, 4);
         }},
    };
    for (const Span& span : spans)
    {
        SCOPED_TRACE(span.name);
        {
            // The span has its own capture, which ends before the draw below. The report that
            // DrawOutside provokes therefore cannot make a span look unclean.
            OutputCapture capture;
            span.run(server);
            EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        }
        EXPECT_FALSE(server.IsRandModifiable());
        EXPECT_EQ(DrawOutside(server), Strings{"isRandModifiable"});
    }
    // The new game reseeded the stream; since then the command drew once, and so did this test
    // after each of the four spans from the new game on.
    RandomStream expected;
    expected.SetSeed(9);
    // One draw by the command and four by DrawOutside make 5. The draws after the first two spans
    // do not count, because the new game set the seed anew. Equality also shows that the three
    // ticks and the definition change drew nothing on this map.
    for (int32_t draw = 0; draw < 5; ++draw)
        expected.NextFloat();
    EXPECT_EQ(StreamChecksum(server), checksumOf(expected));
}

TEST_F(WorldTest, TwoWorldsFedTheSameNewGameAndTicksKeepEqualStreams)
{
    StartMatch(server, 1234);
    StartMatch(client, 1234);
    for (int32_t tick = 1; tick <= 100; ++tick)
    {
        for (World* world : {&server, &client})
        {
            world->SetTick(tick);
            world->ExecuteTick();
        }
        // Compared after every tick, so that a failure stops at the first tick where the streams
        // part and prints its number.
        ASSERT_EQ(StreamChecksum(server), StreamChecksum(client)) << tick;
    }
    // A seed only one higher, 1235 instead of 1234, must give another stream; otherwise the
    // equality above would hold for any two worlds. This world is local, so the fixture's
    // destructor does not cover it and it is torn down by hand.
    World third{"Server"};
    StartMatch(third, 1235);
    EXPECT_NE(StreamChecksum(third), StreamChecksum(server));
    third.TeardownState();
    third.Teardown();
}

TEST_F(WorldTest, TheEventLogHoldsOneLinePerEventWithItsTick)
{
    ScopedTempFolder folder;
    const std::string path = folder.Path() + "/events.log";
    // The log is a text file: its lines are printed into it without a report.
    OutputCapture capture;
    // An empty path is refused with false and prints nothing, which is why the list of prints
    // below holds the second call's line alone.
    EXPECT_FALSE(server.OpenEventLog("", false));
    EXPECT_TRUE(server.OpenEventLog(path.c_str(), false));
    EXPECT_EQ(capture.Prints(), Strings{"World(Server) : Opened EventLog { Path:" + path + " , Append:false }\n"});
    StartMatch(server, 42);
    // The tick is set without being executed; it shows up as the [17] in front of the command's
    // line.
    server.SetTick(17);
    DrawingCommand command;
    server.ExecuteCommand(command, 3);
    server.TeardownState();
    server.Teardown();
    // The lines for the new game and the teardown stand without a tick, the others carry the tick
    // at which they were logged. The two teams are the only entities here, since Fen places no
    // units.
    const std::string lines = "StartNewGame { RandomSeed:42 }\n"
                              "[0] Entity created { Def:Team , Id:0 }\n"
                              "[0] Entity created { Def:Team , Id:1 }\n"
                              "[17] Executing command { PlayerIndex:3 , HeroStop }\n"
                              "*** World::TeardownState ***\n";
    EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBF" + lines);

    // Appending keeps what the log holds and adds no second mark; a closed log formats nothing:
    // this text has no end.
    EXPECT_TRUE(server.OpenEventLog(path.c_str(), true));
    // No game is running, so the line carries tick -1. The world need not be loaded to write to an
    // open log, and the Teardown that follows closes it.
    server.LogEvent("again");
    server.Teardown();
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    server.LogEvent("%s", unterminated);
    EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBF" + lines + "[-1] again\n");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(WorldTest, OnlyTheHostMarksAPlayerOfAHeroControlCommandActiveAndBothCaptureEveryCommand)
{
    ScopedTempFolder folder;
    const std::string hostPath = folder / "host.ecap";
    const std::string guestPath = folder / "guest.ecap";
    // An owner can be set once and the fixture's client already has one, so the test makes its own
    // pair, each with its own capture file.
    World host{"Server"};
    FakeWorldServer hostOwner;
    EventCapture hostCapture;
    hostCapture.Open(hostPath.c_str());
    host.SetWorldServer(&hostOwner, &hostCapture);
    World guest{"Client"};
    FakeMatchClient guestOwner;
    EventCapture guestCapture;
    guestCapture.Open(guestPath.c_str());
    guest.SetWorldClient(&guestOwner, &guestCapture);
    for (World* world : {&host, &guest})
        StartMatch(*world, 5);
    // Each world runs two commands: one that controls a hero, from player 7, and one that does
    // not, from player 8. The index tells them apart both in the list of active players and in the
    // captured bytes.
    for (World* world : {&host, &guest})
    {
        for (bool isHeroControl : {true, false})
        {
            DrawingCommand command;
            command.isHeroControl = isHeroControl;
            world->ExecuteCommand(command, isHeroControl ? 7 : 8);
        }
    }
    EXPECT_EQ(hostOwner.activePlayers, std::vector<int32_t>{7});
    host.CalculateChecksum(WorldChecksumParams());
    // The worlds end before the captures they write to are closed, and the files are closed before
    // they are read back.
    for (World* world : {&host, &guest})
    {
        world->TeardownState();
        world->Teardown();
    }
    hostCapture.Close();
    guestCapture.Close();

    // Each executed command as its player index and command id, then the four zero bytes.
    const uint8_t stop = static_cast<uint8_t>(CommandId::HeroStop);
    const std::vector<std::vector<uint8_t>> captured = {{7, stop, 0, 0, 0, 0}, {8, stop, 0, 0, 0, 0}};
    for (const std::string& path : {hostPath, guestPath})
    {
        SCOPED_TRACE(path);
        const EventCaptureFile file(path);
        ASSERT_FALSE(file.isBroken);
        std::vector<std::vector<uint8_t>> commands;
        for (const EventCaptureFile::Record& record : file.RecordsOf(EventCaptureType::CommandExecuted))
            commands.push_back(record.fields);
        EXPECT_EQ(commands, captured);
        EXPECT_EQ(file.counts[static_cast<int32_t>(EventCaptureType::CommandExecuted)], 2u);
        // Only the host computed a checksum.
        const size_t checksumCount = path == hostPath ? 1 : 0;
        EXPECT_EQ(file.RecordsOf(EventCaptureType::ChecksumTime).size(), checksumCount);
        EXPECT_EQ(file.records.size(), 2 + checksumCount);
    }
}

TEST_F(WorldTest, ANewGameTakesItsDebugSwitchesAndTheTeardownForgetsThem)
{
    OutputCapture capture;
    ASSERT_TRUE(server.LoadWorld("Fen_Open"));
    DebugWorldState debugState;
    debugState.instantRespawnTimes = true;
    debugState.heroHealingScalar = 0.25f;
    // The seats are left without a setup: an open map may start with none, and the debug switches
    // do not depend on them.
    PlayerSlots seats;
    ASSERT_TRUE(server.StartNewGame(3, seats, debugState, "Fen_Open"));
    EXPECT_TRUE(server.GetDebugWorldState() == debugState);
    server.TeardownState();
    EXPECT_TRUE(server.GetDebugWorldState() == DebugWorldState());
}

TEST_F(WorldTest, EachOwnerIsSetOnce)
{
    FakeMatchClient other;
    OutputCapture capture;
    // The fixture has already set this world's client, so a second owner is reported.
    client.SetWorldClient(&other, nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"worldClient == NULL"});
    // Whether a world sends signals follows from having a client: the fixture's server has none.
    EXPECT_FALSE(server.ShouldSendGameSignals());
    EXPECT_TRUE(client.ShouldSendGameSignals());
}

TEST_F(WorldTest, TheRegistryAndTheTeamsWatchTheirSignalsFromRegistrationToTheWorldsEnd)
{
    class SlotRegistry : public RecordingGameSlots
    {
    public:
        // Both overrides note the pointers in the order of the calls, so the test can compare
        // registration and removal as sequences.
        void AddSlot(GameSlot* slot) override { added.push_back(slot); }
        void RemoveSlot(GameSlot* slot) override { removed.push_back(slot); }
        std::vector<GameSlot*> added;
        std::vector<GameSlot*> removed;
    };
    // Declared outside the world's block, so it is still there to receive the removals made while
    // the world is destroyed.
    SlotRegistry slots;
    {
        World world{"Server"};
        world.RegisterSignalSlots();
        ASSERT_EQ(slots.added, (std::vector<GameSlot*>{&world.Entities(), &world.Teams()}));
        EXPECT_EQ(world.Entities().GetWatchedSignals().Count(), 1);
        EXPECT_EQ(world.Entities().GetWatchedSignals()[0], GameSignalType::EntityDefReloaded);
        EXPECT_EQ(world.Teams().GetWatchedSignals().Count(), 1);
        EXPECT_EQ(world.Teams().GetWatchedSignals()[0], GameSignalType::TeamTargetHeroMarked);
        EXPECT_TRUE(slots.removed.empty());
    }
    // Destroying the world took both slots out, in the order in which they were added. The
    // pointers refer to objects that are gone by now, so they are compared and not followed.
    EXPECT_EQ(slots.removed, slots.added);
}

TEST(WorldShippedPackageTest, TheShippedPackageLoadsIntoBothWorldsAndANewGameRunsTicks)
{
    ScopedWorldSystems systems;
    FakeMatchClient fakeClient;
    World server{"Server"};
    World client{"Client"};
    fakeClient.world = &client;
    client.SetWorldClient(&fakeClient, nullptr);
    PlayerSlots seats;
    // The seats follow the layout and difficulty the package declares for this mode, so the game
    // starts as the shipped data describes it: ten seats.
    seats.Setup(g_worldPackageSystem->GetPlayerSlotConfiguration("Highmoor_Open"),
                g_worldPackageSystem->GetAiDifficulty("Highmoor_Open"));
    ASSERT_EQ(seats.Count(), 10);
    for (World* world : {&server, &client})
    {
        SCOPED_TRACE(world->GetName());
        OutputCapture capture;
        ASSERT_TRUE(world->LoadWorld("Highmoor_Open"));
        EXPECT_EQ(world->GetTerrainSurface().GetTileCounts(), Size(128, 128));
        EXPECT_EQ(world->GetWorldMetaData().teams.Count(), 2);
        ASSERT_NE(world->GetScript(), nullptr);
        ASSERT_TRUE(world->StartNewGame(77, seats, DebugWorldState(), "Highmoor_Open"));
        for (int32_t tick = 1; tick <= 50; ++tick)
        {
            world->SetTick(tick);
            world->ExecuteTick();
        }
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                       << testing::PrintToString(capture.Asserts());
    }
    // Two steps of 10 from the load and five of 20 from the new game; the fifty ticks add nothing,
    // and the server has no client to count for.
    EXPECT_EQ(fakeClient.progress, (std::vector<int32_t>{10, 10, 20, 20, 20, 20, 20}));
    EXPECT_EQ(server.GetPlayerSlots().Count(), client.GetPlayerSlots().Count());
    for (World* world : {&server, &client})
    {
        OutputCapture capture;
        world->TeardownState();
        world->Teardown();
        EXPECT_TRUE(capture.IsClean());
    }
}

// A loaded world without a started game has no state. The command is reported as an assertion,
// unlike the quiet refusal of a seat that does not exist.
TEST_F(WorldTest, ACommandWithoutAMatchIsReportedAndNotRun)
{
    server.LoadWorld("Fen_Open");
    DrawingCommand command;
    OutputCapture capture;
    server.ExecuteCommand(command, 0);
    EXPECT_EQ(capture.Asserts(), Strings{"isStateValid"});
    EXPECT_EQ(command.runCount, 0);
}

TEST_F(WorldTest, ACommandForASeatBeyondTheSeatsIsRefusedQuietly)
{
    StartMatch(server, 5);
    const int32_t checksumBefore = StreamChecksum(server);
    // One index below the range, the first one above it and one far beyond. The limit is
    // kMaxPlayerCount and not the match's own seats: this match has two, yet the index
    // kMaxPlayerCount - 1 runs below.
    for (const int32_t seat : {-2, WorldPlayers::kMaxPlayerCount, 2049})
    {
        SCOPED_TRACE(seat);
        DrawingCommand command;
        OutputCapture capture;
        server.ExecuteCommand(command, seat);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        EXPECT_EQ(command.runCount, 0);
    }
    // A refused command must not touch the stream, or this world would part from others that play
    // the same match.
    EXPECT_EQ(StreamChecksum(server), checksumBefore);
    // The last seat there is still runs.
    DrawingCommand command;
    server.ExecuteCommand(command, WorldPlayers::kMaxPlayerCount - 1);
    EXPECT_EQ(command.runCount, 1);
}

TEST_F(WorldTest, ADamagedDefinitionFileIsNamedAndNoWorldLoadsOnIt)
{
    // Items of the game mode's package, read while it loads: the world reads no further than them.
    const std::string metaData = ReadWholeFile(systems.Data().Path("World/Fen/worldMetaData.worldMetaData"));
    std::string withoutSeats = metaData;
    const size_t seatLayout = withoutSeats.find("\tplayerSlotConfiguration");
    // Cuts the whole line, from its tab to the end of its line break: the end's position plus 2
    // for the two break characters, minus the start.
    withoutSeats.erase(seatLayout, withoutSeats.find("\r\n", seatLayout) + 2 - seatLayout);
    // The text "gameModeCount 1" is 15 characters long. The count rises to 2 so that the record
    // appended below belongs to the list, and the gap lies inside the file instead of at its end.
    withoutSeats.replace(withoutSeats.find("gameModeCount 1"), 15, "gameModeCount 2");
    withoutSeats += "gameMode\r\n\tid \"Fen_Other\"\r\n\tdisplayName \"\"\r\n"
                    "\tplayerSlotConfiguration \"TwoTeams_OnePlayer\"\r\n\tscriptType \"None\"\r\n"
                    "\taiDifficulty \"Hard\"\r\n";
    const struct
    {
        const char* what;
        const char* item;
        std::string bytes;
    } cases[] = {
        {"a value out of range", "World/Fen/terrainSurface.terrainSurface",
         "TXT\r\nversionNumber 0\r\ntileCounts 2, 2\r\nminCameraY nan\r\n"},
        // A record short of a field before the file's end: the read goes on to the end of the file.
        {"a field missing inside the file", "World/Fen/worldMetaData.worldMetaData", withoutSeats},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.what);
        // The intact bytes are kept and written back at the end of the loop, so that the next case
        // damages one file and not two.
        const std::string whole = ReadWholeFile(systems.Data().Path(item.item));
        // The list of damaged files outlives a single load. Without this the first case's file
        // would still be on it, and the count checked below would be 2 in the second case.
        g_dataSystem->ForgetDamagedDefinitionFiles();
        systems.Data().Write(item.item, item.bytes);
        {
            OutputCapture capture;
            EXPECT_FALSE(server.LoadWorld("Fen_Open"));
            bool isNamed = false;
            // A damaged file may cause several reports, so all of them are searched for one that
            // holds both the refusal and the file's name.
            for (const std::string& error : capture.Errors())
                isNamed =
                    isNamed || (error.find("LoadWorld refused. The game data is damaged: ") != std::string::npos &&
                                error.find(item.item) != std::string::npos);
            EXPECT_TRUE(isNamed) << testing::PrintToString(capture.Errors());
        }
        // Nor is any later world loaded or joined on the damaged set.
        OutputCapture capture;
        EXPECT_FALSE(client.LoadWorld("Fen_Open"));
        EXPECT_FALSE(client.IsWorldLoaded());
        // Both worlds have tried to load by now, yet the file is counted once.
        EXPECT_EQ(g_dataSystem->GetDamagedDefinitionFileCount(), 1);
        systems.Data().Write(item.item, whole);
    }
}

TEST(WorldRulesTest, AGameModeOnAWorldWithoutUnitsIsRefusedAndTearsDownClean)
{
    // Fen places no units: under the skirmish's rules it would end at once for want of a keep.
    ScopedWorldSystems systems(false);
    WriteFenWorldPackage(systems.Data());
    World server{"Server"};
    std::string metaData = ReadWholeFile(systems.Data().Path("World/Fen/worldMetaData.worldMetaData"));
    metaData.replace(metaData.find("gameModeCount 1"), 15, "gameModeCount 2");
    metaData += "gameMode\r\n\tid \"Fen_Skirmish\"\r\n\tdisplayName \"\"\r\n"
                "\tplayerSlotConfiguration \"TwoTeams_OnePlayer\"\r\n\tscriptType \"Skirmish\"\r\n"
                "\taiDifficulty \"Hard\"\r\n";
    // The changed meta data must be written before Load, so that the second game mode is known
    // when LoadWorld asks for it.
    systems.Data().Write("World/Fen/worldMetaData.worldMetaData", metaData);
    systems.Load();
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    // Both seats are taken and have a difficulty, so the seats give no reason for a refusal and
    // the missing units remain as the cause.
    SeatHuman(seats.Slot(0), "Ada");
    SeatAi(seats.Slot(1));
    struct Case
    {
        const char* gameMode;
        PlayerSlots seats;
        const char* refusal;
    };
    // The cases differ in the mode alone: map and seats are the same, so the refusal follows from
    // the rules of the mode.
    const std::vector<Case> cases = {
        {"Fen_Skirmish", seats, "StartNewGame refused. The new game holds no units."},
        // An open map without rules may stand empty.
        {"Fen_Open", seats, nullptr},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.gameMode);
        ASSERT_TRUE(server.LoadWorld(item.gameMode));
        {
            OutputCapture capture;
            const bool isStarted = server.StartNewGame(77, item.seats, DebugWorldState(), item.gameMode);
            EXPECT_EQ(isStarted, item.refusal == nullptr);
            bool isRefused = false;
            for (const std::string& error : capture.Errors())
                isRefused = isRefused || (item.refusal != nullptr && error.find(item.refusal) != std::string::npos);
            EXPECT_EQ(isRefused, item.refusal != nullptr) << testing::PrintToString(capture.Errors());
        }
        OutputCapture teardown;
        // Called after a refused start as well as after a real one, without asking first whether
        // there is a state. Neither call may assert.
        server.TeardownState();
        server.Teardown();
        EXPECT_TRUE(teardown.Asserts().empty()) << testing::PrintToString(teardown.Asserts());
    }
}

TEST(WorldRulesTest, SeatsThatCannotPlayAreRefusedWhileOpenSeatsStart)
{
    ScopedWorldSystems systems;
    World server{"Server"};
    PlayerSlots openSeats;
    // Ten seats in two teams, none of them occupied.
    openSeats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    // An occupied seat whose difficulty its record refused (or never had): a computer player's, a
    // human's, whose hero the computer plays when the human hands it over.
    PlayerSlots seatsWithout[2];
    const PlayerAiDifficulty missing[2] = {PlayerAiDifficulty::Invalid, static_cast<PlayerAiDifficulty>(2049)};
    for (int32_t i = 0; i < 2; ++i)
    {
        seatsWithout[i].Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        SeatHuman(seatsWithout[i].Slot(0), "Ada");
        SeatAi(seatsWithout[i].Slot(1));
        // The index 1 - i picks a different seat each time: the first set spoils seat 1, the
        // computer player's, with Invalid, reported as -1; the second spoils seat 0, the human's,
        // with 2049, a number that is no enumerator.
        seatsWithout[i].Slot(1 - i)._coreState._playerAiDifficulty = missing[i];
    }
    // A team holds five players: a sixth occupied seat of a team would have no place on it.
    PlayerSlots sixOnOneTeam;
    sixOnOneTeam.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    for (int32_t i = 0; i < sixOnOneTeam.Count(); ++i)
        SeatAi(sixOnOneTeam.Slot(i));
    // Ten occupied seats give five to each team. Moving seat 5 to team 0 makes six there, which
    // the refusal reports as 6 of 5.
    sixOnOneTeam.Slot(5)._coreState.teamIndex = 0;
    struct Case
    {
        const char* gameMode;
        PlayerSlots seats;
        // The refusal after "World(Server) : StartNewGame refused. "; empty when the game starts.
        std::string refusal;
    };
    // Two modes share one map, which separates the checks: having no seats is refused under the
    // skirmish's rules alone, while too many players on a team is refused in both modes.
    const std::vector<Case> cases = {
        {"Highmoor_Skirmish", PlayerSlots(), "The new game has no seats for players. { GameMode:Highmoor_Skirmish }"},
        // Seats nobody has taken yet are a match waiting for its players.
        {"Highmoor_Skirmish", openSeats, ""},
        // An open map without rules may start without a seat.
        {"Highmoor_Open", PlayerSlots(), ""},
        {"Highmoor_Open", seatsWithout[0], "Seat 1 is occupied without a difficulty: -1"},
        {"Highmoor_Skirmish", seatsWithout[1], "Seat 0 is occupied without a difficulty: 2049"},
        {"Highmoor_Skirmish", sixOnOneTeam, "Team 0 has more occupied seats than it holds players: 6 of 5"},
        {"Highmoor_Open", sixOnOneTeam, "Team 0 has more occupied seats than it holds players: 6 of 5"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(testing::Message() << item.gameMode << " with " << item.seats.Count() << " seats");
        {
            OutputCapture loading;
            ASSERT_TRUE(server.LoadWorld(item.gameMode));
        }
        {
            OutputCapture capture;
            const bool isStarted = item.refusal.empty();
            EXPECT_EQ(server.StartNewGame(77, item.seats, DebugWorldState(), item.gameMode), isStarted);
            const Strings refusal{"World(Server) : StartNewGame refused. " + item.refusal};
            // The whole list is compared, so a refusal must give exactly one error and a started
            // game none.
            EXPECT_EQ(capture.Errors(), isStarted ? Strings() : refusal);
            // This map places units, so a started game has some. A refused one must leave none
            // behind, whatever the reason for the refusal.
            EXPECT_EQ(server.Entities().Units().IsEmpty(), !isStarted);
        }
        OutputCapture teardown;
        server.TeardownState();
        server.Teardown();
        EXPECT_TRUE(teardown.Asserts().empty()) << testing::PrintToString(teardown.Asserts());
    }
}

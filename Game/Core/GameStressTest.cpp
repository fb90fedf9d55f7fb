/*
 * Hosts a match on this machine and joins it with several clients that play at random, leave and
 * rejoin, so that the networking, checksum and save paths run under load. Start checks the
 * settings, seats clients and AI players, sets up the server and then creates the clients, which
 * connect over loopback. Update pumps the networks and then steps the server and the clients, but
 * holds the whole match while a client is disconnected. Rejoin is a separate entry point that
 * sends the random commands and times the departures, and it needs clients whose worlds have
 * started. Once the match is set up, choices are drawn from one shared generator, so adding,
 * removing or reordering a draw changes what a given seed plays.
 */
#include "Game/Core/GameStressTest.h"

#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/Network/IpAddress.h"
#include "Core/Network/IpAddressAndPort.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"
#include "Core/Time/SystemTime.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameStressTestListener.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/World.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/WorldServer/WorldServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
// Caps the printed frame at 39 characters through the "%.*s" precision in Start, however long the
// literal there is.
constexpr int32_t kStressTestFrameLineLength = 39;
// The largest number a 16-bit port can hold. Start refuses anything above it, and anything below
// 1.
constexpr int32_t kMaxPort = 65535;
constexpr float kStressTestTextScale = 1.2f;
constexpr float kStressTestTextLeft = 5.0f;
constexpr float kStressTestTextTop = 5.0f;
constexpr float kStressTestTextWidth = 1000.0f;
// Colour strings are read alpha first: the red further down, "FFFF4040", is alpha FF, red FF,
// green 40 and blue 40.
constexpr const char* kStressTestServerColor = "FF4C96FF";
constexpr const char* kStressTestTeamOneColor = "FFEC7013";
constexpr const char* kStressTestTeamZeroColor = "FF85CA54";
// Why the test did not start, in red.
constexpr const char* kStressTestStopColor = "FFFF4040";
// A hero acts every 0.5 to 2 s of world time, and a client rejoins every 30 to 60 s.
constexpr float kStressTestActionBaseSeconds = 0.5f;
constexpr float kStressTestActionRandomSeconds = 1.5f;
constexpr float kStressTestRejoinBaseSeconds = 30.0f;
constexpr float kStressTestRejoinRandomSeconds = 30.0f;
// A rejoin that failed is tried again after this.
constexpr int32_t kStressTestRejoinRetryMilliseconds = 1000;

// Starts from opaque white so that the colour holds a set value before the parse, whose result is
// not looked at.
Color ParsedColor(const char* text)
{
    Color color(1.0f, 1.0f, 1.0f, 1.0f);
    Color::FromHexString(text, color);
    return color;
}

// The player of the client's active seat, asserted when there is none.
Entity* ActivePlayerOf(WorldClient& client)
{
    // The seat and its player are looked up afresh on each call, because a rejoin tears the client
    // down and sets it up again; a pointer kept across that could be stale.
    Entity* player = client.GetActivePlayer().GetPlayer();
    // ASSERT hands back its condition, so a missing player is both reported and turned into a null
    // result. The purchase, sale and item methods use IPlayer() without a check of their own and
    // rely on this one.
    if (!ASSERT(player != NULL) || !ASSERT(player->IPlayer() != NULL))
        return nullptr;
    return player;
}

// An entity that is no item, or an item without a definition, counts as "not a glyph" and not as
// an error. UseRandomItemAbility has to allow for that.
bool IsHeldGlyph(const Entity& item)
{
    return item.IItem() != nullptr && item.IItem()->Def() != nullptr &&
           item.IItem()->Def()->itemType == ItemType::Glyph;
}

// The shop's items: sold for gold (not gained by an upgrade), in the inventory or as glyphs.
bool IsShopItem(const IItemDef& def, bool isGlyph)
{
    // Glyphs are accepted whatever their gainType; only inventory items have to be gained by
    // purchase.
    if (isGlyph)
        return def.itemType == ItemType::Glyph;
    return def.itemType == ItemType::Inventory && def.gainType == ItemGainType::Purchase;
}
} // namespace

// The defaults give three clients in the "Classic" mode. A randSeed of 0 means that Start takes a
// seed from the clock.
GameStressTest::GameStressTest()
    : worldGameModeId("worldGameModeId", kGroupName, SettingString("Classic"))
    , clientCount("clientCount", kGroupName, 3)
    , randSeed("randSeed", kGroupName, 0)
    , validateChecksumFrequency("validateChecksumFrequency", kGroupName, 3000)
    , fallbackClientLatency("Debug-ClientLatency")
{
    // Gives the generator a fixed state until Start reseeds it with the seed of the run.
    random.SetSeed(static_cast<int32_t>(kInitialSeed));
}

// Teardown must have run before destruction if a test was started: the destructor only asserts
// that the server and clients are gone and does not end them in the required order.
GameStressTest::~GameStressTest()
{
    ASSERT_AS(server == nullptr, "server == NULL");
    ASSERT_AS(clients.empty(), "clients.Count() == 0");
}

// Hands the setting system the addresses of this object's own members, so UnregisterSettings has
// to run before the object is destroyed. The destructor does not do it.
void GameStressTest::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->AddSetting(&worldGameModeId);
    g_settingSystem->AddSetting(&clientCount);
    g_settingSystem->AddSetting(&randSeed);
    g_settingSystem->AddSetting(&validateChecksumFrequency);
}

void GameStressTest::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->RemoveSetting(&worldGameModeId);
    g_settingSystem->RemoveSetting(&clientCount);
    g_settingSystem->RemoveSetting(&randSeed);
    g_settingSystem->RemoveSetting(&validateChecksumFrequency);
}

// Derives seconds from the tick count and not from a clock, so the time stands still whenever the
// world is not stepped. The action and rejoin schedules are measured in it.
float GameStressTest::WorldTime(const World& world)
{
    return static_cast<float>(world.GetTick()) * kWorldSecondsPerTick;
}

// The test keeps ownership of the client. The pointer is null before the first client is created
// and dangles once Teardown has run, so it should not be stored.
WorldClient* GameStressTest::GetFirstClient() const
{
    return clients.empty() ? nullptr : clients.front().worldClient.get();
}

// Validates everything that can be validated before the server exists, so the early returns leave
// nothing to release. isRunning turns true only once the host is listening, and a call while a
// test runs does nothing.
void GameStressTest::Start()
{
    if (isRunning || !ASSERT(g_worldPackageSystem != NULL) || !ASSERT(g_gameSettings != NULL))
        return;
    // Drops the reason of an earlier refusal, so that Render does not show it beside or after a
    // test that did start.
    stopReason.Clear();
    // No seat can be given to a negative number of clients: such a count is a damaged or mistyped
    // setting, refused before anything is hosted.
    if (clientCount.GetValue() < 0)
    {
        REPORT_ERROR("StressTest refused: \"clientCount\" is %d; set it from 0 to %d in the \"%s\" settings.",
                     clientCount.GetValue(), kMaxClientCount, kGroupName);
        // Stop only records the text for the overlay; the return after it is what ends the start.
        Stop(FixedString<256>("clientCount %d is below 0", clientCount.GetValue()));
        return;
    }
    if (g_dataSystem != nullptr)
        g_dataSystem->SetLogMissingFiles(true);
    const char* gameModeId = worldGameModeId.GetValue().GetBuffer();
    const WorldPackageSystem::GameModeLocation location = g_worldPackageSystem->FindGameMode(gameModeId);
    if (!location.IsFound())
    {
        OUTPUT_PRINT("WorldGameModeId not found : %s", gameModeId);
        return;
    }
    const WorldGameMode& gameMode =
        g_worldPackageSystem->GetWorldDatas()[location.worldDataIndex].metaData.gameModes[location.gameModeIndex];
    // A fixed non-zero randSeed repeats the same sequence of draws. With 0 the clock supplies one,
    // and the seed is printed below so that the run can be repeated by entering it as the setting.
    seed = randSeed.GetValue();
    if (seed == 0)
    {
        // The mask clears the top bit, so the value fits a non-negative int32_t: 0x80000005
        // becomes 5. A result of exactly 0 is moved to 1, since 0 stands for "choose one" in the
        // setting.
        seed = std::abs(static_cast<int32_t>(GetMillisecondTime() & 0x7FFFFFFFu));
        if (seed == 0)
            seed = 1;
    }
    const int32_t port = g_gameSettings->LanPort.GetValue();
    // The stored setting may hold any number; only a port the clients can name is hosted on.
    if (port < 1 || port > kMaxPort)
    {
        REPORT_ERROR("StressTest refused: the \"Lan\" setting \"LanPort\" is %d; set it from 1 to %d.", port, kMaxPort);
        Stop(FixedString<256>("LanPort %d is not a port", port));
        return;
    }
    FilePath recordPath;
    FixedString<128> recordFileName;
    FilePath eventLogPath;
    if (g_fileSystem != nullptr && g_coreApp != nullptr)
    {
        SystemTime now;
        if (g_timeSystem != nullptr)
            g_timeSystem->GetLocalTime(now);
        // Built from month, day, hour, minute and second, so two runs started within the same
        // second get the same record name.
        FixedString<128> recordName("%s%d_%d_%d_%d", SystemTime::MonthToString(now.month), now.day, now.hour,
                                    now.minute, now.second);
        FilePath recordFolder;
        g_fileSystem->GetUserFilePath(recordFolder, kRecordFolderName);
        // recordPath serves only the message printed below; the host is given the relative
        // recordFileName instead.
        g_fileSystem->BuildFullFileName(recordPath, recordFolder, recordName, ".record");
        // The host's world records below the user folder's "Record" folder: the name reaches the
        // test's own folder beside it.
        recordName.Format("../%s/%s%d_%d_%d_%d.record", kRecordFolderName, SystemTime::MonthToString(now.month),
                          now.day, now.hour, now.minute, now.second);
        recordFileName = recordName;
        const FixedString<256> eventLogName("WorldEvents-Stress-Server-%s", g_coreApp->GetTimeStamp());
        FilePath diagnostics;
        g_fileSystem->GetUserFilePath(diagnostics, "Diagnostics");
        g_fileSystem->BuildFullFileName(eventLogPath, diagnostics, eventLogName, ".txt");
    }
    const FixedString<64> frameLine("%.*s", kStressTestFrameLineLength, "***************************************");
    OUTPUT_PRINT("%s", frameLine.GetBuffer());
    OUTPUT_PRINT("Setting up StressTest. WorldGameModeId = %s RandSeed = %d Record = %s", gameModeId, seed,
                 recordPath.GetBuffer());
    OUTPUT_PRINT("%s", frameLine.GetBuffer());
    // Must come before the heroes are picked and before the first action, because those draws
    // continue from this state.
    random.SetSeed(seed);
    // More clients than seats would find no seat to take: as many join as there are seats.
    int32_t count = clientCount.GetValue();
    // The cap is applied to a local count and the setting keeps its value. Seating and client
    // creation below both use this count, so they stay in step.
    if (count > kMaxClientCount)
    {
        OUTPUT_PRINT("WARNING : StressTest clientCount %d is more than the %d seats; %d clients join.", count,
                     kMaxClientCount, kMaxClientCount);
        count = kMaxClientCount;
    }
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    for (int32_t i = 0; i < count; ++i)
    {
        // Clients are dealt to the teams in turn. With two teams, clients 0, 1 and 2 go to teams
        // 0, 1 and 0.
        const int32_t slotIndex = seats.FindFreeSlotOnTeam(i % kTeamCount);
        if (!ASSERT(slotIndex != -1))
            continue;
        PlayerSlotHumanDetails details;
        // The account ID and name match what CreateClient later sends for the same index. Change
        // them in both places, or a joining client no longer presents itself as the human seated
        // here.
        details.accountId = i;
        details.playerName.Format("Client-%d", i);
        // The seat counts as human, yet its unit AI is switched on, so the hero is not driven by
        // the random commands alone.
        details.unitAiEnabled = true;
        seats.Slot(slotIndex).OccupyWithHuman(details);
    }
    // Runs after the humans are seated, since it gives every seat still unoccupied to a hard AI
    // player. Done earlier, it would leave the clients no free seat.
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        PlayerSlot& slot = seats.Slot(i);
        if (slot._coreState.status != PlayerSlotStatus::Unoccupied)
            continue;
        slot._coreState.status = PlayerSlotStatus::OccupiedWithAi;
        slot._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
    }
    // The server takes its latency settings by pointer and gets null without the debug object,
    // whereas a client needs a reference and falls back to fallbackClientLatency.
    server = std::make_unique<WorldServer>(g_debug != nullptr ? &g_debug->GetServerLatency() : nullptr);
    WorldServerSetupParams setup;
    setup.ChecksumParams.SetInterval(validateChecksumFrequency.GetValue());
    setup.SetupForGivenSlots(gameMode, Qor::LobbyMode::OpenPick, seed, seats);
    setup.Port = port;
    const FixedString<64> version = g_coreApp != nullptr ? g_coreApp->GetExeVersion().ToString() : FixedString<64>();
    setup.SetRecordFileName(recordFileName, version);
    setup.SetWorldEventLogFileName(eventLogPath);
    setup.WillExecuteDebugCommands = true;
    setup.SaveWhenClientRejoins = true;
    setup.ChecksumParams.first = true;
    setup.ChecksumParams.rejoin = true;
    setup.ChecksumParams.quick = false;
    setup.ChecksumParams.save = true;
    setup.ChecksumParams.canForce = false;
    server->Setup(setup);
    // A port another program holds leaves the host deaf: no client could ever join it.
    if (!server->GetNetwork().IsListening())
    {
        // Undone here because Teardown returns at once while isRunning is false, and the
        // destructor asserts that no server is left.
        server->Teardown();
        server.reset();
        Stop(FixedString<256>("the host cannot listen on port %d (the \"Lan\" setting \"LanPort\")", port));
        return;
    }
    // Both picks draw from the seeded generator, humans first. Swapping the two calls would give
    // other heroes for the same seed.
    server->GetLobby().AutoPickHumanHeroes(random);
    server->GetLobby().AutoPickAiHeroes(random);
    // Set before the clients are created, so that from here on Teardown will release the server
    // and whatever clients exist.
    isRunning = true;
    for (int32_t i = 0; i < count; ++i)
    {
        const FixedString<64> name("Client-%d", i);
        CreateClient(name, i, port);
    }
}

// Records and prints why a test did not start, as in "StressTest stopped: LanPort 0 is not a
// port." It touches neither isRunning nor the server and clients, so it does not end a running
// test; that is Teardown's work.
void GameStressTest::Stop(const char* reason)
{
    stopReason.Format("StressTest stopped: %s.", reason);
    OUTPUT_PRINT("%s", stopReason.GetBuffer());
}

// Sets up one client as a joiner of the local host and appends it to the list. The server must
// already be listening on the port. Setup only begins the join; Update drives the connection from
// there.
void GameStressTest::CreateClient(const char* name, int32_t index, int32_t port)
{
    DebugLatency& latency = g_debug != nullptr ? g_debug->GetClientLatency() : fallbackClientLatency;
    GameStressTestClient entry;
    // Only the first client is shown, and only a program that draws shows it.
    const bool isShown = index == 0 && g_renderDevice != nullptr;
    entry.worldClient = std::make_unique<WorldClient>(latency, nullptr, isShown);
    entry.index = index;
    FilePath eventLogPath;
    if (g_fileSystem != nullptr && g_coreApp != nullptr)
    {
        const FixedString<256> eventLogName("WorldEvents-Stress-Client(%d)-%s", index, g_coreApp->GetTimeStamp());
        FilePath diagnostics;
        g_fileSystem->GetUserFilePath(diagnostics, "Diagnostics");
        g_fileSystem->BuildFullFileName(eventLogPath, diagnostics, eventLogName, ".txt");
    }
    // Every world of the test sees the whole map, so that every client's view agrees.
    if (g_debug != nullptr)
    {
        Setting<bool>& ignoreVisualDetection = g_debug->GetDebugWorldSettings().ignoreVisualDetection;
        // Changed and announced only when it is off, so the second and later clients do not notify
        // the listeners again.
        if (!ignoreVisualDetection.GetValue())
        {
            ignoreVisualDetection.SetValue(true);
            ignoreVisualDetection.NotifyChanged(false);
        }
    }
    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::JoinGame;
    params.player.accountId = index;
    params.player.playerName.Append(name);
    params.HasConnection = true;
    // The host listens on every address of this machine; the loopback one reaches it from inside
    // any container, where the machine's own name may resolve to no reachable interface.
    params.ConnectionEndPoint = IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), port);
    params.SetWorldEventLog(eventLogPath);
    // The shown client's signals reach the HUD and the inputs; the others keep theirs to themselves.
    params.ShouldSendGameSignals = index == 0;
    // Effects follow isShown, so they also need a render device, while the game signals above
    // depend on the index alone.
    params.HasEffects = isShown;
    entry.worldClient->Setup(params);
    // Growing the vector may move the entries, but each WorldClient is held by a unique_ptr and
    // keeps its address.
    clients.push_back(std::move(entry));
}

// Returns true only when the server and all clients were stepped. False means that no test runs or
// that the match is held for a connection; the networks may still have been updated, which is what
// lets a held match recover.
bool GameStressTest::Update(int32_t steps)
{
    if (!isRunning || server == nullptr)
        return false;
    // The host's network goes first and also runs while the match is held; otherwise a rejoining
    // client could never be answered.
    server->GetNetwork().Update();
    RetryFailedRejoins();
    for (GameStressTestClient& client : clients)
    {
        WorldClientNetwork& network = client.worldClient->GetNetwork();
        network.Update();
        // Leaves before the server is stepped, so no world advances while a client is away.
        // Clients later in the list get their network update on a later call, once this one is
        // connected.
        if (!network.IsConnected())
            return false;
    }
    server->Update(steps);
    for (GameStressTestClient& client : clients)
    {
        WorldClient& worldClient = *client.worldClient;
        // The flag is set at each departure and each retry. The save waits until the client has a
        // started world again, and is taken before that world is stepped further here.
        if (client.savePending && worldClient.IsGameStarted() && worldClient.GetWorld() != nullptr)
        {
            // Even the longest numbers fit: the text is 20 characters and two int32_t values take
            // at most 11 each, 42 in all. Client 2 at tick 5400 gives "Rejoin-Client2(5400).save".
            char fileName[64];
            std::snprintf(fileName, sizeof(fileName), "Rejoin-Client%i(%d).save", client.index,
                          worldClient.GetWorld()->GetTick());
            worldClient.GetWorld()->SaveGame(WorldRecordPlaybacker::GetDiagnosticsPath(fileName));
            client.savePending = false;
        }
        worldClient.Update(steps);
    }
    return true;
}

// Despite the name, this first lets every client with a started world act at random when its
// action time has passed, and only then looks at whether the client is due to leave. The times are
// compared with that client's own world time.
void GameStressTest::Rejoin()
{
    ProfilerScope scope("GameStressTest::Rejoin");
    for (GameStressTestClient& client : clients)
    {
        WorldClient& worldClient = *client.worldClient;
        if (!worldClient.IsGameStarted() || worldClient.GetWorld() == nullptr)
            continue;
        // Copied as a number before anything else happens, since LeaveAndRejoin tears down the
        // client that holds this world.
        const float now = WorldTime(*worldClient.GetWorld());
        if (client.nextActionTime < now)
        {
            PerformRandomAction(client);
            client.nextActionTime =
                now + kStressTestActionBaseSeconds + kStressTestActionRandomSeconds * random.NextFloat();
        }
        // Client 0 stays for the whole match: it is the one that is shown and whose signals reach
        // the HUD.
        if (client.index == 0 || client.nextRejoinTime >= now)
            continue;
        // A time of 0 means that none has been set yet, so the first pass only schedules. From 0
        // with a draw of 0.5 the time becomes 45 s; the client leaves once its world passes 45,
        // and a draw of 0.2 then sets 45 + 30 + 6 = 81 s.
        if (client.nextRejoinTime > 0.0f)
            LeaveAndRejoin(client);
        // Adds to the previous due time and not to now, so a late check does not push the later
        // rejoins back.
        client.nextRejoinTime += kStressTestRejoinBaseSeconds + kStressTestRejoinRandomSeconds * random.NextFloat();
    }
}

// Tears the client down and at once sets it up again with the parameters it had. The object itself
// stays in the list, and the parameters stay in the entry so that RetryFailedRejoins can use them
// if this attempt fails.
void GameStressTest::LeaveAndRejoin(GameStressTestClient& client)
{
    client.savePending = true;
    // Taken before the teardown: the set-up holds the seat's secret the host gave at the join.
    client.rejoinParams = client.worldClient->GetSetupParams();
    client.hasRejoinParams = true;
    client.rejoinAttempts = 1;
    client.worldClient->Teardown("GameStressTest::Rejoin");
    client.worldClient->Setup(client.rejoinParams);
}

void GameStressTest::RetryFailedRejoins()
{
    // The host is held while a client is not connected, so a rejoin that failed (refused, or a
    // connection that never came) is tried again until one succeeds.
    const int32_t now = RealTime::GetElapsedMilliseconds();
    for (GameStressTestClient& client : clients)
    {
        WorldClient& worldClient = *client.worldClient;
        // A completed join ends the count, so the attempt number on the overlay belongs to the
        // current absence only.
        if (worldClient.GetNetwork().HasJoinedGame())
            client.rejoinAttempts = 0;
        // Acts only on a client that is no longer set up, that has left through LeaveAndRejoin
        // before, and whose delay is over. With the next attempt at 5000 ms and now at 4200, the
        // difference is -800 and the client waits.
        if (worldClient.IsSetup() || !client.hasRejoinParams || now - client.nextRejoinAttemptTime < 0)
            continue;
        ++client.rejoinAttempts;
        client.nextRejoinAttemptTime = now + kStressTestRejoinRetryMilliseconds;
        OUTPUT_PRINT("StressTest: Client-%d left the match without rejoining it (its client was torn down); "
                     "rejoining again, attempt %d.",
                     client.index, client.rejoinAttempts);
        // Set again so that the world reached by this attempt is saved as well.
        client.savePending = true;
        worldClient.Setup(client.rejoinParams);
    }
}

// Draws one action type and tries it once. When it cannot be carried out, for want of a target or
// gold for example, nothing is sent and no other action is tried until the next due time.
void GameStressTest::PerformRandomAction(GameStressTestClient& client)
{
    // The range includes both ends, so the enum's values have to run from 0 to
    // kStressTestActionTypeCount - 1 without gaps. A type added there also needs a case below, or
    // it ends in the assert.
    const StressTestActionType type =
        static_cast<StressTestActionType>(random.IntInRange(0, kStressTestActionTypeCount - 1));
    client.lastActionType = type;
    // Cleared before the attempt, so the list holds at most one action and the overlay does not
    // show an old one after a failed try.
    client.actions.clear();
    Entity* player = ActivePlayerOf(*client.worldClient);
    if (player == nullptr)
        return;
    StressTestAction action;
    action.playerId = player->GetId();
    action.type = type;
    // The helpers may fill in part of the action before they give up; it is kept only when they
    // report that a command was sent.
    bool sent = false;
    // The purchases need no hero; every other action does.
    if (type == StressTestActionType::HeroPurchaseItem || type == StressTestActionType::HeroPurchaseGlyph)
    {
        sent = PurchaseRandomItem(client, *player, type == StressTestActionType::HeroPurchaseGlyph, action);
    }
    else
    {
        Entity* hero = client.worldClient->GetActivePlayer().HeroUnit();
        if (!ASSERT_AS(hero != NULL, "hero != NULL"))
            return;
        switch (type)
        {
        case StressTestActionType::HeroMoveToPosition:
            sent = MoveToRandomPosition(client, *hero, action);
            break;
        case StressTestActionType::HeroUseAbility:
            sent = UseRandomHeroAbility(client, *hero, action);
            break;
        case StressTestActionType::HeroAttackTarget:
            sent = AttackRandomTarget(client, action);
            break;
        case StressTestActionType::HeroSellItem:
            sent = SellRandomItem(client, *player, action);
            break;
        case StressTestActionType::HeroUseItemAbility:
            sent = UseRandomItemAbility(client, *player, false, action);
            break;
        case StressTestActionType::HeroUseGlyphAbility:
            sent = UseRandomItemAbility(client, *player, true, action);
            break;
        default:
            ASSERT_AS(false, "false");
            break;
        }
    }
    if (sent)
        client.actions.push_back(action);
}

// Picks from 0 to count - 1. A count of 0 also gives 0, so callers have to rule out an empty list
// first. With one candidate or none, no number is drawn from the generator.
int32_t GameStressTest::RandomIndex(int32_t count)
{
    if (count <= 1)
        return 0;
    return random.IntInRange(0, count - 1);
}

Vector3 GameStressTest::RandomMapPoint(const World& world)
{
    const TerrainSurface& surface = world.GetTerrainSurface();
    const Size& tiles = surface.GetTileCounts();
    // Both numbers are drawn before the size is looked at, so a point costs two draws on a map of
    // any size.
    const float rx = random.NextFloat();
    const float rz = random.NextFloat();
    // Scales to the last tile index: with 101 tiles, a draw of 0.25 gives x = 25. A side of fewer
    // than two tiles leaves no span and gives 0.
    const float x = tiles.width < 2 ? 0.0f : rx * static_cast<float>(tiles.width - 1);
    const float z = tiles.height < 2 ? 0.0f : rz * static_cast<float>(tiles.height - 1);
    return Vector3(x, surface.GetHeight(x, z), z);
}

// The list is walked to the chosen position. Nothing filters by team or state, so the acting hero
// or an ally can be the target, and the server has to cope with such commands.
Entity* GameStressTest::RandomUnit(World& world)
{
    const EntityList& units = world.Entities().Units();
    const int32_t count = units.Count();
    if (count == 0)
        return nullptr;
    const int32_t index = RandomIndex(count);
    int32_t i = 0;
    for (Entity* unit : units)
    {
        if (i++ == index)
            return unit;
    }
    return nullptr;
}

bool GameStressTest::MoveToRandomPosition(GameStressTestClient& client, Entity&, StressTestAction& action)
{
    const Vector3 point = RandomMapPoint(*client.worldClient->GetWorld());
    HeroMoveToPositionCommand command;
    // Only x and z are sent; the height stays in the action for the overlay.
    command.x = point.x;
    command.z = point.z;
    command.isInputTypeHold = false;
    client.worldClient->SendCommand(command);
    action.targetPosition = point;
    action.flags = StressTestAction::kFlagTargetPosition;
    return true;
}

// Serves hero, item and glyph abilities alike. Raising the ability's level comes first: when that
// is possible, the level command is sent and the ability is not used in this call. Returns whether
// one of the two commands went out.
bool GameStressTest::UseAbility(GameStressTestClient& client, Entity* ability, StressTestAction& action)
{
    if (!ASSERT_AS(ability != NULL, "ability != NULL") || ability->IAbility() == nullptr || ability->Def() == nullptr)
        return false;
    action.targetEntity = ability->Def()->entityDefId.GetName();
    // Assigned, not or-ed, to start a fresh set; the target cases below add their own flag to it.
    action.flags = StressTestAction::kFlagTargetEntity;
    const IncreaseAbilityLevelQuery levelQuery(ability);
    if (levelQuery.CanIncrease())
    {
        IncreaseAbilityLevelCommand command;
        command.abilityId = EntityReference(ability->GetId());
        client.worldClient->SendCommand(command);
        return true;
    }
    if (!ability->IAbility()->CanUseAbility())
        return false;
    HeroUseAbilityCommand command;
    // The level command names the ability by its entity ID, while this one names it by the index
    // of its definition.
    command.abilityDefId.SetIndex(ability->Def()->entityDefId.Index());
    World& world = *client.worldClient->GetWorld();
    switch (ability->IAbility()->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
    {
        // Without a unit to aim at, nothing is sent.
        Entity* target = RandomUnit(world);
        if (target == nullptr)
            return false;
        command.targetId = EntityReference(target->GetId());
        action.targetUnitId = target->GetId();
        action.flags |= StressTestAction::kFlagTargetUnit;
        break;
    }
    case WorldActionTargetingType::PointTarget:
    case WorldActionTargetingType::DirectionTarget:
        command.targetPosition = RandomMapPoint(world);
        // Drawn after the point, so a point or direction ability costs three draws.
        command.shouldMoveToWithinRange = random.NextBool();
        action.targetPosition = command.targetPosition;
        action.flags |= StressTestAction::kFlagTargetPosition;
        break;
    // Other targeting types need no target, so the command goes out without one.
    default:
        break;
    }
    client.worldClient->SendCommand(command);
    return true;
}

bool GameStressTest::UseRandomHeroAbility(GameStressTestClient& client, Entity& hero, StressTestAction& action)
{
    if (hero.IUnit() == nullptr)
        return false;
    const int32_t abilityCount = hero.IUnit()->abilities.AbilityCount();
    if (!ASSERT_AS(abilityCount > 0, "abilityCount > 0"))
        return false;
    return UseAbility(client, hero.IUnit()->abilities.AbilityAt(RandomIndex(abilityCount)), action);
}

bool GameStressTest::AttackRandomTarget(GameStressTestClient& client, StressTestAction& action)
{
    Entity* target = RandomUnit(*client.worldClient->GetWorld());
    if (target == nullptr)
        return false;
    HeroAttackTargetCommand command;
    command.targetId = EntityReference(target->GetId());
    client.worldClient->SendCommand(command);
    action.targetUnitId = target->GetId();
    action.flags = StressTestAction::kFlagTargetUnit;
    return true;
}

// Gathers the definitions the shop sells, picks one and sends the purchase only if the player's
// own query allows it. A refused purchase returns false, so an unaffordable item leaves the client
// without an action this time.
bool GameStressTest::PurchaseRandomItem(GameStressTestClient& client, Entity& player, bool isGlyph,
                                        StressTestAction& action)
{
    if (!ASSERT(g_entityDefSystem != NULL))
        return false;
    // The definitions in the system's order, which every client of this program shares.
    std::vector<EntityDef*> shopDefs;
    for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
    {
        EntityDef* def = g_entityDefSystem->GetDef(i);
        // The item's data is read from the definition's proxy entity, so a definition without one
        // cannot be judged and is left out.
        if (def == nullptr || def->entityType != EntityType::Item || def->proxyEntity == nullptr)
            continue;
        const IItem* item = def->proxyEntity->IItem();
        if (item != nullptr && item->Def() != nullptr && IsShopItem(*item->Def(), isGlyph))
            shopDefs.push_back(def);
    }
    if (shopDefs.empty())
        return false;
    const int32_t count = static_cast<int32_t>(shopDefs.size());
    // Truncation picks the index: 10 items and a draw of 0.37 give 3. The minimum guards the top
    // end, where a product of 10 would otherwise index past the last item.
    const int32_t index = std::min(static_cast<int32_t>(random.NextFloat() * static_cast<float>(count)), count - 1);
    EntityDef* entityDef = shopDefs[static_cast<size_t>(index)];
    if (!ASSERT_AS(entityDef != NULL, "entityDef != NULL"))
        return false;
    Entity* proxyItem = entityDef->proxyEntity;
    if (!ASSERT_AS(proxyItem != NULL, isGlyph ? "proxyGlyph != NULL" : "proxyItem != NULL"))
        return false;
    action.targetEntity = entityDef->entityDefId.GetName();
    action.flags = StressTestAction::kFlagTargetEntity;
    // The query takes the proxy entity, as the player does not own the item yet; the command below
    // carries only the definition's index.
    const PurchaseItemQuery query = player.IPlayer()->items.CreatePurchaseQuery(proxyItem, -1);
    if (!query.CanPurchaseAtCost())
        return false;
    PurchaseItemCommand command;
    command.playerId = EntityReference(player.GetId());
    command.itemDefId.SetIndex(entityDef->entityDefId.Index());
    client.worldClient->SendCommand(command);
    return true;
}

// Picks evenly among everything GetAllItems returns, glyphs included if it lists them, and sells
// by entity ID, so exactly the chosen copy is named when the player holds two of the same kind.
bool GameStressTest::SellRandomItem(GameStressTestClient& client, Entity& player, StressTestAction& action)
{
    EntityList items;
    player.IPlayer()->items.GetAllItems(items);
    if (items.Count() == 0)
        return false;
    const int32_t index = RandomIndex(items.Count());
    int32_t i = 0;
    Entity* chosen = nullptr;
    for (Entity* item : items)
    {
        if (i++ == index)
            chosen = item;
    }
    items.Clear();
    if (chosen == nullptr)
        return false;
    SellItemCommand command;
    command.playerId = EntityReference(player.GetId());
    command.itemId = EntityReference(chosen->GetId());
    client.worldClient->SendCommand(command);
    // The name is only for the overlay; the command has already gone out and does not depend on
    // it.
    if (chosen->Def() != nullptr)
        action.targetEntity = chosen->Def()->entityDefId.GetName();
    action.flags = StressTestAction::kFlagTargetEntity;
    return true;
}

bool GameStressTest::UseRandomItemAbility(GameStressTestClient& client, Entity& player, bool isGlyph,
                                          StressTestAction& action)
{
    EntityList items;
    player.IPlayer()->items.GetAllItems(items);
    std::vector<Entity*> abilities;
    for (Entity* item : items)
    {
        // The IItem() check is needed despite IsHeldGlyph: for an entity that is no item,
        // IsHeldGlyph gives false, which equals isGlyph when items are wanted, and the next call
        // would go through a null pointer.
        if (IsHeldGlyph(*item) == isGlyph && item->IItem() != nullptr && item->IItem()->Ability() != nullptr)
            abilities.push_back(item->IItem()->Ability());
    }
    items.Clear();
    // Checked before the pick, since RandomIndex returns 0 for an empty list too.
    if (abilities.empty())
        return false;
    return UseAbility(client, abilities[static_cast<size_t>(RandomIndex(static_cast<int32_t>(abilities.size())))],
                      action);
}

// Draws either the reason why the last start was refused or the state of the running test, and
// nothing when neither applies. It only reads the test's state and draws no random numbers.
void GameStressTest::Render(const WindowRenderContext& context)
{
    const bool showsStop = !isRunning && !stopReason.IsEmpty();
    if (!showsStop && (!isRunning || server == nullptr))
        return;
    ProfilerScope scope("GameStressTest::Render");
    // The first client's world would be drawn first, into a square as tall as the screen at its
    // right edge, by the HUD's minimap painter; the HUD has no minimap painter, so the overlay
    // starts with the host's line.
    Font* font = g_fontSystem != nullptr ? g_fontSystem->DebugFont() : nullptr;
    if (context.painter == nullptr || font == nullptr)
        return;
    const float lineHeight = font->GetLineHeight(kStressTestTextScale);
    float y = kStressTestTextTop;
    // A test that could not start says why, where its host's line would stand.
    if (showsStop)
    {
        PaintTextParams params(ParsedColor(kStressTestStopColor));
        params.hasDropShadowColor = true;
        params.dropShadowColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
        context.painter->PaintTextWithEffects(
            params, font, stopReason, kStressTestTextScale,
            FontRect(kStressTestTextLeft, y, kStressTestTextLeft + kStressTestTextWidth, y + lineHeight), FontStyle());
        return;
    }
    const World& serverWorld = server->GetServerWorld();
    const bool isStarted = server->IsGameStarted();
    // Before the match has started there is no meaningful time, so the line shows "n/a" and tick
    // -1.
    const FixedString<32> time =
        isStarted ? FixedString<32>("%.*f", 2, static_cast<double>(WorldTime(serverWorld))) : FixedString<32>("n/a");
    const FixedString<256> line("Server. %d Clients. Time[%s] Tick[%d]%s",
                                static_cast<int32_t>(server->GetNetwork().GetClients().size()), time.GetBuffer(),
                                isStarted ? serverWorld.GetTick() : -1,
                                isStarted && serverWorld.GetGameOver().IsGameOver() ? "- GAMEOVER" : "");
    PaintTextParams params(ParsedColor(kStressTestServerColor));
    params.hasDropShadowColor = true;
    params.dropShadowColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    const FontStyle style;
    context.painter->PaintTextWithEffects(
        params, font, line, kStressTestTextScale,
        FontRect(kStressTestTextLeft, y, kStressTestTextLeft + kStressTestTextWidth, y + lineHeight), style);
    // From here y is the top of the next free line. RenderClient takes it by reference and
    // advances it, so blocks of different length do not overlap.
    y += lineHeight;
    // A block per client.
    for (const GameStressTestClient& client : clients)
    {
        // One empty line above a block and three below it. With a line height of 20, the host's
        // line stands at 5 and the first block at 45; if that has 4 lines it ends at 125, and the
        // next starts at 125 + 60 + 20 = 205.
        y += lineHeight;
        RenderClient(*context.painter, *font, client, kStressTestTextLeft, y, lineHeight);
        y += 3.0f * lineHeight;
    }
}

// Must also work for a client that is between two worlds, so player, hero and world may each be
// null here. They then show as the team zero colour, an empty avatar, tick -1 and no gold.
void GameStressTest::RenderClient(Painter& painter, Font& font, const GameStressTestClient& client, float x, float& y,
                                  float lineHeight) const
{
    WorldClient& worldClient = *client.worldClient;
    Entity* player = worldClient.GetActivePlayer().GetPlayer();
    const IPlayer* playerPart = player != nullptr ? player->IPlayer() : nullptr;
    Entity* hero = worldClient.GetActivePlayer().HeroUnit();
    const bool isTeamOne = playerPart != nullptr && playerPart->teamIndex == 1;
    PaintTextParams params(ParsedColor(isTeamOne ? kStressTestTeamOneColor : kStressTestTeamZeroColor));
    params.hasDropShadowColor = true;
    params.dropShadowColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    const FontStyle style;
    // Captures y by reference, so each call paints one line and moves the caller's position down
    // by one.
    const auto paintLine = [&](const char* text) {
        painter.PaintTextWithEffects(params, &font, text, kStressTestTextScale,
                                     FontRect(x, y, x + kStressTestTextWidth, y + lineHeight), style);
        y += lineHeight;
    };
    paintLine(FixedString<256>("Client: %s", worldClient.GetSetupParams().player.playerName.GetBuffer()));
    paintLine(FixedString<256>("Avatar: %s",
                               hero != nullptr && hero->Def() != nullptr ? hero->Def()->entityDefId.GetName() : ""));
    // Shows "n/a" until Rejoin has set a time. The value is in world seconds, like the time on the
    // host's line.
    const FixedString<32> rejoin = client.nextRejoinTime > 0.0f
                                       ? FixedString<32>("%.*f", 2, static_cast<double>(client.nextRejoinTime))
                                       : FixedString<32>("n/a");
    const int32_t tick = worldClient.GetWorld() != nullptr ? worldClient.GetWorld()->GetTick() : -1;
    paintLine(FixedString<256>("NextRejoinTime[%s] Tick[%d]", rejoin.GetBuffer(), tick));
    // The match waits for this one.
    if (!worldClient.GetNetwork().HasJoinedGame())
        paintLine(FixedString<256>("Waiting to rejoin (attempt %d)", client.rejoinAttempts));
    const float gold = playerPart != nullptr ? playerPart->economy.GetGold() : 0.0f;
    paintLine(FixedString<256>("Gold: [%s]", FixedString<32>("%.*f", 0, static_cast<double>(gold)).GetBuffer()));
    int32_t number = 0;
    for (const StressTestAction& action : client.actions)
    {
        paintLine(FixedString<256>("Action %d: %s", number++, NameOrEmpty(action.type)));
        if ((action.flags & StressTestAction::kFlagTargetUnit) != 0)
            paintLine(FixedString<256>("Target Unit = %s%d", "#", action.targetUnitId));
        if ((action.flags & StressTestAction::kFlagTargetEntity) != 0)
            paintLine(FixedString<256>("Target Entity = %s", action.targetEntity.GetBuffer()));
        if ((action.flags & StressTestAction::kFlagTargetPosition) != 0)
        {
            // Seven characters wide with two decimals, so 12.5 is padded to "  12.50" and the
            // numbers keep their width as they change.
            const FixedString<32> px("%*.*f", 7, 2, static_cast<double>(action.targetPosition.x));
            const FixedString<32> py("%*.*f", 7, 2, static_cast<double>(action.targetPosition.y));
            const FixedString<32> pz("%*.*f", 7, 2, static_cast<double>(action.targetPosition.z));
            paintLine(FixedString<256>("Target position [%s, %s, %s]", px.GetBuffer(), py.GetBuffer(), pz.GetBuffer()));
        }
    }
}

// Ends the clients first and the server last, so the clients leave while their host still exists.
// A second call does nothing, because isRunning is already false.
void GameStressTest::Teardown()
{
    if (!isRunning)
        return;
    ProfilerScope scope("GameStressTest::Teardown");
    // Told before the first client is torn down, so the listener can still let go of a client it
    // got from this test.
    if (listener != nullptr)
        listener->OnStressTestClientsEnding();
    for (GameStressTestClient& client : clients)
    {
        // A client whose rejoin failed may already be torn down and waiting for its next attempt,
        // so only one that is set up is torn down here.
        if (client.worldClient->IsSetup())
            client.worldClient->Teardown("GameStressTest::Teardown");
        client.worldClient.reset();
    }
    clients.clear();
    if (server != nullptr)
    {
        server->Teardown();
        server.reset();
    }
    // Cleared last, after which Start may be called again and the destructor's asserts hold.
    isRunning = false;
}

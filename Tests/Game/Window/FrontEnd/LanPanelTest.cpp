// The LAN page of the game object's front end on the shipped data, with both worlds of the game:
// its children in order, the entries from the "Lan" settings and back (each written only when it
// differs), a host on the shipped map with one human and nine computer seats whose match starts,
// the set-up records of host and client, a join by address and port and of a host on the loopback
// address that takes its seat, the refusals of an address
// that does not resolve and of ports that are none (nothing started or torn down, the
// connect-failed text shown), the file dialogs cancelled, a saved game chosen in the file dialog
// hosted and joined, and each practice button starting its game.
#include "Game/Window/FrontEnd/LanPanel.h"

#include "Core/Network/IpAddress.h"
#include "Core/String/StringId.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerSetupParams.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGameWindows.h"
#include "Support/StressTestGame.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Text id of the message expected after each refused join or host. The test looks it up in the
// loaded English table, so a change of wording doesn't break it.
constexpr const char* kConnectFailedId = "FrontEnd_worldClientConnectFailedMessage";

// Only "lanhost" resolves, to the loopback address.
IpAddress ResolveLanHostOnly(const char* name)
{
    // Replaces the machine's own name lookup, so the result doesn't depend on the network; other
    // names give the "no address" value.
    return std::strcmp(name, "lanhost") == 0 ? IpAddress::FromOctets(127, 0, 0, 1) : IpAddress(IpAddress::kNoAddress);
}

// A program that a debugger holds.
class DebuggedCoreApp : public LinuxCoreApp
{
public:
    // The single answer that differs from LinuxCoreApp. It takes effect only while g_coreApp
    // points at an object of this class.
    bool IsDebuggerAttached() override { return true; }
};

// Builds a game object with its front end and both worlds, and drives the LAN page in it. A test
// fills the entries, presses a button, and then reads the set-up records of client and server,
// which are there as soon as the press returns. Connecting and starting a match take frames, which
// the test runs itself. Tearing the client down also takes down the host that the page started.
class LanPanelTest : public testing::Test
{
protected:
    LanPanelTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        game.game->RegisterWindowDefs();
        // In the window tree, as the program has it: the message dialog it shows is a modal one.
        game.root.AddChild(game.game->GetFrontEnd());
        // Fills the entries from the settings, so a test that types nothing still presses a button
        // with a usable address, port and world.
        lan.Refresh();
    }
    ~LanPanelTest() override
    {
        // The resolver is shared by the whole process, so a test that replaced it must not leave
        // it to the next one. The teardown below it also covers a test that stopped at a failed
        // ASSERT with a match still running.
        IpAddress::SetNameResolver(nullptr);
        client.Teardown("LanPanelTest");
        game.root.RemoveChild(game.game->GetFrontEnd());
        game.game->UnregisterWindowDefs();
    }

    // Calls the page's handler directly, so a test needs no mouse events and no window layout.
    void Press(Button& button) { lan.OnButtonPressed(button, ButtonPressType::Left); }
    static std::string Text(const TextEntry& entry)
    {
        char text[TextEntry::kUtf8BufferSize] = {};
        entry.GetTextUtf8(text, TextEntry::kUtf8BufferSize);
        return text;
    }
    std::string ShownMessage() { return game.game->GetFrontEnd().GetMessageDialog().GetMessageText(); }
    static bool EndsWith(const char* text, const std::string& end)
    {
        // The length is compared first: for a text shorter than the ending, the unsigned
        // subtraction would wrap round to a huge position.
        const std::string whole = text;
        return whole.size() >= end.size() && whole.compare(whole.size() - end.size(), end.size(), end) == 0;
    }

    // Must stay the first member. The g_game pointer and the three references at the end all lead
    // into it, so it has to be built before them and outlive them.
    StressTestGame game;
    // The program's game object, as the front end's pages reach it.
    ScopedGlobal<Game> gameGlobal{g_game, game.game.get()};
    ScopedStringSystem strings;
    ShippedGameWindows windows;
    // The page reads its checksum interval from this object through g_debug, which lets a test set
    // the interval here.
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    LanPanel& lan = game.game->GetFrontEnd().GetLanPanel();
    WorldClient& client = game.game->GetWorldClient();
    WorldServer& server = game.game->GetWorldServer();
};
} // namespace

TEST_F(LanPanelTest, ItsChildrenComeInTheDefinitionsOrderWithBothListsLast)
{
    const auto& children = lan.Children();
    // Sixteen named children and the popup lists of the two combo boxes. The overlay isn't among
    // them, because it is a child of the backdrop.
    ASSERT_EQ(children.Count(), 18);
    const char* names[] = {"backdrop",
                           "nameTextEntry",
                           "passwordTextEntry",
                           "worldNameComboBox",
                           "hostButton",
                           "joinButton",
                           "watchButton",
                           "addressTextEntry",
                           "portTextEntry",
                           "loadSavedGameButton",
                           "watchRecordedGameButton",
                           "lobbyModeLabel",
                           "LobbyModeComboBox",
                           "playSiegeTutorialButton",
                           "playDuelTutorialButton",
                           "playLastHitChallengeGameButton"};
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_STREQ(children[i]->Name(), names[i]) << i;
    EXPECT_EQ(children[16], &lan.WorldBox().Popup());
    EXPECT_EQ(children[17], &lan.LobbyModeBox().Popup());
    EXPECT_STREQ(children[0]->Children()[0]->Name(), "backdropOverlay");
    EXPECT_EQ(lan.NameEntry().MaxLength(), LanPanel::kMaxNameLength);
    // The child is named "LobbyModeComboBox", but its key in the definition starts with a small
    // letter. Both spellings are pinned by this test, so neither can be changed to match the
    // other. The key's index, 13, is also one higher than the child's, 12.
    EXPECT_EQ(std::string(LanPanelDef::kChildKeys[13]), "lobbyModeComboBox");
    // The shipped definition reached the children.
    EXPECT_STREQ(lan.HostButton().GetDef().text.GetId(), "FrontEnd_Lan_Host");
    EXPECT_STREQ(lan.NameEntry().GetDef().hintText.GetId(), "FrontEnd_Lan_NameHint");
    EXPECT_EQ(lan.LobbyModeBox().Popup().ItemCount(), Qor::kLobbyModeCount);
}

TEST_F(LanPanelTest, RefreshShowsTheSettingsAndThisMachineWhenNoAddressIsKept)
{
    // The settings start without a join address, so the fixture's Refresh had to fill one in
    // itself.
    EXPECT_EQ(Text(lan.AddressEntry()), "127.0.0.1") << "a machine that names no address of its own";
    EXPECT_EQ(Text(lan.PortEntry()), std::to_string(game.gameSettings.LanPort.GetValue()));
    ASSERT_GT(lan.WorldBox().Popup().ItemCount(), 1);
    ASSERT_NE(lan.WorldBox().Popup().SelectedItemText(), nullptr);
    EXPECT_STREQ(lan.WorldBox().Popup().SelectedItemText(), "Classic");
    EXPECT_EQ(lan.LobbyModeBox().SelectedLobbyMode(), Qor::LobbyMode::BlindPick);

    // Once an address is kept in the settings it takes the place of the loopback address, and a
    // second Refresh brings it into the entry.
    game.gameSettings.LanJoinAddress.SetValue(SettingString("10.1.2.3"));
    game.gameSettings.LocalPlayerName.SetValue(SettingString("Keeper"));
    lan.Refresh();
    EXPECT_EQ(Text(lan.AddressEntry()), "10.1.2.3");
    EXPECT_EQ(Text(lan.NameEntry()), "Keeper");
}

TEST_F(LanPanelTest, SaveSettingsWritesOnlyWhatDiffers)
{
    // Nothing was typed yet, so this first save stores just what Refresh had shown. The second
    // save below must leave that address alone while the name and port change.
    lan.SaveSettings();
    EXPECT_FALSE(game.gameSettings.LanJoinAddress.GetValue().IsEmpty()) << "the shown address is kept";
    // Copied into a string, because the next save may rewrite the setting's own buffer.
    const std::string address = game.gameSettings.LanJoinAddress.GetValue().GetBuffer();
    lan.NameEntry().SetTextUtf8("Somebody with a long name");
    lan.PortEntry().SetTextUtf8("6123");
    lan.SaveSettings();
    // The 25 characters typed are cut to 16, and the sixteenth is the space after "a", which is
    // kept.
    EXPECT_STREQ(game.gameSettings.LocalPlayerName.GetValue().GetBuffer(), "Somebody with a ") << "16 characters";
    EXPECT_EQ(game.gameSettings.LanPort.GetValue(), 6123);
    EXPECT_EQ(address, game.gameSettings.LanJoinAddress.GetValue().GetBuffer());
    EXPECT_STREQ(game.gameSettings.LanWorldId.GetValue().GetBuffer(), "Classic");
}

TEST_F(LanPanelTest, ThePlayerIsLevel999WhileLoggedOutWithTheNameEntrysName)
{
    // The name is taken from the entry as typed; the test saves no settings before it asks for the
    // details.
    lan.NameEntry().SetTextUtf8("Tester");
    game.gameSettings.enableAutoAttack.SetValue(false);
    const PlayerSlotHumanDetails details = lan.MakePlayerDetails();
    EXPECT_EQ(details.playerLevel, 999);
    EXPECT_STREQ(details.playerName.GetBuffer(), "Tester");
    EXPECT_EQ(details.accountId, 0);
    EXPECT_FALSE(details.unitAiEnabled);
}

TEST_F(LanPanelTest, TheChecksumIntervalFallsToAMultipleOfFiveWithItsWarningAndTheSeedIsNeverZero)
{
    const std::string warning = LanPanel::kChecksumIntervalWarning;
    // 5003 isn't a multiple of five, so it falls to 5000 and prints the warning once. 5000 then
    // passes as it is, and the count of warnings stays at one.
    debug.lanValidateChecksumTickInterval.SetValue(5003);
    const WorldServerSetupChecksumParams lowered = LanPanel::MakeChecksumParams();
    EXPECT_EQ(lowered.interval, 5000);
    EXPECT_EQ(game.CountLinesStartingWith(warning), 1u);
    debug.lanValidateChecksumTickInterval.SetValue(5000);
    const WorldServerSetupChecksumParams kept = LanPanel::MakeChecksumParams();
    EXPECT_EQ(kept.interval, 5000);
    EXPECT_EQ(game.CountLinesStartingWith(warning), 1u);
    EXPECT_TRUE(kept.first && kept.rejoin && !kept.quick && kept.save && kept.canForce);

    // 0x80000000 has only its top bit set and ends up as 1, just as 0 does, while 1234 comes
    // through unchanged. The host test relies on this when it expects a seed above zero.
    EXPECT_EQ(LanPanel::MakeRandomSeed(0), 1);
    EXPECT_EQ(LanPanel::MakeRandomSeed(0x80000000u), 1);
    EXPECT_EQ(LanPanel::MakeRandomSeed(1234), 1234);
}

TEST_F(LanPanelTest, HostOnTheShippedMapSeatsOneHumanAndNineComputersAndTheMatchStarts)
{
    lan.NameEntry().SetTextUtf8("Tester");
    lan.PasswordEntry().SetTextUtf8("secret");
    // One press sets up both the server and the client that joins it, before any frame has run.
    Press(lan.HostButton());
    ASSERT_TRUE(server.IsSetup());
    ASSERT_TRUE(client.IsSetup());

    const WorldServerSetupParams& host = server.GetSetupParams();
    EXPECT_STREQ(host.WorldGameModeId.GetBuffer(), "Classic");
    EXPECT_GT(host.RandomSeed, 0);
    EXPECT_EQ(host.Port, game.gameSettings.LanPort.GetValue());
    EXPECT_STREQ(host.Password.GetBuffer(), "secret");
    // A host made on this page runs with loose rules: debug commands work, clients may pause
    // without limit, and nobody is kicked for being idle or for picking no hero.
    EXPECT_TRUE(host.WillExecuteDebugCommands);
    EXPECT_TRUE(host.InfiniteClientPauses);
    EXPECT_FALSE(host.IsAfkDetectionEnabled);
    EXPECT_FALSE(host.IsNoHeroPickedKickingEnabled);
    EXPECT_EQ(host.ChecksumParams.interval, 5000);
    EXPECT_TRUE(host.ChecksumParams.canForce);
    EXPECT_EQ(host.GameRewardInfo.rewardPointsFromWin, 100);
    EXPECT_EQ(host.GameRewardInfo.rewardPointsFromLoss, 50);
    EXPECT_EQ(host.GameRewardInfo.rewardPointsFromOverTime, 50);
    EXPECT_EQ(host.GameRewardInfo.minGameDuration, 0);
    EXPECT_EQ(host.GameRewardInfo.maxGameDuration, 600);
    EXPECT_FLOAT_EQ(host.ConnectionTimeout, 60.0f);
    EXPECT_TRUE(EndsWith(host.RecordFileName, ".server.record")) << host.RecordFileName.GetBuffer();
    EXPECT_EQ(std::string(host.RecordFileName.GetBuffer()).rfind("0_", 0), 0u) << "the name in the Record folder";
    EXPECT_STREQ(host.RecordGameVersion.GetBuffer(), game.coreApp.GetExeVersion().ToString().GetBuffer());
    EXPECT_TRUE(host.SendPacketLogFileName.IsEmpty()) << "the packet log is off";

    const WorldClientSetupParams& joined = client.GetSetupParams();
    EXPECT_EQ(joined.SetupType, WorldClientSetupType::JoinGame);
    EXPECT_TRUE(joined.HasConnection);
    // The client has to aim at the very port its own host listens on.
    EXPECT_EQ(joined.ConnectionEndPoint.port, host.Port);
    EXPECT_STREQ(joined.Password.GetBuffer(), "secret");
    EXPECT_STREQ(joined.player.playerName.GetBuffer(), "Tester");
    EXPECT_EQ(joined.player.playerLevel, 999);
    EXPECT_FLOAT_EQ(joined.connectionTimeoutSeconds, 60.0f);
    // ".server.record" also ends in ".record", so the second half of the check is what tells the
    // client's file from the host's.
    EXPECT_TRUE(EndsWith(joined.RecordFileName, ".record") && !EndsWith(joined.RecordFileName, ".server.record"))
        << joined.RecordFileName.GetBuffer();
    EXPECT_STREQ(joined.RecordGameVersion.GetBuffer(), host.RecordGameVersion.GetBuffer());

    const PlayerSlots& seats = server.GetLobby().playerSlots;
    int32_t humans = 0;
    int32_t computers = 0;
    // Counts the seats by kind. The one human must sit in team 0, and with the nine computers all
    // ten seats of the match are taken.
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        humans += seats.Slot(i).IsOccupiedWithHuman() ? 1 : 0;
        computers += seats.Slot(i).IsOccupiedWithAi() ? 1 : 0;
        if (seats.Slot(i).IsOccupiedWithHuman())
        {
            EXPECT_EQ(seats.Slot(i).GetTeamIndex(), 0);
        }
    }
    EXPECT_EQ(humans, 1);
    EXPECT_EQ(computers, 9);
    // Hosting leaves an automatic hero pick waiting; it is still pending here and must be done by
    // the time the match has started.
    EXPECT_TRUE(lan.IsAutoPickPending());

    // The match starts only while frames run, so the condition advances the game before it looks.
    // The limit turns a start that never comes into a failure instead of a hang.
    ASSERT_TRUE(WaitUntil(
        [&] {
            game.Frame(5);
            return client.IsGameStarted();
        },
        60s));
    EXPECT_FALSE(lan.IsAutoPickPending());
    EXPECT_TRUE(server.IsGameStarted());
    EXPECT_EQ(game.UserFiles("Record", "0_").size(), 2u) << "the host's and the client's recordings";

    EXPECT_STREQ(game.gameSettings.LocalPlayerName.GetValue().GetBuffer(), "Tester");
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
    EXPECT_TRUE(game.Asserts().empty()) << game.Asserts().front();
    client.Teardown("LanPanelTest");
    EXPECT_FALSE(server.IsSetup()) << "the local host goes with its client";
}

TEST_F(LanPanelTest, DebuggedHostsWaitLongAndJoinsAlwaysSixtySeconds)
{
    DebuggedCoreApp debugged;
    {
        // The debugged program is in place only during the press. The timeout is chosen there, and
        // the set-up records keep it after g_coreApp is back.
        const ScopedGlobal<CoreApp> coreAppGlobal(g_coreApp, &debugged);
        Press(lan.HostButton());
    }
    EXPECT_FLOAT_EQ(server.GetSetupParams().ConnectionTimeout, LanPanel::kDebuggerConnectionTimeout);
    EXPECT_FLOAT_EQ(client.GetSetupParams().connectionTimeoutSeconds, LanPanel::kDebuggerConnectionTimeout);
    client.Teardown("LanPanelTest");

    IpAddress::SetNameResolver(&ResolveLanHostOnly);
    lan.AddressEntry().SetTextUtf8("lanhost");
    lan.PortEntry().SetTextUtf8("6000");
    // The debugger is back for the join, which must still get 60 seconds: the long wait belongs to
    // hosting only.
    const ScopedGlobal<CoreApp> coreAppGlobal(g_coreApp, &debugged);
    Press(lan.JoinButton());
    ASSERT_TRUE(client.IsSetup());
    const WorldClientSetupParams& joined = client.GetSetupParams();
    EXPECT_EQ(joined.ConnectionEndPoint.ip, IpAddress::FromOctets(127, 0, 0, 1));
    EXPECT_EQ(joined.ConnectionEndPoint.port, 6000);
    EXPECT_FLOAT_EQ(joined.connectionTimeoutSeconds, 60.0f);
    EXPECT_FALSE(server.IsSetup()) << "a join hosts nothing";
    // The setting keeps the name as typed, not the address it resolved to.
    EXPECT_STREQ(game.gameSettings.LanJoinAddress.GetValue().GetBuffer(), "lanhost");
    EXPECT_EQ(game.gameSettings.LanPort.GetValue(), 6000);
}

TEST_F(LanPanelTest, JoinReachesAHostOnTheLoopbackAddressAndTakesItsSeat)
{
    // A host as the panel makes one, in a world server of its own beside the game's.
    lan.PasswordEntry().SetTextUtf8("reed");
    // Hosting here serves only to get the set-up record that the page fills in, with the password
    // included.
    Press(lan.HostButton());
    ASSERT_TRUE(server.IsSetup());
    // A copy, not a reference, because the teardown on the next line takes down the game's server
    // along with its client.
    WorldServerSetupParams hostParams = server.GetSetupParams();
    client.Teardown("LanPanelTest");
    // The second host gets a free port of its own, so the join can't reach anything else by
    // chance.
    hostParams.Port = TestENetHost::UnusedPort();
    WorldServer host;
    host.Setup(hostParams);
    ASSERT_TRUE(host.IsSetup());

    lan.AddressEntry().SetTextUtf8("127.0.0.1");
    lan.PortEntry().SetTextUtf8(std::to_string(hostParams.Port).c_str());
    Press(lan.JoinButton());
    ASSERT_TRUE(client.IsSetup());
    EXPECT_FALSE(server.IsSetup()) << "a join hosts nothing";
    EXPECT_EQ(client.GetSetupParams().ConnectionEndPoint.ip, IpAddress::FromOctets(127, 0, 0, 1));
    // This host isn't part of the game object, so game.Frame doesn't advance it and both have to
    // be stepped in turn. The wait ends when both sides agree: the client is connected and the
    // host counts one connected human.
    const bool joined = WaitUntil(
        [&] {
            host.Update(5);
            game.Frame(5);
            return client.GetNetwork().IsConnected() && host.GetLobby().playerSlots.CountConnectedHumans() == 1;
        },
        60s);
    EXPECT_TRUE(joined) << "the client holds the host's human seat";
    // The client leaves first, while the host it is connected to still exists.
    client.Teardown("LanPanelTest");
    host.Teardown();
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
    EXPECT_TRUE(game.Asserts().empty()) << game.Asserts().front();
}

TEST_F(LanPanelTest, AnAddressThatDoesNotResolveAndPortsThatAreNoneStartAndTearDownNothing)
{
    IpAddress::SetNameResolver(&ResolveLanHostOnly);
    // A tutorial is left running so that a refused press which tore down or replaced the game
    // would show: the client must stay set up with the type Tutorial after every case.
    Press(lan.PlaySiegeTutorialButton());
    ASSERT_TRUE(client.IsSetup());
    // Kept in a variable because the table below stores a pointer into it.
    const std::string portBefore = std::to_string(game.gameSettings.LanPort.GetValue());
    struct Case
    {
        const char* address;
        const char* port;
        bool hosts;
    };
    // The first case has a good port, so only the address can fail. The other joins have an
    // address that resolves, so only the port can. For hosts the address is fine throughout; 70000
    // is above 65535, the highest port, and "6000x" shows that a number followed by other
    // characters is refused too.
    const Case cases[] = {{"nowhere.invalid", portBefore.c_str(), false},
                          {"lanhost", "abc", false},
                          {"lanhost", "0", false},
                          {"lanhost", "70000", false},
                          {"127.0.0.1", "abc", true},
                          {"127.0.0.1", "0", true},
                          {"127.0.0.1", "70000", true},
                          {"127.0.0.1", "6000x", true}};
    for (const Case& c : cases)
    {
        lan.AddressEntry().SetTextUtf8(c.address);
        lan.PortEntry().SetTextUtf8(c.port);
        Press(c.hosts ? lan.HostButton() : lan.JoinButton());
        EXPECT_TRUE(client.IsSetup()) << c.address << ":" << c.port;
        EXPECT_EQ(client.GetSetupParams().SetupType, WorldClientSetupType::Tutorial) << c.address << ":" << c.port;
        EXPECT_FALSE(server.IsSetup()) << c.address << ":" << c.port;
        EXPECT_EQ(ShownMessage(), std::string(StringId(kConnectFailedId).GetText())) << c.address << ":" << c.port;
        EXPECT_EQ(std::to_string(game.gameSettings.LanPort.GetValue()), portBefore) << "nothing saved";
    }
    const std::string shown = std::string("FrontEnd : ShowMessage : ") + StringId(kConnectFailedId).GetText();
    // Eight cases, eight messages. Of these, one join is refused for its address and four hosts
    // for their port, and the two counts below expect just those lines in the log.
    EXPECT_EQ(game.CountLinesStartingWith(shown), std::size(cases)) << "each refusal tells the player";
    EXPECT_EQ(game.CountLinesStartingWith("LanPanel : JoinGame refused : the address does not resolve"), 1u);
    EXPECT_EQ(game.CountLinesStartingWith("LanPanel : Host refused : the port must be a whole number"), 4u);
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
    EXPECT_TRUE(game.Asserts().empty()) << game.Asserts().front();
}

TEST_F(LanPanelTest, CancelledFileDialogsLeaveTheRunningGameAndTheWatchButtonStartsNothing)
{
    Press(lan.PlayDuelTutorialButton());
    ASSERT_TRUE(client.IsSetup());
    // No file is chosen in either dialog, and the duel tutorial started above has to survive both
    // presses.
    Press(lan.LoadSavedGameButton());
    Press(lan.WatchRecordedGameButton());
    EXPECT_TRUE(client.IsSetup());
    EXPECT_EQ(client.GetSetupParams().SetupType, WorldClientSetupType::Tutorial);
    EXPECT_FALSE(server.IsSetup());
    EXPECT_TRUE(game.Asserts().empty()) << game.Asserts().front();
    Press(lan.WatchButton());
    // The list was empty just before the press, so this one entry comes from the watch button.
    ASSERT_EQ(game.Asserts().size(), 1u);
    EXPECT_EQ(game.Asserts().front(), "false");
    EXPECT_TRUE(client.IsSetup());
}

TEST_F(LanPanelTest, ASavedGameChosenInTheFileDialogIsHostedPausedAndJoined)
{
    // The first half plays a real match up to its start, so that there is a running world to save.
    Press(lan.HostButton());
    ASSERT_TRUE(WaitUntil(
        [&] {
            game.Frame(5);
            return client.IsGameStarted();
        },
        60s));
    const std::string path = std::string(game.userFolder.Path()) + "/hosted.save";
    // Saved before the teardown, since the server and its world go down with the client.
    server.GetWorld()->SaveGame(path.c_str());
    client.Teardown("LanPanelTest");
    ASSERT_FALSE(server.IsSetup());

    // The person picks the saved game in the file dialog.
    auto* files = dynamic_cast<PosixFileSystem*>(g_fileSystem);
    ASSERT_NE(files, nullptr);
    std::vector<std::string> asked;
    // Takes the place of the dialog program: it records the arguments it was called with and
    // returns the chosen path with a line end after it. The host must then hold the path without
    // that line end.
    files->SetDialogRunner([&](const std::vector<std::string>& arguments, std::string& output) {
        asked = arguments;
        output = path + "\n";
        return true;
    });
    Press(lan.LoadSavedGameButton());
    // The runner refers to local variables of this test, so it is removed as soon as the press is
    // over.
    files->SetDialogRunner(nullptr);
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const std::string& argument) {
        return argument.find("*.save") != std::string::npos;
    })) << "the dialog offers saved games";
    ASSERT_TRUE(server.IsSetup());
    const WorldServerSetupParams& host = server.GetSetupParams();
    EXPECT_EQ(host.SetupType, WorldServerSetupType::LoadSavedGame);
    EXPECT_EQ(path, host.FileName.GetBuffer());
    EXPECT_EQ(host.Port, game.gameSettings.LanPort.GetValue());
    EXPECT_TRUE(host.StartGamePaused);
    EXPECT_TRUE(host.InfiniteClientPauses);
    EXPECT_TRUE(host.WillExecuteDebugCommands);
    EXPECT_EQ(host.ChecksumParams.interval, 5000);
    // The seats come from the saved match, where the person who hosted it is the one human.
    EXPECT_EQ(host.lobby.playerSlots.CountHumans(), 1) << "the saved match's seats";
    EXPECT_FALSE(lan.IsAutoPickPending()) << "a saved game brings its own heroes";
    ASSERT_TRUE(client.IsSetup());
    EXPECT_EQ(client.GetSetupParams().SetupType, WorldClientSetupType::JoinGame);
    EXPECT_EQ(client.GetSetupParams().ConnectionEndPoint.port, host.Port);
    // The host was told to start paused, yet the client must still report the game as started.
    ASSERT_TRUE(WaitUntil(
        [&] {
            game.Frame(5);
            return client.IsGameStarted();
        },
        60s))
        << "the saved match goes on; the log ends: " << [&] {
               const std::vector<std::string> lines = game.Lines();
               std::string end;
               // Prints the last 40 lines of the log, and only when the wait fails. The size is
               // checked first because the subtraction is unsigned: 100 lines start at 60, while
               // 25 lines start at 0.
               for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i)
                   end += lines[i] + "\n";
               return end;
           }();
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
    EXPECT_TRUE(game.Asserts().empty()) << game.Asserts().front();
}

TEST_F(LanPanelTest, EachPracticeButtonStartsItsGame)
{
    // Typed once; each of the three games has to take the name from the entry.
    lan.NameEntry().SetTextUtf8("Trainee");
    struct Case
    {
        Button& button;
        WorldClientSetupType type;
        Qor::TutorialType tutorial;
    };
    const Case cases[] = {
        {lan.PlaySiegeTutorialButton(), WorldClientSetupType::Tutorial, Qor::TutorialType::PracticeSiege},
        {lan.PlayDuelTutorialButton(), WorldClientSetupType::Tutorial, Qor::TutorialType::PracticeDuel},
        {lan.PlayLastHitChallengeGameButton(), WorldClientSetupType::LastHitChallenge, Qor::TutorialType::Invalid},
    };
    for (const Case& c : cases)
    {
        Press(c.button);
        ASSERT_TRUE(client.IsSetup()) << c.button.Name();
        const WorldClientSetupParams& params = client.GetSetupParams();
        EXPECT_EQ(params.SetupType, c.type) << c.button.Name();
        EXPECT_EQ(params.TutorialType, c.tutorial) << c.button.Name();
        // These games run in the client alone, with no server to connect to.
        EXPECT_FALSE(params.HasConnection);
        EXPECT_STREQ(params.player.playerName.GetBuffer(), "Trainee");
        ASSERT_TRUE(WaitUntil(
            [&] {
                game.Frame(5);
                return client.IsGameStarted();
            },
            60s))
            << c.button.Name();
        // The hero is checked only after the start of the challenge, and must lead to a real
        // entity definition. The two tutorials must instead allow pausing without a server.
        if (c.type == WorldClientSetupType::LastHitChallenge)
        {
            EXPECT_STREQ(params.HeroDefId.GetName(), LanPanel::kLastHitChallengeHero);
            EXPECT_NE(params.HeroDefId.EntityDef(), nullptr) << "the roster's archer resolves";
        }
        else
        {
            EXPECT_TRUE(params.IsPauseEnabledWithNoServer);
        }
        // Ends each game before the next press, so each case starts from a client that isn't set
        // up. The params reference isn't used after this point.
        client.Teardown("LanPanelTest");
    }
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
    EXPECT_TRUE(game.Asserts().empty()) << game.Asserts().front();
}

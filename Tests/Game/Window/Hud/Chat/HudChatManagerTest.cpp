/*
 * Tests the chat manager through its entry points: activation calls, game and online signals, key
 * and wheel input, chat packets from a host and lines from the online service. Many tests read the
 * result as the lines in a channel's receive list, others as the visible tab. The first fixture
 * calls the manager directly with a fake client. The second connects a client to a raw network
 * host, so a line passes the packet reader and GetMatchChat before it is shown. The client, the
 * inputs and the main view are lent to the manager by pointer and taken back before they go away.
 */
#include "Game/Window/Hud/Chat/HudChatManager.h"

#include "Core/Window/MouseWheelEvent.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Qor/Generated/GlobalChatReceived.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Window/Hud/HudStringsDef.h"
#include "Game/World/Lobby/Lobby.h"
#include "Support/FakeMatchClient.h"
#include "Support/HudChatBed.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SdlGameInputs.h"
#include "Support/TestENetHost.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
// True if some print equals the whole text, with or without a newline at its end. A longer line
// that merely contains the text does not count.
bool HasPrint(const OutputCapture& output, const std::string& text)
{
    for (const std::string& line : output.Prints())
    {
        if (line == text + "\n" || line == text)
            return true;
    }
    return false;
}

// A window that records the wheel it was handed.
class WheelWindow : public Window
{
public:
    WheelWindow()
        : Window("WheelWindow")
    {
    }
    // Returns true as a window that handled the event, so a test can check the root's return value
    // as well as the count.
    bool OnMouseWheelMoved(const MouseWheelEvent&) override
    {
        ++wheelCount;
        return true;
    }
    int32_t wheelCount = 0;
};

// Copies the texts of one channel in list order, so a test can compare the whole channel at once
// and notice lines that should not be there.
std::vector<std::string> LinesOf(HudChatManager& chat, HudChatChannelType type)
{
    std::vector<std::string> lines;
    const HudChatChannelReceiveListBox& list = chat.GetChannelWindow(type).GetReceiveListBox();
    for (int32_t i = 0; i < list.LineCount(); ++i)
        lines.emplace_back(list.GetLine(i).lineText);
    return lines;
}

class HudChatManagerTest : public testing::Test
{
protected:
    // ResetConfiguration puts the default containers in place, since no layout file is loaded
    // here. The client and the strings are lent to the manager by address, and the ignore list
    // reaches it through the client.
    HudChatManagerTest()
    {
        bed.chat.ResetConfiguration();
        bed.chat.SetWorldClient(&client);
        bed.chat.SetHudStrings(&hudStrings);
        client.SetIgnoreList(&ignoreList);
        HudChatChannelWindowDef& texts = bed.chat.GetDef().channelWindowDef;
        // Each entry ties a string id field to an id and its text. The loop below sets the field
        // and fills the table from the same entry, so the two cannot get out of step.
        const std::pair<StringId*, std::pair<std::string, std::string>> named[] = {
            {&texts.teamChatDisabledMessage, {"T_TeamOff", "team chat is off"}},
            {&texts.combatLogDisabledMessage, {"T_CombatOff", "combat log is off"}},
            {&texts.twitchMessageFormat, {"T_Twitch", "{0}: {1}"}},
            {&texts.qorGlobalMessageFormat, {"T_Global", "[global] {0}"}},
            {&texts.twitchStreamRatedMessage, {"T_Rated", "{0} rated the stream"}},
            {&texts.messageFromPlayerToAllFormat, {"T_All", "{0} (all): {1}"}},
            {&hudStrings.playerQuitGameToJoinAnotherMatchedGameMessage, {"T_Quit", "{0} left to join another match."}},
        };
        std::vector<std::pair<std::string, std::string>> table;
        for (const auto& [id, entry] : named)
        {
            table.push_back(entry);
            id->SetId(entry.first.c_str());
        }
        stringSystem.LoadTable(table);
    }
    // client is declared after bed and so is destroyed first. Without this the manager would hold
    // a dangling pointer while it is torn down.
    ~HudChatManagerTest() override { bed.chat.SetWorldClient(nullptr); }

    OutputCapture output;
    GameSettings settings;
    // Stands before bed, so that g_gameSettings is set while the chat is built and stays set until
    // the chat is gone.
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    HudChatBed bed;
    FakeMatchClient client;
    HudStringsDef hudStrings;
    ScopedStringSystem stringSystem;
    IgnoreList ignoreList;
};
} // namespace

TEST_F(HudChatManagerTest, TheDefaultLayoutShowsGeneralAndCombatTogetherAtTheBottom)
{
    ASSERT_EQ(bed.ContainerTypes(),
              (std::vector<std::vector<std::string>>{{"General", "Combat"}, {"Steam"}, {"Twitch"}}));
    EXPECT_EQ(bed.chat.FindChannelContainerWindow(HudChatChannelType::General), &bed.chat.GetContainer(0));
    EXPECT_EQ(bed.chat.FindChannelContainerWindow(HudChatChannelType::Combat), &bed.chat.GetContainer(0));
    EXPECT_EQ(bed.chat.GetContainer(0).GetVisibleChannelWindow(),
              &bed.chat.GetChannelWindow(HudChatChannelType::General))
        << "the first listed tab shows";
}

TEST_F(HudChatManagerTest, EachActivateTypeOpensItsChannelAndTheEscapeClosesIt)
{
    struct Case
    {
        HudChatActivateType type;
        HudChatChannelType channel;
        int32_t container;
        bool isEntryShown;
    };
    // container is an index into the default layout: 0 holds General and Combat, 1 Steam and 2
    // Twitch. Sending to the team and to all opens the same channel. The combat log can be opened
    // but takes no text, hence the false in its row.
    const std::vector<Case> cases = {
        {HudChatActivateType::SendToTeam, HudChatChannelType::General, 0, true},
        {HudChatActivateType::SendToAll, HudChatChannelType::General, 0, true},
        {HudChatActivateType::SendToSteam, HudChatChannelType::Steam, 1, true},
        {HudChatActivateType::SendToTwitch, HudChatChannelType::Twitch, 2, true},
        {HudChatActivateType::CombatLog, HudChatChannelType::Combat, 0, false},
    };
    for (const Case& c : cases)
    {
        HudChatChannelContainerWindow* container = &bed.chat.GetContainer(c.container);
        bed.chat.ActivateChannelWindow(static_cast<int32_t>(c.type));
        HudChatChannelWindow& channel = bed.chat.GetChannelWindow(c.channel);
        EXPECT_TRUE(channel.IsActive()) << ToString(c.type);
        EXPECT_EQ(container->GetVisibleChannelWindow(), &channel) << ToString(c.type);
        // The last child is the topmost one, so activation must move the container to the end of
        // the root's list.
        EXPECT_EQ(bed.chat.GetRootWindow().Children()[bed.chat.GetRootWindow().ChildCount() - 1], container)
            << "raised above the others";
        EXPECT_EQ(bed.chat.IsAnyTextEntryOpen(), c.isEntryShown) << ToString(c.type);
        // Closes the channel, so that each row starts with none open. The call returns true when
        // it closed one and false when there was none.
        EXPECT_TRUE(bed.chat.DeactivateActiveChannelWindow()) << ToString(c.type);
        EXPECT_FALSE(channel.IsActive()) << ToString(c.type);
    }
    EXPECT_FALSE(bed.chat.DeactivateActiveChannelWindow()) << "none open: the HUD goes on";
    // Without a parent the chat only logs.
    bed.parent.RemoveChild(bed.chat.GetRootWindow());
    bed.chat.ActivateChannelWindow(HudChatActivateType::SendToAll);
    EXPECT_FALSE(bed.chat.GetChannelWindow(HudChatChannelType::General).IsActive());
    EXPECT_TRUE(HasPrint(output, "HUDChat : ActivateChannelWindow : SendToAll"));
    // Puts the root back, so that the bed is taken down in the state it was built in.
    bed.parent.AddChild(bed.chat.GetRootWindow());
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatManagerTest, SignalsPostTheirLinesOnlyOnceTheGameHasStarted)
{
    // Both features are off, so GameStarted must post one notice to General and one to Combat.
    settings.isTeamChatEnabled.SetValue(false);
    settings.isCombatLogEnabled.SetValue(false);
    bed.chat.OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General), std::vector<std::string>{"team chat is off"});
    EXPECT_EQ(bed.chat.GetChannelWindow(HudChatChannelType::Combat).GetReceiveListBox().LineCount(), 1);
    GameSignal twitch(GameSignalType::TwitchChatMessageReceived);
    twitch.text = "viewer";
    twitch.chatLine = "hi";
    QorSignal global(QorSignalType::GlobalChatLineReceived);
    global.text = "maintenance soon";
    QorSignal rated(QorSignalType::TwitchStreamRated);
    rated.name = "Bea";
    GameSignal friendLine(GameSignalType::SteamFriendChatMessageReceived);
    friendLine.id = 5;
    friendLine.text = "gg";
    // What counts for these signals is the client's isGameStarted, not the GameStarted signal
    // handled above. The first pass must leave no trace and the second posts each line once. The
    // lists below are exact, so a line from the first pass would show up as a duplicate.
    for (bool isStarted : {false, true})
    {
        client.isGameStarted = isStarted;
        bed.chat.OnSignal(twitch);
        bed.chat.OnSignal(global);
        bed.chat.OnSignal(rated);
    }
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::Twitch),
              (std::vector<std::string>{"viewer: hi", "Bea rated the stream"}));
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General),
              (std::vector<std::string>{"team chat is off", "[global] maintenance soon"}));
    // Account 5 is the sender in friendLine.id. The game has started by now, so the empty Steam
    // list is due to the ignore list and not to the condition tested above.
    ignoreList.ignoredAccountIds.PushBack(5);
    bed.chat.OnSignal(friendLine);
    EXPECT_TRUE(HasPrint(output, "Ignoring steam chat message! (account is on ignore list) : 5"));
    EXPECT_EQ(bed.chat.GetChannelWindow(HudChatChannelType::Steam).GetReceiveListBox().LineCount(), 0);
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatManagerTest, ASeatLeftForAnotherMatchIsPostedOnlyForAHumanSeatOfTheLobby)
{
    // The getter gives a const lobby, so the cast lets the test edit the seats in place, where the
    // manager finds them through its client.
    PlayerSlots& seats = const_cast<Lobby&>(client.GetLobby().GetLobby()).playerSlots;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    PlayerSlotHumanDetails ann;
    ann.playerName.Append("Ann");
    seats.Slot(0).OccupyWithHuman(ann);
    seats.Slot(0)._humanPlayState.quitGameReason = QuitGameReason::JoiningAnotherMatchedGame;
    // One seat below the range, one past it, an empty one and then Ann's. The first three print a
    // notice and post nothing. Seat 0 comes last, which shows that a refused signal does not block
    // a later one.
    for (int32_t seat : {-1, 16, 1, 0})
    {
        GameSignal signal(GameSignalType::LobbySlotUpdated);
        signal.value = seat;
        bed.chat.OnSignal(signal);
    }
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General),
              std::vector<std::string>{"Ann left to join another match."});
    EXPECT_TRUE(HasPrint(output, "HUDChat : no human seat -1 for its quit notice"));
    EXPECT_TRUE(HasPrint(output, "HUDChat : no human seat 16 for its quit notice"));
    EXPECT_TRUE(HasPrint(output, "HUDChat : no human seat 1 for its quit notice")) << "an empty seat";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatManagerTest, HoldingTheCombatHistoryKeyShowsTheCombatTabAndNoneWhereAContainerLacksIt)
{
    SdlGameInputs keys(&client);
    bed.chat.SetGameInputs(&keys.Inputs());
    // Collects the visible channels in the order of the enum's values. That puts Twitch before
    // Steam, although the Steam container comes first in the layout.
    const auto visible = [&] {
        std::vector<std::string> shown;
        for (int32_t type = 0; type < kHudChatChannelTypeCount; ++type)
        {
            if (bed.chat.GetChannelWindow(static_cast<HudChatChannelType>(type)).IsVisible())
                shown.push_back(ToString(static_cast<HudChatChannelType>(type)));
        }
        return shown;
    };
    // One tab for each of the three containers, with Combat hidden behind General.
    ASSERT_EQ(visible(), (std::vector<std::string>{"General", "Twitch", "Steam"}));
    keys.Press(SDLK_l, SDL_SCANCODE_L);
    EXPECT_EQ(visible(), std::vector<std::string>{"Combat"}) << "the Steam and Twitch containers show nothing";
    // Releasing the key must bring back the tab that each container showed before.
    keys.Release(SDLK_l, SDL_SCANCODE_L);
    EXPECT_EQ(visible(), (std::vector<std::string>{"General", "Twitch", "Steam"}));
    // While a channel is open nothing is peeked.
    bed.chat.ActivateChannelWindow(HudChatActivateType::SendToTeam);
    // General is open for typing, so the key must not switch its container to Combat.
    keys.Press(SDLK_l, SDL_SCANCODE_L);
    EXPECT_EQ(visible(), (std::vector<std::string>{"General", "Twitch", "Steam"}));
    keys.Release(SDLK_l, SDL_SCANCODE_L);
    // keys ends with this test while the manager lives on in the fixture, so the pointer has to be
    // cleared first.
    bed.chat.SetGameInputs(nullptr);
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatManagerTest, AWheelNoChannelTakesReachesTheWorldView)
{
    WheelWindow view;
    bed.chat.SetMainViewWindow(&view);
    MouseWheelEvent wheel;
    wheel.delta = 1.0f;
    // No channel is open, so the root hands the wheel to the main view and still answers that it
    // was handled.
    EXPECT_TRUE(bed.chat.GetRootWindow().OnMouseWheelMoved(wheel));
    EXPECT_EQ(view.wheelCount, 1);
    bed.chat.ActivateChannelWindow(HudChatActivateType::SendToTeam);
    EXPECT_TRUE(bed.chat.GetRootWindow().OnMouseWheelMoved(wheel));
    EXPECT_EQ(view.wheelCount, 1) << "the open channel scrolls its lines";
    // view is a local of this test and would be gone before the manager.
    bed.chat.SetMainViewWindow(nullptr);
}

TEST_F(HudChatManagerTest, PlayerLinesAndVotesOfTheMatchReachTheGeneralChannel)
{
    WorldClientMatchChat& matchChat = bed.chat;
    matchChat.ShowPlayerChat(3, SendChatDestination::All, "push mid");
    matchChat.ShowMatchMessage("debug: gold added");
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General),
              (std::vector<std::string>{"??? (all): push mid", "debug: gold added"}));
    bed.chat.ClearAllChannels();
    EXPECT_TRUE(LinesOf(bed.chat, HudChatChannelType::General).empty());
}

namespace
{
constexpr int64_t kLocalAccountId = 42;
constexpr int64_t kAllyAccountId = 43;

// A fake client whose received chat goes to the shown chat, as the program's shown client's does.
class ChatShowingClient : public FakeMatchClient
{
public:
    // Falls back to the fake itself, which is a WorldClientMatchChat too, so the client has a chat
    // before one is set and after the fixture clears it.
    WorldClientMatchChat& GetMatchChat() override { return shownChat != nullptr ? *shownChat : *this; }

    WorldClientMatchChat* shownChat = nullptr;
};

// The chat of a client whose host is a raw test end: what the host sends comes through the client's
// own network and packet reader. The local account sits at seat 0 and an ally at seat 1 of team 0.
class HudChatFromTheHostTest : public testing::Test
{
protected:
    // Prepares by hand the state of a client that has joined and started a match, since the raw
    // host does not run one: the setup for joining, a lobby with two seats taken, and the active
    // indices of seat 0. The packet handler names WorldClient::HandlePacket in full, so that call
    // is not virtual and runs the client's version even where the fake overrides it.
    HudChatFromTheHostTest()
    {
        bed.chat.ResetConfiguration();
        bed.chat.SetWorldClient(&client);
        client.shownChat = &bed.chat;
        // A reference, so the lines below change the client's own parameters.
        WorldClientSetupParams& setup = client.setupParams;
        setup.SetupType = WorldClientSetupType::JoinGame;
        setup.HasConnection = true;
        setup.player.accountId = kLocalAccountId;
        setup.connectionTimeoutSeconds = 5.0f;
        client.isSetup = true;
        client.shouldSendGameSignals = false;
        // The fake records what arrives; here the client's own handling runs as well.
        client.onPacketHandled = [this](Packet& packet) { client.WorldClient::HandlePacket(packet); };
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        // A chat packet names its sender by account id, so both accounts need a seat that carries
        // their id: 42 at seat 0 and 43 at seat 1.
        for (const int64_t account : {kLocalAccountId, kAllyAccountId})
        {
            PlayerSlotHumanDetails details;
            details.accountId = account;
            details.playerName.Append("Player");
            seats.Slot(account == kAllyAccountId ? 1 : 0).OccupyWithHuman(details);
        }
        Lobby lobby;
        // Takes the seats as filled above, so they must be complete by now.
        lobby.SetupWithoutLobby(seats);
        client.GetLobby().SetLobby(lobby);
        client.isGameStarted = true;
        client.activePlayerIndex = 0;
        client.activeTeamIndex = 0;
        bed.chat.GetDef().channelWindowDef.messageFromPlayerToAllFormat.SetId("T_All");
        stringSystem.LoadTable({{"T_All", "{0} (all): {1}"}});
    }
    // Closes the connection and cuts the pointers between chat and client while all members still
    // exist. After that the members go in reverse order, the client before the host and the bed.
    ~HudChatFromTheHostTest() override
    {
        client.GetNetwork().Disconnect();
        client.shownChat = nullptr;
        bed.chat.SetWorldClient(nullptr);
    }

    // Connected, the host holding the client's join request.
    bool Connect()
    {
        // The host runs in this process on the loopback address. The loop has to call Update to
        // move the connection on. Being connected is not enough: the wait ends once the host has
        // received something as well.
        client.GetNetwork().Connect("127.0.0.1", host.Port());
        return WaitUntil(
            [&] {
                client.GetNetwork().Update();
                return client.GetNetwork().IsConnected() && host.ReceivedCount() > 0;
            },
            std::chrono::seconds(5));
    }
    // The host's chat of the ally to every player, framed as it travels.
    std::vector<uint8_t> AllyChat(const std::string& text)
    {
        // The message is assigned by byte count, so text that is too long or not valid UTF-8 goes
        // into the packet as it is, which the test of malformed lines needs.
        ReceiveChatPacket chat;
        chat.senderAccountId = kAllyAccountId;
        chat.destination = SendChatDestination::All;
        chat.message.AssignCount(text.data(), static_cast<int32_t>(text.size()));
        return packets.Frame(chat);
    }
    // The General channel's lines once it holds count of them, the client's network pumped until then.
    std::vector<std::string> GeneralLinesOnceThereAre(size_t count)
    {
        // A timeout is not reported here: after five seconds the lines are returned as they stand,
        // and the caller's comparison fails.
        WaitUntil(
            [&] {
                client.GetNetwork().Update();
                return LinesOf(bed.chat, HudChatChannelType::General).size() >= count;
            },
            std::chrono::seconds(5));
        return LinesOf(bed.chat, HudChatChannelType::General);
    }

    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    HudChatBed bed;
    MatchPacketEnd packets;
    TestENetHost host;
    ChatShowingClient client;
    ScopedStringSystem stringSystem;
};
} // namespace

TEST_F(HudChatFromTheHostTest, AChatLineTheHostSendsReachesTheGeneralChannel)
{
    ASSERT_TRUE(Connect());
    // Begins after connecting, so that only reports raised from the chat line on are counted.
    OutputCapture output;
    ASSERT_TRUE(host.SendBytes(AllyChat("gl hf"), kReliablePacketChannel));
    EXPECT_EQ(GeneralLinesOnceThereAre(1), std::vector<std::string>{"??? (all): gl hf"})
        << "the client's world has no players to name the seat";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatFromTheHostTest, AMalformedChatLineIsRefusedOnceByTheClientsReaderAndNeverShown)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The three bytes are removed after framing, so the packet ends before its content does.
    std::vector<uint8_t> cut = AllyChat("cut short");
    cut.resize(cut.size() - 3);
    // The first text is one byte over the limit. C3 opens a two-byte character, which ( cannot
    // continue, and E2 82 are the first two of the three bytes of a euro sign. Such a line is
    // refused as a whole, not shortened or repaired.
    const std::vector<Case> cases = {
        {"a text longer than any entry's line", AllyChat(std::string(ChatPacket::kMaxMessageLength + 1, 'a'))},
        {"a text that is not UTF-8", AllyChat("caf\xC3(")},
        {"a text cut inside its character", AllyChat("\xE2\x82")},
        {"the bytes cut short", cut},
    };
    ASSERT_TRUE(Connect());
    // Counts the good lines so far. Nothing clears the channel between cases, so the list grows by
    // one with each, and a bad line that got through would upset either the size or the last line.
    size_t shown = 0;
    for (const Case& c : cases)
    {
        // A capture for each case, since every bad line must raise exactly one report.
        OutputCapture output;
        ASSERT_TRUE(host.SendBytes(c.bytes, kReliablePacketChannel)) << c.name;
        // A good line after it on the same ordered channel tells that the bad one was handled.
        ASSERT_TRUE(host.SendBytes(AllyChat("after"), kReliablePacketChannel)) << c.name;
        ++shown;
        const std::vector<std::string> lines = GeneralLinesOnceThereAre(shown);
        ASSERT_EQ(lines.size(), shown) << c.name;
        EXPECT_EQ(lines.back(), "??? (all): after") << c.name;
        EXPECT_EQ(output.Reports().size(), 1u) << c.name;
    }
    // A line of whole multi-byte characters, the longest a line may be, is shown.
    std::string euros;
    // Adds three bytes at a time while they fit. With a limit of 8, say, it would stop at two
    // characters, which are 6 bytes.
    while (euros.size() + 3 <= static_cast<size_t>(ChatPacket::kMaxMessageLength))
        euros += "\xE2\x82\xAC";
    OutputCapture output;
    ASSERT_TRUE(host.SendBytes(AllyChat(euros), kReliablePacketChannel));
    // shown is 4 after the table, so this waits for the fifth line.
    EXPECT_EQ(GeneralLinesOnceThereAre(shown + 1).back(), "??? (all): " + euros);
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST(HudChatOnlineServiceTest, TheServicesGlobalLineReachesTheGeneralChannelOnceTheGameHasStarted)
{
    // Here the line comes from the online service, so the test logs in first and sets up for
    // itself what the fixtures give the others.
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    HudChatBed bed;
    FakeMatchClient client;
    ScopedStringSystem stringSystem;
    bed.chat.ResetConfiguration();
    bed.chat.SetWorldClient(&client);
    // Signals are not passed in by hand here: this connects the chat to their source, and
    // DisconnectSlots undoes it at the end.
    bed.chat.ConnectSlots();
    bed.chat.GetDef().channelWindowDef.qorGlobalMessageFormat.SetId("T_Global");
    stringSystem.LoadTable({{"T_Global", "[global] {0}"}});
    // Longer than the signal holds, in three-byte characters that do not divide its length.
    std::string euros;
    // 200 characters of three bytes make 600 bytes.
    for (int32_t i = 0; i < 200; ++i)
        euros += "\xE2\x82\xAC";
    // Sends a line and waits until the client has logged it in full, so it has arrived before the
    // test goes on. A failed ASSERT leaves just this lambda, not the test.
    const auto send = [&](const std::string& text) {
        Qor::GlobalChatReceived line;
        line.text.Append(text.c_str());
        ASSERT_TRUE(scene.service.Send(line));
        ASSERT_TRUE(
            scene.PumpUntil([&] { return scene.HasLine("QorChat : GlobalChatReceived { Text:'" + text + "' }"); }));
    };
    // This line is received and logged like the other, but isGameStarted is still false, so it
    // must not be posted then or later.
    send("before the game");
    client.isGameStarted = true;
    send(euros);
    const std::vector<std::string> lines = LinesOf(bed.chat, HudChatChannelType::General);
    ASSERT_EQ(lines.size(), 1u) << "the line before the game is not the match's";
    // One place of the capacity is kept for the terminating zero, and the division drops a
    // character that does not fit whole. With a capacity of 129, say, 128 / 3 gives 42 characters,
    // or 126 bytes. A cut at the bare byte limit would leave a broken character at the end.
    const size_t wholeEuros = (decltype(QorSignal::text)::kCapacity - 1) / 3;
    EXPECT_EQ(lines[0], "[global] " + euros.substr(0, wholeEuros * 3)) << "cut between two characters";
    EXPECT_TRUE(scene.Errors().empty()) << scene.Errors()[0];
    // Both calls come before the locals end: client is declared after bed, so it is destroyed
    // while the chat still exists.
    bed.chat.DisconnectSlots();
    bed.chat.SetWorldClient(nullptr);
}

#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"

#include "Core/Time/RealTime.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/GameInputs.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/Twitch/Twitch.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowOwner.h"
#include "Game/Window/Hud/Chat/HudChatOnlineServiceChat.h"
#include "Game/Window/Hud/Chat/HudChatStreamingChat.h"
#include "Game/World/Ping/WorldPingChatData.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPlayers.h"
#include "Support/FakeSteamScope.h"
#include "Support/FakeStreamingService.h"
#include "Support/HeroPlayers.h"
#include "Support/HostedFakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr uint64_t kAnnId = 76561198000000400u;
constexpr uint64_t kBeaId = 76561198000000401u;
constexpr int64_t kMatchGameId = 77;
// Sent after each line: the host's packets before it are the line's.
constexpr const char* kEndMarker = "~end~";

class FakeStreamingChat : public HudChatStreamingChat
{
public:
    bool IsLoggedIn() const override { return isLoggedIn; }
    int32_t ViewerCount() const override { return isLoggedIn ? 12 : 0; }
    const char* GetLocalChatName() const override { return isLoggedIn ? "ada_live" : ""; }
    void SendChatLine(const char* text) override { calls.push_back(std::string("say ") + text); }
    void BanChatMember(const char* name) override { calls.push_back(std::string("ban ") + name); }
    void TimeOutChatMember(const char* name) override { calls.push_back(std::string("timeout ") + name); }
    QorTwitchStreamCanGiveRewardResult GetCanGiveReward() const override
    {
        return isLoggedIn ? rewardAnswer : QorTwitchStreamCanGiveRewardResult::NotLoggedIn;
    }
    void GiveReward() override { calls.emplace_back("reward"); }

    bool isLoggedIn = false;
    QorTwitchStreamCanGiveRewardResult rewardAnswer = QorTwitchStreamCanGiveRewardResult::CanGive;
    std::vector<std::string> calls;
};

class FakeOnlineServiceChat : public HudChatOnlineServiceChat
{
public:
    bool IsLoggedIn() const override { return isLoggedIn; }
    void SendGameLine(int64_t gameId, const char* text) override
    {
        lines.push_back(std::to_string(gameId) + " " + text);
    }

    bool isLoggedIn = true;
    std::vector<std::string> lines;
};

class FakeOwner : public HudChatChannelWindowOwner
{
public:
    void ResetConfiguration() override { ++resetCount; }
    bool IsAnyChannelWindowActive() const override { return anyActive; }

    int32_t resetCount = 0;
    bool anyActive = false;
};

// Texts that show which text a line used and what filled it.
const std::vector<std::pair<std::string, std::string>> kChatTexts = {
    {"Chat_Limiter", "chat limited"},
    {"Chat_CrossTeam", "cross-team chat is off"},
    {"Chat_GeneralHelp", "general help"},
    {"Chat_TwitchHelp", "twitch help"},
    {"Chat_SteamHelp", "steam help"},
    {"Chat_NoReward", "no reward: {0}"},
    {"Chat_NameRequired", "a chat name is needed"},
    {"Chat_Invalid", "no such command: {0}"},
    {"Chat_ToAll", "[all] {0}: {1}"},
    {"Chat_ToTeam", "{0}: {1}"},
    {"Chat_VoteStarted", "{0} wants to surrender"},
    {"Chat_VoteSucceeded", "we surrender {0}-{1}"},
    {"Chat_EnemyVoteSucceeded", "they surrender {0}-{1}"},
    {"Chat_VoteFailed", "we fight on {0}-{1}"},
    {"Chat_NotLoggedIn", "not logged in"},
    {"Chat_TooLong", "too long for the stream"},
    {"Chat_ToFriend", "to {0}: {1}"},
    {"Chat_FromFriend", "from {0}: {1}"},
    {"Chat_NotFound", "not a friend: {0}"},
    {"Chat_SelfScore", "new best {0}"},
    {"Chat_FriendScore", "{0} passed you with {1}"},
};

void SetTextIds(HudChatChannelWindowDef& def)
{
    def.chatBlockedByChatLimiterMessage.SetId("Chat_Limiter");
    def.chatBlockedByCrossTeamChatDisabled.SetId("Chat_CrossTeam");
    def.generalHelpMessage.SetId("Chat_GeneralHelp");
    def.twitchHelpMessage.SetId("Chat_TwitchHelp");
    def.steamHelpMessage.SetId("Chat_SteamHelp");
    def.giveTwitchRewardErrorMessage.SetId("Chat_NoReward");
    def.twitchUserNameRequiredErrorMessage.SetId("Chat_NameRequired");
    def.invalidActionParsedMessage.SetId("Chat_Invalid");
    def.messageFromPlayerToAllFormat.SetId("Chat_ToAll");
    def.messageFromPlayerToTeamFormat.SetId("Chat_ToTeam");
    def.surrenderVoteStartedFormat.SetId("Chat_VoteStarted");
    def.surrenderVoteSucceededFormat.SetId("Chat_VoteSucceeded");
    def.enemySurrenderVoteSucceededFormat.SetId("Chat_EnemyVoteSucceeded");
    def.surrenderVoteFailedFormat.SetId("Chat_VoteFailed");
    def.notLoggedIntoTwitchMessage.SetId("Chat_NotLoggedIn");
    def.twitchMessageTooLongMessage.SetId("Chat_TooLong");
    def.steamFriendMessageToFriendFormat.SetId("Chat_ToFriend");
    def.steamFriendMessageFromFriendFormat.SetId("Chat_FromFriend");
    def.playerNameNotFoundMessage.SetId("Chat_NotFound");
    def.lastHitChallengeSelfScorePassedMessage.SetId("Chat_SelfScore");
    def.lastHitChallengeFriendScorePassedMessage.SetId("Chat_FriendScore");
}

std::vector<std::string> LinesOf(HudChatChannelWindow& window)
{
    std::vector<std::string> lines;
    HudChatChannelReceiveListBox& list = window.GetReceiveListBox();
    for (int32_t i = 0; i < list.LineCount(); ++i)
        lines.emplace_back(list.GetLine(i).lineText);
    return lines;
}

std::string EntryText(const HudChatChannelEntryBox& entry)
{
    char text[TextEntry::kUtf8BufferSize];
    entry.GetTextUtf8(text, TextEntry::kUtf8BufferSize);
    return text;
}

// The channel windows over a client of a match on the shipped map, joined to a test host on
// loopback, seated as the map's player of team 0, with two Steam friends (Ann, Bea) and a stand-in
// for the streaming service and the online service.
class HudChatChannelWindowTest : public testing::Test
{
protected:
    // Ada at seat 3 of team 0 and Orc at seat 4 of team 1, each with a hero.
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start("Client");
        const char* names[] = {"Ada", "Orc"};
        for (int32_t team = 0; team < 2; ++team)
        {
            DynamicString& name = AddHeroPlayer(SharedHighmoorWorld::Get(), allySeat + team, team)->IPlayer()->name;
            name.Clear();
            name.Append(names[team]);
        }
    }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    HudChatChannelWindowTest()
    {
        g_gameSettings = &settings;
        strings.LoadTable(kChatTexts);
        SetTextIds(def);
        const char* names[] = {"Ann", "Bea"};
        const uint64_t ids[] = {kAnnId, kBeaId};
        for (int32_t i = 0; i < 2; ++i)
            steam.platform.AddFriend(ids[i]).personaName = names[i];
        steam.RunFrame(10001);

        World& world = SharedHighmoorWorld::Get();
        FakeMatchClient& client = hosted.client;
        client.setupParams.GameId = kMatchGameId;
        client.shouldSendGameSignals = false;
        client.world = &world;
        client.isGameStarted = true;
        client.SetActivePlayer(allySeat, false);
        client.activePlayerIndex = allySeat;
        client.activeTeamIndex = 0;
    }
    ~HudChatChannelWindowTest() override
    {
        hosted.client.SetActivePlayer(-1, false);
        g_gameSettings = nullptr;
    }

    std::unique_ptr<HudChatChannelWindow> Window(HudChatChannelType type)
    {
        auto window = std::make_unique<HudChatChannelWindow>(def, type);
        window->SetWorldClient(&hosted.client);
        window->SetOwner(&owner);
        window->SetStreamingChat(&streaming);
        window->SetOnlineServiceChat(&onlineChat);
        window->SetGameInputs(&inputs);
        return window;
    }

    // The chat the host received up to the end marker, as "destination text".
    std::vector<std::string> HostChat()
    {
        EXPECT_EQ(hosted.client.SendChat(SendChatDestination::Team, kEndMarker), WorldClientChatSendResult::Sent);
        std::vector<std::string> chat;
        for (;;)
        {
            const PooledPacket packet = hosted.TakeNext();
            if (packet == nullptr || packet->id != WorldPacketId::SendChat)
            {
                ADD_FAILURE() << "the host never saw the end of the lines";
                return chat;
            }
            const SendChatPacket& sent = static_cast<const SendChatPacket&>(*packet);
            if (std::string(sent.message.GetBuffer()) == kEndMarker)
                return chat;
            EXPECT_EQ(sent.senderAccountId, HostedFakeWorldClient::kLocalAccountId);
            chat.push_back(std::string(ToString(sent.destination)) + " " + sent.message.GetBuffer());
        }
    }

    std::string AllyName() const
    {
        return SharedHighmoorWorld::Get().Players().GetPlayer(allySeat)->IPlayer()->name.GetBuffer();
    }
    std::string EnemyName() const
    {
        return SharedHighmoorWorld::Get().Players().GetPlayer(enemySeat)->IPlayer()->name.GetBuffer();
    }

    PoolRegistryScope pools;
    ScopedStringSystem strings;
    ScopedTestClock clock;
    GameSettings settings;
    FakeSteamScope steam;
    HostedFakeWorldClient hosted;
    GameInputs inputs{&hosted.client};
    HudChatChannelWindowDef def;
    FakeOwner owner;
    FakeStreamingChat streaming;
    FakeOnlineServiceChat onlineChat;
    static constexpr int32_t allySeat = 3;
    static constexpr int32_t enemySeat = 4;
};
} // namespace

TEST_F(HudChatChannelWindowTest, EveryChannelRunsItsActionsAndRefusesTheRestWithOneErrorLine)
{
    ASSERT_TRUE(hosted.Connect());
    using Reward = QorTwitchStreamCanGiveRewardResult;
    struct Case
    {
        const char* name;
        HudChatChannelType channel;
        const char* text;
        bool isStreamingLoggedIn;
        bool isCrossTeamChatEnabled;
        Reward rewardAnswer;
        // What the host received, the streaming service and the online service were asked, the
        // Steam replies as "friend text", the commands sent and the layout resets.
        std::vector<std::string> hostChat;
        std::vector<std::string> streamingCalls;
        std::vector<std::string> onlineLines;
        std::vector<std::string> steamReplies;
        int32_t surrenderVotes;
        int32_t resets;
        // The list's lines; the window stays open when it refused the line.
        std::vector<std::string> lines;
        bool staysOpen;
    };
    const std::string ann = std::to_string(kAnnId);
    const Reward canGive = Reward::CanGive;
    const HudChatChannelType general = HudChatChannelType::General;
    const HudChatChannelType twitch = HudChatChannelType::Twitch;
    const HudChatChannelType steamChannel = HudChatChannelType::Steam;
    const Case cases[] = {
        {"team chat",
         general,
         "push mid",
         false,
         true,
         canGive,
         {"Team push mid"},
         {},
         {"77 push mid"},
         {},
         0,
         0,
         {},
         false},
        {"all chat", general, "/all gg wp", false, true, canGive, {"All gg wp"}, {}, {"77 gg wp"}, {}, 0, 0, {}, false},
        {"all chat with cross-team chat off",
         general,
         "/a gg",
         false,
         false,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"cross-team chat is off"},
         true},
        {"\"/all\" alone", general, "/all", false, false, canGive, {}, {}, {}, {}, 0, 0, {}, false},
        {"an empty line", general, "", false, true, canGive, {}, {}, {}, {}, 0, 0, {}, false},
        {"general help", general, "/help", false, true, canGive, {}, {}, {}, {}, 0, 0, {"general help"}, true},
        {"surrender", general, "/ff", false, true, canGive, {}, {}, {}, {}, 1, 0, {}, false},
        {"emote", general, "/emote", false, true, canGive, {}, {}, {}, {}, 0, 0, {}, false},
        {"reset layout in General", general, "/resetlayout", false, true, canGive, {}, {}, {}, {}, 0, 1, {}, true},
        {"a streaming command in General",
         general,
         "/ban troll",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no such command: /ban"},
         true},
        {"a reply in General",
         general,
         "/r Ann hi",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no such command: /r"},
         true},
        {"an unknown command",
         general,
         "/dance now",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no such command: /dance"},
         true},
        {"stream chat, not logged in",
         twitch,
         "hello chat",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"not logged in"},
         true},
        {"stream chat", twitch, "hello chat", true, true, canGive, {}, {"say hello chat"}, {}, {}, 0, 0, {}, false},
        {"an empty stream line", twitch, "  ", false, true, canGive, {}, {}, {}, {}, 0, 0, {}, false},
        {"surrender in the stream channel",
         twitch,
         "/surrender",
         true,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no such command: /surrender"},
         true},
        {"all chat in the stream channel",
         twitch,
         "/all gg",
         true,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no such command: /all"},
         true},
        {"twitch help", twitch, "/h", true, true, canGive, {}, {}, {}, {}, 0, 0, {"twitch help"}, true},
        {"a reward", twitch, "/gift", true, true, canGive, {}, {"reward"}, {}, {}, 0, 0, {}, true},
        {"a reward not logged in",
         twitch,
         "/gift",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no reward: NotLoggedIn"},
         true},
        {"a reward too soon",
         twitch,
         "/gift",
         true,
         true,
         Reward::NotTime,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no reward: NotTime"},
         true},
        {"a ban", twitch, "/ban troll", true, true, canGive, {}, {"ban troll"}, {}, {}, 0, 0, {}, true},
        {"a time-out of a quoted name",
         twitch,
         "/timeout \"big troll\"",
         true,
         true,
         canGive,
         {},
         {"timeout big troll"},
         {},
         {},
         0,
         0,
         {},
         true},
        {"a ban without a name",
         twitch,
         "/ban",
         true,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"a chat name is needed"},
         true},
        {"a ban not logged in",
         twitch,
         "/ban troll",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"not logged in"},
         true},
        {"reset layout in the stream channel",
         twitch,
         "/resetlayout",
         true,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         1,
         {},
         true},
        {"plain text to Steam", steamChannel, "hi there", false, true, canGive, {}, {}, {}, {}, 0, 0, {}, false},
        {"a whisper",
         steamChannel,
         "/w Ann see you",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {ann + " see you"},
         0,
         0,
         {},
         false},
        {"a reply",
         steamChannel,
         "/reply \"Ann\" later",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {ann + " later"},
         0,
         0,
         {},
         false},
        {"a whisper to no friend",
         steamChannel,
         "/w Zed hi",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"not a friend: Zed"},
         true},
        {"a whisper without a message", steamChannel, "/w Zed", false, true, canGive, {}, {}, {}, {}, 0, 0, {}, false},
        {"steam help", steamChannel, "/help", false, true, canGive, {}, {}, {}, {}, 0, 0, {"steam help"}, true},
        {"surrender in Steam",
         steamChannel,
         "/surrender",
         false,
         true,
         canGive,
         {},
         {},
         {},
         {},
         0,
         0,
         {"no such command: /surrender"},
         true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        settings.isCrossTeamChatEnabled.SetValue(each.isCrossTeamChatEnabled);
        streaming.isLoggedIn = each.isStreamingLoggedIn;
        streaming.rewardAnswer = each.rewardAnswer;
        streaming.calls.clear();
        onlineChat.lines.clear();
        steam.platform.replies.clear();
        hosted.client.sentCommands.clear();
        owner.resetCount = 0;
        std::unique_ptr<HudChatChannelWindow> window = Window(each.channel);
        window->Activate(HudChatActivateType::SendToSteam);

        OutputCapture capture;
        window->ExecuteText(each.text);

        EXPECT_EQ(HostChat(), each.hostChat);
        EXPECT_EQ(streaming.calls, each.streamingCalls);
        EXPECT_EQ(onlineChat.lines, each.onlineLines);
        std::vector<std::string> replies;
        for (const auto& [id, text] : steam.platform.replies)
            replies.push_back(std::to_string(id) + " " + text);
        EXPECT_EQ(replies, each.steamReplies);
        ASSERT_EQ(static_cast<int32_t>(hosted.client.sentCommands.size()), each.surrenderVotes);
        for (const FakeMatchClient::SentCommand& command : hosted.client.sentCommands)
        {
            EXPECT_EQ(command.id, CommandId::SurrenderVote);
            ASSERT_EQ(command.fields.size(), 3u);
            EXPECT_EQ(command.fields[0].value,
                      std::to_string(SharedHighmoorWorld::Get().Players().GetPlayer(allySeat)->GetId()));
            EXPECT_EQ(command.fields[1].value, "true");
            EXPECT_EQ(command.fields[2].value, "0");
        }
        EXPECT_EQ(owner.resetCount, each.resets);
        EXPECT_EQ(LinesOf(*window), each.lines);
        for (int32_t i = 0; i < window->GetReceiveListBox().LineCount() && i < static_cast<int32_t>(each.lines.size());
             ++i)
            EXPECT_EQ(window->GetReceiveListBox().GetLine(i).kind,
                      each.lines[i].ends_with(" help") ? HudChatMessageType::Help : HudChatMessageType::Error);
        EXPECT_EQ(window->IsActive(), each.staysOpen);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    }
}

// The streaming channel over the wrapper itself: logged out it answers the "not logged in" line and
// asks the service for nothing; logged in, lines and the ban and time-out commands reach the stream
// chat as the service's lines.
TEST_F(HudChatChannelWindowTest, TheStreamingChannelTalksThroughTheStreamingWrapper)
{
    auto* service = new FakeStreamingService();
    Twitch twitch{std::unique_ptr<StreamingService>(service)};
    twitch.Setup("https://streams.example.net", "clientid", "clientsecret");
    std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::Twitch);
    window->SetStreamingChat(&twitch);
    OutputCapture capture;

    window->Activate(HudChatActivateType::SendToTwitch);
    window->ExecuteText("hello stream");
    EXPECT_EQ(LinesOf(*window), std::vector<std::string>{"not logged in"});
    EXPECT_EQ(window->GetReceiveListBox().GetLine(0).kind, HudChatMessageType::Error);
    EXPECT_TRUE(service->sentLines.empty());
    EXPECT_EQ(twitch.GetLocalChatName(), std::string());
    EXPECT_EQ(twitch.GetCanGiveReward(), QorTwitchStreamCanGiveRewardResult::NotLoggedIn);

    twitch.RequestAuthToken("Ferra", "moor-and-mire-42");
    service->CompleteAuthToken(StreamingService::kOk);
    twitch.Update();
    service->loginListener->OnLoginDone(StreamingService::kOk);
    service->chatListener->OnChatInitialized(StreamingService::kOk);
    ASSERT_TRUE(twitch.IsLoggedIn());
    EXPECT_EQ(twitch.GetLocalChatName(), std::string("Ferra"));
    // Without the online service there is nobody to give a reward.
    EXPECT_EQ(twitch.GetCanGiveReward(), QorTwitchStreamCanGiveRewardResult::NotLoggedIn);
    for (const char* text : {"hello stream", "/ban troll", "/timeout spammer"})
    {
        window->Activate(HudChatActivateType::SendToTwitch);
        window->ExecuteText(text);
    }
    EXPECT_EQ(service->sentLines, (std::vector<std::string>{"hello stream", "/ban troll", "/timeout spammer"}));
    EXPECT_EQ(LinesOf(*window), std::vector<std::string>{"not logged in"});

    // The stream chat takes 510 bytes: two-byte letters fill it exactly, one byte more is refused
    // here with a line to the user, before the wrapper, and the channel stays open.
    std::string longest;
    for (int32_t i = 0; i < HudChatStreamingChat::kMaxChatLineLength / 2; ++i)
        longest += "\xC3\xA9";
    for (const std::string& text : {longest, longest + "a"})
    {
        window->Activate(HudChatActivateType::SendToTwitch);
        window->ExecuteText(text.c_str());
    }
    ASSERT_EQ(service->sentLines.size(), 4u);
    EXPECT_EQ(service->sentLines.back(), longest);
    EXPECT_EQ(LinesOf(*window), (std::vector<std::string>{"not logged in", "too long for the stream"}));
    EXPECT_EQ(window->GetReceiveListBox().GetLine(1).kind, HudChatMessageType::Error);
    EXPECT_TRUE(window->IsActive());

    window->SetStreamingChat(nullptr);
    twitch.Shutdown();
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports().front();
}

// The limiter's allowance is spent before anything is sent: a constrained client (whose allowance
// starts at nothing) refuses every line with the limiter's text and never goes below 0.
TEST_F(HudChatChannelWindowTest, TheChatLimiterRefusesEveryLineWithoutAnAllowance)
{
    ClientMatchSystems systems;
    TestWorldClient client;
    {
        OutputCapture setup;
        client.Setup(ConstrainedChatSetupParams());
    }
    HudChatChannelWindow window(def, HudChatChannelType::General);
    window.SetWorldClient(&client);
    window.SetOnlineServiceChat(&onlineChat);
    OutputCapture capture;
    for (const char* line : {"push mid", "/all gg"})
    {
        window.Activate(HudChatActivateType::SendToTeam);
        window.ExecuteText(line);
        EXPECT_TRUE(window.IsActive()) << line;
        EXPECT_EQ(client.GetAllowedChatCount(), 0) << line;
    }
    EXPECT_EQ(LinesOf(window), (std::vector<std::string>{"chat limited", "chat limited"}));
    EXPECT_TRUE(onlineChat.lines.empty());
    for (const std::string& line : capture.PrintedLines())
        EXPECT_EQ(line.find("SendPacket ignored"), std::string::npos) << line;
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(HudChatChannelWindowTest, ActivationShapesTheEntryByWhatTheKeyAskedFor)
{
    struct Case
    {
        const char* name;
        HudChatActivateType type;
        const char* typed;
        const char* text;
        int32_t anchor;
        int32_t caret;
    };
    const Case cases[] = {
        {"all chat keeps an all line's message, selected", HudChatActivateType::SendToAll, "/a  gg wp ", "/all gg wp",
         5, 10},
        {"all chat drops a team line", HudChatActivateType::SendToAll, "push mid", "/all ", 5, 5},
        {"team chat drops an all line", HudChatActivateType::SendToTeam, "/all gg", "", 0, 0},
        {"team chat selects a team line whole", HudChatActivateType::SendToTeam, "push mid", "push mid", 0, 8},
        {"the stream selects its line whole", HudChatActivateType::SendToTwitch, "h\xE2\x82\xAC", "h\xE2\x82\xAC", 0,
         2},
        {"Steam leaves the line", HudChatActivateType::SendToSteam, "/w Ann hi", "/w Ann hi", 9, 9},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::General);
        HudChatChannelEntryBox& entry = window->GetEntryBox();
        entry.SetTextUtf8(each.typed);
        EXPECT_FALSE(entry.IsVisible());
        window->Activate(each.type);
        EXPECT_TRUE(window->IsActive());
        EXPECT_TRUE(entry.IsVisible());
        EXPECT_EQ(EntryText(entry), each.text);
        EXPECT_EQ(entry.SelectionAnchor(), each.anchor);
        EXPECT_EQ(entry.CaretPos(), each.caret);
    }
}

TEST_F(HudChatChannelWindowTest, DeactivationStampsTheListsActivityOnlyWhenOpen)
{
    std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::General);
    const float created = window->GetReceiveListBox().LastActivityTime();
    clock.Advance(4000);
    window->Deactivate();
    EXPECT_FLOAT_EQ(window->DeactivatedTime(), 0.0f);
    EXPECT_FLOAT_EQ(window->GetReceiveListBox().LastActivityTime(), created);
    EXPECT_TRUE(window->IgnoresMouse(Point(0, 0)));

    window->Activate(HudChatActivateType::SendToTeam);
    EXPECT_FALSE(window->IgnoresMouse(Point(0, 0)));
    clock.Advance(2500);
    const float now = RealTime::GetSeconds();
    window->Deactivate();
    EXPECT_FALSE(window->IsActive());
    EXPECT_FLOAT_EQ(window->DeactivatedTime(), now);
    EXPECT_FLOAT_EQ(window->GetReceiveListBox().LastActivityTime(), now);
    EXPECT_TRUE(window->IgnoresMouse(Point(0, 0)));
    clock.Advance(1000);
    window->Deactivate();
    EXPECT_FLOAT_EQ(window->DeactivatedTime(), now);
}

TEST_F(HudChatChannelWindowTest, OnlyTheCombatLogTakesNoText)
{
    for (HudChatChannelType type : {HudChatChannelType::General, HudChatChannelType::Combat, HudChatChannelType::Twitch,
                                    HudChatChannelType::Steam})
        EXPECT_EQ(Window(type)->CanExecuteText(), type != HudChatChannelType::Combat) << ToString(type);
}

TEST_F(HudChatChannelWindowTest, ReceivedLinesNameTheirSenderOrThreeQuestionMarks)
{
    std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::General);
    window->AddPlayerChatMessage(allySeat, false, "on my way");
    window->AddPlayerChatMessage(enemySeat, true, "{0} gl");
    window->AddPlayerChatMessage(-1, true, "who");
    window->AddPlayerChatMessage(16, false, "past the seats");
    window->AddPlayerChatMessage(15, false, "an empty seat");
    EXPECT_EQ(LinesOf(*window),
              (std::vector<std::string>{AllyName() + ": on my way", "[all] " + EnemyName() + ": {0} gl",
                                        "[all] ???: who", "???: past the seats", "???: an empty seat"}));
    const HudChatChannelReceiveListBox& list = window->GetReceiveListBox();
    EXPECT_EQ(list.GetLine(0).kind, HudChatMessageType::GameTeamMessage);
    EXPECT_EQ(list.GetLine(0).playerIndex, allySeat);
    EXPECT_EQ(list.GetLine(1).kind, HudChatMessageType::GameAllMessage);
    EXPECT_EQ(list.GetLine(1).playerIndex, enemySeat);
}

TEST_F(HudChatChannelWindowTest, SurrenderVotesShowForTheOwnTeamAndAnEnemysSurrender)
{
    std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::General);
    const IPlayer& ally = *SharedHighmoorWorld::Get().Players().GetPlayer(allySeat)->IPlayer();
    window->AddSurrenderVoteStartedMessage(1, 0);
    window->AddSurrenderVoteStartedMessage(0, ally.playerIndexOnTeam);
    window->AddSurrenderVoteStartedMessage(0, 4);
    window->AddSurrenderVoteResultMessage(3, 2, 0, true);
    window->AddSurrenderVoteResultMessage(4, 1, 1, true);
    window->AddSurrenderVoteResultMessage(1, 4, 0, false);
    window->AddSurrenderVoteResultMessage(2, 3, 1, false);
    EXPECT_EQ(LinesOf(*window),
              (std::vector<std::string>{AllyName() + " wants to surrender", "??? wants to surrender",
                                        "we surrender 3-2", "they surrender 4-1", "we fight on 1-4"}));
    const HudChatChannelReceiveListBox& list = window->GetReceiveListBox();
    const HudChatMessageType kinds[] = {
        HudChatMessageType::SurrenderVoteStarted, HudChatMessageType::SurrenderVoteStarted,
        HudChatMessageType::SurrenderVoteSucceeded, HudChatMessageType::EnemySurrenderVoteSucceeded,
        HudChatMessageType::SurrenderVoteFailed};
    for (int32_t i = 0; i < list.LineCount(); ++i)
        EXPECT_EQ(list.GetLine(i).kind, kinds[i]) << i;
}

TEST_F(HudChatChannelWindowTest, SteamLinesAndChallengeScoresNameTheAccounts)
{
    std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::Steam);
    const uint64_t self = steam.GetSteam().GetUserId();
    window->AddSteamFriendMessage(self, kAnnId, "brb");
    window->AddSteamFriendMessage(kBeaId, self, "{1} ok");
    window->AddLastHitChallengeScoreMessage(self, 41);
    window->AddLastHitChallengeScoreMessage(kAnnId, 57);
    EXPECT_EQ(LinesOf(*window),
              (std::vector<std::string>{"to Ann: brb", "from Bea: {1} ok", "new best 41", "Ann passed you with 57"}));
    const HudChatChannelReceiveListBox& list = window->GetReceiveListBox();
    EXPECT_EQ(list.GetLine(0).kind, HudChatMessageType::ToSteamFriend);
    EXPECT_EQ(list.GetLine(0).accountId, self);
    EXPECT_EQ(list.GetLine(1).kind, HudChatMessageType::FromSteamFriend);
    EXPECT_EQ(list.GetLine(1).accountId, kBeaId);
    EXPECT_EQ(list.GetLine(2).kind, HudChatMessageType::Notification);
}

TEST_F(HudChatChannelWindowTest, PingsOfTheOwnTeamPostTheTextTheirKindsRuleAllows)
{
    ASSERT_NE(g_worldConst, nullptr);
    WorldPingChatData& alert =
        g_worldConst->userInterface.worldPingChatDatas[static_cast<int32_t>(WorldPingType::Alert)];
    const WorldPingChatData shipped = alert;
    alert.chatDisplayBehaviour = PingChatDisplayBehaviour::ExcludeEnemyUnits;
    alert.friendlyUnitChatText.SetId("Chat_PingFriend");
    alert.enemyUnitChatText.SetId("Chat_PingEnemy");
    alert.positionChatText.SetId("Chat_PingHere");
    World& world = SharedHighmoorWorld::Get();
    const Entity* allyHero = world.Players().GetPlayer(allySeat)->IPlayer()->avatar.Hero();
    const Entity* enemyHero = world.Players().GetPlayer(enemySeat)->IPlayer()->avatar.Hero();
    ASSERT_NE(allyHero, nullptr);
    ASSERT_NE(enemyHero, nullptr);
    std::vector<std::pair<std::string, std::string>> texts = kChatTexts;
    texts.insert(texts.end(), {{"Chat_PingFriend", "watch {0}"},
                               {"Chat_PingEnemy", "attack {0}"},
                               {"Chat_PingHere", "careful here"},
                               {allyHero->IUnit()->Def()->ui.name.GetId(), "Marrowind"}});
    strings.LoadTable(texts);

    std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::General);
    OutputCapture capture;
    window->AddPingMessage(allySeat, WorldPingType::Alert, nullptr);
    window->AddPingMessage(allySeat, WorldPingType::Alert, allyHero);
    // The rule leaves out enemy units, and an enemy's pings are never shown.
    window->AddPingMessage(allySeat, WorldPingType::Alert, enemyHero);
    window->AddPingMessage(enemySeat, WorldPingType::Alert, nullptr);
    alert.chatDisplayBehaviour = PingChatDisplayBehaviour::Always;
    window->AddPingMessage(allySeat, WorldPingType::Alert, enemyHero);
    alert = shipped;

    EXPECT_EQ(LinesOf(*window),
              (std::vector<std::string>{"Ada: careful here", "Ada: watch Marrowind", "Ada: attack Marrowind"}));
    const HudChatChannelReceiveListBox& list = window->GetReceiveListBox();
    for (int32_t i = 0; i < list.LineCount(); ++i)
    {
        EXPECT_EQ(list.GetLine(i).kind, HudChatMessageType::PlayerPingMessage);
        EXPECT_EQ(list.GetLine(i).playerIndex, allySeat);
    }
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(HudChatChannelWindowTest, TheWheelScrollsTheLinesOnlyWhileTheChannelIsOpen)
{
    // Lines 20 pixels tall without a font, so 40 of them overflow the list.
    def.receiveListBoxDef.itemHeightBuffer = 20;
    std::unique_ptr<HudChatChannelWindow> window = Window(HudChatChannelType::General);
    window->SetArea(Rect(0, 0, 300, 120));
    HudChatChannelReceiveListBox& list = window->GetReceiveListBox();
    list.SetArea(Rect(0, 0, 300, 100));
    for (int32_t i = 0; i < 40; ++i)
        window->AddPlayerChatMessage(allySeat, false, "line");
    const int32_t bottom = list.GetScrollBar().Value();
    MouseWheelEvent away;
    away.delta = 1.0f;
    EXPECT_FALSE(window->OnMouseWheelMoved(away));
    EXPECT_EQ(list.GetScrollBar().Value(), bottom);

    window->Activate(HudChatActivateType::SendToTeam);
    owner.anyActive = true;
    EXPECT_TRUE(window->OnMouseWheelMoved(away));
    EXPECT_NE(list.GetScrollBar().Value(), bottom);
}

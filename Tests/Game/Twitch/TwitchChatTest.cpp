/*
 * Drives the chat of a logged-in Twitch wrapper from both ends: a fake streaming service supplies
 * chat callbacks and records sent lines, while a local REST server supplies the chatters list and
 * the account records. ChatScene performs the whole log-in in its constructor, so a test begins
 * with the chat connected and an empty signal list. Member changes are seen through Members(), the
 * game signals and the printed lines. REST replies arrive asynchronously, so tests wait with
 * UpdateUntil before they check the result.
 */
#include "Game/Twitch/TwitchChat.h"

#include "Game/Core/GameSettings.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Twitch/Twitch.h"
#include "Support/FakeSteamScope.h"
#include "Support/FakeStreamingService.h"
#include "Support/QorRestResponseBed.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Signals = std::vector<GameSignalType>;

// The same digits as the id given to SetupUser in the scene; the two must be changed together.
constexpr uint64_t kStreamerSteamId = 76561198000009999u;

// Builds the JSON reply of the chatters address. Names {"a", "b"} become ["a","b"] and an empty
// list becomes []. Names are inserted without escaping, so they must not hold quotes or
// backslashes.
std::string ChattersBody(const Strings& moderators, const Strings& viewers)
{
    const auto list = [](const Strings& names) {
        std::string text = "[";
        for (size_t i = 0; i < names.size(); ++i)
            text += (i > 0 ? ",\"" : "\"") + names[i] + "\"";
        return text + "]";
    };
    return "{\"chatters\":{\"moderators\":" + list(moderators) + ",\"staff\":[],\"admins\":[],\"global_mods\":[]," +
           "\"viewers\":" + list(viewers) + "}}";
}

// A logged-in streamer "Ferra" whose chat runs over a fake service, with the REST client on the
// tests' server and the chat-status address set there.
class ChatScene
{
public:
    // The wrapper takes the fake in a unique_ptr and the scene keeps a plain pointer to it. That
    // needs service to be declared before twitch, as members are initialised in the order of
    // declaration.
    ChatScene()
        : service(new FakeStreamingService())
        , twitch(std::unique_ptr<StreamingService>(service))
        , previousSettings(g_gameSettings)
        , previousRestClient(g_qorRestClient)
    {
        // The globals are set before the wrapper is used, so the chat finds this scene's settings
        // and REST client.
        g_gameSettings = &settings;
        g_qorRestClient = &bed.client;
        settings.ChatStatusUrl.SetValue(SettingString(bed.server.Url("/chat/").c_str()));
        steam.GetSteam().SetupUser("76561198000009999", "");
        twitch.Setup("https://streams.example.net", "clientid", "clientsecret");
        // The steps depend on their order: the token's arrival lets the next Update start the
        // log-in, the log-in's completion starts the chat, and the chat's initialisation lets it
        // connect.
        twitch.RequestAuthToken("Ferra", "moor-and-mire-42");
        service->CompleteAuthToken(StreamingService::kOk);
        twitch.Update();
        service->loginListener->OnLoginDone(StreamingService::kOk);
        service->chatListener->OnChatInitialized(StreamingService::kOk);
        // Drops the signals of the log-in itself, so that the counts in the tests start from zero.
        steam.slots.signals.clear();
    }
    ~ChatScene()
    {
        // The wrapper shuts down while the scene's settings and REST client are still the global
        // ones.
        twitch.Shutdown();
        g_qorRestClient = previousRestClient;
        g_gameSettings = previousSettings;
    }

    TwitchChat& Chat() { return twitch.GetChat(); }
    // The chatters the service answers from now on, then the chat's update and the REST client's
    // until the reply was applied.
    bool Answer(const std::string& body)
    {
        // The route has the name in small letters although the request below says "Ferra".
        bed.server.SetRoute("/chat/group/user/ferra/chatters", 200, body);
        // Counted before the request, so that a reply to an earlier one is not taken for this
        // one's.
        const int before = bed.SignalCount(QorSignalType::ChannelChattersReceived);
        bed.client.GetTwitchChatters("Ferra", {QorRestFetchType::Fetch, QorRestRefreshType::Refetch});
        return bed.UpdateUntil([&] { return bed.SignalCount(QorSignalType::ChannelChattersReceived) == before + 1; });
    }
    // One line per member in list order, such as "Viewer_A Viewer 501", so that a single
    // comparison covers names, types, accounts and order.
    Strings MemberLines() const
    {
        Strings lines;
        for (const TwitchChatMember& member : twitch.GetChat().Members())
            lines.push_back(std::string(member.name.GetBuffer()) + " " + ToString(member.type) + " " +
                            std::to_string(member.accountId));
        return lines;
    }
    // Counts game signals since the scene was built; the bed's SignalCount, used in Answer, counts
    // those of the online service instead.
    int32_t SignalCount(GameSignalType type) const
    {
        int32_t count = 0;
        for (const GameSignal& signal : steam.slots.signals)
            count += signal.Type() == type ? 1 : 0;
        return count;
    }

    QorRestResponseBed bed;
    FakeSteamScope steam;
    GameSettings settings;
    // Owned by twitch; valid as long as that member lives.
    FakeStreamingService* service;
    Twitch twitch;

private:
    GameSettings* previousSettings;
    QorRestClient* previousRestClient;
};
}

TEST(TwitchChatTest, TheMembersComeFromTheChattersListWithTheirAccounts)
{
    ChatScene s;
    for (const auto& [name, accountId] : {std::pair<std::string, int>{"Viewer_A", 501}, {"viewer_b", 502}})
        s.bed.server.SetRoute("/api/twitchusers/" + name, 200,
                              "{\"TwitchUserName\":\"" + name + "\",\"AccountId\":" + std::to_string(accountId) +
                                  ",\"StreamRating\":3,\"WarningLevel\":0}");
    // The first update after connecting asks for the chatters at once.
    s.bed.server.SetRoute("/chat/group/user/ferra/chatters", 200, ChattersBody({"ferra"}, {"Viewer_A", "viewer_b"}));
    s.twitch.Update();
    ASSERT_TRUE(s.bed.UpdateUntil([&] { return s.Chat().Members().Count() == 3; }));
    // Three members joined, but the list is applied as a whole and gives one signal.
    EXPECT_EQ(1, s.SignalCount(GameSignalType::TwitchChatChanged));
    EXPECT_TRUE(s.steam.LineCount("TwitchChat Member Joined { name:ferra , type:Moderator }") == 1);
    // The streamer himself gets the local user's id without a lookup; the others' accounts come
    // with their records.
    ASSERT_TRUE(s.bed.UpdateUntil([&] {
        return s.Chat().GetMemberByAccountId(501).accountId == 501 &&
               s.Chat().GetMemberByAccountId(502).accountId == 502;
    }));
    EXPECT_EQ(
        Strings({"ferra Moderator " + std::to_string(kStreamerSteamId), "Viewer_A Viewer 501", "viewer_b Viewer 502"}),
        s.MemberLines());
    // One signal for the list and one for each of the two accounts that arrived: 1 + 2 = 3.
    EXPECT_EQ(3, s.SignalCount(GameSignalType::TwitchChatChanged));
    EXPECT_EQ(1,
              s.steam.LineCount("TwitchChat has completed retrieval of AccountId. UserName:Viewer_A , AccountId:501"));

    // A viewer made moderator, named in other letters, keeps his entry; one who left goes: one change.
    ASSERT_TRUE(s.Answer(ChattersBody({"ferra", "VIEWER_A"}, {})));
    EXPECT_EQ(Strings({"ferra Moderator " + std::to_string(kStreamerSteamId), "Viewer_A Moderator 501"}),
              s.MemberLines());
    EXPECT_EQ(4, s.SignalCount(GameSignalType::TwitchChatChanged));
    EXPECT_EQ(1, s.steam.LineCount("TwitchChat Member Left { name:viewer_b }"));
    // Lookup by name ignores case and gives the index, here 0, or -1 when nobody has that name.
    EXPECT_EQ(0, s.Chat().FindMember("FERRA"));
    EXPECT_EQ(-1, s.Chat().FindMember("viewer_b"));

    // The same list again changes nothing.
    ASSERT_TRUE(s.Answer(ChattersBody({"ferra", "Viewer_A"}, {})));
    EXPECT_EQ(4, s.SignalCount(GameSignalType::TwitchChatChanged));
    // Confirms over all recorded requests that the streamer's own account was not looked up.
    for (const RecordedHttpRequest& request : s.bed.server.Requests())
        EXPECT_NE("/api/twitchusers/ferra", request.target);
    EXPECT_EQ(Strings(), s.steam.output.Errors());
}

TEST(TwitchChatTest, LinesGoBothWaysWithinTheirLength)
{
    ChatScene s;
    // A received line is announced with the sender in the signal's text and the message in its
    // chatLine.
    const StreamingChatLine line{"ashcasts", "gl hf"};
    s.service->chatListener->OnChatLines(&line, 1);
    ASSERT_EQ(1, s.SignalCount(GameSignalType::TwitchChatMessageReceived));
    EXPECT_STREQ("ashcasts", s.steam.slots.signals.back().text);
    EXPECT_STREQ("gl hf", s.steam.slots.signals.back().chatLine);
    EXPECT_EQ(1, s.steam.LineCount("TwitchChat::OnChatMessage (ashcasts) : gl hf"));

    // A message of exactly the maximum length is still sent; one character more trips the assert
    // and is dropped.
    const std::string longest(TwitchChat::kMaxChatMessageLength, 'x');
    s.twitch.SendChatMessage(longest.c_str());
    s.twitch.SendChatMessage((longest + "x").c_str());
    // Bans and timeouts travel as ordinary chat lines with a command in front, so they appear in
    // sentLines and raise the sent signal. An empty name is stopped by an assert, as otherwise a
    // command without a target would go out.
    s.twitch.BanMember("troll");
    s.twitch.TimeoutMember("troll");
    s.twitch.BanMember("");
    EXPECT_EQ(Strings({longest, "/ban troll", "/timeout troll"}), s.service->sentLines);
    EXPECT_EQ(Strings({"GetStringLength(message) <= kMaxChatMessageLength", "!IsStringEmpty(chatMemberName)"}),
              s.steam.output.Asserts());
    // Five calls less the two stopped by asserts.
    EXPECT_EQ(3, s.SignalCount(GameSignalType::TwitchChatMessageSent));
    // Index 0 holds the received message from above, so the first sent one is at 1.
    EXPECT_EQ(longest, s.steam.slots.signals[1].chatLine.GetBuffer());

    s.service->errors["ChatSendMessage"] = StreamingService::kChatNotConnected;
    // A refused send reports an error and raises no signal, which is why the count stays at 3.
    s.twitch.SendChatMessage("lost");
    EXPECT_EQ(Strings{"TTV_Chat_SendMessage Failed: failed"}, s.steam.output.Errors());
    EXPECT_EQ(3, s.SignalCount(GameSignalType::TwitchChatMessageSent));
}

TEST(TwitchChatTest, ALostChatStopsAndStartsAgain)
{
    ChatScene s;
    s.service->chatListener->OnChatStatus(StreamingService::kChatConnectionLost);
    // Reconnecting takes two updates: after the first the chat is shutting down, and the second
    // brings the completed shutdown and starts the chat again.
    s.twitch.Update();
    EXPECT_EQ(1, s.steam.LineCount("Twitch: Stopping chat for reconnect."));
    EXPECT_EQ(1, s.service->Calls("ChatShutdown"));
    EXPECT_TRUE(s.Chat().IsShuttingDown());
    s.twitch.Update();
    EXPECT_EQ(1, s.steam.LineCount("TwitchChat::OnChatShutdown : ok"));
    EXPECT_EQ(1, s.steam.LineCount("Twitch: Starting chat for reconnect."));
    // The scene's log-in accounts for the first call, the reconnect for the second. The same holds
    // for ChatConnect below.
    EXPECT_EQ(2, s.service->Calls("ChatInit"));
    s.service->chatListener->OnChatInitialized(StreamingService::kOk);
    EXPECT_TRUE(s.Chat().IsChatting());
    EXPECT_EQ(2, s.service->Calls("ChatConnect"));
    EXPECT_EQ("Ferra", s.service->lastChatUserName);
    EXPECT_EQ(Strings(), s.steam.output.Errors());
}

TEST(TwitchChatTest, ALongNameIsCutAndStaysOneMember)
{
    ChatScene s;
    // The capacity includes the terminating zero, so the longest name that fits has one character
    // less.
    const std::string cut(TwitchChatMember::kNameCapacity - 1, 'n');
    s.bed.server.SetRoute("/api/twitchusers/" + cut, 200,
                          "{\"TwitchUserName\":\"" + cut + "\",\"AccountId\":0,\"StreamRating\":0,\"WarningLevel\":0}");
    ASSERT_TRUE(s.Answer(ChattersBody({}, {cut + "nnnnnnn"})));
    // The full name must be matched to the entry stored under the cut name. Compared uncut, it
    // would look like one member leaving and another joining, and a second change signal would
    // follow.
    ASSERT_TRUE(s.Answer(ChattersBody({}, {cut + "nnnnnnn"})));
    EXPECT_EQ(Strings{cut + " Viewer 0"}, s.MemberLines());
    EXPECT_EQ(1, s.SignalCount(GameSignalType::TwitchChatChanged));
    EXPECT_EQ(0, s.steam.LineCount("TwitchChat Member Left { name:" + cut + " }"));
    EXPECT_EQ(Strings(), s.steam.output.Errors());
}

// The match client's chat rules: what it sends for the HUD chat and which relayed messages it lets
// through to the match chat, by destination, the sender's side and the user's chat settings.
#include "Game/Core/GameSettings.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/Qor/QorParty.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeSteamScope.h"
#include "Support/HostedFakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Accounts are named by what they are to the local one, whose id comes from the hosted client
// because that is the account it sends under.
constexpr int64_t kChatSelf = HostedFakeWorldClient::kLocalAccountId;
constexpr int64_t kChatAlly = 43;
constexpr int64_t kChatFriendAlly = 44;
constexpr int64_t kChatPartyAlly = 45;
constexpr int64_t kChatIgnoredAlly = 46;
constexpr int64_t kChatEnemy = 60;
constexpr int64_t kChatFriendEnemy = 61;
// Not seated in ChatLobby(), so no player index can be found for it.
constexpr int64_t kChatUnseated = 99;

// Membership is the one answer that matters here, and it comes from the set a test fills. The
// local account isn't in the set, so its own messages can't pass as a party member's.
class ChatQorParty : public QorParty
{
public:
    void AddPartyMemberSuggestion(int64_t, SuggestionReason) override {}
    bool IsPartyMember(int64_t accountId) const override { return members.count(accountId) != 0; }
    bool CanCreateParty() const override { return false; }
    bool CanSendPartyInvite() const override { return false; }
    bool IsInParty() const override { return !members.empty(); }
    bool IsPartyLeader() const override { return false; }

    std::set<int64_t> members;
};

// The lobby of a five-a-side match: the local account and four allies on team 0 (seats 0 to 4),
// two enemies on team 1 (seats 5 and 6).
Lobby ChatLobby()
{
    Lobby lobby;
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    // The position in this array is the seat, and so the player index a message is shown from:
    // kChatEnemy is at 5, which is the shownFrom of its case. Moving an entry changes the expected
    // values of the cases.
    const int64_t accounts[] = {kChatSelf,        kChatAlly,  kChatFriendAlly, kChatPartyAlly,
                                kChatIgnoredAlly, kChatEnemy, kChatFriendEnemy};
    for (int32_t seat = 0; seat < 7; ++seat)
    {
        PlayerSlotHumanDetails details;
        details.accountId = accounts[seat];
        details.playerName.Append("Player");
        seats.Slot(seat).OccupyWithHuman(details);
    }
    lobby.SetupWithoutLobby(seats);
    return lobby;
}

// Lines of the chat rules; the rest of the client's log is not theirs.
std::vector<std::string> ChatLines(const OutputCapture& capture)
{
    std::vector<std::string> lines;
    for (const std::string& line : capture.PrintedLines())
        if (line.find("Chat") != std::string::npos)
            lines.push_back(line);
    return lines;
}

// The user's chat world around a client: the game's settings, a Steam friend on each side, a party
// member and an ignored ally.
class WorldClientChatTest : public testing::Test
{
protected:
    WorldClientChatTest()
        : previousSettings(g_gameSettings)
        , previousParty(g_qorParty)
    {
        // The previous pointers were saved in the initializer list, before this line replaces the
        // global.
        g_gameSettings = &settings;
        g_qorParty = &party;
        party.members.insert(kChatPartyAlly);
        steam.platform.AddFriend(static_cast<uint64_t>(kChatFriendAlly));
        steam.platform.AddFriend(static_cast<uint64_t>(kChatFriendEnemy));
        // The friends list is refreshed at intervals. One frame a millisecond past the interval
        // makes the two friends added above known before a test begins.
        steam.RunFrame(static_cast<uint32_t>(SteamFriendsManager::kRefreshIntervalSeconds * 1000.0f) + 1);
        ignoreList.ignoredAccountIds.PushBack(kChatIgnoredAlly);
    }
    ~WorldClientChatTest() override
    {
        g_gameSettings = previousSettings;
        g_qorParty = previousParty;
    }

    // A client seated at seat 0 of ChatLobby on team 0, its game started.
    std::unique_ptr<HostedFakeWorldClient> SeatedClient()
    {
        auto hosted = std::make_unique<HostedFakeWorldClient>();
        FakeMatchClient& client = hosted->client;
        client.shouldSendGameSignals = false;
        // Passed by pointer to a member of the fixture, which outlives the clients the tests make.
        client.SetIgnoreList(&ignoreList);
        client.GetLobby().SetLobby(ChatLobby());
        client.isGameStarted = true;
        // Set by hand, as the fake client goes through no real match start. Index and team have to
        // agree with ChatLobby(), where seat 0 is on team 0.
        client.activePlayerIndex = 0;
        client.activeTeamIndex = 0;
        return hosted;
    }

    GameSettings settings;
    GameSettings* previousSettings;
    ChatQorParty party;
    QorParty* previousParty;
    FakeSteamScope steam;
    IgnoreList ignoreList;
};
} // namespace

TEST_F(WorldClientChatTest, ReceivedChatPassesByDestinationSideSettingsAndSender)
{
    enum class Moment
    {
        Started,
        BeforeStart,
        PostGame,
    };
    struct Case
    {
        const char* name;
        int64_t sender;
        // A plain number, 0 for the team and 1 for all, so that a case can also hold -1, which
        // names no destination.
        int32_t destination;
        bool isTeamChatEnabled;
        bool isCrossTeamChatEnabled;
        Moment moment;
        // The seat the match chat shows it from; -1 when dropped.
        int32_t shownFrom;
        // The rules' line; empty for none.
        std::string line;
    };
    const std::string team = " (Team Chat Disabled)";
    const std::string crossTeam = " (Cross Team Chat Disabled)";
    // Team chat switched off still lets through the user, Steam friends and party members, but
    // only from the user's own side: an enemy's team message is dropped without a line, friend or
    // not. Cross-team chat switched off stops friends as well, while an ally's message to all
    // passes with both settings off.
    const Case cases[] = {
        {"team, an ally, team chat on", kChatAlly, 0, true, false, Moment::Started, 1, ""},
        {"team, an ally, team chat off", kChatAlly, 0, false, true, Moment::Started, -1,
         "Ignoring Chat from AccountId:43" + team},
        {"team, self, team chat off", kChatSelf, 0, false, false, Moment::Started, 0, ""},
        {"team, a Steam friend, team chat off", kChatFriendAlly, 0, false, false, Moment::Started, 2, ""},
        {"team, a party member, team chat off", kChatPartyAlly, 0, false, false, Moment::Started, 3, ""},
        {"team, an enemy, every chat on", kChatEnemy, 0, true, true, Moment::Started, -1, ""},
        {"team, an enemy friend, team chat off", kChatFriendEnemy, 0, false, true, Moment::Started, -1, ""},
        {"all, an enemy, cross-team chat on", kChatEnemy, 1, false, true, Moment::Started, 5, ""},
        {"all, an enemy, cross-team chat off", kChatEnemy, 1, true, false, Moment::Started, -1,
         "Ignoring Chat from AccountId:60" + crossTeam},
        {"all, an enemy friend, cross-team chat off", kChatFriendEnemy, 1, true, false, Moment::Started, -1,
         "Ignoring Chat from AccountId:61" + crossTeam},
        {"all, an ally, every chat off", kChatAlly, 1, false, false, Moment::Started, 1, ""},
        {"an ignored ally", kChatIgnoredAlly, 1, true, true, Moment::Started, -1, "Ignoring Chat from AccountId:46"},
        {"an unseated account", kChatUnseated, 1, true, true, Moment::Started, -1,
         "Chat Warning : PlayerIndex for AccountId:99 not found"},
        {"no destination", kChatAlly, -1, true, true, Moment::Started, -1,
         "Chat Warning : dropped chat without a destination { AccountId:43 , Destination:-1 }"},
        {"before the start", kChatAlly, 1, true, true, Moment::BeforeStart, -1, ""},
        {"in post-game", kChatAlly, 1, true, true, Moment::PostGame, -1, ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        settings.isTeamChatEnabled.SetValue(each.isTeamChatEnabled);
        settings.isCrossTeamChatEnabled.SetValue(each.isCrossTeamChatEnabled);
        std::unique_ptr<HostedFakeWorldClient> hosted = SeatedClient();
        FakeMatchClient& client = hosted->client;
        client.isGameStarted = each.moment != Moment::BeforeStart;
        // Leaving a started game is what brings the client to post-game.
        if (each.moment == Moment::PostGame)
            client.LeaveGame();

        // Opened after the client is made, so the lines compared below come from handling the
        // packet alone.
        OutputCapture capture;
        ReceiveChatPacket chat;
        chat.senderAccountId = each.sender;
        chat.destination = static_cast<SendChatDestination>(each.destination);
        chat.message.Append("gl hf");
        // The qualified name calls WorldClient's own handler directly, whatever the fake client
        // overrides. What gets through ends up in playerChats.
        client.WorldClient::HandlePacket(chat);

        if (each.shownFrom == -1)
        {
            EXPECT_TRUE(client.playerChats.empty());
        }
        else
        {
            ASSERT_EQ(client.playerChats.size(), 1u);
            EXPECT_EQ(client.playerChats[0].senderPlayerIndex, each.shownFrom);
            EXPECT_EQ(client.playerChats[0].destination, chat.destination);
            EXPECT_EQ(client.playerChats[0].text, "gl hf");
        }
        // An empty line in the case means no chat line at all, so a message dropped silently must
        // stay silent.
        EXPECT_EQ(ChatLines(capture),
                  each.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{each.line});
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    }
}

TEST_F(WorldClientChatTest, RefusedChatSendsNothingAndAcceptedChatCarriesTheLocalAccount)
{
    std::unique_ptr<HostedFakeWorldClient> hosted = SeatedClient();
    // Sent is only expected of a connected client, and the host end is where the packets are read
    // back below.
    ASSERT_TRUE(hosted->Connect());
    WorldClient& client = hosted->client;
    settings.isCrossTeamChatEnabled.SetValue(false);
    EXPECT_EQ(client.SendChat(SendChatDestination::Team, ""), WorldClientChatSendResult::Empty);
    EXPECT_EQ(client.SendChat(SendChatDestination::All, "to everyone"),
              WorldClientChatSendResult::BlockedByCrossTeamChatDisabled);
    // Cross-team chat is still off at this point, which doesn't hold back a message to the team.
    EXPECT_EQ(client.SendChat(SendChatDestination::Team, "push mid"), WorldClientChatSendResult::Sent);
    settings.isCrossTeamChatEnabled.SetValue(true);
    EXPECT_EQ(client.SendChat(SendChatDestination::All, "gg"), WorldClientChatSendResult::Sent);

    // The refused ones never went: the host's first two are the accepted ones.
    for (const auto& [destination, text] :
         {std::pair{SendChatDestination::Team, "push mid"}, std::pair{SendChatDestination::All, "gg"}})
    {
        const PooledPacket sent = hosted->TakeNext();
        ASSERT_NE(sent, nullptr);
        // The id is checked first because the static_cast below doesn't check the type itself.
        ASSERT_EQ(sent->id, WorldPacketId::SendChat);
        const SendChatPacket& chat = static_cast<const SendChatPacket&>(*sent);
        // The caller gives only destination and text; the client fills in the sender.
        EXPECT_EQ(chat.senderAccountId, kChatSelf);
        EXPECT_EQ(chat.destination, destination);
        EXPECT_STREQ(chat.message.GetBuffer(), text);
    }
}

TEST(WorldClientConstrainedChatTest, AConstrainedClientSendsNoChatAndItsAllowanceStaysAtNothing)
{
    ClientMatchSystems systems;
    TestWorldClient client;
    // Opened before Setup(), which prints the line about the constraint.
    OutputCapture capture;
    client.Setup(ConstrainedChatSetupParams());
    const std::vector<std::string> lines = capture.PrintedLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WorldClient Chat is constrained. AllowedChatCount = 0"), 1);
    // The second attempt shows that a refusal neither takes the allowance below 0 nor opens it up.
    for (int32_t attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_EQ(client.SendChat(SendChatDestination::Team, "hello"), WorldClientChatSendResult::BlockedByChatLimiter);
        EXPECT_EQ(client.GetAllowedChatCount(), 0);
    }
    // Refused before the network was asked: a send without a host would have warned.
    for (const std::string& line : capture.PrintedLines())
        EXPECT_EQ(line.find("SendPacket ignored"), std::string::npos) << line;
}

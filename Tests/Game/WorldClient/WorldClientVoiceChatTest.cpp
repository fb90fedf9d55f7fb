// Team voice of a client whose lobby a test sets, over a test voice source in the Steam stand-in
// and voice players that keep what they are fed: who the members are, who is sent to and heard,
// when anything is recorded, and who shows as talking.
#include "Game/WorldClient/WorldClientVoiceChat.h"

#include "Game/Core/GameSettings.h"
#include "Game/Steam/SteamVoiceChat.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeSoundSystem.h"
#include "Support/FakeSteamScope.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The same number stands for a player in the lobby and on Steam: the fixture befriends 44 and test
// packets name their sender by these constants, so a seat and its Steam peer match by equal value.
constexpr int64_t kVoiceSelf = 42;
constexpr int64_t kVoiceAlly = 43;
constexpr int64_t kVoiceFriendAlly = 44;
constexpr int64_t kVoiceEnemy = 60;

// A voice source that records what it is asked and hands out what a test gives it.
class TestSteamVoiceChat : public SteamVoiceChat
{
public:
    // Every question is recorded before it is answered, so an empty recordingWanted means Steam
    // was not asked at all, while a false entry means it was asked to stop.
    SteamVoiceBytes GetVoice(bool isRecordingWanted, bool) override
    {
        recordingWanted.push_back(isRecordingWanted);
        return Bytes(isRecordingWanted ? compressed : std::vector<uint8_t>());
    }
    SteamVoiceBytes DecompressVoice(const SteamVoiceBytes&) override { return Bytes(samples); }
    void SendP2PPacket(uint64_t steamId, const SteamVoiceBytes& run) override
    {
        sent.push_back({steamId, std::vector<uint8_t>(run.data, run.data + run.size)});
    }
    // One packet is given per call, oldest first, so a caller has to repeat until false to drain
    // the queue. On false both outputs are left as they were.
    bool ReceiveP2PPacket(uint64_t& senderSteamId, SteamVoiceBytes& run) override
    {
        if (incoming.empty())
            return false;
        // The packet is kept in received before the queue drops it, because run only points at the
        // bytes; they hold until the next packet is taken.
        received = incoming.front();
        incoming.pop_front();
        senderSteamId = received.first;
        run = Bytes(received.second);
        return true;
    }

    std::vector<uint8_t> compressed = {1, 2, 3};
    std::vector<uint8_t> samples = {10, 11, 12, 13};
    std::vector<bool> recordingWanted;
    std::vector<std::pair<uint64_t, std::vector<uint8_t>>> sent;
    std::deque<std::pair<uint64_t, std::vector<uint8_t>>> incoming;

private:
    static SteamVoiceBytes Bytes(const std::vector<uint8_t>& bytes)
    {
        return SteamVoiceBytes{bytes.data(), static_cast<int32_t>(bytes.size())};
    }
    std::pair<uint64_t, std::vector<uint8_t>> received;
};

class WorldClientVoiceChatTest : public testing::Test
{
protected:
    // The initialisers save the two globals before the body replaces them; a save made later would
    // keep the fakes and leave the globals pointing into a destroyed fixture.
    WorldClientVoiceChatTest()
        : previousSettings(g_gameSettings)
        , previousSounds(g_soundSystem)
    {
        g_gameSettings = &settings;
        g_soundSystem = &sounds;
        settings.isVoiceChatEnabled.SetValue(true);
        steam.GetSteam().SetVoiceChat(&voice);
        steam.platform.AddFriend(static_cast<uint64_t>(kVoiceFriendAlly));
        // The friends list is refreshed on an interval, so time is run one millisecond past it.
        // Without this frame the friend just added could still count as unknown and start muted.
        steam.RunFrame(static_cast<uint32_t>(SteamFriendsManager::kRefreshIntervalSeconds * 1000.0f) + 1);
        client.isSetup = true;
        client.shouldSendGameSignals = false;
        client.setupParams.player.accountId = kVoiceSelf;
    }
    ~WorldClientVoiceChatTest() override
    {
        // The members' voice players come from the fake sound system, so they are released while
        // it is still installed; then Steam lets go of voice, and the globals go back last, all
        // before the fixture's own members are destroyed.
        Voice().Reset();
        steam.GetSteam().SetVoiceChat(nullptr);
        g_soundSystem = previousSounds;
        g_gameSettings = previousSettings;
    }

    // The accounts given take the seats in order (0 leaves a seat empty); the first
    // teamZeroSeatCount seats are on team 0, the others keep their team of the configuration.
    static Lobby VoiceLobby(const std::vector<int64_t>& accounts, int32_t teamZeroSeatCount = 5)
    {
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        for (int32_t seat = 0; seat < static_cast<int32_t>(accounts.size()); ++seat)
        {
            // An empty seat still uses up its index, so the accounts after it keep their seat
            // numbers.
            if (accounts[seat] == 0)
                continue;
            PlayerSlotHumanDetails details;
            details.accountId = accounts[seat];
            details.playerName.Append("Player");
            seats.Slot(seat).OccupyWithHuman(details);
            // With {43, 42, 44, 0, 0, 60} and a count of 3, seats 0 to 2 go to team 0 and seat 5
            // keeps the team the configuration gave it. A count of 7 also puts seats 5 and 6
            // there, which makes a team larger than five.
            if (seat < teamZeroSeatCount)
                seats.Slot(seat)._coreState.teamIndex = 0;
        }
        Lobby lobby;
        lobby.SetupWithoutLobby(seats);
        return lobby;
    }

    WorldClientVoiceChat& Voice() { return client.GetVoiceChat(); }
    std::vector<int64_t> MemberAccounts()
    {
        std::vector<int64_t> accounts;
        for (const WorldClientVoiceChat::TeamMember& member : Voice().TeamMembers())
            accounts.push_back(member.accountId);
        return accounts;
    }
    // Taking the list also empties it, so each call reports only what was sent since the previous
    // one, with an id repeated for each packet it got.
    std::vector<uint64_t> SentTo()
    {
        std::vector<uint64_t> ids;
        for (const auto& [id, bytes] : voice.sent)
            ids.push_back(id);
        voice.sent.clear();
        return ids;
    }
    // The cast holds because the fixture's FakeSoundSystem made the players. An unknown account
    // records a failure that does not stop the test and yields an empty static player, so the
    // reference returned is still valid.
    const FakeVoiceChatPlayer& PlayerOf(int64_t accountId)
    {
        for (const WorldClientVoiceChat::TeamMember& member : Voice().TeamMembers())
            if (member.accountId == accountId)
                return *static_cast<FakeVoiceChatPlayer*>(member.voicePlayer);
        static const FakeVoiceChatPlayer none(0);
        ADD_FAILURE() << "no member " << accountId;
        return none;
    }
    void Frame(uint32_t milliseconds)
    {
        steam.clock.Advance(milliseconds);
        Voice().Update();
    }

    GameSettings settings;
    GameSettings* previousSettings;
    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    FakeSteamScope steam;
    TestSteamVoiceChat voice;
    FakeMatchClient client;
};
} // namespace

TEST_F(WorldClientVoiceChatTest, TheMembersAreTheOtherHumansOfTheTeamWhileVoiceChatIsOn)
{
    OutputCapture capture;
    settings.willVoiceChatMuteUnknownPlayers.SetValue(true);
    client.GetLobby().SetLobby(VoiceLobby({kVoiceAlly, kVoiceSelf, kVoiceFriendAlly, 0, 0, kVoiceEnemy}, 3));
    EXPECT_EQ(MemberAccounts(), (std::vector<int64_t>{kVoiceAlly, kVoiceFriendAlly}));
    EXPECT_TRUE(Voice().IsTeamMemberBlocked(kVoiceAlly)) << "an unknown player starts muted";
    EXPECT_FALSE(Voice().IsTeamMemberBlocked(kVoiceFriendAlly)) << "a Steam friend does not";
    EXPECT_FALSE(Voice().IsTeamMember(kVoiceEnemy));
    EXPECT_FALSE(Voice().IsTeamMember(kVoiceSelf));
    ASSERT_EQ(sounds.voicePlayers.size(), 2u);
    EXPECT_EQ(sounds.voicePlayers[0]->sampleRate, 11025);
    const std::vector<std::string> lines = capture.PrintedLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "WorldClientVoiceChat adding team member : { PlayerIndex:0 , AccountId:43 }"),
              lines.end());

    // The ally leaves: the friend stays as it was, with its player.
    client.GetLobby().SetLobby(VoiceLobby({0, kVoiceSelf, kVoiceFriendAlly}, 3));
    EXPECT_EQ(MemberAccounts(), std::vector<int64_t>{kVoiceFriendAlly});
    // Destroyed players stay in the list, so index 0 is still the ally's and 1 the friend's.
    EXPECT_TRUE(sounds.voicePlayers[0]->isDestroyed);
    EXPECT_FALSE(sounds.voicePlayers[1]->isDestroyed);

    settings.isVoiceChatEnabled.SetValue(false);
    // Setting the lobby refreshed the members by itself; after the changed setting the test asks
    // for the refresh.
    client.GetVoiceChat().UpdateTeamMembers();
    EXPECT_TRUE(MemberAccounts().empty());
    EXPECT_EQ(sounds.LiveVoicePlayerCount(), 0);
    const std::vector<std::string> after = capture.PrintedLines();
    // PlayerIndex is the seat, not the place in the member list: the friend is the only member
    // left but sits in seat 2.
    EXPECT_NE(std::find(after.begin(), after.end(),
                        "WorldClientVoiceChat removing team member : { PlayerIndex:2 , AccountId:44 }"),
              after.end());
}

TEST_F(WorldClientVoiceChatTest, ABlockedMemberIsNeitherSentToNorHeardUntilUnblocked)
{
    settings.willVoiceChatMuteUnknownPlayers.SetValue(false);
    client.GetLobby().SetLobby(VoiceLobby({kVoiceSelf, kVoiceAlly, kVoiceFriendAlly}));
    OutputCapture capture;
    Voice().SetIsTeamMemberBlocked(kVoiceAlly, true);
    EXPECT_EQ(
        capture.PrintedLines(),
        std::vector<std::string>{"WorldClientVoiceChat::SetIsTeamMemberBlocked { AccountId:43 , IsBlocked:true }"});
    voice.incoming.push_back({kVoiceAlly, {1, 1}});
    voice.incoming.push_back({kVoiceFriendAlly, {2, 2, 2}});
    voice.incoming.push_back({kVoiceEnemy, {3}});
    Frame(16);
    EXPECT_EQ(SentTo(), std::vector<uint64_t>{kVoiceFriendAlly});
    EXPECT_TRUE(PlayerOf(kVoiceAlly).bytes.empty());
    EXPECT_EQ(PlayerOf(kVoiceFriendAlly).bytes, (std::vector<uint8_t>{2, 2, 2}));
    EXPECT_TRUE(voice.incoming.empty()) << "every waiting packet is taken";
    EXPECT_TRUE(Voice().IsLocalPlayerTalking());

    Voice().SetIsTeamMemberBlocked(kVoiceAlly, false);
    voice.incoming.push_back({kVoiceAlly, {4}});
    Frame(16);
    EXPECT_EQ(SentTo(), (std::vector<uint64_t>{kVoiceAlly, kVoiceFriendAlly}));
    // Only the new packet is there: the one that came during the block was dropped, not held back
    // for later.
    EXPECT_EQ(PlayerOf(kVoiceAlly).bytes, std::vector<uint8_t>{4});
    EXPECT_EQ(voice.sent.size(), 0u);
}

TEST_F(WorldClientVoiceChatTest, NothingIsRecordedWhileNoOneListensOrChatIsConstrained)
{
    settings.willVoiceChatMuteUnknownPlayers.SetValue(true);
    client.GetLobby().SetLobby(VoiceLobby({kVoiceSelf, kVoiceAlly}));
    // The ally is no Steam friend, so it starts muted, and as the only member it leaves no
    // listener.
    ASSERT_TRUE(Voice().IsTeamMemberBlocked(kVoiceAlly));
    voice.incoming.push_back({kVoiceAlly, {9}});
    Frame(16);
    EXPECT_TRUE(voice.recordingWanted.empty()) << "with every member blocked Steam is not asked";
    EXPECT_TRUE(voice.incoming.empty()) << "receiving goes on";
    EXPECT_TRUE(PlayerOf(kVoiceAlly).bytes.empty());

    // A constrained client asks Steam to stop, and nothing it had is sent.
    Voice().SetIsTeamMemberBlocked(kVoiceAlly, false);
    client.setupParams.IsChatConstrained = true;
    Frame(16);
    // This one entry comes from the constrained frame; the frame with everyone blocked added none.
    EXPECT_EQ(voice.recordingWanted, std::vector<bool>{false});
    EXPECT_TRUE(SentTo().empty());
    client.setupParams.IsChatConstrained = false;
    Frame(16);
    EXPECT_EQ(voice.recordingWanted, (std::vector<bool>{false, true}));
    EXPECT_EQ(SentTo(), std::vector<uint64_t>{kVoiceAlly});

    // With push-to-talk on, the button is released until the game's inputs hold it.
    settings.isVoiceChatRecordingPushToTalk.SetValue(true);
    Frame(16);
    EXPECT_EQ(voice.recordingWanted.back(), false);
    EXPECT_TRUE(SentTo().empty());
}

TEST_F(WorldClientVoiceChatTest, AMemberTalksAfterASecondOfVoiceAndStopsHalfASecondAfterIt)
{
    settings.willVoiceChatMuteUnknownPlayers.SetValue(false);
    client.GetLobby().SetLobby(VoiceLobby({kVoiceSelf, kVoiceAlly}));
    voice.compressed.clear();
    EXPECT_FALSE(Voice().IsTeamMemberTalking(kVoiceAlly));
    // Voice every 0.3 s: the talk starts with the first packet and shows once over a second old.
    const float start = steam.clock.Seconds() + 0.3f;
    for (int32_t packet = 0; packet < 5; ++packet)
    {
        voice.incoming.push_back({kVoiceAlly, {1}});
        Frame(300);
        // The five packets fall 0, 0.3, 0.6, 0.9 and 1.2 s after the start, so only the last is
        // past a second. The 0.3 s gaps are under the half second that ends a talk, so the start
        // time does not move.
        EXPECT_EQ(Voice().IsTeamMemberTalking(kVoiceAlly), packet >= 4) << packet;
        EXPECT_FLOAT_EQ(Voice().TeamMemberTalkStartTime(kVoiceAlly), start);
    }
    Frame(490);
    EXPECT_TRUE(Voice().IsTeamMemberTalking(kVoiceAlly)) << "within half a second of the last packet";
    // 490 + 20 makes 510 ms since the last packet, past the half second: the talk ends and its
    // start time goes back to 0.
    Frame(20);
    EXPECT_FALSE(Voice().IsTeamMemberTalking(kVoiceAlly));
    EXPECT_EQ(Voice().TeamMemberTalkStartTime(kVoiceAlly), 0.0f);
    EXPECT_FALSE(Voice().IsTeamMemberTalking(kVoiceEnemy));
    EXPECT_FALSE(Voice().IsLocalPlayerTalking()) << "the microphone gave nothing";
}

TEST_F(WorldClientVoiceChatTest, ASixthWantedMemberIsReportedAndLeftOutAndResetReleasesEveryPlayer)
{
    OutputCapture capture;
    // All seven seats are on team 0, which leaves six others for a list that holds five. The
    // overflow is recorded as an assert, the run goes on, and 106 stays out.
    client.GetLobby().SetLobby(VoiceLobby({kVoiceSelf, 101, 102, 103, 104, 105, 106}, 7));
    EXPECT_EQ(MemberAccounts(), (std::vector<int64_t>{101, 102, 103, 104, 105}));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"CanPushBack()"});
    Voice().Reset();
    EXPECT_TRUE(MemberAccounts().empty());
    // The list counts each player ever made, so five also shows that none was made for the sixth
    // member.
    EXPECT_EQ(sounds.voicePlayers.size(), 5u);
    EXPECT_EQ(sounds.LiveVoicePlayerCount(), 0);
}

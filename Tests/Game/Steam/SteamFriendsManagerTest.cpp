/*
 * Checks how the friends manager follows Steam's friend list, friend states and chat while a test
 * moves a fake clock frame by frame. Tests change the fake platform's friends or queue chat
 * messages, run a frame, and then read the manager's list, the signals raised and the lines
 * logged. The list is read after an interval of ten seconds, whereas friend states are looked at
 * one friend a frame and chat arrives in the next frame. Signals pile up in the scope until a test
 * clears them, so the expected counts include earlier ones.
 */
#include "Game/Steam/SteamFriendsManager.h"

#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamBuildConfiguration.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr uint64_t kFirstFriendId = 76561198000000200u;
// Just past the refresh interval.
constexpr uint32_t kRefreshMs = 10001;

class SteamFriendsManagerTest : public ::testing::Test
{
protected:
    SteamFriendsManager& Manager() { return scope.GetSteam().GetFriendsManager(); }
    // Friend i gets the id kFirstFriendId + i and the name "Friend" followed by i. Counting starts
    // at 0 on every call, so a second call adds the same ids again instead of continuing after the
    // last one.
    void AddFriends(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            scope.platform.AddFriend(kFirstFriendId + static_cast<uint64_t>(i)).personaName =
                "Friend" + std::to_string(i);
    }
    // The friend who was looked at last: the only one whose rich presence was read this frame.
    int32_t FriendLookedAt()
    {
        // Works only if the test has put marker into the rich presence of all friends before the
        // frame: the one friend whose cached version equals it was read in that frame. The result
        // is his index in the list, or -1 when nobody matches.
        for (int32_t i = 0; i < Manager().GetFriendCount(); ++i)
            if (Manager().GetFriend(i)->GetAccountCacheVersion() == marker)
                return i;
        return -1;
    }

    FakeSteamScope scope;
    // Set by the test to a value not used in an earlier frame; a repeated value would also match
    // friends read before.
    int32_t marker = 0;
};
} // namespace

TEST_F(SteamFriendsManagerTest, TheListIsReadAfterTenSecondsAndRebuiltOnlyWhenItsCountChanges)
{
    AddFriends(2);
    // 9999 ms is still too early and Steam isn't even asked for a count; the 2 ms below bring the
    // clock to 10001 and the list is read.
    scope.RunFrame(9999);
    EXPECT_EQ(Manager().GetFriendCount(), 0);
    EXPECT_TRUE(scope.platform.friendCountFlags.empty());
    scope.RunFrame(2);
    ASSERT_EQ(Manager().GetFriendCount(), 2);
    EXPECT_EQ(scope.platform.friendCountFlags, std::vector<int32_t>{OnlinePlatformFriends::kFriendFlagImmediate});
    EXPECT_EQ(scope.SignalTypes(), std::vector<GameSignalType>{GameSignalType::SteamFriendsChanged});

    // The same count: the list stays as it was, even though Steam's order changed.
    std::swap(scope.platform.friendIds[0], scope.platform.friendIds[1]);
    scope.RunFrame(kRefreshMs);
    EXPECT_EQ(scope.platform.friendCountFlags.size(), 2u);
    // Steam now lists the second friend first, but the manager still has the first one at index 0,
    // and no further signal was raised.
    EXPECT_EQ(Manager().GetFriend(0)->GetSteamId(), kFirstFriendId);
    EXPECT_EQ(scope.SignalTypes().size(), 1u);

    // Repeats two ids that are already there, which doesn't matter here: the count goes from 2 to
    // 5, and that is what triggers the rebuild. The frames of 5000 and 5001 ms again add up to
    // just past the interval.
    AddFriends(3);
    scope.RunFrame(5000);
    EXPECT_EQ(Manager().GetFriendCount(), 2);
    scope.RunFrame(5001);
    EXPECT_EQ(Manager().GetFriendCount(), 5);
    EXPECT_EQ(scope.SignalTypes().size(), 2u);
}

TEST_F(SteamFriendsManagerTest, OneFriendAFrameIsLookedAtAfterTheIndexMoves)
{
    AddFriends(3);
    std::vector<int32_t> lookedAt;
    for (int32_t frame = 1; frame <= 4; ++frame)
    {
        marker = frame;
        // All friends get the new value, but the manager picks it up from one of them; the others
        // keep the value of an earlier frame.
        for (uint64_t id : scope.platform.friendIds)
            scope.platform.users[id].richPresence["qor_account_cache"] = std::to_string(frame);
        scope.RunFrame(frame == 1 ? kRefreshMs : 16);
        lookedAt.push_back(FriendLookedAt());
    }
    // The index moves before the look, so the frame that reads the list starts with friend 1 and
    // not 0. With three friends it then goes 2, wraps to 0 and comes back to 1.
    EXPECT_EQ(lookedAt, (std::vector<int32_t>{1, 2, 0, 1}));
}

TEST_F(SteamFriendsManagerTest, AChangedFriendStateIsSignalled)
{
    AddFriends(1);
    scope.RunFrame(kRefreshMs);
    // Drops the signal raised by reading the list, so that what follows can only come from the
    // friend's state. With a single friend, the one look a frame always falls on him.
    scope.slots.signals.clear();
    // A look that finds the state unchanged raises no signal.
    scope.RunFrame();
    EXPECT_TRUE(scope.slots.signals.empty());
    FakeOnlinePlatform::FakeFriend& fakeFriend = scope.platform.users[kFirstFriendId];
    fakeFriend.isPlaying = true;
    fakeFriend.appId = kSteamAppId;
    fakeFriend.richPresence["gamestate"] = "InPreGameLobby";
    scope.RunFrame();
    EXPECT_EQ(scope.SignalTypes(), std::vector<GameSignalType>{GameSignalType::SteamFriendsChanged});
    EXPECT_EQ(Manager().GetFriend(0)->GetFriendState(), SteamFriendState::InPreGameLobby);
}

TEST_F(SteamFriendsManagerTest, ADisabledUpdateLooksAtNothing)
{
    AddFriends(1);
    Manager().SetUpdateDisabled(true);
    // Setting the same value again is not logged, hence the single "true" line expected below.
    Manager().SetUpdateDisabled(true);
    scope.RunFrame(kRefreshMs);
    EXPECT_EQ(Manager().GetFriendCount(), 0);
    Manager().SetUpdateDisabled(false);
    // The interval ran out while updates were disabled, so the first enabled frame reads the list
    // without a new wait.
    scope.RunFrame();
    EXPECT_EQ(Manager().GetFriendCount(), 1);
    EXPECT_EQ(scope.LineCount("SteamFriendsManager Update Disabled : true"), 1);
    EXPECT_EQ(scope.LineCount("SteamFriendsManager Update Disabled : false"), 1);
}

TEST_F(SteamFriendsManagerTest, FriendsAreFoundByExactNameAndCountedWhenOnline)
{
    AddFriends(3);
    // Away counts as online just as Online does, while the first friend keeps the state he was
    // added with and is not counted: two of three.
    scope.platform.users[kFirstFriendId + 1].personaState = OnlinePlatformFriends::kPersonaStateAway;
    scope.platform.users[kFirstFriendId + 2].personaState = OnlinePlatformFriends::kPersonaStateOnline;
    scope.RunFrame(kRefreshMs);
    EXPECT_EQ(Manager().FindFriendByName("Friend2"), 2);
    EXPECT_EQ(Manager().FindFriendByName("friend2"), -1);
    EXPECT_EQ(Manager().CountOnlineFriends(), 2);
    // The valid indices are 0 to 2. One past the end gives null and an assert, not an access
    // outside the list.
    EXPECT_EQ(Manager().GetFriend(3), nullptr);
    EXPECT_EQ(scope.output.Asserts(), std::vector<std::string>{"_friendIds.IsIndexValid(i)"});
    DynamicVector<uint64_t> ids;
    ids.PushBack(kFirstFriendId);
    EXPECT_TRUE(ContainsAccountId(ids, kFirstFriendId));
    EXPECT_FALSE(ContainsAccountId(ids, kFirstFriendId + 1));
}

TEST_F(SteamFriendsManagerTest, ChatMessagesAreSignalledTypingIsIgnoredOthersAreLogged)
{
    AddFriends(2);
    // No list has been read in this short frame, so chat is handled without the senders being in
    // the manager's list.
    scope.platform.QueueChatMessage(kFirstFriendId, "hello there", OnlinePlatformFriends::kChatEntryMessage);
    scope.platform.QueueChatMessage(kFirstFriendId, "", OnlinePlatformFriends::kChatEntryTyping);
    scope.platform.QueueChatMessage(kFirstFriendId + 1, "invite", 4);
    scope.RunFrame();
    ASSERT_EQ(scope.SignalTypes(), std::vector<GameSignalType>{GameSignalType::SteamFriendChatMessageReceived});
    EXPECT_EQ(scope.slots.signals[0].id, static_cast<int64_t>(kFirstFriendId));
    EXPECT_STREQ(scope.slots.signals[0].text, "hello there");
    EXPECT_EQ(scope.LineCount("SteamFriendChatMsg received { UserId:76561198000000200 , MessageId:0 }"), 1);
    // The typing entry took message id 1, so the third message has id 2. It is logged as received
    // before its type is found to be one to ignore.
    EXPECT_EQ(scope.LineCount("SteamFriendChatMsg received { UserId:76561198000000201 , MessageId:2 }"), 1);
    EXPECT_EQ(scope.LineCount("Ignoring SteamFriendChatMsg { ChatEntryType:4 }"), 1);
    EXPECT_EQ(scope.LineCount("Ignoring SteamFriendChatMsg { ChatEntryType:2 }"), 0);
}

TEST_F(SteamFriendsManagerTest, SentMessagesGoToSteamAndAreSignalled)
{
    // An empty message is dropped before Steam and raises no signal, which is why one reply and
    // one signal are expected from two calls.
    Manager().SendMessage(kFirstFriendId, "");
    Manager().SendMessage(kFirstFriendId, "gg");
    EXPECT_EQ(scope.platform.replies, (std::vector<std::pair<uint64_t, std::string>>{{kFirstFriendId, "gg"}}));
    ASSERT_EQ(scope.SignalTypes(), std::vector<GameSignalType>{GameSignalType::SteamFriendChatMessageSent});
    EXPECT_EQ(scope.slots.signals[0].id, static_cast<int64_t>(kFirstFriendId));
    EXPECT_STREQ(scope.slots.signals[0].text, "gg");
    // Without the friends service the call returns with nothing sent; the reply count stays at
    // one.
    scope.platform.hasFriends = false;
    Manager().SendMessage(kFirstFriendId, "gg");
    EXPECT_EQ(scope.platform.replies.size(), 1u);
}

TEST_F(SteamFriendsManagerTest, RecentPartnersAreFoundExactlyFirstThenWithoutRegardToCase)
{
    AddFriends(3);
    // Gives two partners names that differ in case alone, "friend0" and "Friend0", so that exact
    // and case-blind searches can lead to different people.
    scope.platform.users[kFirstFriendId + 1].personaName = "friend0";
    for (uint64_t id : {kFirstFriendId + 1, kFirstFriendId, kFirstFriendId + 2})
        scope.platform.QueueChatMessage(id, "hi", OnlinePlatformFriends::kChatEntryMessage);
    scope.RunFrame();
    uint64_t found = 0;
    ASSERT_TRUE(Manager().FindRecentChatPartner("Friend0", found));
    EXPECT_EQ(found, kFirstFriendId);
    // No partner has exactly this name, so the search goes on to the case-blind pass and finds
    // "Friend2".
    ASSERT_TRUE(Manager().FindRecentChatPartner("FRIEND2", found));
    EXPECT_EQ(found, kFirstFriendId + 2);
    EXPECT_FALSE(Manager().FindRecentChatPartner("Friend9", found));

    // A partner who speaks again keeps the name of his first message.
    scope.platform.users[kFirstFriendId].personaName = "Renamed";
    scope.platform.QueueChatMessage(kFirstFriendId, "again", OnlinePlatformFriends::kChatEntryMessage);
    scope.RunFrame();
    EXPECT_FALSE(Manager().FindRecentChatPartner("Renamed", found));
    // Both names match here. This partner wins because his "again" was the latest message, and he
    // is still known by his old name.
    ASSERT_TRUE(Manager().FindRecentChatPartner("FRIEND0", found));
    EXPECT_EQ(found, kFirstFriendId);
    // Without regard to case the most recent of "friend0" and "Friend0" wins; exactly, the one named so.
    scope.platform.QueueChatMessage(kFirstFriendId + 1, "me too", OnlinePlatformFriends::kChatEntryMessage);
    scope.RunFrame();
    ASSERT_TRUE(Manager().FindRecentChatPartner("FRIEND0", found));
    EXPECT_EQ(found, kFirstFriendId + 1);
    ASSERT_TRUE(Manager().FindRecentChatPartner("Friend0", found));
    EXPECT_EQ(found, kFirstFriendId);
}

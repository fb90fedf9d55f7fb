/*
 * Drives the streamer reward flow of a client against a fake service: the verdict on whether a
 * reward can be given, the request that goes out and what its answer changes. RewarderScene
 * prepares the log-in response, the chat list and the global random stream, and each test then
 * calls LogIn itself, so permission and next time come from that response. A reward given leaves
 * the rewarder waiting until an answer arrives, and tests must send or hand over that answer
 * before another reward is possible. The current time is an argument throughout, so verdicts do
 * not depend on the clock.
 */
#include "Game/Qor/Resources/QorTwitchStreamRewarder.h"

#include "Core/Math/RandomStream.h"
#include "Game/Qor/Generated/GiveTwitchStreamRewardRequest.h"
#include "Game/Qor/Generated/GiveTwitchStreamRewardResponse.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Support/QorClientScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Result = QorTwitchStreamCanGiveRewardResult;

// The same id twice, once as text for the fake Steam user and once as a number for the chat lists.
// The two must change together, or the local account would no longer be recognised among the
// members.
constexpr const char* kRewarderLocalUserIdText = "76561198000009999";
constexpr uint64_t kRewarderLocalUserId = 76561198000009999u;
// The log line expected for the granted answer spells out this value plus 3600 seconds as text, so
// a change here needs a change there.
constexpr int64_t kRewarderNextGiveTime = 1700000000;

// A logged-in streamer allowed to give rewards from kRewarderNextGiveTime on, with a chat of his own.
class RewarderScene
{
public:
    // The initialiser reads the global stream before the body replaces it, which is what lets the
    // destructor put it back. Nothing logs in here: the response is only laid ready.
    explicit RewarderScene(bool canEverGiveRewards = true)
        : previousStream(g_randomStream)
    {
        g_randomStream = &stream;
        scene.steam.GetSteam().SetupUser(kRewarderLocalUserIdText, "");
        Qor::LoginResponse login;
        login.statusCode = Qor::StatusCode::Ok;
        login.accountId = QorClientScene::kFakeSteamUserId;
        login.canEverGiveTwitchStreamRewards = canEverGiveRewards;
        login.nextGiveTwitchStreamRewardTime = DateTime(kRewarderNextGiveTime);
        scene.service.SetLoginResponse(login);
        // The rewarder keeps looking at this same list, so later SetMembers calls take effect
        // without handing it over again.
        Rewarder().SetChatMembers(&members);
    }
    ~RewarderScene()
    {
        // The member list is destroyed before the scene, because it is declared after it.
        // Unhooking it first keeps the rewarder from holding a pointer to a dead list while the
        // client shuts down.
        Rewarder().SetChatMembers(nullptr);
        g_randomStream = previousStream;
    }

    QorTwitchStreamRewarder& Rewarder() { return scene.client.TwitchStreamRewarder(); }
    // count members, the first ones linked to the accounts given, the rest to none.
    void SetMembers(int32_t count, const std::vector<uint64_t>& accountIds)
    {
        // Clearing first lets one scene go through lists of different lengths without members left
        // from the previous case.
        members.Clear();
        for (int32_t i = 0; i < count; ++i)
        {
            TwitchChatMember& member = members.PushBack();
            member.name = FixedString<TwitchChatMember::kNameCapacity>("viewer%d", i);
            // With count 10 and accounts {5, 6}, viewer0 gets 5, viewer1 gets 6 and viewer2 to
            // viewer9 get 0. Accounts beyond the count are dropped.
            member.accountId = i < static_cast<int32_t>(accountIds.size()) ? accountIds[i] : 0;
        }
    }
    std::unique_ptr<Qor::GiveTwitchStreamRewardRequest> SentRequest()
    {
        // Ownership moves from the base pointer to the typed one through release(). The cast
        // relies on the wait being for this message id alone. A null message stays null, so
        // callers check the result before reading it.
        std::unique_ptr<Qor::Message> sent =
            scene.service.WaitForMessage(Qor::MessageId::GiveTwitchStreamRewardRequest);
        return std::unique_ptr<Qor::GiveTwitchStreamRewardRequest>(
            static_cast<Qor::GiveTwitchStreamRewardRequest*>(sent.release()));
    }

    // Declared first and so destroyed last: the client in it outlives the stream and the member
    // list that it is pointed at.
    QorClientScene scene;
    RandomStream stream;
    DynamicVector<TwitchChatMember> members;

private:
    RandomStream* previousStream;
};
}

// The verdicts have a fixed precedence: log-in, then time, then the number of viewers, then the
// number of eligible ones. Nine members a second too early therefore give NotTime, not
// NotEnoughViewers. The limits are inclusive: ten members, two eligible and exactly the next time
// are enough.
TEST(QorTwitchStreamRewarderTest, TheTestsComeInTheirOrder)
{
    const DateTime atTime(kRewarderNextGiveTime);
    RewarderScene s;
    s.SetMembers(10, {5, 6});
    // List and time would already qualify here, so only the missing log-in can cause this verdict.
    EXPECT_EQ(Result::NotLoggedIn, s.Rewarder().GetCanGiveReward(atTime));
    ASSERT_TRUE(s.scene.LogIn());
    EXPECT_TRUE(s.Rewarder().CanEverGiveRewards());
    EXPECT_EQ(kRewarderNextGiveTime, s.Rewarder().NextGiveTime().GetTime());

    const struct
    {
        const char* name;
        int32_t memberCount;
        std::vector<uint64_t> accountIds;
        int64_t now;
        Result result;
    } cases[] = {
        {"ten members, two eligible, at the time", 10, {5, 6}, kRewarderNextGiveTime, Result::CanGive},
        {"a second before the time", 10, {5, 6}, kRewarderNextGiveTime - 1, Result::NotTime},
        {"nine members, all eligible", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, kRewarderNextGiveTime, Result::NotEnoughViewers},
        {"nine members, too early", 9, {}, kRewarderNextGiveTime - 1, Result::NotTime},
        {"one eligible", 10, {5}, kRewarderNextGiveTime, Result::NotEnoughEligableViewers},
        // The local account and members linked to no account are never eligible.
        {"the local account",
         10,
         {5, kRewarderLocalUserId, 0},
         kRewarderNextGiveTime,
         Result::NotEnoughEligableViewers},
        {"eleven members, three eligible",
         11,
         {5, kRewarderLocalUserId, 6, 7},
         kRewarderNextGiveTime + 100,
         Result::CanGive},
    };
    for (const auto& c : cases)
    {
        // All cases share one logged-in scene, and asking for the verdict does not change it, so
        // only the list and the time differ between them.
        s.SetMembers(c.memberCount, c.accountIds);
        EXPECT_EQ(c.result, s.Rewarder().GetCanGiveReward(DateTime(c.now))) << c.name;
    }
    s.SetMembers(11, {5, kRewarderLocalUserId, 6, 7});
    // Accounts 5, 6 and 7 count. The local account and the seven members with account 0 do not,
    // which leaves 3 of 11.
    EXPECT_EQ(3, s.Rewarder().CountEligibleViewers());
    // Having no list at all gives the same verdict as having too few viewers and raises no assert,
    // as the last check confirms.
    s.Rewarder().SetChatMembers(nullptr);
    EXPECT_EQ(Result::NotEnoughViewers, s.Rewarder().GetCanGiveReward(atTime));
    EXPECT_EQ(Strings(), s.scene.Asserts());
}

TEST(QorTwitchStreamRewarderTest, AnAccountNeverAllowedCannotGive)
{
    RewarderScene s(false);
    s.SetMembers(10, {5, 6});
    ASSERT_TRUE(s.scene.LogIn());
    EXPECT_EQ(Result::NotEverAllowedToGiveRewards, s.Rewarder().GetCanGiveReward(DateTime(kRewarderNextGiveTime)));
    // Giving without being allowed trips the rewarder's assert. The expected string is the
    // asserted condition word for word, so rewording that condition breaks this test.
    s.Rewarder().GiveReward(DateTime(kRewarderNextGiveTime));
    EXPECT_EQ(Strings{"CanGiveReward() == QorTwitchStreamCanGiveRewardResult::CanGive"}, s.scene.Asserts());
}

// Follows two rewards through: the first is refused by the service, the second granted. The draw
// is predicted by running a second stream from the same seed.
TEST(QorTwitchStreamRewarderTest, TheRewardedMemberIsDrawnFromTheGlobalStreamAndTheAnswerSetsTheNextTime)
{
    RewarderScene s;
    RecordingQorSlot responded;
    responded.WatchSignals({QorSignalType::GiveTwitchStreamRewardResponded});
    ASSERT_TRUE(s.scene.LogIn());
    // Eligible at member indexes 1, 3 and 6 among ten members.
    s.SetMembers(10, {kRewarderLocalUserId, 501, 0, 503, 0, 0, 506});
    // Seeding comes after the log-in, so numbers drawn before this point cannot shift the sequence
    // that the expected stream replays.
    s.stream.SetSeed(4242);
    RandomStream expected;
    expected.SetSeed(4242);
    const uint64_t eligible[] = {501, 503, 506};
    // The range includes both ends, so 0 to 2 covers the three eligible accounts in the order of
    // the chat list. The draw picks among eligible viewers, not among all ten members.
    const uint64_t drawn = eligible[expected.IntInRange(0, 2)];

    s.Rewarder().GiveReward(DateTime(kRewarderNextGiveTime));
    const std::unique_ptr<Qor::GiveTwitchStreamRewardRequest> request = s.SentRequest();
    ASSERT_NE(nullptr, request);
    EXPECT_EQ(static_cast<int64_t>(drawn), request->rewardedAccountId);
    EXPECT_EQ(10, request->viewerCount);
    EXPECT_TRUE(
        s.scene.HasLine("Giving Twitch Stream Reward! AccountId:" + std::to_string(drawn) + " , ViewerCount:10"));
    // Exactly one draw.
    EXPECT_EQ(expected.IntInRange(0, 1000000), s.stream.IntInRange(0, 1000000));
    // The time is reached and the members qualify, yet a pending answer also reads as NotTime; the
    // same question gives CanGive once the refusal has arrived.
    EXPECT_EQ(Result::NotTime, s.Rewarder().GetCanGiveReward(DateTime(kRewarderNextGiveTime)));

    // A refused answer only ends the wait.
    Qor::GiveTwitchStreamRewardResponse refused;
    refused.rewardedAccountId = static_cast<int64_t>(drawn);
    refused.statusCode = Qor::StatusCode::DataError;
    ASSERT_TRUE(s.scene.service.Send(refused));
    ASSERT_TRUE(s.scene.PumpUntil([&] { return !s.Rewarder().IsWaitingForResponse(); }));
    // Only a granted reward is announced, so the slot must still be empty after the refusal.
    EXPECT_TRUE(responded.signals.empty());
    EXPECT_EQ(Result::CanGive, s.Rewarder().GetCanGiveReward(DateTime(kRewarderNextGiveTime)));

    s.Rewarder().GiveReward(DateTime(kRewarderNextGiveTime));
    ASSERT_NE(nullptr, s.SentRequest());
    Qor::GiveTwitchStreamRewardResponse given;
    // The second draw may have picked another account. The signal is checked against 503 because
    // it reports the account named in the answer, not the one requested.
    given.rewardedAccountId = 503;
    given.nextGiveTwitchStreamRewardTime = DateTime(kRewarderNextGiveTime + 3600);
    given.rewardGoodName.Append("Chest_Moorland");
    given.statusCode = Qor::StatusCode::Ok;
    ASSERT_TRUE(s.scene.service.Send(given));
    ASSERT_TRUE(s.scene.PumpUntil([&] { return !responded.signals.empty(); }));
    EXPECT_EQ(503, responded.signals[0].accountId);
    EXPECT_STREQ("Chest_Moorland", responded.signals[0].name);
    EXPECT_TRUE(s.scene.HasLine("Qor => GiveTwitchStreamRewardResponse { rewardedAccountId:503 , "
                                "nextGiveTwitchStreamRewardTime:2023-11-14T23:13:20Z , rewardGoodName:Chest_Moorland , "
                                "statusCode:Ok }"));
    // One second short of the new time is still too early, and the exact second is enough.
    EXPECT_EQ(Result::NotTime, s.Rewarder().GetCanGiveReward(DateTime(kRewarderNextGiveTime + 3599)));
    EXPECT_EQ(Result::CanGive, s.Rewarder().GetCanGiveReward(DateTime(kRewarderNextGiveTime + 3600)));
    EXPECT_EQ(Strings(), s.scene.Errors());
    // The slot is declared after the scene and destroyed before it, so it has to leave the scene's
    // slots while both still exist.
    s.scene.slots.DisconnectSlot(responded);
}

TEST(QorTwitchStreamRewarderTest, ARefusedSendWaitsForNothingAndAResetClearsTheRewarder)
{
    RewarderScene s;
    s.SetMembers(10, {5, 6});
    ASSERT_TRUE(s.scene.LogIn());
    s.Rewarder().GiveReward(DateTime(kRewarderNextGiveTime));
    ASSERT_NE(nullptr, s.SentRequest());
    ASSERT_TRUE(s.Rewarder().IsWaitingForResponse());

    // The connection is gone before the client took note of it: still logged in, the request is
    // refused, and nothing is waited for.
    s.scene.service.CloseConnection();
    // This waits without pumping the client. Pumping here would let the client handle the loss and
    // reset, and the state wanted next, logged in but not connected, would be gone.
    ASSERT_TRUE(WaitUntil([&] { return !s.scene.client.IsConnected(); }));
    // The first reward is still waiting for its answer, which would make the verdict NotTime.
    // Handing over an empty answer directly ends that wait without a connection.
    s.Rewarder().OnGiveTwitchStreamRewardResponse(Qor::GiveTwitchStreamRewardResponse());
    ASSERT_EQ(Result::CanGive, s.Rewarder().GetCanGiveReward(DateTime(kRewarderNextGiveTime)));
    s.Rewarder().GiveReward(DateTime(kRewarderNextGiveTime));
    EXPECT_TRUE(s.scene.HasLine("*** Ignoring Qor Request : GiveTwitchStreamRewardRequest. NOT CONNECTED."));
    EXPECT_FALSE(s.Rewarder().IsWaitingForResponse());
    EXPECT_EQ(Result::CanGive, s.Rewarder().GetCanGiveReward(DateTime(kRewarderNextGiveTime)));

    // The reset forgets the log-in's permission and time.
    ASSERT_TRUE(s.scene.PumpUntil([&] { return !s.scene.client.Login().IsLoggedIn(); }));
    EXPECT_FALSE(s.Rewarder().CanEverGiveRewards());
    EXPECT_FALSE(s.Rewarder().NextGiveTime().IsValid());
}

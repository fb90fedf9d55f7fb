/*
 * Requests encrypted app tickets from a fake Steam platform and checks when, and how often, the
 * callback hears the result. A test calls RequestTicket, queues an answer under the handle the
 * platform recorded, and runs a frame, which is when the answer is delivered. The fixture's scope
 * owns both the platform and the Steam object, so changing a platform flag changes what the
 * manager meets at its next call. The last test builds its own scope with Steam not started.
 */
#include "Game/Steam/SteamEncryptedAppTicketManager.h"

#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamRequestEncryptedAppTicketCallback.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class RecordingTicketCallback : public SteamRequestEncryptedAppTicketCallback
{
public:
    // Appends instead of overwriting, so that a callback made twice, or not at all, shows in the
    // length of results.
    void OnSteamRequestEncryptedAppTicketComplete(bool isOk) override { results.push_back(isOk); }
    std::vector<bool> results;
};

class SteamEncryptedAppTicketManagerTest : public ::testing::Test
{
protected:
    SteamEncryptedAppTicketManager& Manager() { return scope.GetSteam().GetEncryptedAppTicketManager(); }

    FakeSteamScope scope;
    RecordingTicketCallback callback;
};
} // namespace

TEST_F(SteamEncryptedAppTicketManagerTest, TheAnswerCompletesTheRequestInsideRunCallbacks)
{
    struct Case
    {
        int32_t result;
        bool isOk;
    };
    // The bare 15 is neither of the named results and still has to count as a failure: success is
    // the one value kTicketResultOk.
    for (const Case c : {Case{OnlinePlatformUser::kTicketResultOk, true},
                         Case{OnlinePlatformUser::kTicketResultFail, false}, Case{15, false}})
    {
        RecordingTicketCallback caseCallback;
        Manager().RequestTicket(&caseCallback);
        ASSERT_FALSE(scope.platform.requestedTicketHandles.empty());
        scope.platform.QueueTicketAnswer(scope.platform.requestedTicketHandles.back(), c.result);
        // Queueing alone must not reach the callback; the answer waits for the frame.
        EXPECT_TRUE(caseCallback.results.empty());
        scope.RunFrame();
        EXPECT_EQ(caseCallback.results, std::vector<bool>{c.isOk}) << c.result;
        EXPECT_FALSE(Manager().IsRequestPending());
    }
}

TEST_F(SteamEncryptedAppTicketManagerTest, ASecondRequestCancelsTheFirst)
{
    RecordingTicketCallback first;
    Manager().RequestTicket(&first);
    Manager().RequestTicket(&callback);
    EXPECT_EQ(scope.LineCount("Warning : Cancelling unfinished RequestEncryptedAppTicket"), 1);
    ASSERT_EQ(scope.platform.requestedTicketHandles.size(), 2u);
    // The two answers differ on purpose: if the cancelled request's Ok leaked through to the
    // second callback, it would record true instead of false.
    scope.platform.QueueTicketAnswer(scope.platform.requestedTicketHandles[0], OnlinePlatformUser::kTicketResultOk);
    scope.platform.QueueTicketAnswer(scope.platform.requestedTicketHandles[1], OnlinePlatformUser::kTicketResultFail);
    scope.RunFrame();
    EXPECT_TRUE(first.results.empty());
    EXPECT_EQ(callback.results, std::vector<bool>{false});
}

TEST_F(SteamEncryptedAppTicketManagerTest, TheTicketReadsAsTwoLowerCaseDigitsPerByte)
{
    scope.platform.hasTicket = true;
    // The bytes start a0, a7, ae and wrap past 255: i = 14 gives 258, stored as 02. Such a byte
    // must keep its leading zero, or 240 bytes would not give 480 digits.
    for (int32_t i = 0; i < 240; ++i)
        scope.platform.ticket.push_back(static_cast<uint8_t>(i * 7 + 0xa0));
    const DynamicString text = Manager().GetTicket();
    ASSERT_EQ(text.Length(), 480);
    EXPECT_EQ(std::string(text).substr(0, 6), "a0a7ae");
    EXPECT_EQ(std::string(text).find_first_not_of("0123456789abcdef"), std::string::npos);

    scope.platform.hasTicket = false;
    EXPECT_EQ(Manager().GetTicket().Length(), 0);
    // A missing ticket asserts. The missing user service below gives the same empty string but
    // adds no assert, so the count stays at one.
    EXPECT_EQ(scope.output.Asserts(), std::vector<std::string>{"getResult"});
    scope.platform.hasUser = false;
    EXPECT_EQ(Manager().GetTicket().Length(), 0);
    EXPECT_EQ(scope.output.Asserts().size(), 1u);
}

TEST_F(SteamEncryptedAppTicketManagerTest, WithoutTheUserServiceARequestFailsAtTheNextRunCallbacks)
{
    scope.platform.hasUser = false;
    Manager().RequestTicket(&callback);
    // The failure is known at once but is held back until the frame, so a caller is not called
    // back from inside RequestTicket. The second frame shows that it is reported once.
    EXPECT_TRUE(callback.results.empty());
    EXPECT_TRUE(Manager().IsRequestPending());
    scope.RunFrame();
    EXPECT_EQ(callback.results, std::vector<bool>{false});
    scope.RunFrame();
    EXPECT_EQ(callback.results.size(), 1u);
    EXPECT_TRUE(scope.platform.requestedTicketHandles.empty());
}

TEST(SteamEncryptedAppTicketManagerWithoutSteamTest, ARequestFailsAsWell)
{
    FakeSteamScope unstarted(false);
    RecordingTicketCallback unstartedCallback;
    unstarted.GetSteam().GetEncryptedAppTicketManager().RequestTicket(&unstartedCallback);
    unstarted.RunFrame();
    EXPECT_EQ(unstartedCallback.results, std::vector<bool>{false});
    // A null callback is caught by an assert in the request itself, without a frame being run.
    unstarted.GetSteam().GetEncryptedAppTicketManager().RequestTicket(nullptr);
    EXPECT_EQ(unstarted.output.Asserts(), std::vector<std::string>{"callback != NULL"});
}

/*
 * Follows the wrapper over the streaming service from Setup through token, log-in and chat start
 * to Logout or Shutdown, and checks the opening of channel addresses. The fake service answers an
 * operation with the error stored under its name, and a test plays the later completions by
 * calling the listeners. A table runs the log-in to its different ends, each case with a fresh
 * scene. State, printed lines, errors, asserts and game signals are the observed results. Update
 * matters throughout, as the log-in and the opening of an address wait for it.
 */
#include "Game/Twitch/Twitch.h"

#include "Game/Qor/QorClient.h"
#include "Support/FakeDesktopOpener.h"
#include "Support/FakeStreamingService.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedPlatformSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Signals = std::vector<GameSignalType>;

constexpr const char* kServiceUrl = "https://streams.example.net/svc";

// A wrapper over a fake service, with an online-service client to tell of the log-in.
class TwitchScene
{
public:
    TwitchScene()
        : service(new FakeStreamingService())
        , twitch(std::unique_ptr<StreamingService>(service))
        , previousClient(g_qorClient)
    {
        // The wrapper reports a log-in to the client behind this global, so it is replaced for the
        // life of the scene. Scenes may be nested, as each puts back the one it found.
        g_qorClient = &client;
    }
    ~TwitchScene()
    {
        twitch.Shutdown();
        g_qorClient = previousClient;
    }

    // Kept out of the constructor so that a test can first give the fake an error for Init.
    void Setup() { twitch.Setup(kServiceUrl, "clientid", "clientsecret"); }
    // Logged in through every step, the chat started.
    void LogIn()
    {
        twitch.RequestAuthToken("Ferra", "moor-and-mire-42");
        service->CompleteAuthToken(StreamingService::kOk);
        twitch.Update();
        service->loginListener->OnLoginDone(StreamingService::kOk);
        service->chatListener->OnChatInitialized(StreamingService::kOk);
    }
    // Compares whole lines, so a part of a line does not count as printed.
    bool Printed(const std::string& line) const
    {
        const Strings lines = output.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    OutputCapture output;
    RecordingGameSlots slots;
    // Not connected, so it ignores the registration of the user name but prints that it did. The
    // "logged in" case uses that line to see that the client was told.
    QorClient client;
    FakeStreamingService* service;
    Twitch twitch;

private:
    QorClient* previousClient;
};

// One run of the log-in and what it must leave behind. The given lines must be among those printed
// and others may appear too, while errors and signals must match exactly, in order.
struct TwitchCompletionCase
{
    const char* name;
    // The operations' answers, by name.
    std::map<std::string, int32_t> errors;
    // Runs after Setup, with the errors above already in the fake.
    std::function<void(TwitchScene&)> run;
    TwitchState state;
    Strings lines;
    Strings reportedErrors;
    Signals signals;
};
}

TEST(TwitchTest, AnUnconfiguredServiceLeavesTheWrapperUnsetAndAsksForNothing)
{
    TwitchScene s;
    // The fake reports this through its error table. A service that is not configured is a normal
    // condition: it gives a printed line and no error, unlike the unreachable one below.
    s.service->errors["Init"] = StreamingService::kNotConfigured;
    s.twitch.Setup("", "", "");
    EXPECT_FALSE(s.twitch.IsSetup());
    EXPECT_TRUE(s.Printed("Twitch: the streaming service is not configured (StreamingService.ServiceUrl, "
                          "StreamingService.ClientId): not used"));
    // None of these three calls may reach the service while the wrapper is not set up; the call
    // counts below confirm it.
    s.twitch.RequestAuthToken("Ferra", "moor-and-mire-42");
    s.twitch.Update();
    s.twitch.GetLiveGameStreams().UpdateRefresh(1000.0f);
    EXPECT_EQ(TwitchState::Invalid, s.twitch.GetState());
    EXPECT_EQ(0, s.service->Calls("RequestAuthToken"));
    EXPECT_EQ(0, s.service->Calls("RunTasks"));
    EXPECT_EQ(0, s.service->Calls("RequestLiveStreams"));
    EXPECT_TRUE(s.output.IsClean());

    // Lives inside the first scene and is destroyed before it, so the global client goes back to
    // the first scene's and then to the previous one.
    TwitchScene failing;
    failing.service->errors["Init"] = StreamingService::kUnreachable;
    failing.Setup();
    EXPECT_FALSE(failing.twitch.IsSetup());
    EXPECT_EQ(Strings{"TTV_Init Failed: failed"}, failing.output.Errors());
}

TEST(TwitchTest, EveryStepOfTheLogInHasItsStateAndLines)
{
    const std::vector<TwitchCompletionCase> cases = {
        {"logged in",
         {},
         [](TwitchScene& s) { s.LogIn(); },
         TwitchState::LoggedIn,
         {"Twitch::OnAuthDone : ok", "Twitch::OnLoginCompleted : ok",
          "*** Ignoring Qor Request : RegisterTwitchUserNameRequest. NOT CONNECTED."},
         {},
         {GameSignalType::TwitchLoginChanged}},
        {"token asked, a second request does nothing",
         {},
         [](TwitchScene& s) {
             s.twitch.RequestAuthToken("Ferra", "pw");
             // Dropped while the first request is pending. If it went through, the call count
             // checked in the loop would be 2 instead of at most 1.
             s.twitch.RequestAuthToken("Other", "pw2");
         },
         TwitchState::RequestingAuthToken,
         {},
         {},
         {}},
        {"token received, logging in at the next update",
         {},
         [](TwitchScene& s) {
             s.twitch.RequestAuthToken("Ferra", "pw");
             s.service->CompleteAuthToken(StreamingService::kOk);
             // The token alone does not log in; this update does, and the state stays at LoggingIn
             // because no completion follows.
             s.twitch.Update();
         },
         TwitchState::LoggingIn,
         {"Twitch::OnAuthDone : ok"},
         {},
         {}},
        {"token request refused at once",
         {{"RequestAuthToken", StreamingService::kBusy}},
         [](TwitchScene& s) { s.twitch.RequestAuthToken("Ferra", "pw"); },
         TwitchState::Invalid,
         {},
         {"TTV_RequestAuthToken Failed: failed"},
         {}},
        {"token refused by the service",
         {},
         [](TwitchScene& s) {
             s.twitch.RequestAuthToken("Ferra", "pw");
             // A refusal that arrives later is printed as a completion and is not an error,
             // whereas an operation refused at once, as in the case before, is reported as one.
             s.service->CompleteAuthToken(StreamingService::kRefused);
         },
         TwitchState::Invalid,
         {"Twitch::OnAuthDone : failed"},
         {},
         {}},
        {"log-in refused at once",
         {{"Login", StreamingService::kBusy}},
         [](TwitchScene& s) {
             s.twitch.RequestAuthToken("Ferra", "pw");
             s.service->CompleteAuthToken(StreamingService::kOk);
             s.twitch.Update();
         },
         TwitchState::Invalid,
         {},
         {"TTV_Login Failed: failed"},
         {}},
        {"log-in refused by the service",
         {},
         [](TwitchScene& s) {
             s.twitch.RequestAuthToken("Ferra", "pw");
             s.service->CompleteAuthToken(StreamingService::kOk);
             s.twitch.Update();
             // The user was not logged in yet, so falling back to Invalid changes nothing for the
             // game and no signal is raised.
             s.service->loginListener->OnLoginDone(StreamingService::kRefused);
         },
         TwitchState::Invalid,
         {"Twitch::OnLoginCompleted : failed"},
         {},
         {}},
        {"logged out while the token is asked for: no signal",
         {},
         [](TwitchScene& s) {
             s.twitch.RequestAuthToken("Ferra", "pw");
             s.twitch.Logout();
         },
         TwitchState::Invalid,
         {},
         {},
         {}},
        {"logged out after the log-in",
         {},
         [](TwitchScene& s) {
             s.LogIn();
             // The first signal comes from the log-in; the logout adds one for the chat and one
             // for the log-in state. The chat's shutdown completes without a further Update.
             s.twitch.Logout();
         },
         TwitchState::Invalid,
         {"TwitchChat::OnChatShutdown : ok"},
         {},
         {GameSignalType::TwitchLoginChanged, GameSignalType::TwitchChatChanged, GameSignalType::TwitchLoginChanged}},
    };
    for (const TwitchCompletionCase& c : cases)
    {
        TwitchScene s;
        // Set before Setup so that they hold from the first operation on; the assert below catches
        // a case that would upset Setup itself.
        s.service->errors = c.errors;
        s.Setup();
        ASSERT_TRUE(s.twitch.IsSetup()) << c.name;
        c.run(s);
        EXPECT_EQ(c.state, s.twitch.GetState()) << c.name;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(s.Printed(line)) << c.name << ": " << line;
        EXPECT_EQ(c.reportedErrors, s.output.Errors()) << c.name;
        EXPECT_EQ(Strings(), s.output.Asserts()) << c.name;
        EXPECT_EQ(c.signals, s.slots.Types()) << c.name;
        // At most one, as no case may send a second token request.
        EXPECT_LE(s.service->Calls("RequestAuthToken"), 1) << c.name;
        // The user name is kept only while a log-in runs or holds.
        EXPECT_EQ(c.state == TwitchState::Invalid, IsStringEmpty(s.twitch.GetUserName())) << c.name;
    }
}

TEST(TwitchTest, TheLogInStartsTheChatAndTellsTheServiceAndTheShutdownReleasesEverything)
{
    TwitchScene s;
    s.Setup();
    EXPECT_EQ(kServiceUrl, s.service->lastServiceUrl);
    EXPECT_EQ("clientid", s.service->lastClientId);
    s.LogIn();
    EXPECT_EQ("Ferra", s.service->lastUserName);
    EXPECT_EQ("clientsecret", s.service->lastClientSecret);
    EXPECT_EQ(1, s.service->Calls("ChatInit"));
    EXPECT_STREQ("Ferra", s.twitch.GetChatName());

    // The request is answered so that the wrapper holds a list which the shutdown has to release.
    s.twitch.GetLiveGameStreams().RequestLiveStreams();
    s.service->liveStreamsListener->OnLiveStreamsDone(StreamingService::kOk);
    // Called on a logged-in wrapper with a running chat, so it must end the chat and free the list
    // as well as shut down the service.
    s.twitch.Shutdown();
    EXPECT_EQ(1, s.service->Calls("FreeLiveStreams"));
    EXPECT_EQ(1, s.service->Calls("ChatShutdown"));
    EXPECT_EQ(1, s.service->Calls("Shutdown"));
    EXPECT_FALSE(s.twitch.IsSetup());
    EXPECT_FALSE(s.twitch.GetLiveGameStreams().IsEnabled());
    EXPECT_EQ(TwitchState::Invalid, s.twitch.GetState());
    EXPECT_TRUE(s.output.IsClean());
}

TEST(TwitchTest, OnlyWebAddressesOfChannelsAreOpened)
{
    ScopedPlatformSystems systems;
    FakeDesktopOpener opener;
    TwitchScene s;
    for (const char* url : {"http://streams.example.net/ashcasts", "https://streams.example.net/ferra"})
    {
        // Clears the previous run, so that HasRun below speaks of this address.
        opener.Forget();
        s.twitch.OpenChannelUrl(url);
        // Opening is put off until the next Update, so nothing has run yet.
        EXPECT_FALSE(opener.HasRun()) << url;
        s.twitch.Update();
        EXPECT_EQ(std::string(url) + "|", opener.WaitForArguments());
    }
    EXPECT_TRUE(s.output.IsClean());
    opener.Forget();
    const Strings refused = {"file:///etc/passwd", "javascript:alert(1)", "streams.example.net/ashcasts",
                             "HTTPS://streams.example.net"};
    Strings expected;
    for (const std::string& url : refused)
    {
        s.twitch.OpenChannelUrl(url.c_str());
        expected.push_back("Twitch Channel Url is not well formed : " + url);
    }
    // The update that opened the accepted addresses runs here too, so an address that had been
    // kept in spite of its error would be opened.
    s.twitch.Update();
    EXPECT_EQ(expected, s.output.Errors());
    EXPECT_FALSE(opener.HasRun());
}

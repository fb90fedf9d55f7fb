/*
 * Drives QorLogin from Start to LoggedIn or back to Invalid, against a test service, a test Steam
 * platform and, in QorLoginBed, an HTTP server for the status file and the data. A full attempt
 * reads the server status, connects, sends the LoginRequest, then fetches the front end's data
 * before it raises LoginSucceeded. The scenes advance by pumping, so the tests wait for a state,
 * signal or log line and check the rest afterwards. A failed attempt is recognised by its signals,
 * since the state goes back to the same Invalid as before the start.
 */
#include "Game/Qor/QorLogin.h"

#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/QorServiceStartup.h"
#include "Game/Qor/RestResponses/GetBlogResponse.h"
#include "Game/Steam/Steam.h"
#include "Support/QorClientScene.h"
#include "Support/QorLoginBed.h"
#include "Support/RawTestPeer.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Types = std::vector<QorSignalType>;
}

// LogIn() of the scene takes the fake id path: the request carries the id itself and an empty
// ticket, and Steam is not asked for one.
TEST(QorLoginTest, AFakeSteamUserIdLogsInWithoutATicket)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    const std::unique_ptr<Qor::Message> message = scene.service.WaitForMessage(Qor::MessageId::LoginRequest);
    ASSERT_NE(message, nullptr);
    const Qor::LoginRequest& request = static_cast<const Qor::LoginRequest&>(*message);
    EXPECT_EQ(request.steamUserId, QorClientScene::kFakeSteamUserId);
    EXPECT_STREQ(request.steamEncryptedAppTicket.GetBuffer(), "");
    EXPECT_STREQ(request.playerName.GetBuffer(), "Ferra of the Moor");
    EXPECT_TRUE(scene.steam.platform.requestedTicketHandles.empty());

    EXPECT_EQ(scene.recorder.Types(), Types({QorSignalType::LoginSucceeded}));
    for (const char* line :
         {"QorLogin : FakeSteamUserId = 76561198000004242", "QorLogin : StartRequestingSteamAuthenticationTicket",
          "> Skipping SteamAuthenticationTicket due to fake SteamUserId : 76561198000004242",
          "QorLogin : StartConnecting", "QorClient Connected", "QorLogin : RequestingLogin",
          "Qor : Sending Request { Id:LoginRequest }", "QorLogin : OnLoginResponseReceived", "QorLogin : SUCCEEDED"})
        EXPECT_TRUE(scene.HasLine(line)) << line;
    EXPECT_EQ(scene.Errors(), std::vector<std::string>());
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
}

TEST(QorLoginTest, SteamsTicketGoesToTheServiceButNotIntoTheLog)
{
    QorClientScene scene;
    scene.steam.platform.userId = 76561198000000123ULL;
    scene.steam.platform.hasTicket = true;
    scene.steam.platform.ticket = {0xde, 0xad, 0xbe, 0xef};
    scene.steam.GetSteam().SetupUser("", "");
    // Started directly, because scene.LogIn() would set the fake user id and with it skip the
    // ticket.
    scene.client.Login().Start(scene.ServiceEndPoint());
    EXPECT_EQ(scene.client.Login().State(), QorLoginState::RequestingSteamAutheticationTicket);
    ASSERT_EQ(scene.steam.platform.requestedTicketHandles.size(), 1u);
    // Steam answers later and by handle: the answer is queued for the one handle requested, and
    // RunFrame delivers it. Until then the log-in stays in the ticket state.
    scene.steam.platform.QueueTicketAnswer(scene.steam.platform.requestedTicketHandles[0],
                                           OnlinePlatformUser::kTicketResultOk);
    scene.steam.RunFrame();
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.client.Login().IsLoggedIn(); }));

    const std::unique_ptr<Qor::Message> message = scene.service.WaitForMessage(Qor::MessageId::LoginRequest);
    ASSERT_NE(message, nullptr);
    const Qor::LoginRequest& request = static_cast<const Qor::LoginRequest&>(*message);
    // The four ticket bytes travel as lower-case hex, two characters each: de, ad, be, ef.
    EXPECT_STREQ(request.steamEncryptedAppTicket.GetBuffer(), "deadbeef");
    // No id goes with a real ticket; the field is filled on the fake id path.
    EXPECT_EQ(request.steamUserId, 0);
    EXPECT_TRUE(scene.HasLine("QorLogin : OnSteamRequestEncryptedAppTicketComplete { IsOk:true }"));
    // The lock keeps other threads from adding a line while the loop walks the record.
    std::lock_guard<std::mutex> guard(scene.steam.output.Hook().recordLock);
    for (const std::string& line : scene.steam.output.Prints())
        EXPECT_EQ(line.find("deadbeef"), std::string::npos) << line;
}

TEST(QorLoginTest, WithoutSteamTheTicketFails)
{
    QorClientScene scene;
    Steam* const steam = g_steam;
    // The global is null just for the call to Start, which meets it and fails before it returns,
    // without any pumping. It is put back before the checks, so an ASSERT that ends the test early
    // can't leave it null.
    g_steam = nullptr;
    scene.client.Login().Start(scene.ServiceEndPoint());
    g_steam = steam;
    EXPECT_EQ(scene.client.Login().State(), QorLoginState::Invalid);
    const QorSignal* failed = scene.recorder.Last(QorSignalType::LoginFailed);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->loginFailedReason, QorLoginFailedReason::FailedToGetSteamAutheticationTicket);
    EXPECT_TRUE(scene.HasLine("QorLogin : FAILED : FailedToGetSteamAutheticationTicket"));
}

struct QorLoginStatusCase
{
    Qor::StatusCode status;
    QorLoginFailedReason reason;
    // The extra lines the failure logs.
    std::vector<std::string> lines;
};

class QorLoginStatusTest : public testing::TestWithParam<QorLoginStatusCase>
{
};

// A refused log-in clears everything, closes the connection and says why, in that order.
TEST_P(QorLoginStatusTest, ALoginResponseOtherThanOkFailsWithItsReason)
{
    QorClientScene scene;
    Qor::LoginResponse response;
    response.statusCode = GetParam().status;
    // Set before the start, so that it is in place when the request arrives.
    scene.service.SetLoginResponse(response);
    scene.client.Login().SetFakeSteamUserId(QorClientScene::kFakeSteamUserId);
    scene.client.Login().Start(scene.ServiceEndPoint());
    // LoginFailed is the last of the three signals, so once it is there the reset and the
    // disconnect have been recorded too.
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.recorder.Last(QorSignalType::LoginFailed) != nullptr; }));

    EXPECT_EQ(scene.TypesFrom(QorSignalType::ClientReset),
              Types({QorSignalType::ClientReset, QorSignalType::Disconnected, QorSignalType::LoginFailed}));
    EXPECT_TRUE(scene.recorder.Last(QorSignalType::Disconnected)->closedByClient);
    EXPECT_EQ(scene.recorder.Last(QorSignalType::LoginFailed)->loginFailedReason, GetParam().reason);
    EXPECT_EQ(scene.client.Login().State(), QorLoginState::Invalid);
    EXPECT_TRUE(scene.service.WaitForClientClose());
    EXPECT_TRUE(scene.HasLine(std::string("QorLogin : FAILED : ") + ToString(GetParam().reason)));
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(scene.HasLine(line)) << line;
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
}

// The first three statuses have reasons of their own. SocketAlreadyLoggedIn and Invalid both end
// as FailedInternalServerError with a line that is meant to name the status; Invalid has no name
// to print, so its line ends after the colon.
INSTANTIATE_TEST_SUITE_P(
    Statuses, QorLoginStatusTest,
    testing::Values(
        QorLoginStatusCase{Qor::StatusCode::AccountIsBanned, QorLoginFailedReason::FailedAccountIsBanned, {}},
        QorLoginStatusCase{Qor::StatusCode::GameVersionInvalid,
                           QorLoginFailedReason::FailedGameVersionDoesNotMatch,
                           {"DEBUGGING HINT : enable the skipQorVersionCheck setting", "************************"}},
        QorLoginStatusCase{
            Qor::StatusCode::SteamAuthenticationFailed, QorLoginFailedReason::FailedSteamAuthenticationOnServer, {}},
        QorLoginStatusCase{Qor::StatusCode::SocketAlreadyLoggedIn,
                           QorLoginFailedReason::FailedInternalServerError,
                           {"QorLogin LoginResponse StatusCode not handled : SocketAlreadyLoggedIn"}},
        QorLoginStatusCase{Qor::StatusCode::Invalid,
                           QorLoginFailedReason::FailedInternalServerError,
                           {"QorLogin LoginResponse StatusCode not handled : "}}));

TEST(QorLoginTest, AnAccountIdOtherThanTheUsersIsReportedButLogsIn)
{
    QorClientScene scene;
    Qor::LoginResponse response;
    response.statusCode = Qor::StatusCode::Ok;
    // Any value but the fake user id would do. The mismatch gives one error line and doesn't stop
    // the log-in, which is why LogIn() still succeeds.
    response.accountId = 5;
    scene.service.SetLoginResponse(response);
    ASSERT_TRUE(scene.LogIn());
    EXPECT_EQ(scene.Errors(),
              std::vector<std::string>({"Qor AccountId does not match local SteamUserId. 5 != 76561198000004242"}));
}

// The service's word alone never trips an assertion: a response outside the wait changes nothing.
TEST(QorLoginTest, ALoginResponseNobodyWaitsForIsIgnored)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    // Drops the signals of the log-in itself, so that the empty list further down speaks for the
    // stray response alone.
    scene.recorder.signals.clear();
    Qor::LoginResponse response;
    response.statusCode = Qor::StatusCode::AccountIsBanned;
    ASSERT_TRUE(scene.service.Send(response));
    // An ignored response leaves no state or signal to wait for, so the log line is the sign that
    // it has arrived and been handled. The same status would have ended an attempt that was
    // waiting for it.
    ASSERT_TRUE(scene.PumpUntil([&] {
        return scene.HasLine("*** Ignoring LoginResponse. QorLogin is in state LoggedIn, not RequestingLogin.");
    }));
    EXPECT_TRUE(scene.client.Login().IsLoggedIn());
    EXPECT_EQ(scene.recorder.Types(), Types());
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
}

TEST(QorLoginTest, TheGameVersionAndFakeIdAreSetOnceBeforeTheStart)
{
    QorClientScene scene;
    scene.client.Login().SetGameVersion("1.2.3.4");
    EXPECT_STREQ(scene.client.Login().GameVersion().GetBuffer(), "1.2.3.4");
    EXPECT_TRUE(scene.HasLine("QorLogin : GameVersion = 1.2.3.4"));
    // A second version trips gameVersion.IsEmpty(). Of the two fake ids the first, 1, is accepted
    // and the second trips !hasFakeSteamUserId, even though both come before a start.
    scene.client.Login().SetGameVersion("5.6.7.8");
    scene.client.Login().SetFakeSteamUserId(1);
    scene.client.Login().SetFakeSteamUserId(2);
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>({"gameVersion.IsEmpty()", "!hasFakeSteamUserId"}));
}

// An end point as it could stand in the configuration, null and empty text included, and whether
// it is usable.
struct QorLoginEndPointCase
{
    const char* text;
    bool isConfigured;
};

class QorLoginEndPointTest : public testing::TestWithParam<QorLoginEndPointCase>
{
};

// Only an address with a usable port configures the service; the configuration's text is never
// trusted to be well formed.
TEST_P(QorLoginEndPointTest, OnlyAnAddressWithAPortIsConfigured)
{
    QorClientScene scene;
    EXPECT_FALSE(scene.client.Login().IsConfigured());
    // The scene is new for every row, so IsConfigured() starts at false and a true comes from this
    // call. A refused text is silent: the assertions and errors stay empty for it too.
    scene.client.Login().SetEndPoint(GetParam().text);
    EXPECT_EQ(scene.client.Login().IsConfigured(), GetParam().isConfigured);
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
    EXPECT_EQ(scene.Errors(), std::vector<std::string>());
}

// The port must lie in 1 to 65535: both ends are accepted, while 0, 65536 and -1 are not. The
// whole text has to fit, so 27016x is refused rather than read as 27016, and a missing or
// malformed host is refused even with a good port.
INSTANTIATE_TEST_SUITE_P(
    EndPoints, QorLoginEndPointTest,
    testing::Values(QorLoginEndPointCase{"127.0.0.1:27016", true}, QorLoginEndPointCase{"10.1.2.3:1", true},
                    QorLoginEndPointCase{"127.0.0.1:65535", true}, QorLoginEndPointCase{"", false},
                    QorLoginEndPointCase{nullptr, false}, QorLoginEndPointCase{"127.0.0.1", false},
                    QorLoginEndPointCase{"127.0.0.1:", false}, QorLoginEndPointCase{":27016", false},
                    QorLoginEndPointCase{"127.0.0.1:0", false}, QorLoginEndPointCase{"127.0.0.1:65536", false},
                    QorLoginEndPointCase{"127.0.0.1:27016x", false}, QorLoginEndPointCase{"127.0.0.1:-1", false},
                    QorLoginEndPointCase{"bad host!:27016", false}));

TEST(QorLoginTest, AStartWithAnEndPointConfiguresTheService)
{
    QorClientScene scene;
    EXPECT_FALSE(scene.client.Login().IsConfigured());
    ASSERT_TRUE(scene.LogIn());
    EXPECT_TRUE(scene.client.Login().IsConfigured());
}

namespace
{
using Targets = std::set<std::string>;
// A set compares which targets were asked for, without regard to order or repeats; fetches of the
// status file are counted apart in the test of the second start.
const Targets kEveryDataTarget = {"/cdn/ServerStatus.json", "/api/GlobalStatistics",           "/cdn/blog.json",
                                  "/cdn/store.json",        QorLoginBed::kSteamUserInfoTarget, "/cdn/BlogPatch.tga",
                                  "/cdn/BlogIconPatch.tga", "/cdn/BannerStarter.tga"};
} // namespace

// The front end opens on what the log-in fetched: every download it waits for has finished when
// LoginSucceeded is raised, and the received Steam currency and country fill the empty settings.
TEST(QorLoginTest, TheWholeLogInReadsTheStatusThenFetchesTheFrontEndsData)
{
    QorLoginBed bed;
    bed.Start();
    ASSERT_TRUE(bed.PumpUntil([&] { return bed.scene.client.Login().IsLoggedIn(); }));

    EXPECT_EQ(bed.scene.recorder.Types(), Types({QorSignalType::LoginSucceeded}));
    // The store's picture is asked for too, but not waited for.
    EXPECT_TRUE(bed.PumpUntil([&] { return bed.AskedTargets() == kEveryDataTarget; }));
    // LookupOnly with no refresh, so that the check finds what the log-in has already fetched and
    // doesn't start a download of its own.
    const GetBlogResponse* blog = bed.rest.Request<GetBlogResponse>(
        QorRestRequestPolicy{QorRestFetchType::LookupOnly, QorRestRefreshType::None}, bed.rest.CdnUrl("blog.json"));
    EXPECT_EQ(blog->_status, QorRestResponseStatus::Finished);
    for (const char* picture : {"BlogPatch", "BlogIconPatch"})
        EXPECT_EQ(bed.rest.GetTexture(picture, QorRestRequestPolicy{QorRestFetchType::LookupOnly})->_status,
                  QorRestResponseStatus::Finished)
            << picture;
    // Both settings start empty, which makes the log-in ask for the Steam user info; EUR and DE
    // are its answer, and the currency also reaches the Steam object as an enum value.
    EXPECT_STREQ(bed.gameSettings.SteamCurrency.GetValue().GetBuffer(), "EUR");
    EXPECT_STREQ(bed.gameSettings.SteamCountry.GetValue().GetBuffer(), "DE");
    EXPECT_EQ(bed.scene.steam.GetSteam().GetCurrency(), SteamCurrency::EUR);
    // Logged in and outside a match, the client copies the counts of the global statistics from
    // the frame that logged in on.
    EXPECT_EQ(bed.scene.client.ActiveSessionCount(), 1834);
    EXPECT_EQ(bed.scene.client.ActiveGameCount(), 97);
    for (const char* line :
         {"QorLogin : StartGettingServerStatus", "QOR ServerStatus Received ...",
          "> isOnline                              = true",
          "> warning                               = 'Maintenance tonight'",
          "> gameVersion                           = 1.4.2.7", "> holidayBountiesExperienceMultiplier   = 3.250000",
          "Skipping Qor Version Check (GameVersion not set)", "QorLogin : StartGettingData",
          "SteamCurrency setting is empty. Requesting SteamUserInfo!",
          "Received SteamUserInfo for 76561198000004242 : { Currency:EUR , Country:DE }",
          "Setting Changed: SteamCurrency", "QorLogin : SUCCEEDED"})
        EXPECT_TRUE(bed.scene.HasLine(line)) << line;
    EXPECT_EQ(bed.scene.Errors(), std::vector<std::string>());
    EXPECT_EQ(bed.scene.Asserts(), std::vector<std::string>());
}

struct QorLoginSequenceCase
{
    // Also the test's name through the generator at the end of the table, so it has to be unique
    // and made of letters and digits.
    const char* label;
    // Before the start.
    std::function<void(QorLoginBed&)> arrange;
    // The reason of the LoginFailed raised; Invalid when the log-in succeeds.
    QorLoginFailedReason reason;
    // Compared in full, so a request too many fails the row as well as one too few. The store's
    // picture is taken out first.
    Targets targets;
    std::vector<std::string> lines;
    bool sendsLoginRequest;
};

class QorLoginSequenceTest : public testing::TestWithParam<QorLoginSequenceCase>
{
};

TEST_P(QorLoginSequenceTest, EndsAsTheStatusTheSettingsAndTheServiceSay)
{
    const QorLoginSequenceCase& c = GetParam();
    QorLoginBed bed;
    if (c.arrange)
        c.arrange(bed);
    // A row that has called Start itself must not be started again. The state alone can't tell, as
    // a start that failed at once is back at Invalid; its recorded signals give it away.
    // NoEndPoint is such a row: it has already raised LoginFailed here.
    if (bed.scene.client.Login().State() == QorLoginState::Invalid && bed.scene.recorder.signals.empty())
        bed.Start();
    ASSERT_TRUE(bed.PumpUntilEnded());

    const QorSignal* failed = bed.scene.recorder.Last(QorSignalType::LoginFailed);
    if (c.reason == QorLoginFailedReason::Invalid)
    {
        EXPECT_TRUE(bed.scene.client.Login().IsLoggedIn());
        EXPECT_EQ(failed, nullptr);
    }
    else
    {
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->loginFailedReason, c.reason);
        // The same three signals are expected whatever the stage: a row without an end point gets
        // Disconnected too, although no connection was ever opened.
        EXPECT_EQ(bed.scene.TypesFrom(QorSignalType::ClientReset),
                  Types({QorSignalType::ClientReset, QorSignalType::Disconnected, QorSignalType::LoginFailed}));
        // The failure forgets every response of the attempt.
        EXPECT_EQ(bed.rest.ResponseCount(), 0);
    }
    // The store's picture is asked for but not waited for: it may still be on its way.
    Targets asked = bed.AskedTargets();
    Targets expected = c.targets;
    // Taken out of both sets. Erasing a name that isn't there does nothing, so this also fits rows
    // that expect the status file alone or no request.
    asked.erase("/cdn/BannerStarter.tga");
    expected.erase("/cdn/BannerStarter.tga");
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(bed.scene.service.HasReceived(Qor::MessageId::LoginRequest), c.sendsLoginRequest);
    for (const std::string& line : c.lines)
        EXPECT_TRUE(bed.scene.HasLine(line)) << line;
    EXPECT_EQ(bed.scene.Asserts(), std::vector<std::string>());
}

namespace
{
// Makes a setup step that serves the given body as the status file. It keeps the pointer, not a
// copy, so the text has to outlive the step, as literals do.
std::function<void(QorLoginBed&)> Status(const char* body)
{
    return [body](QorLoginBed& bed) { bed.server.SetRoute("/cdn/ServerStatus.json", 200, body); };
}

// Both bodies say offline. The second differs in the version as well, which lets a row fail two
// checks at once and show which one decides.
const char* const kOffline = R"({"IsOnline": false, "GameVersion": "1.4.2.7"})";
const char* const kOfflineOtherVersion = R"({"IsOnline": false, "GameVersion": "1.4.2.8"})";
const Targets kStatusOnly = {"/cdn/ServerStatus.json"};
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, QorLoginSequenceTest,
    testing::Values(
        QorLoginSequenceCase{"NoEndPoint",
                             [](QorLoginBed& bed) {
                                 // The empty text leaves nothing configured, so the Start without
                                 // an argument fails inside the call, before any request goes out.
                                 bed.scene.client.Login().SetEndPoint("");
                                 bed.scene.client.Login().Start();
                             },
                             QorLoginFailedReason::FailedToConnect,
                             {},
                             {"QorLogin : no online service is configured", "QorLogin : FAILED : FailedToConnect"},
                             false},
        QorLoginSequenceCase{"AnEndPointThatDoesNotParse",
                             [](QorLoginBed& bed) {
                                 bed.scene.client.Login().SetEndPoint("127.0.0.1:port");
                                 bed.scene.client.Login().Start();
                             },
                             QorLoginFailedReason::FailedToConnect,
                             {},
                             {"QorLogin : no online service is configured"},
                             false},
        QorLoginSequenceCase{"Offline",
                             Status(kOffline),
                             QorLoginFailedReason::FailedServerStatusIsNotOnline,
                             kStatusOnly,
                             {"> isOnline                              = false",
                              "DEBUGGING HINT : enable the skipQorServerStatusCheck setting"},
                             false},
        QorLoginSequenceCase{"VersionsDiffer",
                             [](QorLoginBed& bed) { bed.scene.client.Login().SetGameVersion("1.4.2.8"); },
                             QorLoginFailedReason::FailedGameVersionDoesNotMatch,
                             kStatusOnly,
                             {"Expected GameVersion = 1.4.2.8 , Actual GameVersion from QorServerStatus = 1.4.2.7",
                              "DEBUGGING HINT : enable the skipQorVersionCheck setting"},
                             false},
        QorLoginSequenceCase{"OfflineAndVersionsDiffer",
                             [](QorLoginBed& bed) {
                                 Status(kOfflineOtherVersion)(bed);
                                 bed.scene.client.Login().SetGameVersion("1.4.2.7");
                             },
                             QorLoginFailedReason::FailedGameVersionDoesNotMatch,
                             kStatusOnly,
                             {},
                             false},
        QorLoginSequenceCase{"OfflineWithoutTheVersionCheck",
                             [](QorLoginBed& bed) {
                                 Status(kOfflineOtherVersion)(bed);
                                 bed.scene.client.Login().SetGameVersion("1.4.2.7");
                                 bed.gameSettings.SkipQorVersionCheck.SetValue(true);
                             },
                             QorLoginFailedReason::FailedServerStatusIsNotOnline,
                             kStatusOnly,
                             {"Skipping Qor Version Check (Setting.SkipQorVersionCheck == true)"},
                             false},
        QorLoginSequenceCase{"SameVersion",
                             [](QorLoginBed& bed) { bed.scene.client.Login().SetGameVersion("1.4.2.7"); },
                             QorLoginFailedReason::Invalid,
                             kEveryDataTarget,
                             {"Expected GameVersion = 1.4.2.7 , Actual GameVersion from QorServerStatus = 1.4.2.7"},
                             true},
        QorLoginSequenceCase{"OfflineWithoutTheStatusCheck",
                             [](QorLoginBed& bed) {
                                 // An offline body would end the log-in if it were read; with the
                                 // check skipped the file isn't even asked for, so its target is
                                 // not in the expected set.
                                 Status(kOffline)(bed);
                                 bed.gameSettings.SkipQorServerStatusCheck.SetValue(true);
                             },
                             QorLoginFailedReason::Invalid,
                             {"/api/GlobalStatistics", "/cdn/blog.json", "/cdn/store.json",
                              QorLoginBed::kSteamUserInfoTarget, "/cdn/BlogPatch.tga", "/cdn/BlogIconPatch.tga",
                              "/cdn/BannerStarter.tga"},
                             {"> Skipping ServerStatusCheck due to skipQorServerStatusCheck enabled"},
                             true},
        QorLoginSequenceCase{"NoStatusFile",
                             [](QorLoginBed& bed) { bed.server.SetRoute("/cdn/ServerStatus.json", 404, "{}"); },
                             QorLoginFailedReason::Invalid,
                             kEveryDataTarget,
                             {"*** WARNING *** GetServerStatus failed but allowing the login to continue..."},
                             true},
        QorLoginSequenceCase{"BothSteamSettingsSet",
                             [](QorLoginBed& bed) {
                                 // With both values there, nothing is left to ask Steam for, and
                                 // the user info target drops out of the expected set.
                                 bed.gameSettings.SteamCurrency.SetValue(SettingString("GBP"));
                                 bed.gameSettings.SteamCountry.SetValue(SettingString("GB"));
                             },
                             QorLoginFailedReason::Invalid,
                             {"/cdn/ServerStatus.json", "/api/GlobalStatistics", "/cdn/blog.json", "/cdn/store.json",
                              "/cdn/BlogPatch.tga", "/cdn/BlogIconPatch.tga", "/cdn/BannerStarter.tga"},
                             {"SteamCurrency = GBP (GBP)", "SteamCountry = GB"},
                             true},
        QorLoginSequenceCase{"OnlyTheCountryMissing",
                             [](QorLoginBed& bed) { bed.gameSettings.SteamCurrency.SetValue(SettingString("GBP")); },
                             QorLoginFailedReason::Invalid,
                             kEveryDataTarget,
                             {"SteamCountry setting is empty. Requesting SteamUserInfo!",
                              "Ignoring received SteamUserInfo.Currency as already has a value (GBP). Must clear "
                              "setting to force new value",
                              "SteamCountry = DE"},
                             true}),
    [](const testing::TestParamInfo<QorLoginSequenceCase>& info) { return info.param.label; });

// The connection's own events come first: a service that closes while the log-in waits for its
// answer leaves the client reset and disconnected, not logged in.
TEST(QorLoginTest, TheServiceClosingWhileTheLogInWaitsDisconnects)
{
    QorLoginBed bed;
    bed.scene.service.SetAnswersLogin(false);
    bed.Start();
    ASSERT_TRUE(bed.PumpUntil([&] {
        // Both conditions are needed: the state shows that the client is waiting, the service's
        // record that the request has arrived, so the close can't overtake it.
        return bed.scene.client.Login().State() == QorLoginState::RequestingLogin &&
               bed.scene.service.HasReceived(Qor::MessageId::LoginRequest);
    }));
    bed.scene.service.CloseConnection();
    ASSERT_TRUE(bed.PumpUntilEnded());
    EXPECT_EQ(bed.scene.client.Login().State(), QorLoginState::Invalid);
    // No LoginFailed follows here, unlike after a refusal, so code that waits for the end of an
    // attempt must watch for Disconnected as well.
    EXPECT_EQ(bed.scene.TypesFrom(QorSignalType::ClientReset),
              Types({QorSignalType::ClientReset, QorSignalType::Disconnected}));
    EXPECT_FALSE(bed.scene.recorder.Last(QorSignalType::Disconnected)->closedByClient);
    EXPECT_EQ(bed.rest.ResponseCount(), 0);
}

TEST(QorLoginTest, ARefusedConnectionResetsAndRaisesConnectFailed)
{
    QorLoginBed bed;
    bed.scene.client.Login().Start(IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), RawTestPeer::ClosedPort()));
    ASSERT_TRUE(bed.PumpUntil([&] { return bed.scene.recorder.Last(QorSignalType::ConnectFailed) != nullptr; }));
    EXPECT_EQ(bed.scene.client.Login().State(), QorLoginState::Invalid);
    // The status file was asked for before the connect and nothing else by the time it failed, so
    // the data fetches have to wait for a connection.
    EXPECT_EQ(bed.AskedTargets(), kStatusOnly);
    EXPECT_EQ(bed.scene.recorder.Last(QorSignalType::LoginSucceeded), nullptr);
}

// A picture that never comes holds the front end back for 30 s of the program clock, no longer.
TEST(QorLoginTest, DataThatNeverComesIsGivenUpAfterThirtySeconds)
{
    // Declared before the bed, so the test clock is in place while the bed is built and until
    // after it is gone.
    ScopedTestClock clock;
    QorLoginBed bed;
    // The answer is held back for ten minutes, far longer than the test needs.
    bed.server.SetRoute("/cdn/BlogIconPatch.tga", 200, "never", std::chrono::minutes(10));
    bed.Start();
    // Everything but the stalled picture has come and the stalled one has been asked for; the store's
    // picture is queued behind it. Downloads go one at a time, so this state lasts: waiting for the
    // moment before the stalled picture is asked would be a race the test could lose under load.
    Targets asked = kEveryDataTarget;
    asked.erase("/cdn/BannerStarter.tga");
    ASSERT_TRUE(bed.PumpUntil(
        [&] { return bed.scene.client.Login().State() == QorLoginState::GettingData && bed.AskedTargets() == asked; }));
    // 29000 ms is within the limit of 30 s, and 1001 ms more makes 30001, just past it. Update is
    // called by hand once after each step, so one call has to be enough to notice the timeout.
    clock.Advance(29000);
    bed.scene.client.Update();
    EXPECT_EQ(bed.scene.client.Login().State(), QorLoginState::GettingData);
    clock.Advance(1001);
    bed.scene.client.Update();
    EXPECT_TRUE(bed.scene.client.Login().IsLoggedIn());
    EXPECT_TRUE(bed.scene.HasLine("WARNING - waiting for QorRest data timed out."));
    EXPECT_EQ(bed.scene.recorder.Types(), Types({QorSignalType::LoginSucceeded}));
}

// After a failure the whole sequence runs again, status file first.
TEST(QorLoginTest, ASecondStartAfterAFailureRunsTheWholeSequence)
{
    QorLoginBed bed;
    Status(kOffline)(bed);
    bed.Start();
    ASSERT_TRUE(bed.PumpUntilEnded());
    ASSERT_NE(bed.scene.recorder.Last(QorSignalType::LoginFailed), nullptr);
    // Replaces the offline body with the good fixture. If the second attempt used the status kept
    // from the first, it would fail as offline again.
    bed.server.SetRoute("/cdn/ServerStatus.json", 200, RestFixture("server-status.json"));
    bed.Start();
    ASSERT_TRUE(bed.PumpUntil([&] { return bed.scene.client.Login().IsLoggedIn(); }));
    // One fetch per attempt, as the failure dropped the responses of the first.
    size_t statusFetches = 0;
    for (const RecordedHttpRequest& request : bed.server.Requests())
        statusFetches += request.target == "/cdn/ServerStatus.json" ? 1 : 0;
    EXPECT_EQ(statusFetches, 2u);
}

// The program's start: only the overrides name a service.
TEST(QorLoginTest, TheStartUpLogsInOnlyWhereTheOverridesNameAService)
{
    {
        // Settings without overrides: nothing gets configured, and the start ends at once in
        // LoginFailed, without errors or assertions.
        QorLoginBed bed;
        // A client of its own, because the bed's is already set up and could not show that Start
        // leaves one alone.
        QorRestClient unsetRest{std::make_unique<CurlRestTransfer>()};
        QorServiceStartup::Start(bed.scene.client, &unsetRest, bed.gameSettings, "1.4.2.7");
        EXPECT_FALSE(bed.scene.client.Login().IsConfigured());
        EXPECT_FALSE(unsetRest.IsSetup());
        const QorSignal* failed = bed.scene.recorder.Last(QorSignalType::LoginFailed);
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->loginFailedReason, QorLoginFailedReason::FailedToConnect);
        EXPECT_TRUE(bed.scene.HasLine("QorLogin : FAILED : FailedToConnect"));
        EXPECT_EQ(bed.scene.Errors(), std::vector<std::string>());
        EXPECT_EQ(bed.scene.Asserts(), std::vector<std::string>());
        unsetRest.StopWorker();
    }
    {
        QorClientScene scene;
        GameSettings settings;
        settings.UseQorOverrides.SetValue(true);
        // The override is the text form of the running service's address, so it also has to
        // survive the way back through the parser.
        settings.QorEndPointOverride.SetValue(SettingString(scene.ServiceEndPoint().ToString().GetBuffer()));
        // No REST client is passed to this start, so there is nothing to read the status file with
        // and the check is switched off.
        settings.SkipQorServerStatusCheck.SetValue(true);
        settings.UseSteamOverrides.SetValue(true);
        settings.SteamUserIdOverride.SetValue(SettingString("76561198000004242"));
        // Declared after settings, so the global is put back before the settings it points to are
        // destroyed.
        ScopedGlobal<GameSettings> global(g_gameSettings, &settings);
        QorServiceStartup::Start(scene.client, nullptr, settings, "1.4.2.7");
        EXPECT_TRUE(scene.client.Login().IsConfigured());
        ASSERT_TRUE(scene.PumpUntil([&] { return scene.client.Login().IsLoggedIn(); }));
        const std::unique_ptr<Qor::Message> message = scene.service.WaitForMessage(Qor::MessageId::LoginRequest);
        ASSERT_NE(message, nullptr);
        // The text of SteamUserIdOverride has become the fake id, so no ticket is needed here.
        EXPECT_EQ(static_cast<const Qor::LoginRequest&>(*message).steamUserId, QorClientScene::kFakeSteamUserId);
        EXPECT_TRUE(scene.HasLine("QorLogin : GameVersion = 1.4.2.7"));
    }
}

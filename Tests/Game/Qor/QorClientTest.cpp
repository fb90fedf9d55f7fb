/*
 * Runs a QorClient against a test service inside a QorClientScene and compares the signals it
 * records, the lines it logs and the messages that arrive at the service. Most tests log in first,
 * let the service send something, and pump frames until an expected signal shows that it was
 * handled. Time moves only where a test advances the scene's clock. Later tests cover the
 * parameters for joining a game, the account state and its reset, and a set of message files kept
 * on disk that must match what the writer produces.
 */
#include "Game/Qor/QorClient.h"

#include "Core/Time/RealTime.h"
#include "Core/Type/EnumNames.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Qor/Generated/AccountKarmaLevelNotify.h"
#include "Game/Qor/Generated/AccountWarningNotify.h"
#include "Game/Qor/Generated/AddAccountFeedbackResponse.h"
#include "Game/Qor/Generated/AddBugReportResponse.h"
#include "Game/Qor/Generated/AppealAccountWarningResponse.h"
#include "Game/Qor/Generated/FriendRecruitmentCompleted.h"
#include "Game/Qor/Generated/GameFinishedChangesApplied.h"
#include "Game/Qor/Generated/GetCustomGamesRequest.h"
#include "Game/Qor/Generated/GetCustomGamesResponse.h"
#include "Game/Qor/Generated/GlobalChatReceived.h"
#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/LogoutNotify.h"
#include "Game/Qor/Generated/LogoutRequest.h"
#include "Game/Qor/Generated/PingRequest.h"
#include "Game/Qor/Generated/PingResponse.h"
#include "Game/Qor/Generated/SaveHeroKitResponse.h"
#include "Game/Qor/Generated/SendFriendRecruitmentResponse.h"
#include "Game/Qor/Generated/TradeNotify.h"
#include "Game/Qor/Generated/TwitchStreamRewardReceivedNotify.h"
#include "Game/Qor/Generated/UseGoodResponse.h"
#include "Support/QorAccountGoods.h"
#include "Support/QorClientScene.h"
#include "Support/QorMessageBytes.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Types = std::vector<QorSignalType>;

// Whether a ping left the client before a marker it writes afterwards: the connection keeps
// the order, so once the marker arrived any earlier ping has too.
bool QorClientTestPingWentBefore(QorClientScene& scene)
{
    Qor::GetCustomGamesRequest marker;
    // WriteAndSend is used because SendRequest refuses anything before the log-in completes, and
    // one caller asks during that wait.
    scene.client.WriteAndSend(marker);
    // The wait has to come before the ping is looked for, since until the marker is in, a ping
    // could still be on its way. Without a marker the answer means nothing, so the test is failed
    // here.
    if (scene.service.WaitForMessage(Qor::MessageId::GetCustomGamesRequest) == nullptr)
        ADD_FAILURE() << "the marker never arrived";
    return scene.service.HasReceived(Qor::MessageId::PingRequest);
}
}

TEST(QorClientTest, PingsOncePerFiveSecondsOfRealTimeWhileLoggedIn)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    // From the log-in at 0 s: none at exactly 5 s, one just after. The next waits 5 s from that one.
    const struct
    {
        // Time to pass first, after which there must still be no ping.
        uint32_t quietMilliseconds;
        // Further time, after which the ping must have left.
        uint32_t pingMilliseconds;
    } kRounds[] = {{5000, 1}, {4950, 60}};
    // Round one: no ping at 5000 ms, one at 5001. The 37 ms below bring the clock to 5038. Round
    // two: 4950 more makes 9988, only 4987 after the last ping, so nothing is sent; 60 more makes
    // 10048, which is 5047 after it, and the ping goes. Counting from a fixed 5 s grid would give
    // other results.
    for (const auto& round : kRounds)
    {
        scene.steam.clock.Advance(round.quietMilliseconds);
        scene.client.Update();
        EXPECT_FALSE(QorClientTestPingWentBefore(scene)) << round.quietMilliseconds;
        scene.steam.clock.Advance(round.pingMilliseconds);
        scene.client.Update();
        const std::unique_ptr<Qor::Message> ping = scene.service.WaitForMessage(Qor::MessageId::PingRequest);
        ASSERT_NE(ping, nullptr) << round.quietMilliseconds;
        // The clock hasn't moved since the Update that sent the ping, so the stamp must equal the
        // present time exactly.
        EXPECT_EQ(static_cast<Qor::PingRequest&>(*ping).sendTime, RealTime::GetElapsedMilliseconds());
        // The answer waits in the connection while the clock moves on.
        scene.steam.clock.Advance(37);
        // The ping time is the clock at handling less the send time, here the 37 ms just added.
        // The answer is only handled while frames are pumped, so the clock has to be advanced
        // before this.
        EXPECT_TRUE(scene.PumpUntil([&] { return scene.client.PingTime() == 37; })) << scene.client.PingTime();
    }
    // A ping is sent without the request's log line.
    EXPECT_FALSE(scene.HasLine("Qor : Sending Request { Id:PingRequest }"));
    EXPECT_EQ(scene.Errors(), std::vector<std::string>());
}

TEST(QorClientTest, NoPingLeavesWhileTheLogInWaits)
{
    QorClientScene scene;
    // With no answer from the service the log-in stays at RequestingLogin, connected but not
    // logged in.
    scene.service.SetAnswersLogin(false);
    scene.client.Login().SetFakeSteamUserId(QorClientScene::kFakeSteamUserId);
    scene.client.Login().Start(scene.ServiceEndPoint());
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.client.Login().State() == QorLoginState::RequestingLogin; }));
    // Well past the 5 s interval, so only the unfinished log-in can be holding the ping back.
    scene.steam.clock.Advance(6000);
    scene.client.Update();
    EXPECT_FALSE(QorClientTestPingWentBefore(scene));
}

TEST(QorClientTest, SendRequestIsRefusedBeforeTheConnectionAndBeforeTheLogIn)
{
    QorClientScene scene;
    Qor::GetCustomGamesRequest request;
    // Nothing was started yet, so the client is neither connected nor logged in. The line below
    // shows that the connection is the reason given first.
    EXPECT_FALSE(scene.client.SendRequest(request));
    EXPECT_TRUE(scene.HasLine("*** Ignoring Qor Request : GetCustomGamesRequest. NOT CONNECTED."));

    scene.service.SetAnswersLogin(false);
    scene.client.Login().SetFakeSteamUserId(QorClientScene::kFakeSteamUserId);
    scene.client.Login().Start(scene.ServiceEndPoint());
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.client.Login().State() == QorLoginState::RequestingLogin; }));
    EXPECT_FALSE(scene.client.SendRequest(request));
    EXPECT_TRUE(scene.HasLine("*** Ignoring Qor Request : GetCustomGamesRequest. NOT LOGGED IN."));
    // A refused request must not leave the line of a sent one, or the log would claim traffic that
    // never happened.
    EXPECT_FALSE(scene.HasLine("Qor : Sending Request { Id:GetCustomGamesRequest }"));
}

TEST(QorClientTest, ALoggedInRequestIsWrittenLoggedAndSent)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    Qor::GetCustomGamesRequest request;
    EXPECT_TRUE(scene.client.SendRequest(request));
    EXPECT_TRUE(scene.HasLine("Qor : Sending Request { Id:GetCustomGamesRequest }"));
    // A true result and the log line only speak for the client's side, so the arrival at the
    // service is checked as well.
    EXPECT_NE(scene.service.WaitForMessage(Qor::MessageId::GetCustomGamesRequest), nullptr);
}

struct QorClientLogoutCase
{
    Qor::LogoutReason reason;
    // False for a reason the client reports as unexpected. It logs out and passes the reason on
    // all the same.
    bool isExpected;
};

class QorClientLogoutTest : public testing::TestWithParam<QorClientLogoutCase>
{
};

// Whatever reason the service gives, the client is logged out, closes the connection and tells
// the player why, after every resource was cleared.
TEST_P(QorClientLogoutTest, ALogoutNotifyResetsClosesAndTellsTheReason)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    Qor::LogoutNotify notify;
    notify.reason = GetParam().reason;
    ASSERT_TRUE(scene.service.Send(notify));
    // Sent behind the notify: the stopped connection must not hand it on.
    Qor::GetCustomGamesResponse late;
    ASSERT_TRUE(scene.service.Send(late));
    // LoggedOutByServer is the last signal of the sequence, so waiting for it makes the order
    // below complete.
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.recorder.Last(QorSignalType::LoggedOutByServer) != nullptr; }));

    // The list starts at the reset, which leaves out what the log-in raised. Listeners to the
    // later two signals therefore find the resources already cleared.
    EXPECT_EQ(scene.TypesFrom(QorSignalType::ClientReset),
              Types({QorSignalType::ClientReset, QorSignalType::Disconnected, QorSignalType::LoggedOutByServer}));
    // The client closes the connection itself on a notify. When the service closes it, the same
    // flag is false.
    EXPECT_TRUE(scene.recorder.Last(QorSignalType::Disconnected)->closedByClient);
    EXPECT_EQ(scene.recorder.Last(QorSignalType::LoggedOutByServer)->logoutReason, GetParam().reason);
    EXPECT_FALSE(scene.client.Login().IsLoggedIn());
    EXPECT_TRUE(scene.service.WaitForClientClose());
    const std::string reasonText = NameOrEmpty(GetParam().reason);
    EXPECT_TRUE(scene.HasLine("Qor => LogoutNotify. Reason:" + reasonText));
    // Comparing the two booleans checks both directions: the line must be there for an unexpected
    // reason and must be absent for an expected one.
    EXPECT_EQ(scene.HasLine("*** Unexpected LogoutNotify reason : " + reasonText), !GetParam().isExpected);
    // One more frame gives the late response a chance to be handled. It would log a count of 0,
    // since it was sent without games.
    scene.client.Update();
    EXPECT_FALSE(scene.HasLine("Qor => GetCustomGamesResponse. CustomGameCount:0"));
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Reasons, QorClientLogoutTest,
                         testing::Values(QorClientLogoutCase{Qor::LogoutReason::DuplicateLogin, true},
                                         QorClientLogoutCase{Qor::LogoutReason::KickedByServer, true},
                                         QorClientLogoutCase{Qor::LogoutReason::ServerPatchStarting, true},
                                         QorClientLogoutCase{Qor::LogoutReason::Requested, false},
                                         QorClientLogoutCase{Qor::LogoutReason::Invalid, false}));

TEST(QorClientTest, TheServiceClosingTheConnectionDisconnectsAfterTheReset)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    scene.service.CloseConnection();
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.recorder.Last(QorSignalType::Disconnected) != nullptr; }));
    // No LoggedOutByServer here: a connection that merely closes carries no reason for the player.
    EXPECT_EQ(scene.TypesFrom(QorSignalType::ClientReset),
              Types({QorSignalType::ClientReset, QorSignalType::Disconnected}));
    EXPECT_FALSE(scene.recorder.Last(QorSignalType::Disconnected)->closedByClient);
    EXPECT_TRUE(scene.HasLine("QorClient Disconnected"));
    EXPECT_FALSE(scene.client.Login().IsLoggedIn());
    // The ping time belongs to the connection, so none may linger after it ended.
    EXPECT_EQ(scene.client.PingTime(), 0);
}

TEST(QorClientTest, ARefusedConnectionFailsAfterTheReset)
{
    QorClientScene scene;
    scene.client.Login().SetFakeSteamUserId(QorClientScene::kFakeSteamUserId);
    // A port on the local machine with nobody listening, so the attempt is refused without any
    // outside network.
    scene.client.Login().Start(IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), RawTestPeer::ClosedPort()));
    // The attempt's thread queues its failure before it ends: the next frame finds the event first.
    ASSERT_TRUE(
        WaitUntil([&] { return scene.HasLine("THREAD END > IOCompletionPortClient::ConnectThreadFunction."); }));
    scene.client.Update();
    // The connection never came up, so the reset is followed by ConnectFailed and not by
    // Disconnected.
    EXPECT_EQ(scene.TypesFrom(QorSignalType::ClientReset),
              Types({QorSignalType::ClientReset, QorSignalType::ConnectFailed}));
    EXPECT_TRUE(scene.HasLine("QorClient Connect Failed"));
    // The log-in falls back to its idle state instead of staying in the middle of the attempt.
    EXPECT_EQ(scene.client.Login().State(), QorLoginState::Invalid);
}

TEST(QorClientTest, ShutdownLogsOutAndClosesTheConnection)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    // Drops the log-in's signals, so the complete list can be compared below and not just its
    // tail.
    scene.recorder.signals.clear();
    scene.client.Shutdown();
    // The log-out request has to get through before the connection closes, which is what the
    // logged 500 ms wait is for.
    EXPECT_NE(scene.service.WaitForMessage(Qor::MessageId::LogoutRequest), nullptr);
    EXPECT_TRUE(
        scene.HasLine("*** Sleeping for 500ms to help ensure LogoutRequestMessage gets through to qor servers"));
    // The custom games report their change while resources are being cleared, ClientReset follows
    // once that is done, and the disconnect comes last.
    EXPECT_EQ(scene.recorder.Types(),
              Types({QorSignalType::CustomGamesChanged, QorSignalType::ClientReset, QorSignalType::Disconnected}));
    EXPECT_TRUE(scene.recorder.Last(QorSignalType::Disconnected)->closedByClient);
    EXPECT_TRUE(scene.service.WaitForClientClose());
}

struct QorClientBadFrameCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<uint8_t> payload;
    // Empty for a frame dropped without a report.
    std::string error;
};

std::vector<uint8_t> QorClientTestWithExtraByte(Qor::Message&& message)
{
    std::vector<uint8_t> bytes = QorWrittenBytes(message);
    // The message still reads in full and one byte is left over. Its value plays no part.
    bytes.push_back(7);
    return bytes;
}

std::vector<uint8_t> QorClientTestCut(Qor::Message&& message)
{
    std::vector<uint8_t> bytes = QorWrittenBytes(message);
    // The message is recognised, but its data ends one byte too early.
    bytes.pop_back();
    return bytes;
}

class QorClientBadFrameTest : public testing::TestWithParam<QorClientBadFrameCase>
{
};

// A frame the client cannot use is reported and dropped; the client stays logged in and handles
// the next one.
TEST_P(QorClientBadFrameTest, IsReportedAndDropped)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    scene.recorder.signals.clear();
    // Sent as plain bytes, because writing a message the normal way would always give a complete
    // frame.
    ASSERT_TRUE(scene.service.SendRawFrame(GetParam().payload));
    Qor::GetCustomGamesResponse next;
    ASSERT_TRUE(scene.service.Send(next));
    // Frames are handled in order, so once this good message has raised its signal the bad frame
    // before it has been dealt with.
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.recorder.Last(QorSignalType::CustomGamesChanged) != nullptr; }));
    // Exactly one signal, from the good message: the bad frame raised none and caused no reset.
    EXPECT_EQ(scene.recorder.Types(), Types({QorSignalType::CustomGamesChanged}));
    // A frame that does not read is also reported by the archive that met the fault.
    const std::vector<std::string> errors = scene.Errors();
    // With an expected error the list is searched, as the archive may have added its own report.
    // Without one the list must be empty, so a silent drop really is silent.
    if (GetParam().error.empty())
        EXPECT_EQ(errors, std::vector<std::string>());
    else
        EXPECT_NE(std::find(errors.begin(), errors.end(), GetParam().error), errors.end())
            << testing::PrintToString(errors);
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
    EXPECT_TRUE(scene.client.Login().IsLoggedIn());
}

// The rows differ in how far a frame gets: a whole message the client doesn't handle, one that
// ends too early, one with a byte too many, and a payload that is dropped without any report.
INSTANTIATE_TEST_SUITE_P(
    Frames, QorClientBadFrameTest,
    testing::Values(QorClientBadFrameCase{"NoHandler", QorWrittenBytes(*std::make_unique<Qor::LoginRequest>()),
                                          "Unexpected message received: LoginRequest"},
                    QorClientBadFrameCase{"Cut", QorClientTestCut(Qor::LogoutNotify()),
                                          "Failed to read message: LogoutNotify"},
                    QorClientBadFrameCase{"TrailingBytes", QorClientTestWithExtraByte(Qor::PingResponse()),
                                          "Not all data was read from message: PingResponse"},
                    QorClientBadFrameCase{"NoId", {0x39, 0x30, 0, 0}, ""}),
    [](const testing::TestParamInfo<QorClientBadFrameCase>& info) { return std::string(info.param.name); });

TEST(QorClientTest, ResponsesRaiseTheirSignalsWithTheirValues)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());

    Qor::GetCustomGamesResponse games;
    // Makes room for the two games added below.
    games.customGames.SetMaxCount(2, false);
    games.customGames.PushBack().gameId = 11;
    games.customGames.PushBack().gameId = 12;
    Qor::AddAccountFeedbackResponse feedback;
    feedback.statusCode = Qor::StatusCode::DataError;
    Qor::AddBugReportResponse bugReport;
    bugReport.statusCode = Qor::StatusCode::Ok;
    // Above the 32-bit range: cut to 32 bits it would read 705032704, so the signal and the log
    // line both prove that the full id is kept.
    bugReport.bugId = 5000000000LL;
    Qor::SendFriendRecruitmentResponse recruitment;
    recruitment.statusCode = Qor::StatusCode::AccountIdNotFound;
    recruitment.recruitedAccountId = 76561198000000077LL;
    // The messages have different types, so the loop goes through base pointers. They point at
    // locals that live until the end of the test.
    for (Qor::Message* message : std::initializer_list<Qor::Message*>{&games, &feedback, &bugReport, &recruitment})
        ASSERT_TRUE(scene.service.Send(*message));
    // The recruitment response is sent last, so its signal means that the three before it were
    // handled too.
    ASSERT_TRUE(
        scene.PumpUntil([&] { return scene.recorder.Last(QorSignalType::SendFriendRecruitmentResponded) != nullptr; }));

    ASSERT_EQ(scene.client.CustomGames().Games().Count(), 2);
    EXPECT_EQ(scene.client.CustomGames().Games()[1].gameId, 12);
    EXPECT_TRUE(scene.HasLine("Qor => GetCustomGamesResponse. CustomGameCount:2"));
    // The three responses carry different status codes, so a status handed to the wrong signal
    // would show.
    EXPECT_EQ(scene.recorder.Last(QorSignalType::AddAccountFeedbackResponded)->statusCode, Qor::StatusCode::DataError);
    EXPECT_EQ(scene.recorder.Last(QorSignalType::AddBugReportResponded)->statusCode, Qor::StatusCode::Ok);
    EXPECT_EQ(scene.recorder.Last(QorSignalType::AddBugReportResponded)->bugId, 5000000000LL);
    EXPECT_TRUE(scene.HasLine("Qor => AddBugReportResponse { StatusCode:Ok , BugId:5000000000 }"));
    // Read before the reset below, which records further signals.
    const QorSignal* recruited = scene.recorder.Last(QorSignalType::SendFriendRecruitmentResponded);
    EXPECT_EQ(recruited->statusCode, Qor::StatusCode::AccountIdNotFound);
    EXPECT_EQ(recruited->accountId, 76561198000000077LL);

    // A reset empties the list and says so.
    scene.client.ResetResources();
    EXPECT_EQ(scene.client.CustomGames().Games().Count(), 0);
    // The change of the list is announced before ClientReset, which closes the sequence.
    EXPECT_EQ(scene.TypesFrom(QorSignalType::CustomGamesChanged).back(), QorSignalType::ClientReset);
}

TEST(QorClientTest, EveryFrameCountsItsBytesReceived)
{
    // A bare client without a scene: bytes are counted even when there is neither a connection nor
    // a log-in.
    QorClient client;
    Qor::PingResponse response;
    const std::vector<uint8_t> bytes = QorWrittenBytes(response);
    client.OnData(bytes.data(), static_cast<int32_t>(bytes.size()));
    client.OnData(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The same frame twice must count twice. Sizes this small are exact in a float, so plain
    // equality is enough.
    EXPECT_EQ(client.BytesReceivedCounter().GetAccumulated(), 2.0f * static_cast<float>(bytes.size()));
    EXPECT_STREQ(client.BytesReceivedCounter().GetName(), "QorClient - Bytes Received /sec");
    EXPECT_STREQ(client.BytesReceivedCounter().GetGroup(), "Network");
}

namespace
{
// The debug and input settings and the platform the join parameters are made from.
class QorClientJoinParamsTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The globals point into this fixture, so they have to be set before a test body makes its
        // client.
        g_debug = &debug;
        g_gameSettings = &gameSettings;
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the globals don't point at dead
        // objects.
        g_debug = nullptr;
        g_gameSettings = nullptr;
    }

    // Declared first, so the platform exists before the settings are built and outlives them.
    ScopedPlatformSystems platform;
    Debug debug;
    GameSettings gameSettings;
};
}

TEST_P(QorClientJoinParamsTest, MakeJoinGameSetupParamsNamesTheDiagnosticsOnlyWhenAskedFor)
{
    const bool isOn = GetParam();
    debug.enableWorldEventLog.SetValue(isOn);
    debug.enablePacketLog.SetValue(isOn);
    debug.enableEventCapture.SetValue(isOn);
    // Set opposite to the other switches. In both runs unitAiEnabled has to follow this one, so
    // mixing it up with a diagnostics switch would fail.
    gameSettings.enableAutoAttack.SetValue(!isOn);
    // The file itself is the switch for the crash setting, so it has to exist before the
    // parameters are made.
    if (isOn)
        std::ofstream(QorClient::kCrashWhenJoiningFileName) << "crash";
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    const int64_t gameId = 9000000001LL;
    const WorldClientSetupParams params = scene.client.MakeJoinGameSetupParams("secret", "10.1.2.3:5999", gameId);
    // Removed right after the call, so no later join finds it. When it was never written, the
    // removal does nothing.
    std::filesystem::remove(QorClient::kCrashWhenJoiningFileName);

    EXPECT_EQ(params.SetupType, WorldClientSetupType::JoinGame);
    EXPECT_EQ(params.GameId, gameId);
    EXPECT_STREQ(params.Password.GetBuffer(), "secret");
    EXPECT_TRUE(params.HasConnection);
    // The endpoint was given as text, so printing it again shows that address and port both
    // survived the parsing.
    EXPECT_STREQ(params.ConnectionEndPoint.ToString().GetBuffer(), "10.1.2.3:5999");
    EXPECT_EQ(params.player.accountId, static_cast<int64_t>(scene.steam.GetSteam().GetUserId()));
    EXPECT_STREQ(params.player.playerName.GetBuffer(), "Ferra of the Moor");
    EXPECT_EQ(params.player.playerLevel, 0);
    EXPECT_EQ(params.player.unitAiEnabled, !isOn);
    EXPECT_EQ(params.ShouldCrashWhenJoiningGame, isOn);
    EXPECT_STREQ(params.RecordGameVersion.GetBuffer(), platform.coreApp.GetExeVersion().ToString().GetBuffer());
    EXPECT_FALSE(params.WorldEventLogFileShouldAppend);

    const std::string stamp = platform.coreApp.GetTimeStamp();
    // The game's id and the time stamp lead every file name of a join, as in "9000000001_"
    // followed by the stamp, so the files of one join can be matched.
    const std::string prefix = std::to_string(gameId) + "_" + stamp;
    // The record file is named in both runs, as it doesn't depend on the diagnostics switches.
    EXPECT_EQ(std::string(params.RecordFileName.GetBuffer()), platform.UserFolder("Record") + "/" + prefix + ".record");
    const std::string diagnostics = platform.UserFolder("Diagnostics") + "/" + prefix;
    const struct
    {
        // A reference into params, which outlives the table.
        const WorldClientSetupParams::Text& name;
        const char* extension;
    } kDiagnostics[] = {
        {params.WorldEventLogFileName, ".worldevents.client.txt"},
        {params.SendPacketLogFileName, ".client.send.packets"},
        {params.ReceivePacketLogFileName, ".client.recv.packets"},
        {params.EventCaptureFileName, ".client.ecap"},
        {params.NetworkEventCaptureFileName, ".client.network.ecap"},
    };
    // When the switches are off each name must be blank, not a path without its extension. All of
    // them are flipped together, so the two runs cover everything on and everything off.
    for (const auto& file : kDiagnostics)
        EXPECT_EQ(std::string(file.name.GetBuffer()), isOn ? diagnostics + file.extension : "") << file.extension;
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(DebugSettings, QorClientJoinParamsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST(QorClientTest, AnOkLogInFillsTheAccountAndAResetEmptiesItAndFreesTheGoodUser)
{
    QorClientScene scene;
    Qor::LoginResponse response;
    response.statusCode = Qor::StatusCode::Ok;
    response.accountId = QorClientScene::kFakeSteamUserId;
    response.level.level = 7;
    Qor::Good& slot = response.goods.PushBack();
    slot.goodType = Qor::GoodType::HeroKitSlot;
    slot.goodName.Append("HeroKitSlot");
    slot.quantity = 2;
    // Has to be set before the log-in, as the service answers with it.
    scene.service.SetLoginResponse(response);
    ASSERT_TRUE(scene.LogIn());
    EXPECT_TRUE(scene.client.Account().HasAccountData());
    EXPECT_EQ(7, scene.client.Account().Level().level);
    // One kit is there without any goods, and the quantity of 2 on the slot good adds two more: 1
    // + 2 = 3. After the reset only the one remains.
    EXPECT_EQ(3, scene.client.Account().GetMaxHeroKitCount());

    scene.client.GoodUser().UseGood("Bundle_Moorland", Qor::UseGoodAction::OpenBundle, 0);
    // No frame is pumped between the use and this check, so no answer could have been handled yet.
    ASSERT_TRUE(scene.client.GoodUser().IsWaitingForUseGoodResponse());
    scene.client.ResetResources();
    EXPECT_FALSE(scene.client.Account().HasAccountData());
    EXPECT_EQ(1, scene.client.Account().GetMaxHeroKitCount());
    // The reset drops the pending use as well, since its answer can no longer be counted on once
    // the account is gone.
    EXPECT_FALSE(scene.client.GoodUser().IsWaitingForUseGoodResponse());
    EXPECT_EQ(scene.Errors(), std::vector<std::string>());
}

namespace
{
std::string DispatchCorpusPath(const char* name)
{
    // Points into the source tree, so writing the corpus afresh changes the kept files themselves.
    return std::string(TestPaths::SourceDir()) + "/Tests/Fuzz/Corpus/QorClientDispatch/" + name;
}

Qor::Good AccountGood(Qor::GoodType goodType, const char* name, int32_t quantity)
{
    Qor::Good good;
    good.goodType = goodType;
    good.goodName.Append(name);
    good.quantity = quantity;
    return good;
}

struct DispatchCorpusEntry
{
    // Serves both as the file's name in the corpus and as the label of a failure, so renaming an
    // entry also means renaming its file.
    const char* name;
    // Makes a new message on each call. The lambdas return pointers to their own message types,
    // which convert to the base pointer here.
    std::function<std::unique_ptr<Qor::Message>()> make;
};

std::vector<DispatchCorpusEntry> AccountDispatchCorpus()
{
    // Each entry stands for one file and is compared on its own, so their order doesn't matter. A
    // new entry needs its file written before the test can pass.
    return {
        {"LoginResponseWithGoodsAndKits",
         [] {
             auto m = std::make_unique<Qor::LoginResponse>();
             m->statusCode = Qor::StatusCode::Ok;
             m->accountId = QorClientScene::kFakeSteamUserId;
             m->level.level = 9;
             m->karmaLevel = 2;
             m->goods.PushBack(AccountGood(Qor::GoodType::HeroKitSlot, "HeroKitSlot", 2));
             // The same gear name appears with its prefix and, on the next line, without it, so
             // the corpus holds both spellings.
             m->goods.PushBack(AccountGood(Qor::GoodType::HeroGear, "HeroGear-Bonecarver", 1));
             m->goods.PushBack(AccountGood(Qor::GoodType::HeroGear, "Bonecarver", 1));
             m->goods.PushBack(AccountGood(Qor::GoodType::Chest, "Chest_Moorland", 1));
             m->warning.gamesRemaining = 2;
             return m;
         }},
        {"AccountWarningNotify",
         [] {
             auto m = std::make_unique<Qor::AccountWarningNotify>();
             m->warning.level = 1;
             m->warning.gamesRemaining = 3;
             // Given by its number, so the written bytes stay the same if an enumerator is
             // renamed.
             m->warning.warningReason = static_cast<Qor::WarningReason>(0);
             return m;
         }},
        {"AccountKarmaLevelNotify",
         [] {
             auto m = std::make_unique<Qor::AccountKarmaLevelNotify>();
             m->newKarmaLevel = 3;
             m->accountGoodChanges.PushBack(QorGoodChange(Qor::GoodType::ChestKey, "ChestKey_Moorland", 1));
             return m;
         }},
        {"TradeNotify",
         [] {
             auto m = std::make_unique<Qor::TradeNotify>();
             // The one negative quantity in the corpus: a change can also take goods away.
             m->goodChange = QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", -1);
             return m;
         }},
        {"FriendRecruitmentCompleted",
         [] {
             auto m = std::make_unique<Qor::FriendRecruitmentCompleted>();
             m->recruitedAccountId = 77;
             m->karmaLevel = 4;
             m->goodChanges.PushBack(QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", 1));
             return m;
         }},
        {"TwitchStreamRewardReceivedNotify",
         [] {
             auto m = std::make_unique<Qor::TwitchStreamRewardReceivedNotify>();
             m->rewarderAccountId = 88;
             m->goodChanges.PushBack(QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_HeatherTwig", 3));
             return m;
         }},
        {"AppealAccountWarningResponse",
         [] {
             auto m = std::make_unique<Qor::AppealAccountWarningResponse>();
             m->statusCode = Qor::StatusCode::Ok;
             return m;
         }},
        {"GameFinishedChangesApplied",
         [] {
             auto m = std::make_unique<Qor::GameFinishedChangesApplied>();
             m->gameId = 9000000001LL;
             m->accountLevel.level = 10;
             // The level's goods and the reward's goods are separate lists. Different contents
             // make the bytes differ if the writer swaps them.
             m->playerLevelIncreasedGoodChanges.PushBack(
                 QorGoodChange(Qor::GoodType::ChestKey, "ChestKey_Moorland", 1));
             m->gameRewardGoodChanges.PushBack(QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_HeatherTwig", 2));
             m->newRewardPoints = 12;
             return m;
         }},
        {"UseGoodResponse",
         [] {
             auto m = std::make_unique<Qor::UseGoodResponse>();
             m->goodName.Append("Bundle_Starter");
             m->action = Qor::UseGoodAction::OpenBundle;
             m->statusCode = Qor::StatusCode::Ok;
             m->accountGoodChanges.PushBack(QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", 1));
             return m;
         }},
        {"SaveHeroKitResponse",
         [] {
             auto m = std::make_unique<Qor::SaveHeroKitResponse>();
             m->heroName.Append("Hero_Marrowind");
             m->pageIndex = 1;
             m->statusCode = Qor::StatusCode::Ok;
             return m;
         }},
        {"GlobalChatReceived",
         [] {
             auto m = std::make_unique<Qor::GlobalChatReceived>();
             m->text.Append("The service restarts in ten minutes.");
             return m;
         }},
    };
}
} // namespace

// The dispatch's kept fuzz corpus holds the account's, the good user's, the kits' and the global
// chat's messages as the writer writes them. With KESTU_WRITE_QOR_DISPATCH_CORPUS set they are
// written afresh first (after a change of a message's fields).
TEST(QorClientTest, TheDispatchCorpusKeepsTheAccountsMessages)
{
    // Only the presence of the variable counts, not its value.
    const bool rewrite = std::getenv("KESTU_WRITE_QOR_DISPATCH_CORPUS") != nullptr;
    for (const DispatchCorpusEntry& entry : AccountDispatchCorpus())
    {
        SCOPED_TRACE(entry.name);
        const std::unique_ptr<Qor::Message> message = entry.make();
        const std::vector<uint8_t> bytes = QorWrittenBytes(*message);
        // The writing stream lives in this block, so it is flushed and closed before the file is
        // opened again for reading.
        if (rewrite)
        {
            // Binary mode keeps newline bytes from being translated on Windows, and trunc removes
            // the tail of a longer old file. The stream doesn't create folders, so the corpus
            // folder must exist.
            std::ofstream file(DispatchCorpusPath(entry.name), std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ASSERT_TRUE(file.good());
        }
        std::ifstream file(DispatchCorpusPath(entry.name), std::ios::binary);
        // A file that is missing ends the whole test here, so the entries after it are not
        // compared in that run.
        ASSERT_TRUE(file.is_open()) << DispatchCorpusPath(entry.name);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<uint8_t> kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Compares every byte, so any change in how a message is written shows up here until the
        // files are written again. In a rewriting run it only confirms that the file was stored
        // whole.
        EXPECT_EQ(kept, bytes);
    }
}

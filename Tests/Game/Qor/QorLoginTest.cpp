#include "Game/Qor/QorLogin.h"

#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Support/QorClientScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Types = std::vector<QorSignalType>;
}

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
    scene.client.Login().Start(scene.ServiceEndPoint());
    EXPECT_EQ(scene.client.Login().State(), QorLoginState::RequestingSteamAutheticationTicket);
    ASSERT_EQ(scene.steam.platform.requestedTicketHandles.size(), 1u);
    scene.steam.platform.QueueTicketAnswer(scene.steam.platform.requestedTicketHandles[0],
                                           OnlinePlatformUser::kTicketResultOk);
    scene.steam.RunFrame();
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.client.Login().IsLoggedIn(); }));

    const std::unique_ptr<Qor::Message> message = scene.service.WaitForMessage(Qor::MessageId::LoginRequest);
    ASSERT_NE(message, nullptr);
    const Qor::LoginRequest& request = static_cast<const Qor::LoginRequest&>(*message);
    EXPECT_STREQ(request.steamEncryptedAppTicket.GetBuffer(), "deadbeef");
    EXPECT_EQ(request.steamUserId, 0);
    EXPECT_TRUE(scene.HasLine("QorLogin : OnSteamRequestEncryptedAppTicketComplete { IsOk:true }"));
    std::lock_guard<std::mutex> guard(scene.steam.output.Hook().recordLock);
    for (const std::string& line : scene.steam.output.Prints())
        EXPECT_EQ(line.find("deadbeef"), std::string::npos) << line;
}

TEST(QorLoginTest, WithoutSteamTheTicketFails)
{
    QorClientScene scene;
    Steam* const steam = g_steam;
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
    scene.service.SetLoginResponse(response);
    scene.client.Login().SetFakeSteamUserId(QorClientScene::kFakeSteamUserId);
    scene.client.Login().Start(scene.ServiceEndPoint());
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
    scene.recorder.signals.clear();
    Qor::LoginResponse response;
    response.statusCode = Qor::StatusCode::AccountIsBanned;
    ASSERT_TRUE(scene.service.Send(response));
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
    scene.client.Login().SetGameVersion("5.6.7.8");
    scene.client.Login().SetFakeSteamUserId(1);
    scene.client.Login().SetFakeSteamUserId(2);
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>({"gameVersion.IsEmpty()", "!hasFakeSteamUserId"}));
}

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
    scene.client.Login().SetEndPoint(GetParam().text);
    EXPECT_EQ(scene.client.Login().IsConfigured(), GetParam().isConfigured);
    EXPECT_EQ(scene.Asserts(), std::vector<std::string>());
    EXPECT_EQ(scene.Errors(), std::vector<std::string>());
}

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

/*
 * Checks when an account may register a Twitter user name, what is sent and how the answer changes
 * the registrar. RegistrarScene prepares a log-in response with the wanted level and records
 * failure signals; Answer plays the service's reply and pumps the client until the registrar stops
 * waiting. A registration is possible while logged in, from level 4, with a name that is not
 * empty, with no answer pending and none granted before. A failed answer opens the way again, a
 * granted one closes it until the client is reset.
 */
#include "Game/Qor/Resources/QorTwitterUserNameRegistrar.h"

#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/RegisterTwitterUserNameRequest.h"
#include "Game/Qor/Generated/RegisterTwitterUserNameResponse.h"
#include "Support/QorAccountGoods.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A logged-in account of the level given, with a recorder of failed registrations.
class RegistrarScene
{
public:
    // The level reaches the client only through the log-in response, so until LogIn succeeds the
    // registrar refuses even a high enough level.
    explicit RegistrarScene(int32_t level)
    {
        Qor::LoginResponse login;
        login.statusCode = Qor::StatusCode::Ok;
        login.accountId = QorClientScene::kFakeSteamUserId;
        login.level.level = level;
        scene.service.SetLoginResponse(login);
        failed.WatchSignals({QorSignalType::RegisterTwitterUserNameFailed});
    }
    // The recorder is destroyed before the scene, so it is taken out of the scene's slots first.
    ~RegistrarScene() { scene.slots.DisconnectSlot(failed); }

    QorTwitterUserNameRegistrar& Registrar() { return scene.client.TwitterUserNameRegistrar(); }
    // Call this only after a request has gone out. With nothing pending the wait below would end
    // at once, before the client has read the answer. A fatal failure in here leaves only this
    // method, not the calling test.
    void Answer(Qor::StatusCode statusCode)
    {
        Qor::RegisterTwitterUserNameResponse response;
        response.statusCode = statusCode;
        // Goods are attached to a granted answer only, so goods found on the account later must
        // come from the Ok reply.
        if (statusCode == Qor::StatusCode::Ok)
            response.goodChanges.PushBack(QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_FrostShard", 3));
        ASSERT_TRUE(scene.service.Send(response));
        ASSERT_TRUE(scene.PumpUntil([&] { return !Registrar().IsWaitingForResponse(); }));
    }

    // Declared before the scene, so these systems exist before the client is built and until after
    // it is destroyed.
    ScopedWorldSystems systems;
    QorClientScene scene;
    RecordingQorSlot failed;
};
}

// Level 3 is refused and level 4 accepted, which pins the limit from both sides. The inner block
// destroys the first scene before the second is built.
TEST(QorTwitterUserNameRegistrarTest, TheNameIsRegisteredOnceFromLevelFour)
{
    {
        RegistrarScene low(3);
        ASSERT_TRUE(low.scene.LogIn());
        EXPECT_FALSE(low.Registrar().CanRegisterTwitterUserName("ferra_moor"));
        low.Registrar().RegisterTwitterUserName("ferra_moor");
        // The expected text is the asserted condition as written in the registrar, down to the
        // parameter name.
        EXPECT_EQ(Strings{"CanRegisterTwitterUserName(userName)"}, low.scene.Asserts());
    }
    RegistrarScene s(4);
    // Level 4 is not enough by itself: before the log-in the answer is no.
    EXPECT_FALSE(s.Registrar().CanRegisterTwitterUserName("ferra_moor"));
    ASSERT_TRUE(s.scene.LogIn());
    EXPECT_FALSE(s.Registrar().CanRegisterTwitterUserName(""));
    ASSERT_TRUE(s.Registrar().CanRegisterTwitterUserName("ferra_moor"));

    // A failed registration is announced and may be tried again.
    s.Registrar().RegisterTwitterUserName("ferra_moor");
    std::unique_ptr<Qor::Message> sent = s.scene.service.WaitForMessage(Qor::MessageId::RegisterTwitterUserNameRequest);
    ASSERT_NE(nullptr, sent);
    EXPECT_STREQ("ferra_moor", static_cast<const Qor::RegisterTwitterUserNameRequest&>(*sent).twitterUserName);
    // While the answer is pending the same name is refused, which prevents a second request from
    // overlapping the first.
    EXPECT_FALSE(s.Registrar().CanRegisterTwitterUserName("ferra_moor"));
    s.Answer(Qor::StatusCode::TwitterUserNameNotFound);
    ASSERT_EQ(1u, s.failed.signals.size());
    EXPECT_EQ(Qor::StatusCode::TwitterUserNameNotFound, s.failed.signals[0].statusCode);
    EXPECT_TRUE(
        s.scene.HasLine("Qor => RegisterTwitterUserNameResponseMessage { statusCode:TwitterUserNameNotFound }"));
    ASSERT_TRUE(s.Registrar().CanRegisterTwitterUserName("ferra_moor"));

    // The granted goods reach the account; after that no second registration.
    s.Registrar().RegisterTwitterUserName("ferra_moor");
    ASSERT_NE(nullptr, s.scene.service.WaitForMessage(Qor::MessageId::RegisterTwitterUserNameRequest));
    s.Answer(Qor::StatusCode::Ok);
    EXPECT_TRUE(s.Registrar().HasRegistered());
    // The count stays at the one failure from before: a granted answer sends no failure signal.
    EXPECT_EQ(1u, s.failed.signals.size());
    EXPECT_EQ(Strings{"Ingredient Ingredient_FrostShard x3"}, QorAccountGoodLines(s.scene.client.Account()));
    EXPECT_FALSE(s.Registrar().CanRegisterTwitterUserName("ferra_moor"));
    EXPECT_EQ(Strings(), s.scene.Errors());
}

TEST(QorTwitterUserNameRegistrarTest, ARefusedSendWaitsForNothingAndAResetAllowsAnotherRegistration)
{
    {
        RegistrarScene s(5);
        ASSERT_TRUE(s.scene.LogIn());
        // The connection is gone before the client took note of it: the request is refused.
        s.scene.service.CloseConnection();
        // Waiting without pumping leaves the client logged in although the connection is closed.
        // That is why registering still counts as possible on the next line and the refusal comes
        // from the send.
        ASSERT_TRUE(WaitUntil([&] { return !s.scene.client.IsConnected(); }));
        ASSERT_TRUE(s.Registrar().CanRegisterTwitterUserName("ferra_moor"));
        s.Registrar().RegisterTwitterUserName("ferra_moor");
        EXPECT_TRUE(s.scene.HasLine("*** Ignoring Qor Request : RegisterTwitterUserNameRequest. NOT CONNECTED."));
        // A request that was not sent must not leave the registrar waiting, since no answer could
        // ever end that wait.
        EXPECT_FALSE(s.Registrar().IsWaitingForResponse());
        EXPECT_TRUE(s.Registrar().CanRegisterTwitterUserName("ferra_moor"));
    }
    RegistrarScene s(5);
    ASSERT_TRUE(s.scene.LogIn());
    s.Registrar().RegisterTwitterUserName("ferra_moor");
    ASSERT_NE(nullptr, s.scene.service.WaitForMessage(Qor::MessageId::RegisterTwitterUserNameRequest));
    s.Answer(Qor::StatusCode::Ok);
    ASSERT_TRUE(s.Registrar().HasRegistered());
    s.scene.service.CloseConnection();
    // Pumping lets the client notice the closed connection and log out, and that reset also
    // forgets the granted registration.
    ASSERT_TRUE(s.scene.PumpUntil([&] { return !s.scene.client.Login().IsLoggedIn(); }));
    EXPECT_FALSE(s.Registrar().HasRegistered());
    EXPECT_FALSE(s.Registrar().IsWaitingForResponse());
}

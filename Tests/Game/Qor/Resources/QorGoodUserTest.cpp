/*
 * Follows the use of an account good from request to answer, and the simulated use that needs no
 * service. Between UseGood and its answer the good user is waiting, and that state decides two
 * things: a further use is refused, and an answer is accepted only while it lasts. Answers arrive
 * either through the service and PumpUntil or by calling OnUseGoodResponse directly. Outcomes are
 * read from the account's goods and from the recorded signals.
 */
#include "Game/Qor/Resources/QorGoodUser.h"

#include "Core/Math/RandomStream.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/UseGoodRequest.h"
#include "Game/Qor/Generated/UseGoodResponse.h"
#include "Support/QorAccountGoods.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Carries two frost shards whatever the status code, so a failed answer also has something that
// would show up in the account if the status were not looked at.
Qor::UseGoodResponse Answer(Qor::StatusCode statusCode)
{
    Qor::UseGoodResponse response;
    response.goodName.Append("Bundle_Moorland");
    response.action = Qor::UseGoodAction::OpenBundle;
    response.statusCode = statusCode;
    response.accountGoodChanges.PushBack(QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_FrostShard", 2));
    return response;
}

// The shipped goods, a logged-in client and a recorder of the good user's signals.
class GoodUserScene
{
public:
    // previousStream is declared last, so it is initialised after the other members are built and
    // takes what g_randomStream holds by then. Only afterwards does the global point to this
    // scene's stream.
    GoodUserScene()
        : previousStream(g_randomStream)
    {
        g_randomStream = &stream;
        recorder.WatchSignals({QorSignalType::UseGoodResponded, QorSignalType::AccountChanged});
    }
    // The body runs before the members are destroyed: the recorder is disconnected while
    // scene.slots still exists, and the global lets go of stream before stream dies.
    ~GoodUserScene()
    {
        scene.slots.DisconnectSlot(recorder);
        g_randomStream = previousStream;
    }

    QorGoodUser& User() { return scene.client.GoodUser(); }
    const QorAccount& Account() { return scene.client.Account(); }

    // AccountChanged signals are left out here; a test that cares about them looks at
    // recorder.signals itself.
    std::vector<Qor::StatusCode> Responded() const
    {
        std::vector<Qor::StatusCode> statuses;
        for (const QorSignal& signal : recorder.signals)
            if (signal.Type() == QorSignalType::UseGoodResponded)
                statuses.push_back(signal.statusCode);
        return statuses;
    }

    ScopedWorldSystems systems;
    QorClientScene scene;
    RecordingQorSlot recorder;
    RandomStream stream;

private:
    RandomStream* previousStream;
};
}

TEST(QorGoodUserTest, AUseWaitsForItsAnswerWhichUpdatesTheAccount)
{
    GoodUserScene s;
    EXPECT_FALSE(s.User().CanUseGood());
    s.User().UseGood("Bundle_Moorland", Qor::UseGoodAction::OpenBundle, 0);
    EXPECT_EQ(Strings{"CanUseGood()"}, s.scene.Asserts());
    // A refused use must not start the waiting, since no answer would come to end it.
    EXPECT_FALSE(s.User().IsWaitingForUseGoodResponse());

    ASSERT_TRUE(s.scene.LogIn());
    ASSERT_TRUE(s.User().CanUseGood());
    s.User().UseGood("Bundle_Moorland", Qor::UseGoodAction::OpenBundle, 77);
    EXPECT_TRUE(s.User().IsWaitingForUseGoodResponse());
    const std::unique_ptr<Qor::Message> sent = s.scene.service.WaitForMessage(Qor::MessageId::UseGoodRequest);
    ASSERT_NE(nullptr, sent);
    const auto& request = static_cast<const Qor::UseGoodRequest&>(*sent);
    EXPECT_STREQ("Bundle_Moorland", request.goodName);
    EXPECT_EQ(Qor::UseGoodAction::OpenBundle, request.action);
    EXPECT_EQ(77, request.spawnerAccountId);

    // A second use is refused until the answer comes.
    s.User().UseGood("Bundle_Moorland", Qor::UseGoodAction::OpenBundle, 77);
    EXPECT_EQ(Strings({"CanUseGood()", "CanUseGood()"}), s.scene.Asserts());

    Qor::UseGoodResponse answer = Answer(Qor::StatusCode::Ok);
    ASSERT_TRUE(s.scene.service.Send(answer));
    // The answer is handled while pumping, so the waiting state and the account are checked only
    // once the signal has been recorded.
    ASSERT_TRUE(s.scene.PumpUntil([&] { return !s.Responded().empty(); }));
    EXPECT_FALSE(s.User().IsWaitingForUseGoodResponse());
    EXPECT_EQ(std::vector<Qor::StatusCode>{Qor::StatusCode::Ok}, s.Responded());
    EXPECT_EQ(Strings{"Ingredient Ingredient_FrostShard x2"}, QorAccountGoodLines(s.Account()));
    EXPECT_TRUE(s.scene.HasLine("Qor => UseGoodResponse { GoodName:Bundle_Moorland , Action:OpenBundle , "
                                "StatusCode:Ok }"));
    EXPECT_EQ(Strings(), s.scene.Errors());
}

TEST(QorGoodUserTest, AFailedAnswerIsHandedOnWithoutTouchingTheAccountAndAnUnaskedOneIsIgnored)
{
    GoodUserScene s;
    ASSERT_TRUE(s.scene.LogIn());
    // The log-in may have recorded signals of its own; the count at the end has to cover only what
    // follows.
    s.recorder.signals.clear();

    const Qor::UseGoodResponse unasked = Answer(Qor::StatusCode::Ok);
    // Handed over directly, so no pumping is needed. The status is Ok and goods are attached,
    // which leaves the missing request as the only reason to ignore it.
    s.User().OnUseGoodResponse(unasked);
    EXPECT_EQ(Strings{"_isWaitingForUseGoodResponse"}, s.scene.Asserts());
    EXPECT_TRUE(s.Responded().empty());
    EXPECT_TRUE(s.Account().Goods().Count() == 0);

    s.User().UseGood("Bundle_Moorland", Qor::UseGoodAction::OpenBundle, 0);
    ASSERT_TRUE(s.User().IsWaitingForUseGoodResponse());
    const Qor::UseGoodResponse refused = Answer(Qor::StatusCode::GoodNotOwned);
    s.User().OnUseGoodResponse(refused);
    EXPECT_FALSE(s.User().IsWaitingForUseGoodResponse());
    EXPECT_EQ(std::vector<Qor::StatusCode>{Qor::StatusCode::GoodNotOwned}, s.Responded());
    EXPECT_EQ(0, s.Account().Goods().Count());
    // The recorder watches both signal types. A total of one, already known to be the response,
    // leaves no room for an account change.
    EXPECT_EQ(1u, s.recorder.signals.size()) << "no AccountChanged";
}

TEST(QorGoodUserTest, TheSimulationGrantsWhatTheShippedGoodsHold)
{
    GoodUserScene s;
    // No log-in comes first. The simulation finishes within the call: nothing is left waiting, and
    // the response signal is raised as for a real answer.
    s.User().SimulateUseGood("Bundle_Moorland", Qor::UseGoodAction::OpenBundle);
    EXPECT_FALSE(s.User().IsWaitingForUseGoodResponse());
    EXPECT_EQ(std::vector<Qor::StatusCode>{Qor::StatusCode::Ok}, s.Responded());
    EXPECT_EQ(Strings({"ChestKey ChestKey_Moorland x1", "Chest Chest_MoorlandLocked x1",
                       "Ingredient Ingredient_HeatherTwig x5"}),
              QorAccountGoodLines(s.Account()));
    // The locked chest needs its key: nothing new to open.
    EXPECT_EQ(0, s.Account().OpenableCount());

    s.User().SimulateUseGood("HeroSkinRecipe_Marrowind-Frost", Qor::UseGoodAction::CraftSkin);
    EXPECT_TRUE(s.Account().HasGood(Qor::GoodType::HeroSkin, "HeroSkin_Marrowind-Frost"));
    s.User().SimulateUseGood("Boost_Experience", Qor::UseGoodAction::ActivateBoost);
    // Three entries from the bundle plus the skin make four, so crafting and boosting together
    // leave no further entry.
    EXPECT_EQ(4, s.Account().Goods().Count());
    EXPECT_EQ(Strings(), s.scene.Errors());
    EXPECT_EQ(Strings(), s.scene.Asserts());
}

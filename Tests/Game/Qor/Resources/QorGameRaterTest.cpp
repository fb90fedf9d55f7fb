/*
 * Exercises the once-per-game rating rule and the cloud file that remembers it. One test drives
 * the client's own rater against a test service and follows a rating from its refusal while logged
 * out to the recorded state after sending. The file tests build separate raters, whose ids can
 * come only from Parse or LoadFile, and compare them with what was expected. Asserts are collected
 * rather than fatal, so a refused call can be made and its assert checked afterwards.
 */
#include "Game/Qor/Resources/QorGameRater.h"

#include "Game/Qor/Generated/RateGameRequest.h"
#include "Game/Qor/Generated/RateGameResponse.h"
#include "Support/JsonErrorLines.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Ids = std::vector<int64_t>;

Ids GameRaterIds(const QorGameRater& rater)
{
    return Ids(rater.RatedGameIds().begin(), rater.RatedGameIds().end());
}

// The ids are the whole record expected after loading. Faults and errors are compared in full and
// in order, so an empty list demands silence.
struct GameRaterFileCase
{
    const char* name;
    // None: no file at all.
    std::optional<std::string> file;
    Ids ids;
    Strings faults;
    Strings errors;
};
}

TEST(QorGameRaterTest, EachGameIsRatedOnceAndCountsAsRatedFromTheSentRequest)
{
    QorClientScene scene;
    QorGameRater& rater = scene.client.GameRater();
    EXPECT_EQ(QorCanRateGameResult::InvalidGameId, rater.GetCanRateGame(0));
    rater.RateGame(0);
    // GetCanRateGame(0) only reports its result; it is RateGame that asserts, hence one entry
    // after both calls.
    EXPECT_EQ(Strings{"CanRateGame(gameId) == QorCanRateGameResult::CanRate"}, scene.Asserts());

    // Not logged in: the client refuses the request, so nothing is recorded.
    rater.RateGame(881234);
    EXPECT_TRUE(scene.HasLine("*** Ignoring Qor Request : RateGameRequest. NOT CONNECTED."));
    EXPECT_EQ(QorCanRateGameResult::CanRate, rater.GetCanRateGame(881234));
    EXPECT_FALSE(rater.isChanged);

    ASSERT_TRUE(scene.LogIn());
    rater.RateGame(881234);
    const std::unique_ptr<Qor::Message> sent = scene.service.WaitForMessage(Qor::MessageId::RateGameRequest);
    ASSERT_NE(nullptr, sent);
    EXPECT_EQ(881234, static_cast<const Qor::RateGameRequest&>(*sent).gameId);
    EXPECT_EQ(QorCanRateGameResult::AlreadyRated, rater.GetCanRateGame(881234));
    EXPECT_TRUE(rater.isChanged);
    rater.RateGame(881234);
    // Asserts add up over the scene: one from id 0 and one from this repeat. The logged-out
    // attempt passed the check and added none.
    EXPECT_EQ(2u, scene.Asserts().size());

    // A refusal by the service leaves the game rated.
    Qor::RateGameResponse answer;
    answer.gameId = 881234;
    answer.statusCode = Qor::StatusCode::GameAlreadyRated;
    ASSERT_TRUE(scene.service.Send(answer));
    ASSERT_TRUE(scene.PumpUntil(
        [&] { return scene.HasLine("Qor => RateGameResponse { gameId:881234 , statusCode:GameAlreadyRated }"); }));
    EXPECT_EQ(QorCanRateGameResult::AlreadyRated, rater.GetCanRateGame(881234));
    EXPECT_EQ(Strings(), scene.Errors());
}

TEST(QorGameRaterTest, TheRecordSurvivesARestartThroughTheCloudFile)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    QorGameRater& rater = scene.client.GameRater();
    rater.RateGame(-3);
    // This is 2^53 + 1, which a double cannot hold: a trip through floating point would bring back
    // 9007199254740992.
    rater.RateGame(9007199254740993);
    rater.RateGame(5);
    rater.SaveFile();
    const std::string saved = scene.steam.platform.files[QorGameRater::kFileName];
    EXPECT_NE(std::string::npos, saved.find("9007199254740993")) << saved;

    QorGameRater restarted(scene.client);
    restarted.LoadFile();
    // Ids come back ascending, not in the order they were rated (-3, 9007199254740993, 5).
    EXPECT_EQ(Ids({-3, 5, 9007199254740993}), GameRaterIds(restarted));
    EXPECT_EQ(QorCanRateGameResult::AlreadyRated, restarted.GetCanRateGame(5));
    EXPECT_FALSE(restarted.isChanged);
    EXPECT_STREQ(saved.c_str(), restarted.ToJson());
}

TEST(QorGameRaterTest, EveryFileLoadsIntoAFreshRecordWithItsFaultsReported)
{
    // Well formed apart from its size of 18 + 1048576 + 2 = 1048596 bytes. Parsed, it would give
    // id 1, so the empty record expected below shows that the bound is applied first.
    const std::string tooLarge = "{\"ratedGameIds\":[1" + std::string(QorGameRater::kMaxFileBytes, ' ') + "]}";
    // In "not integers" the text, the fraction and 2^64 - 1 each report a fault and become 0. The
    // record holds an id once, so three zeros and the 7 end as {0, 7}.
    const std::vector<GameRaterFileCase> cases = {
        {"missing", std::nullopt, {}, {}, {}},
        {"empty", "", {}, {}, {}},
        {"truncated",
         "{\"ratedGameIds\":[4,5",
         {},
         {"Root element is not an object", "'ratedGameIds' was not found"},
         {}},
        {"not an array", "{\"ratedGameIds\":4}", {}, {"'ratedGameIds' is not an Array"}, {}},
        // Kept as 0, which no game has, so nothing else counts as rated.
        {"not integers",
         "{\"ratedGameIds\":[\"4\",1.5,18446744073709551615,7]}",
         {0, 7},
         {"array element is not an int64", "array element is not an int64", "array element is not an int64"},
         {}},
        {"repeated", "{\"ratedGameIds\":[7,7,8]}", {7, 8}, {}, {}},
        {"too large",
         tooLarge,
         {},
         {},
         {"Cloud file qor_game_rater.json of " + std::to_string(tooLarge.size()) +
          " bytes is above its bound of 1048576 bytes: read as empty"}},
    };
    for (const GameRaterFileCase& c : cases)
    {
        MemoryOnlinePlatform platform;
        ScopedSteam steam(platform);
        if (c.file.has_value())
            platform.files[QorGameRater::kFileName] = *c.file;
        QorClient client;
        QorGameRater rater(client);
        // Puts 99 into the record before loading. No case expects it back, so LoadFile has to drop
        // old ids even when the file is missing or unreadable. The capture starts after this line
        // and sees the output of LoadFile alone.
        rater.Parse("{\"ratedGameIds\":[99]}");
        OutputCapture output;
        rater.LoadFile();
        EXPECT_EQ(c.ids, GameRaterIds(rater)) << c.name;
        EXPECT_EQ(c.faults, JsonErrorLines(output.PrintedLines(), "QorGameRater")) << c.name;
        EXPECT_EQ(c.errors, output.Errors()) << c.name;
        EXPECT_EQ(Strings(), output.Asserts()) << c.name;
    }
}

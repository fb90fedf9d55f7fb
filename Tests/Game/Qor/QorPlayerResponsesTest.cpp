/*
 * Checks how the player summary, hero summary and games page responses turn JSON bodies into
 * records. The first tests fetch fixture bodies through a response bed, then look at the fields,
 * the signals raised and the captured reports. Failed fetches and malformed bodies follow, where
 * the data must come out empty or partly filled with an exact set of errors and asserts. The last
 * two tests use the summary record without a fetch: one for the arithmetic of experience progress,
 * one for resolving hero names to entity definitions, which needs a data folder and entity systems
 * set up first.
 */
#include "Game/Entity/EntityDef.h"
#include "Game/Qor/QorRestJsonObject.h"
#include "Game/Qor/RestResponses/GetPlayerGameSummariesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroSummaryResponse.h"
#include "Game/Qor/RestResponses/GetPlayerSummaryResponse.h"
#include "Support/OutputCapture.h"
#include "Support/QorRestResponseBed.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/ShippedUnitBody.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The request paths say 77 while the responses are expected to hold this longer id, so a match
// shows the id was read from the body and not taken from the path.
constexpr int64_t kPlayerAccountId = 76561198000000077LL;
}

TEST(QorPlayerResponsesTest, APlayerSummaryIsReadFieldByFieldWithItsGamesAndHeroesInBodyOrder)
{
    QorRestResponseBed bed;
    GetPlayerSummaryResponse* response =
        bed.FetchFixture<GetPlayerSummaryResponse>("players/77/summary", "player-summary.json");
    ASSERT_NE(response, nullptr);
    const QorPlayerSummary& summary = response->_playerSummary;
    EXPECT_EQ(summary.level, 12);
    EXPECT_EQ(summary.experience, 1500);
    EXPECT_EQ(summary.experienceNeededForCurrentLevel, 1000);
    EXPECT_EQ(summary.experienceNeededForNextLevel, 2000);
    EXPECT_EQ(summary.karmaLevel, 3);
    EXPECT_EQ(summary.karmaPoints, 45);
    EXPECT_EQ(summary.rewardPoints, 7);
    EXPECT_EQ(summary.totalWins, 31);
    EXPECT_EQ(summary.totalGames, 58);
    EXPECT_EQ(summary.totalGameDisconnects, 2);

    ASSERT_EQ(summary.recentGames.Count(), 2);
    const QorGameSummary& game = summary.recentGames[0];
    // This is 2^53 + 1, which a double can't hold: a read that passed through floating point would
    // come out as 9007199254740992.
    EXPECT_EQ(game.gameId, 9007199254740993LL);
    EXPECT_EQ(game.gameType, Qor::GameType::Matched);
    EXPECT_STREQ(game.worldGameModeId, "Highmoor-Standard");
    EXPECT_EQ(game.startTime, DateTime::FromServiceText("2014-06-01T12:30:00Z"));
    // Checked apart from the equality above, which could also hold if both texts had failed to
    // parse into the same invalid time.
    EXPECT_TRUE(game.startTime.IsValid());
    EXPECT_FLOAT_EQ(game.duration, 1834.5f);
    EXPECT_EQ(game.teamIndex, 1);
    EXPECT_EQ(game.winningTeamIndex, 0);
    EXPECT_STREQ(game.heroName, "Hero-Ash");
    EXPECT_STREQ(game.skinName, "HeroSkin-AshWinter");
    EXPECT_STREQ(game.rewardName, "Chest-Bronze");
    EXPECT_EQ(game.disconnects, 1);
    EXPECT_EQ(game.preGameExperience, 1320);
    EXPECT_EQ(game.nextLevelExperience, 2000);
    // Team 1 played and team 0 won, so the win share is zero. The parts add up to the summary's
    // own experience: 1320 + 0 + 150 + 30 = 1500.
    EXPECT_EQ(game.experienceFromWin, 0);
    EXPECT_EQ(game.experienceFromLoss, 150);
    EXPECT_EQ(game.experienceFromBoosts, 30);
    EXPECT_FLOAT_EQ(game.trueSkillMuChange, -0.75f);
    EXPECT_FLOAT_EQ(game.trueSkillSigmaChange, 0.25f);
    EXPECT_EQ(game.heroLevel, 14);
    EXPECT_EQ(game.heroKills, 6);
    EXPECT_EQ(game.heroKillAssists, 9);
    EXPECT_EQ(game.heroDeaths, 4);
    // The text among the points is skipped.
    EXPECT_EQ(RestValues(game.attributePoints), (std::vector<int32_t>{3, 5, 0}));
    EXPECT_EQ(RestTexts(game.gearNames), (Strings{"HeroGear-Boots", "HeroGear-Cloak"}));
    EXPECT_EQ(RestTexts(game.itemNames), Strings{"Item-Potion"});
    EXPECT_EQ(RestTexts(game.glyphNames), (Strings{"Glyph-Speed", "Glyph-Ward"}));
    // A game type that names no value is Invalid, silently; what the body leaves out is empty.
    const QorGameSummary& sparse = summary.recentGames[1];
    EXPECT_EQ(sparse.gameId, 41);
    EXPECT_EQ(sparse.gameType, Qor::GameType::Invalid);
    EXPECT_STREQ(sparse.heroName, "Hero-Brin");
    EXPECT_FALSE(sparse.startTime.IsValid());
    EXPECT_EQ(sparse.attributePoints.Count(), 0);
    EXPECT_TRUE(sparse.skinName.IsEmpty());

    ASSERT_EQ(summary.mostWinHeroes.Count(), 2);
    const QorHeroSummary& best = summary.mostWinHeroes[0];
    EXPECT_STREQ(best.heroName, "Hero-Ash");
    EXPECT_EQ(best.gamesPlayed, 20);
    EXPECT_EQ(best.gamesWon, 14);
    EXPECT_EQ(best.heroKills, 120);
    EXPECT_EQ(best.heroKillAssists, 140);
    EXPECT_EQ(best.heroDeaths, 70);
    EXPECT_STREQ(summary.mostWinHeroes[1].heroName, "Hero-Brin");
    EXPECT_EQ(summary.mostWinHeroes[1].heroKills, 0);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorPlayerResponsesTest, AHeroSummaryAndAGamesPageAreReadAndOnlyTheGamesPageIsSignalled)
{
    QorRestResponseBed bed;
    GetPlayerHeroSummaryResponse* hero =
        bed.FetchFixture<GetPlayerHeroSummaryResponse>("players/77/herosummaries/Ash", "player-hero-summary.json");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->_accountId, kPlayerAccountId);
    EXPECT_STREQ(hero->_heroSummary.heroName, "Hero-Ash");
    EXPECT_EQ(hero->_heroSummary.gamesPlayed, 20);
    EXPECT_EQ(hero->_heroSummary.gamesWon, 14);
    EXPECT_EQ(hero->_heroSummary.heroKills, 120);
    EXPECT_EQ(hero->_heroSummary.heroKillAssists, 140);
    EXPECT_EQ(hero->_heroSummary.heroDeaths, 70);
    // The hero summary has been read by now, so an empty list shows that this response raises no
    // signal of its own.
    EXPECT_TRUE(bed.recorder.signals.empty());

    GetPlayerGameSummariesResponse* page =
        bed.FetchFixture<GetPlayerGameSummariesResponse>("players/77/gamesummaries", "player-game-summaries.json");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_accountId, kPlayerAccountId);
    EXPECT_EQ(page->_pagerOutput.pageIndex, 2);
    EXPECT_EQ(page->_pagerOutput.pageItemCount, 2);
    EXPECT_EQ(page->_pagerOutput.totalItemCount, 42);
    ASSERT_EQ(page->_gameSummaries.Count(), 2);
    EXPECT_EQ(page->_gameSummaries[0].gameId, 5001);
    EXPECT_EQ(page->_gameSummaries[0].gameType, Qor::GameType::Custom);
    EXPECT_FLOAT_EQ(page->_gameSummaries[0].duration, 900.25f);
    EXPECT_EQ(page->_gameSummaries[0].heroKills, 3);
    EXPECT_EQ(page->_gameSummaries[1].gameId, 5002);
    EXPECT_EQ(RestTexts(page->_gameSummaries[1].gearNames), Strings{"HeroGear-Boots"});
    ASSERT_EQ(bed.SignalCount(QorSignalType::PlayerGameSummariesReceived), 1);
    // The signal carries the response object itself, so a listener reads the page from the same
    // instance the fetch returned.
    EXPECT_EQ(bed.recorder.Last(QorSignalType::PlayerGameSummariesReceived)->restResponse, page);

    // The next page replaces the list; the records left behind keep nothing of the first.
    ASSERT_NE(
        bed.FetchFixture<GetPlayerGameSummariesResponse>("players/77/gamesummaries", "player-game-summaries-next.json"),
        nullptr);
    // The pointer from the first fetch is used again on purpose: the same path gives the same
    // response object, and the second body is read into it.
    EXPECT_EQ(page->_pagerOutput.pageIndex, 3);
    ASSERT_EQ(page->_gameSummaries.Count(), 1);
    EXPECT_EQ(page->_gameSummaries[0].gameId, 5003);
    EXPECT_STREQ(page->_gameSummaries[0].heroName, "Hero-Cole");
    // The first page had 900.25 and 3 kills in this position. Zeros show that a reused record is
    // reset before it is read, since a field the body leaves out would otherwise keep the value of
    // the earlier game.
    EXPECT_FLOAT_EQ(page->_gameSummaries[0].duration, 0.0f);
    EXPECT_EQ(page->_gameSummaries[0].heroKills, 0);
    // The count runs over the whole test, one signal for each of the two pages.
    EXPECT_EQ(bed.SignalCount(QorSignalType::PlayerGameSummariesReceived), 2);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorPlayerResponsesTest, AFailedFetchLeavesEachPlayerResponseEmptyAndTheGamesPageStillSignalled)
{
    QorRestResponseBed bed;
    // The predicate says what empty means for each response type, and the last argument is the
    // signal expected despite the failure. Invalid stands for none, as with the two responses here
    // that don't signal.
    bed.ExpectFailuresLeaveItEmpty<GetPlayerSummaryResponse>(
        "players/77/summary", "player-summary.json",
        [](const GetPlayerSummaryResponse& r) {
            const QorPlayerSummary& s = r._playerSummary;
            return s.level == 0 && s.totalGames == 0 && s.recentGames.Count() == 0 && s.mostWinHeroes.Count() == 0;
        },
        QorSignalType::Invalid);
    bed.ExpectFailuresLeaveItEmpty<GetPlayerHeroSummaryResponse>(
        "players/77/herosummaries/Ash", "player-hero-summary.json",
        [](const GetPlayerHeroSummaryResponse& r) {
            return r._accountId == 0 && r._heroSummary.heroName.IsEmpty() && r._heroSummary.gamesPlayed == 0 &&
                   r._heroSummary.heroDeaths == 0;
        },
        QorSignalType::Invalid);
    bed.ExpectFailuresLeaveItEmpty<GetPlayerGameSummariesResponse>(
        "players/77/gamesummaries", "player-game-summaries.json",
        [](const GetPlayerGameSummariesResponse& r) {
            // The good fixture fills all three of these, with an account id, a total of 42 and two
            // games, so anything left over from it would make the predicate false.
            return r._accountId == 0 && r._pagerOutput.totalItemCount == 0 && r._gameSummaries.Count() == 0;
        },
        QorSignalType::PlayerGameSummariesReceived);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorPlayerResponsesTest, MalformedPlayerBodiesGiveTheirReportsAndEmptyData)
{
    // Each case gets a function that makes a fresh response, so nothing read in one case can show
    // up in the next.
    const auto summary = [] { return new GetPlayerSummaryResponse(); };
    const auto page = [] { return new GetPlayerGameSummariesResponse(); };
    const auto hero = [] { return new GetPlayerHeroSummaryResponse(); };
    const auto summaryText = [](QorRestResponse* r) {
        // The cast is unchecked, so a case must pair this function with the factory for the same
        // response type. The same holds for the page and hero texts.
        const QorPlayerSummary& s = static_cast<GetPlayerSummaryResponse*>(r)->_playerSummary;
        return std::to_string(s.level) + " wins " + std::to_string(s.totalWins) + " games " +
               std::to_string(s.recentGames.Count()) + " heroes " + std::to_string(s.mostWinHeroes.Count());
    };
    const auto pageText = [](QorRestResponse* r) {
        const auto* g = static_cast<GetPlayerGameSummariesResponse*>(r);
        // Gives text such as "page 0/1/1 game 8::0.000000". The nothing between the two colons is
        // a game type of Invalid, and std::to_string always prints six decimals.
        std::string text = "page " + std::to_string(g->_pagerOutput.pageIndex) + "/" +
                           std::to_string(g->_pagerOutput.pageItemCount) + "/" +
                           std::to_string(g->_pagerOutput.totalItemCount);
        for (const QorGameSummary& game : g->_gameSummaries)
            text += " game " + std::to_string(game.gameId) + ":" + NameOrEmpty(game.gameType) + ":" +
                    std::to_string(game.duration);
        return text;
    };
    // The integers a summary reports when they are missing, all but TotalWins, which the cases add
    // or leave out themselves. There are no braces, so a case can append more members before
    // closing the object.
    const std::string complete = R"("Level": 4, "Experience": 1, "ExperienceNeededForCurrentLevel": 0,
        "ExperienceNeededForNextLevel": 10, "TotalGames": 2, "TotalGameDisconnects": 0)";
    // Each case lists a name, the body, the factory, the text function, the expected text, then
    // the errors and last the asserts. A missing or mistyped value is an error and reads as zero,
    // while something that should be an object and isn't gives an assert. Bad list entries still
    // take a place: [3, "Hero-Ash"] yields two heroes and two asserts. Without a pager there is
    // one assert, and then an error for each of its three integers. An integer duration of 600 is
    // refused because a double is expected, and "matched" names no type because case counts.
    const RestBodyCase cases[] = {
        {"no lists and no wins",
         "{" + complete + "}",
         summary,
         summaryText,
         "4 wins 0 games 0 heroes 0",
         {"Value(int) not found in JSON object : TotalWins"},
         {}},
        {"a partial summary",
         R"({"Level": 4, "TotalWins": 1})",
         summary,
         summaryText,
         "4 wins 1 games 0 heroes 0",
         {"Value(int) not found in JSON object : Experience",
          "Value(int) not found in JSON object : ExperienceNeededForCurrentLevel",
          "Value(int) not found in JSON object : ExperienceNeededForNextLevel",
          "Value(int) not found in JSON object : TotalGames",
          "Value(int) not found in JSON object : TotalGameDisconnects"},
         {}},
        {"the root an array",
         R"([{"Level": 4}])",
         summary,
         summaryText,
         "0 wins 0 games 0 heroes 0",
         {},
         {"doc.IsObject()"}},
        {"an object where the games belong",
         "{" + complete + R"(, "TotalWins": 1, "RecentGames": {"GameId": 1}})",
         summary,
         summaryText,
         "4 wins 1 games 0 heroes 0",
         {"Value found on JSON object expected to be array. { Name:RecentGames }"},
         {}},
        {"heroes that are no objects",
         "{" + complete + R"(, "TotalWins": 1, "MostWinHeroes": [3, "Hero-Ash"]})",
         summary,
         summaryText,
         "4 wins 1 games 0 heroes 2",
         {},
         {"_jsonValue.IsObject()", "_jsonValue.IsObject()"}},
        {"no pager",
         R"({"GameSummaries": [{"GameId": 7, "GameType": "Matched"}]})",
         page,
         pageText,
         "page 0/0/0 game 7:Matched:0.000000",
         {"Value(int) not found in JSON object : PageIndex", "Value(int) not found in JSON object : PageItemCount",
          "Value(int) not found in JSON object : TotalItemCount"},
         {"_jsonValue.IsObject()"}},
        {"an integer duration and a type that names nothing",
         R"({"PagerOutput": {"PageIndex": 0, "PageItemCount": 1, "TotalItemCount": 1},
             "GameSummaries": [{"GameId": 8, "GameType": "matched", "Duration": 600}]})",
         page,
         pageText,
         "page 0/1/1 game 8::0.000000",
         {"Value found on JSON object but is incorrect type. Expected double : Duration"},
         {}},
        {"a text account id",
         R"({"AccountId": "77", "PagerOutput": {"PageIndex": 1, "PageItemCount": 0,
             "TotalItemCount": 0}})",
         page,
         pageText,
         "page 1/0/0",
         {"Value found on JSON object but is incorrect type. Expected int64 : AccountId"},
         {}},
        {"no hero summary",
         R"({"AccountId": 77})",
         hero,
         [](QorRestResponse* r) {
             const auto* h = static_cast<GetPlayerHeroSummaryResponse*>(r);
             // The expected "77 " ends in a space because the hero name is empty. The absent hero
             // object gives one assert and no errors for its counts, unlike the pager, whose
             // integers are reported one by one.
             return std::to_string(h->_accountId) + " " + h->_heroSummary.heroName.GetBuffer();
         },
         "77 ",
         {},
         {"_jsonValue.IsObject()"}},
    };
    for (const RestBodyCase& c : cases)
        ExpectRestBodyCase(c);
}

TEST(QorPlayerResponsesTest, ExperienceProgressIsTheShareOfTheCurrentLevelReached)
{
    struct Case
    {
        int32_t experience;
        int32_t current;
        int32_t next;
        float value;
        float range;
        Strings asserts;
    };
    // Value is experience - current and range is next - current, so 1500 between 1000 and 2000
    // gives 500 of 1000. A next level of 0 gives a full 100 of 100. With 1000 against 1200 the
    // value stops at 0 and does not become -200, though the range does go negative. Above the next
    // level nothing is capped: 2500 gives 1500 of 1000 and an assert. The last row spans the whole
    // int32 range, 2147483647 + 2147483648 = 4294967295, so the subtraction can't be done in 32
    // bits.
    const Case cases[] = {
        {1500, 1000, 2000, 500.0f, 1000.0f, {}},
        {1500, 1000, 0, 100.0f, 100.0f, {}},
        {1000, 1000, 1000, 0.0f, 0.0f, {}},
        {1000, 1200, 1000, 0.0f, -200.0f, {}},
        {2500, 1000, 2000, 1500.0f, 1000.0f, {"nextLevelExperience >= currentExperience"}},
        {2147483647, -2147483647 - 1, 2147483647, 4294967295.0f, 4294967295.0f, {}},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps the assert of one row out of the comparison for the
        // next.
        OutputCapture capture;
        QorPlayerSummary summary;
        summary.experience = c.experience;
        summary.experienceNeededForCurrentLevel = c.current;
        summary.experienceNeededForNextLevel = c.next;
        const QorExperienceProgress progress = summary.GetExperienceProgress();
        EXPECT_FLOAT_EQ(progress.value, c.value) << c.experience << " " << c.current << " " << c.next;
        EXPECT_FLOAT_EQ(progress.range, c.range) << c.experience << " " << c.current << " " << c.next;
        // The full range is expected to equal the range in every row, so both are held to the same
        // column.
        EXPECT_FLOAT_EQ(progress.fullRange, c.range) << c.experience << " " << c.current << " " << c.next;
        EXPECT_EQ(capture.Asserts(), c.asserts) << c.experience << " " << c.current << " " << c.next;
    }
}

TEST(QorPlayerResponsesTest, TheMostWinHeroIdsAreTheHeroGoodsDefinitionsRebuiltAfterEachRead)
{
    // Declared before the entity systems, so it is destroyed after them and the files outlast the
    // systems that loaded them.
    ScopedDataFolder folder;
    ScopedEntitySystems systems;
    const std::string header = "TXT\r\nversionNumber 0\r\n";
    const std::string unit = ShippedUnitBody();
    // The manifest item "Heroes" stands for the file Entity/Heroes.entity written next. Its
    // entityCount of 2 has to agree with the two entityName blocks in it.
    folder.Write("Entity/_EntityManifest.entityManifest",
                 header + "manifestItemCount 1\r\nmanifestItem \"Heroes\"\r\n");
    folder.Write("Entity/Heroes.entity", header + "entityCount 2\r\nentityName \"Hero-Ash\"\r\n" + unit +
                                             "entityName \"Hero-Brin\"\r\n" + unit);
    {
        // Set-up output goes to a capture of its own that ends with this block, so the exact error
        // lists below hold only what reading and resolving the heroes report.
        OutputCapture setup;
        systems.Constants().Setup();
        systems.DefSystem().Setup();
    }
    // The body carries all the integers the summary would report as missing, so any error in the
    // capture comes from the hero list.
    const auto read = [](QorPlayerSummary& summary, const std::string& heroes) {
        const std::string body = R"({"Level": 1, "Experience": 0, "ExperienceNeededForCurrentLevel": 0,
            "ExperienceNeededForNextLevel": 0, "TotalWins": 0, "TotalGames": 0, "TotalGameDisconnects": 0,
            "MostWinHeroes": )" + heroes +
                                 "}";
        // The document ends with this lambda, while the ids are asked for later. The summary must
        // therefore keep its own copies of the names and hold nothing that points into the JSON.
        rapidjson::Document document;
        document.Parse(body.c_str());
        summary.ReadJson(QorRestJsonObject(document));
    };
    OutputCapture capture;
    QorPlayerSummary summary;
    read(summary,
         R"([{"HeroName": "Hero-Brin"}, {"HeroName": "Hero-Nobody"}, {"HeroName": "Hero-Ash"}, {"HeroName": "Ash"}])");
    const DynamicVector<EntityDefId>& ids = summary.GetMostWinHeroDefIds();
    // Four names give four ids. A name that can't be resolved leaves an empty id in its place, so
    // an index here still matches the same index in mostWinHeroes.
    ASSERT_EQ(ids.Count(), 4);
    ASSERT_NE(ids[0].EntityDef(), nullptr);
    EXPECT_STREQ(ids[0].GetName(), "Hero-Brin");
    EXPECT_TRUE(ids[1].IsEmpty());
    EXPECT_STREQ(ids[2].GetName(), "Hero-Ash");
    EXPECT_NE(ids[0], ids[2]);
    // A name outside the hero goods' naming is refused before the good library, which asserts it.
    EXPECT_TRUE(ids[3].IsEmpty());
    // The good library tells of the hero it lacks.
    EXPECT_EQ(capture.Errors(), (Strings{"EntityDefId not found: Hero-Nobody",
                                         "QorPlayerSummary : most-win hero is no hero good : Ash"}));
    EXPECT_EQ(capture.Asserts(), Strings{});
    // Drops the two expected errors, so the clean check at the end speaks for the second read
    // alone.
    capture.Clear();

    read(summary, R"([{"HeroName": "Hero-Ash"}])");
    const DynamicVector<EntityDefId>& again = summary.GetMostWinHeroDefIds();
    // One id and not five: a new read discards the ids of the earlier list before the next ones
    // are built.
    ASSERT_EQ(again.Count(), 1);
    EXPECT_STREQ(again[0].GetName(), "Hero-Ash");
    // Asking again without a read in between must not append the same heroes a second time.
    EXPECT_EQ(summary.GetMostWinHeroDefIds().Count(), 1);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

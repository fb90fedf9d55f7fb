/*
 * Checks how three REST responses about games turn a JSON body into fields: the game report, the
 * global statistics and the highest rated games. The first two tests fetch fixture files through a
 * QorRestResponseBed, which also records raised signals and captures printed reports. The third
 * goes through failed fetches, which have to leave a response at its empty values. The last feeds
 * broken bodies from a table and compares a short text made from the response, along with the
 * reports expected for it.
 */
#include "Game/Qor/RestResponses/GetGameReportResponse.h"
#include "Game/Qor/RestResponses/GetGlobalStatisticsResponse.h"
#include "Game/Qor/RestResponses/GetHighestRatedGamesResponse.h"
#include "Support/OutputCapture.h"
#include "Support/QorRestResponseBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Larger than 32 bits can hold, so an account id cut short on its way from the JSON would not
// compare equal.
constexpr int64_t kFirstAccountId = 76561198000000077LL;
} // namespace

// Fetches the same target twice. The second body is sparse, so whatever the first left behind in
// the lists or flags would show up.
TEST(QorGameResponsesTest, AGameReportIsReadFieldByFieldAndTheNextFetchReplacesItsLists)
{
    QorRestResponseBed bed;
    GetGameReportResponse* response = bed.FetchFixture<GetGameReportResponse>("Games/9001", "game-report.json");
    ASSERT_NE(response, nullptr);
    // A reference into the response, kept past the second fetch on purpose: the later checks read
    // the new body through it, which works because that fetch refills the same response object
    // instead of making another.
    const QorRestGameReport& report = response->_gameReport;
    EXPECT_EQ(report.gameId, 9001);
    EXPECT_STREQ(report.worldGameModeId, "Highmoor-Standard");
    EXPECT_EQ(report.startTime, DateTime::FromServiceText("2014-06-01T12:30:00Z"));
    EXPECT_TRUE(report.startTime.IsValid());
    EXPECT_TRUE(report.isFinished);
    EXPECT_EQ(report.winningTeam, 1);
    EXPECT_FLOAT_EQ(report.duration, 1520.5f);
    ASSERT_EQ(report.players.Count(), 2);
    const QorRestGameReportPlayer& player = report.players[0];
    EXPECT_EQ(player.accountId, kFirstAccountId);
    EXPECT_STREQ(player.playerName, "Ashley");
    EXPECT_EQ(player.playerLevel, 12);
    EXPECT_EQ(player.team, 1);
    EXPECT_STREQ(player.heroName, "Hero-Ash");
    EXPECT_STREQ(player.skinName, "HeroSkin-AshWinter");
    // One entry per element: what is of another kind reads as 0 or the empty text.
    EXPECT_EQ(RestValues(player.attributePoints), (std::vector<int32_t>{3, 0, 5}));
    EXPECT_EQ(RestTexts(player.gearNames), (Strings{"HeroGear-Boots", "", "HeroGear-Cloak"}));
    EXPECT_FALSE(player.isAi);
    EXPECT_EQ(player.disconnectCount, 1);
    EXPECT_TRUE(player.joinedAnotherMatchedGame);
    EXPECT_EQ(RestTexts(player.itemNames), (Strings{"Item-Potion", "Item-Ward"}));
    EXPECT_EQ(RestTexts(player.glyphNames), Strings{"Glyph-Speed"});
    EXPECT_EQ(player.rewardGoodType, 9);
    EXPECT_STREQ(player.rewardGoodName, "Chest-Bronze");
    EXPECT_EQ(player.rewardQuantity, 2);
    // Without a level, and with a reward that is no object.
    const QorRestGameReportPlayer& bot = report.players[1];
    // A missing level reads as -1, which keeps it apart from a level of 0, while a reward that
    // can't be read leaves 0 and the empty name.
    EXPECT_EQ(bot.playerLevel, -1);
    EXPECT_TRUE(bot.isAi);
    EXPECT_EQ(bot.rewardGoodType, 0);
    EXPECT_TRUE(bot.rewardGoodName.IsEmpty());
    EXPECT_EQ(bot.rewardQuantity, 0);
    ASSERT_EQ(report.statistics.Count(), 2);
    EXPECT_STREQ(report.statistics[0].name, "HeroKills");
    // The lists may differ in length from one statistic to the next. The numbers have exact float
    // forms, so comparing whole vectors needs no tolerance.
    EXPECT_EQ(RestValues(report.statistics[0].playerValues), (std::vector<float>{3.0f, 2.5f}));
    EXPECT_EQ(RestValues(report.statistics[1].playerValues), (std::vector<float>{12000.0f, 0.0f, 7.25f}));
    EXPECT_EQ(bed.recorder.Last(QorSignalType::GameReceived)->restResponse, response);

    ASSERT_NE(bed.FetchFixture<GetGameReportResponse>("Games/9001", "game-report-next.json"), nullptr);
    ASSERT_EQ(report.players.Count(), 1);
    EXPECT_STREQ(report.players[0].playerName, "Cole");
    EXPECT_EQ(report.players[0].playerLevel, -1);
    // The first body gave this slot three gear names, so a count of 0 shows that nothing of the
    // old entry stays in its nested lists.
    EXPECT_EQ(report.players[0].gearNames.Count(), 0);
    EXPECT_EQ(report.statistics.Count(), 0);
    EXPECT_FALSE(report.isFinished);
    EXPECT_EQ(bed.SignalCount(QorSignalType::GameReceived), 2);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorGameResponsesTest, GlobalStatisticsFindTheFirstEntryOfAllFourValuesAndRatedGamesHoldTheirHeroesByName)
{
    QorRestResponseBed bed;
    GetGlobalStatisticsResponse* statistics =
        bed.FetchFixture<GetGlobalStatisticsResponse>("GlobalStatistics", "global-statistics.json");
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->_activeSessionCount, 1834);
    EXPECT_EQ(statistics->_activeGameCount, 97);
    ASSERT_EQ(statistics->_matchSearchInfos.Count(), 4);
    const QorMatchSearchInfo* ranked =
        statistics->FindMatchSearchInfo(Qor::MatchSearchQueueType::Ranked, Qor::MatchType::Siege_FiveVsFive,
                                        Qor::LobbyMode::BlindPick, Qor::Region::EuWest);
    // Compares addresses, not contents: the lookup hands out a pointer into _matchSearchInfos, so
    // it holds no longer than that list stays unchanged.
    EXPECT_EQ(ranked, &statistics->_matchSearchInfos[0]);
    EXPECT_EQ(ranked->searchingPlayerCount, 41);
    EXPECT_EQ(statistics
                  ->FindMatchSearchInfo(Qor::MatchSearchQueueType::Casual, Qor::MatchType::Siege_FiveVsAi,
                                        Qor::LobbyMode::OpenPick, Qor::Region::NaEast)
                  ->searchingPlayerCount,
              12);
    // Differs from the ranked entry above in the region alone, which is enough for no match: all
    // four values have to agree, and otherwise the answer is nullptr.
    EXPECT_EQ(statistics->FindMatchSearchInfo(Qor::MatchSearchQueueType::Ranked, Qor::MatchType::Siege_FiveVsFive,
                                              Qor::LobbyMode::BlindPick, Qor::Region::Brazil),
              nullptr);
    // An unknown queue name is Invalid, silently, as are the kinds the entry leaves out.
    const QorMatchSearchInfo& unknown = statistics->_matchSearchInfos[3];
    EXPECT_EQ(unknown.queueType, Qor::MatchSearchQueueType::Invalid);
    EXPECT_EQ(unknown.region, Qor::Region::Invalid);
    // Invalid is compared like any other value and is neither a wildcard nor an early exit, so
    // four times Invalid finds the entry that holds it in all four fields.
    EXPECT_EQ(statistics->FindMatchSearchInfo(Qor::MatchSearchQueueType::Invalid, Qor::MatchType::Invalid,
                                              Qor::LobbyMode::Invalid, Qor::Region::Invalid),
              &unknown);
    // Checked before the next fetch, because the recorder keeps the signals of the whole bed and
    // the rated games will add one.
    EXPECT_TRUE(bed.recorder.signals.empty());

    GetHighestRatedGamesResponse* rated =
        bed.FetchFixture<GetHighestRatedGamesResponse>("HighestRatedGames/880000", "highest-rated-games.json");
    ASSERT_NE(rated, nullptr);
    EXPECT_EQ(rated->_minGameId, 880000);
    EXPECT_EQ(rated->_maxGameCount, 20);
    ASSERT_EQ(rated->_games.Count(), 2);
    const QorRatedGame& game = rated->_games[0];
    EXPECT_EQ(game.gameId, 880123);
    // Above the 32-bit range, whose unsigned end is 4294967295, so the rating has to be read and
    // kept as a 64-bit number.
    EXPECT_EQ(game.rating, 5123456789LL);
    EXPECT_EQ(game.gameType, Qor::GameType::Matched);
    EXPECT_EQ(game.matchType, Qor::MatchType::Siege_FiveVsFive);
    EXPECT_EQ(game.createTime, DateTime::FromServiceText("2014-06-01T12:30:00Z"));
    EXPECT_STREQ(game.worldGameModeId, "Highmoor-Standard");
    EXPECT_FLOAT_EQ(game.duration, 1740.5f);
    EXPECT_EQ(game.winningTeam, 1);
    ASSERT_EQ(game.playerInfos.Count(), 2);
    EXPECT_EQ(game.playerInfos[0].team, 0);
    EXPECT_EQ(game.playerInfos[0].accountId, kFirstAccountId);
    // Held by name, not resolved: nothing is looked up until a page uses them.
    EXPECT_STREQ(game.playerInfos[0].heroName.GetName(), "Hero-Ash");
    EXPECT_EQ(game.playerInfos[0].heroName.CachedIndex(), -1);
    EXPECT_STREQ(game.playerInfos[0].skinName.GetName(), "HeroSkin-AshWinter");
    EXPECT_TRUE(game.playerInfos[1].skinName.IsEmpty());
    EXPECT_EQ(rated->_games[1].gameType, Qor::GameType::Custom);
    EXPECT_EQ(rated->_games[1].winningTeam, 0);
    EXPECT_EQ(rated->_games[1].playerInfos.Count(), 0);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::HighestRatedGamesReceived)->restResponse, rated);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

// The fixtures are the ones that filled the responses in the tests above, so the emptiness checked
// here comes from the failure and not from a body with nothing in it.
TEST(QorGameResponsesTest, AFailedFetchLeavesEachGameResponseEmptyAndSignalledAsItsClassIs)
{
    QorRestResponseBed bed;
    bed.ExpectFailuresLeaveItEmpty<GetGameReportResponse>(
        "Games/9001", "game-report.json",
        [](const GetGameReportResponse& r) {
            return r._gameReport.gameId == 0 && !r._gameReport.startTime.IsValid() &&
                   r._gameReport.players.Count() == 0 && r._gameReport.statistics.Count() == 0;
        },
        QorSignalType::GameReceived);
    // Invalid in the place of the signal type stands for none, in line with the good fetch, after
    // which the recorder held no signals.
    bed.ExpectFailuresLeaveItEmpty<GetGlobalStatisticsResponse>(
        "GlobalStatistics", "global-statistics.json",
        [](const GetGlobalStatisticsResponse& r) {
            return r._activeSessionCount == 0 && r._activeGameCount == 0 && r._matchSearchInfos.Count() == 0;
        },
        QorSignalType::Invalid);
    bed.ExpectFailuresLeaveItEmpty<GetHighestRatedGamesResponse>(
        "HighestRatedGames/880000", "highest-rated-games.json",
        [](const GetHighestRatedGamesResponse& r) {
            return r._minGameId == 0 && r._maxGameCount == 0 && r._games.Count() == 0;
        },
        QorSignalType::HighestRatedGamesReceived);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

// Reading goes on after a bad value: the field falls back to its default and the rest of the body
// is still used. Each response class has a maker and a function that prints the fields under test
// as one line.
TEST(QorGameResponsesTest, MalformedGameBodiesGiveTheirReportsAndEmptyData)
{
    const auto report = [] { return new GetGameReportResponse(); };
    // Writes the game id, then per player the level, disconnect count, reward quantity and item
    // count, as in "0 player -1/0/0/2" for the first row. The cast is unchecked, so a row must
    // pair this function with the maker of the same class.
    const auto reportText = [](QorRestResponse* r) {
        const QorRestGameReport& g = static_cast<GetGameReportResponse*>(r)->_gameReport;
        std::string text = std::to_string(g.gameId);
        for (const QorRestGameReportPlayer& player : g.players)
            text += " player " + std::to_string(player.playerLevel) + "/" + std::to_string(player.disconnectCount) +
                    "/" + std::to_string(player.rewardQuantity) + "/" + std::to_string(player.itemNames.Count());
        for (const QorRestGameStatistic& statistic : g.statistics)
            text += " statistic " + std::to_string(statistic.playerValues.Count());
        return text;
    };
    const auto rated = [] { return new GetHighestRatedGamesResponse(); };
    // Enum values are printed by name, with an empty text for one that has none, and
    // std::to_string writes six decimals. Two unnamed kinds and a duration of 0 thus give
    // "::0.000000".
    const auto ratedText = [](QorRestResponse* r) {
        const auto* h = static_cast<GetHighestRatedGamesResponse*>(r);
        std::string text = std::to_string(h->_minGameId) + "/" + std::to_string(h->_maxGameCount);
        for (const QorRatedGame& game : h->_games)
        {
            text += std::string(" game ") + NameOrEmpty(game.gameType) + ":" + NameOrEmpty(game.matchType) + ":" +
                    std::to_string(game.duration);
            for (const QorRatedGamePlayerInfo& info : game.playerInfos)
                text += std::string(" [") + info.heroName.GetName() + "]";
        }
        return text;
    };
    const auto statistics = [] { return new GetGlobalStatisticsResponse(); };
    const auto statisticsText = [](QorRestResponse* r) {
        const auto* s = static_cast<GetGlobalStatisticsResponse*>(r);
        return std::to_string(s->_activeSessionCount) + "/" + std::to_string(s->_activeGameCount) + "/" +
               std::to_string(s->_matchSearchInfos.Count());
    };
    // The valid fields that the rated games share, without braces and without a comma at the end,
    // so a row wraps them in its own object and goes on with a leading comma.
    const std::string game = R"("GameId": 1, "Rating": 2, "CreateTime": "2014-06-01T00:00:00Z",
        "WorldGameModeId": "Duel")";
    // One character over the limit, the shortest name that no longer fits.
    const std::string longName(EntityDefId::kMaxNameLength + 1, 'H');
    // The three last members of a row are the expected text, reports and assertions. In the first
    // row the missing GameId and DisconnectCount are reported, while the missing level becomes -1
    // without a report; the bare 4 among the items still counts, giving 2. In the second, an
    // object in the place of a list gives no players, yet the statistic with bad values stays,
    // with 0 of them. The integer 600 is refused as a duration, since a double is expected.
    const RestBodyCase cases[] = {
        {"no game id, a player without its count and a reward of no object",
         R"({"Players": [{"Reward": [1], "Items": [{"Name": "Item-Potion"}, 4]}]})",
         report,
         reportText,
         "0 player -1/0/0/2",
         {"Value(int64) not found in JSON object : GameId", "Value(int) not found in JSON object : DisconnectCount"},
         {"_jsonValue.IsObject()"}},
        {"players an object and values that are no array",
         R"({"GameId": 2, "Players": {"PlayerName": "Ash"}, "Statistics": [{"PlayerValues": 3}]})",
         report,
         reportText,
         "2 statistic 0",
         {"Value found on JSON object expected to be array. { Name:Players }",
          "Value found on JSON object expected to be array. { Name:PlayerValues }"},
         {}},
        {"an integer duration and kinds by numbers that name nothing",
         "{" + std::string(R"("MinGameId": 5, "MaxGameCount": 1, "Games": [{)") + game +
             R"(, "GameType": 7, "MatchType": -2, "Duration": 600}]})",
         rated,
         ratedText,
         "5/1 game ::0.000000",
         {"Value found on JSON object names no enum value. { Name:GameType , EnumValue:7 }",
          "Value found on JSON object names no enum value. { Name:MatchType , EnumValue:-2 }",
          "Value found on JSON object but is incorrect type. Expected double : Duration"},
         {}},
        {"a hero name longer than an id holds",
         "{" + std::string(R"("MinGameId": 5, "MaxGameCount": 1, "Games": [{)") + game +
             R"(, "GameType": 0, "MatchType": 0, "Duration": 1.5,
             "PlayerInfos": [{"Team": 0, "AccountId": 1, "HeroName": ")" +
             longName + R"(", "SkinName": ""}]}]})",
         rated,
         ratedText,
         "5/1 game Custom:None:1.500000 [|]",
         {},
         {}},
        {"statistics without counts and search infos of no object",
         R"({"MatchSearchInfos": [true, {"Region": "EuWest"}]})",
         statistics,
         statisticsText,
         "0/0/2",
         {"Value(int) not found in JSON object : ActiveSessionCount",
          "Value(int) not found in JSON object : ActiveGameCount"},
         {"_jsonValue.IsObject()"}},
    };
    for (const RestBodyCase& c : cases)
        ExpectRestBodyCase(c);
}

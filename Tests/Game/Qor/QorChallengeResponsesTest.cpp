/*
 * Checks how the challenge and bounty REST responses turn a JSON body into fields. Most tests let
 * a QorRestResponseBed fetch a fixture file by its request path, then compare the returned
 * response's fields, the signal recorded for it and the reports captured meanwhile. A fetch that
 * fails must leave default values and still raise its signal. Bodies with wrong types run through
 * a table instead, where small lambdas make a response and flatten it to one line of text.
 */
#include "Game/Qor/RestResponses/GetAvailableBountiesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengeHeroGameReportResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengesResponse.h"
#include "Support/OutputCapture.h"
#include "Support/QorRestResponseBed.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Needs more than 32 bits, so an id narrowed on the way would fail the comparison.
constexpr int64_t kChallengeAccountId = 76561198000000077LL;
} // namespace

TEST(QorChallengeResponsesTest, LastHitChallengesAreReadAndSummedWithTheFirstHeroOfAnExactNameCounted)
{
    QorRestResponseBed bed;
    GetPlayerLastHitChallengesResponse* challenges = bed.FetchFixture<GetPlayerLastHitChallengesResponse>(
        "players/77/lasthitchallenges", "last-hit-challenges.json");
    ASSERT_NE(challenges, nullptr);
    EXPECT_EQ(challenges->_accountId, kChallengeAccountId);
    // An ASSERT rather than an EXPECT, because the lines below index into the list and must not
    // run on a shorter one.
    ASSERT_EQ(challenges->_heroInfos.Count(), 3);
    EXPECT_STREQ(challenges->_heroInfos[0].heroName, "Hero-Ash");
    EXPECT_EQ(challenges->_heroInfos[0].points, 120);
    EXPECT_EQ(challenges->_heroInfos[0].time, DateTime::FromServiceText("2014-06-01T12:30:00Z"));
    // Equality alone could also hold between two times that both failed to parse, so validity is
    // checked apart. The second hero shows the other side, a time that isn't valid.
    EXPECT_TRUE(challenges->_heroInfos[0].time.IsValid());
    EXPECT_FALSE(challenges->_heroInfos[1].time.IsValid());
    // The total takes in all three entries: 120 + 80 leaves 5 for the third, which none of the
    // names asked for below returns.
    EXPECT_EQ(challenges->GetTotalPoints(), 205);
    EXPECT_EQ(challenges->GetHeroPoints("Hero-Ash"), 120);
    EXPECT_EQ(challenges->GetHeroPoints("Hero-Brin"), 80);
    // Names are compared with their case, so "hero-brin" doesn't find the 80 of "Hero-Brin". A
    // name that isn't found gives 0 and raises no report.
    EXPECT_EQ(challenges->GetHeroPoints("hero-brin"), 0);
    EXPECT_EQ(challenges->GetHeroPoints("Hero-Cole"), 0);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::LastHitChallengesReceived)->restResponse, challenges);

    // Points of any size add up without overflow.
    GetPlayerLastHitChallengesResponse big;
    CompleteRestBody(big, R"({"HeroInfos": [{"Points": 2147483647}, {"Points": 2147483647}]})");
    // The true sum is 4294967294, which would wrap to -2 in 32 bits. The total is expected to stop
    // at the largest int32 instead.
    EXPECT_EQ(big.GetTotalPoints(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorChallengeResponsesTest, AHeroGameReportIsReadFieldByFieldAndTheNextFetchReplacesIt)
{
    QorRestResponseBed bed;
    const std::string path = "players/77/lasthitchallengeherogamereport/Hero-Ash";
    GetPlayerLastHitChallengeHeroGameReportResponse* response =
        bed.FetchFixture<GetPlayerLastHitChallengeHeroGameReportResponse>(path, "last-hit-challenge-report.json");
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->_accountId, kChallengeAccountId);
    EXPECT_STREQ(response->_heroName, "Hero-Ash");
    // A reference into the response, kept past the second fetch below. It then shows the new
    // values, which works because that fetch fills the same response object.
    const QorRestLastHitChallengeReport& report = response->_report;
    EXPECT_STREQ(report.heroName, "Hero-Ash");
    EXPECT_EQ(RestTexts(report.glyphNames), Strings{"Glyph-Speed"});
    EXPECT_EQ(RestValues(report.attributePoints), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(RestTexts(report.gearNames), Strings{"HeroGear-Boots"});
    EXPECT_EQ(report.highestStreak, 17);
    EXPECT_FLOAT_EQ(report.averageStreak, 6.5f);
    EXPECT_EQ(report.pointsFromUnitKills, 900);
    EXPECT_EQ(report.pointsFromMultiKillBonus, 120);
    EXPECT_EQ(report.pointsFromBasicAttackChainBonus, 45);
    EXPECT_EQ(report.pointsFromFirstBloodBonus, 25);
    EXPECT_EQ(report.pointsFromKillUnderTowerBonus, 60);
    ASSERT_EQ(report.unitInfos.Count(), 2);
    EXPECT_STREQ(report.unitInfos[0].name, "Unit-Grunt");
    EXPECT_EQ(report.unitInfos[0].killCount, 40);
    EXPECT_EQ(report.unitInfos[0].spawnCount, 48);
    EXPECT_EQ(report.unitInfos[0].pointsGained, 400);
    EXPECT_EQ(report.unitInfos[1].spawnCount, 0);
    ASSERT_EQ(report.itemInfos.Count(), 2);
    EXPECT_STREQ(report.itemInfos[0].name, "Item-Potion");
    EXPECT_EQ(report.itemInfos[0].quantity, 2);
    EXPECT_EQ(report.itemInfos[1].quantity, 0);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::LastHitChallengeHeroGameReportReceived)->restResponse, response);

    // Only the pointer is checked here, since the contents are read through the reference taken
    // before this fetch.
    ASSERT_NE(
        bed.FetchFixture<GetPlayerLastHitChallengeHeroGameReportResponse>(path, "last-hit-challenge-report-next.json"),
        nullptr);
    EXPECT_EQ(report.highestStreak, 3);
    // The first body gave two units, two items and one glyph. Counts of 0 prove that the lists are
    // emptied before a body is read, not appended to or left over.
    EXPECT_EQ(report.unitInfos.Count(), 0);
    EXPECT_EQ(report.itemInfos.Count(), 0);
    EXPECT_EQ(report.glyphNames.Count(), 0);
    EXPECT_EQ(report.pointsFromUnitKills, 0);
    // One signal for each of the two fetches, so replacing a report is announced just like the
    // first one.
    EXPECT_EQ(bed.SignalCount(QorSignalType::LastHitChallengeHeroGameReportReceived), 2);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorChallengeResponsesTest, TheBountiesOnOfferAreReadWithTheirRefreshTime)
{
    QorRestResponseBed bed;
    GetAvailableBountiesResponse* bounties =
        bed.FetchFixture<GetAvailableBountiesResponse>("AvailableBounties", "available-bounties.json");
    ASSERT_NE(bounties, nullptr);
    EXPECT_EQ(bounties->_refreshTime, DateTime::FromServiceText("2014-06-01T00:00:00Z"));
    EXPECT_TRUE(bounties->_refreshTime.IsValid());
    ASSERT_EQ(bounties->_bounties.Count(), 2);
    // Far above 2^53, where a double can no longer hold every integer. Near this value doubles lie
    // 1024 apart, so an id read through one would lose its final 1.
    EXPECT_EQ(bounties->_bounties[0].id, 7000000000000000001LL);
    EXPECT_STREQ(bounties->_bounties[0].typeName, "WinThreeGames");
    EXPECT_EQ(bounties->_bounties[1].id, 12);
    EXPECT_STREQ(bounties->_bounties[1].typeName, "KillTwentyHeroes");
    EXPECT_EQ(bed.recorder.Last(QorSignalType::AvailableBountiesReceived)->restResponse, bounties);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorChallengeResponsesTest, AFailedFetchLeavesEachChallengeResponseEmptyAndStillSignalled)
{
    QorRestResponseBed bed;
    // The path and fixture are those of the succeeding test. The lambda says what empty means for
    // this type, and the last argument names the signal that must come even so.
    bed.ExpectFailuresLeaveItEmpty<GetPlayerLastHitChallengesResponse>(
        "players/77/lasthitchallenges", "last-hit-challenges.json",
        [](const GetPlayerLastHitChallengesResponse& r) {
            return r._accountId == 0 && r._heroInfos.Count() == 0 && r.GetTotalPoints() == 0;
        },
        QorSignalType::LastHitChallengesReceived);
    bed.ExpectFailuresLeaveItEmpty<GetPlayerLastHitChallengeHeroGameReportResponse>(
        "players/77/lasthitchallengeherogamereport/Hero-Ash", "last-hit-challenge-report.json",
        [](const GetPlayerLastHitChallengeHeroGameReportResponse& r) {
            // The hero's name is held twice, beside the report and inside it, and both have to be
            // blank.
            return r._accountId == 0 && r._heroName.IsEmpty() && r._report.heroName.IsEmpty() &&
                   r._report.highestStreak == 0 && r._report.unitInfos.Count() == 0;
        },
        QorSignalType::LastHitChallengeHeroGameReportReceived);
    bed.ExpectFailuresLeaveItEmpty<GetAvailableBountiesResponse>(
        "AvailableBounties", "available-bounties.json",
        [](const GetAvailableBountiesResponse& r) { return !r._refreshTime.IsValid() && r._bounties.Count() == 0; },
        QorSignalType::AvailableBountiesReceived);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorChallengeResponsesTest, MalformedChallengeBodiesGiveTheirReportsAndEmptyData)
{
    // Each response type gets a pair of lambdas, one to make it and one to print it, so a single
    // table can hold cases for all three types.
    const auto challenges = [] { return new GetPlayerLastHitChallengesResponse(); };
    const auto challengesText = [](QorRestResponse* r) {
        // The cast is only valid when the row pairs this lambda with the factory of the same type.
        const auto* c = static_cast<GetPlayerLastHitChallengesResponse*>(r);
        return std::to_string(c->_heroInfos.Count()) + " heroes " + std::to_string(c->GetTotalPoints());
    };
    const auto report = [] { return new GetPlayerLastHitChallengeHeroGameReportResponse(); };
    const auto reportText = [](QorRestResponse* r) {
        const auto* g = static_cast<GetPlayerLastHitChallengeHeroGameReportResponse*>(r);
        // The response's own hero name comes first and the report's name stands in brackets, so
        // "Hero-Ash []" means that the outer name was read and the report stayed blank.
        return std::string(g->_heroName.GetBuffer()) + " [" + g->_report.heroName.GetBuffer() + "] " +
               std::to_string(g->_report.highestStreak) + " units " + std::to_string(g->_report.unitInfos.Count());
    };
    const auto bounties = [] { return new GetAvailableBountiesResponse(); };
    const auto bountiesText = [](QorRestResponse* r) {
        const auto* b = static_cast<GetAvailableBountiesResponse*>(r);
        std::string text = b->_refreshTime.IsValid() ? "time" : "no time";
        // Adds " id:name" for each bounty, so one with default values shows up as " 0:" and still
        // counts.
        for (const QorAvailableBounty& bounty : b->_bounties)
            text += " " + std::to_string(bounty.id) + ":" + bounty.typeName.GetBuffer();
        return text;
    };
    // A row holds its name, body, factory, printer, expected text, expected messages and expected
    // failed conditions. Elements of a wrong type still take a place in the list: the 9 in "points
    // that are text" makes the second hero. In the last row "soon" gives "no time", the bare
    // string gives " 0:", and the text "12" leaves the id at 0 while its type name is kept. A
    // missing or textual Report gives defaults without a message.
    const RestBodyCase cases[] = {
        {"hero infos an object",
         R"({"HeroInfos": {"HeroName": "Hero-Ash", "Points": 3}})",
         challenges,
         challengesText,
         "0 heroes 0",
         {"Value found on JSON object expected to be array. { Name:HeroInfos }"},
         {}},
        {"points that are text",
         R"({"HeroInfos": [{"HeroName": "Hero-Ash", "Points": "3"}, 9]})",
         challenges,
         challengesText,
         "2 heroes 0",
         {"Value found on JSON object but is incorrect type. Expected int : Points"},
         {"_jsonValue.IsObject()"}},
        {"no report", R"({"HeroName": "Hero-Ash"})", report, reportText, "Hero-Ash [] 0 units 0", {}, {}},
        {"a report that is text",
         R"({"HeroName": "Hero-Ash", "Report": "best"})",
         report,
         reportText,
         "Hero-Ash [] 0 units 0",
         {},
         {}},
        {"units of no object",
         R"({"Report": {"HighestStreak": 4, "UnitInfos": [1, {"Name": "Unit-Grunt"}]}})",
         report,
         reportText,
         " [] 4 units 2",
         {},
         {"_jsonValue.IsObject()"}},
        {"a refresh time that is no time and bounties of no object",
         R"({"RefreshTime": "soon", "Bounties": ["WinThreeGames", {"Id": "12", "TypeName": "KillTwentyHeroes"}]})",
         bounties,
         bountiesText,
         "no time 0: 0:KillTwentyHeroes",
         {"Value found on JSON object is not a time. { Name:RefreshTime , Value:soon }",
          "Value found on JSON object but is incorrect type. Expected int64 : Id"},
         {"_jsonValue.IsObject()"}},
    };
    for (const RestBodyCase& c : cases)
        ExpectRestBodyCase(c);
}

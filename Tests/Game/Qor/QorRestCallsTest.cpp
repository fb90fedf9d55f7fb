/*
 * Checks the REST client's calls against a local test server: the address each one builds, the
 * base it goes to, and when a repeated call sends a request again. A bed joins client, server and
 * output capture. Calls queue requests, and the tests then pump the bed until these have arrived,
 * so the server's record can be compared in exact order. Further tests cover account changes,
 * percent encoding, refused names and addresses, masking of the ticket in logs, timed refetching,
 * and calls whose address depends on the server status or the game settings.
 */
#include "Game/Core/GameSettings.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/RestResponses/GetGlobalStatisticsResponse.h"
#include "Game/Qor/RestResponses/GetHighestRatedGamesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGoodAssetIdResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGoodsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroSummaryResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengeHeroGameReportResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerSummaryResponse.h"
#include "Game/Qor/RestResponses/GetPlayerTransactionsResponse.h"
#include "Game/Qor/RestResponses/GetStoreGoodsResponse.h"
#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"
#include "Game/Steam/SteamAccount.h"
#include "Support/FakeSteamScope.h"
#include "Support/QorRestClientBed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
constexpr int64_t kCallsAccountId = 76561198000000077LL;
// With this policy the first call fetches and a repeat of the same call sends nothing more.
const QorRestRequestPolicy kCallsDefault;
// Used after the table has run, to get at the texture response it already made and read its file
// name.
const QorRestRequestPolicy kCallsLookup{QorRestFetchType::LookupOnly, QorRestRefreshType::None};

int CallsLineCount(const std::vector<std::string>& texts, const std::string& text)
{
    // Counts lines equal to the whole text, not lines that merely contain it.
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

struct RestCallCase
{
    const char* label;
    std::function<QorRestResponse*(QorRestClient&)> call;
    // From the server's root.
    const char* target;
    QorRestContentType contentType;
    // Whether a second call of the same arguments queues again.
    bool queuesAgain;
};
} // namespace

TEST(QorRestCallsTest, EachCallAsksItsPathOnItsBaseWithItsClassAndPolicy)
{
    FakeSteamScope steam;
    QorRestClientBed bed;
    bed.SetUp();
    // The three calls in the table that queue again are the ones given this policy. The others use
    // the default or take no policy at all.
    const QorRestRequestPolicy refetch{QorRestFetchType::Fetch, QorRestRefreshType::Refetch};
    const RestCallCase cases[] = {
        {"partial summary", [](QorRestClient& c) { return c.GetPlayerPartialSummary(kCallsAccountId); },
         "/api/players/76561198000000077/partialsummary", QorRestContentType::Json, false},
        {"summary", [](QorRestClient& c) { return c.GetPlayerSummary(kCallsAccountId); },
         "/api/players/76561198000000077/summary", QorRestContentType::Json, false},
        {"goods", [](QorRestClient& c) { return c.GetPlayerGoods(kCallsAccountId); },
         "/api/players/76561198000000077/goods", QorRestContentType::Json, false},
        {"hero kits", [](QorRestClient& c) { return c.GetPlayerHeroKits(kCallsAccountId, "Ash"); },
         "/api/players/76561198000000077/herokits/Ash", QorRestContentType::Json, false},
        {"hero summary", [](QorRestClient& c) { return c.GetPlayerHeroSummary(kCallsAccountId, "Ash"); },
         "/api/players/76561198000000077/herosummaries/Ash", QorRestContentType::Json, false},
        {"asset id", [&](QorRestClient& c) { return c.GetPlayerGoodAssetId(kCallsAccountId, "Hat", refetch); },
         "/api/players/76561198000000077/goods/Hat/assetid", QorRestContentType::Json, true},
        {"transactions",
         [&](QorRestClient& c) { return c.GetPlayerTransactions(kCallsAccountId, "0a1b", "All", 2, 25, refetch); },
         "/api/players/76561198000000077/transactions?ticket=0a1b&filter=All&page=2&pagesize=25",
         QorRestContentType::Json, true},
        {"last-hit challenges",
         [&](QorRestClient& c) { return c.GetPlayerLastHitChallenges(kCallsAccountId, kCallsDefault); },
         "/api/players/76561198000000077/lasthitchallenges", QorRestContentType::Json, false},
        {"last-hit report",
         [](QorRestClient& c) { return c.GetPlayerLastHitChallengeHeroGameReport(kCallsAccountId, "Ash"); },
         "/api/players/76561198000000077/lasthitchallengeherogamereport/Ash", QorRestContentType::Json, false},
        {"store goods", [](QorRestClient& c) { return c.GetStoreGoods(SteamCurrency::EUR); },
         "/cdn/StoreGoods-EUR.json", QorRestContentType::Json, false},
        {"texture", [&](QorRestClient& c) { return c.GetTexture("Banner", refetch); }, "/cdn/Banner.tga",
         QorRestContentType::File, true},
    };
    std::vector<std::string> expected;
    for (const RestCallCase& c : cases)
    {
        QorRestResponse* response = c.call(bed.client);
        // The target is joined to the server's root, so the case also checks which base the call
        // chose: /api for players, /cdn for store goods and textures.
        EXPECT_EQ(response->_url.GetBuffer(), bed.server.Url(c.target)) << c.label;
        EXPECT_EQ(response->_contentType, c.contentType) << c.label;
        // The second call with the same arguments must return the same object, whether or not it
        // queues another request.
        EXPECT_EQ(c.call(bed.client), response) << c.label;
        const std::string target = c.target;
        // A texture is asked for its size first.
        if (c.contentType == QorRestContentType::File)
            expected.push_back("HEAD " + target);
        expected.push_back("GET " + target);
        if (c.queuesAgain)
        {
            // A repeated texture is asked for its size again but not downloaded again, so its full
            // sequence is HEAD, GET, HEAD. A repeated asset id gives GET twice.
            if (c.contentType == QorRestContentType::File)
                expected.push_back("HEAD " + target);
            else
                expected.push_back("GET " + target);
        }
    }
    // Called to let the queued requests reach the server. The returned targets are ignored because
    // they lack the method, which the comparison below needs to tell HEAD from GET.
    bed.ArrivedTargets();
    std::vector<std::string> arrived;
    for (const RecordedHttpRequest& request : bed.server.Requests())
    {
        // An rfind from position 0 that returns 0 is a prefix test. It leaves out the sentinel
        // requests, which come from no case in the table.
        if (request.target.rfind("/api/sentinel-", 0) != 0)
            arrived.push_back(request.method + " " + request.target);
    }
    EXPECT_EQ(arrived, expected);
    // The image went to the user folder's downloads.
    EXPECT_EQ(bed.client.GetTexture("Banner", kCallsLookup)->_fileName.GetBuffer(),
              bed.platform.UserFolder("Downloads") + "/Banner.tga");
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorRestCallsTest, PerPlayerCallsRefetchOnceAfterTheAccountsDataChanged)
{
    FakeSteamScope steam;
    QorRestClientBed bed;
    bed.SetUp();
    SteamAccount* account = steam.GetSteam().GetAccount(kCallsAccountId);
    GetPlayerSummaryResponse* summary = bed.client.GetPlayerSummary(kCallsAccountId);
    EXPECT_EQ(bed.client.GetPlayerSummary(kCallsAccountId), summary);
    // Another account has a response of its own, and the change made to the first account below
    // doesn't touch it.
    EXPECT_NE(bed.client.GetPlayerSummary(kCallsAccountId + 1), summary);
    // A new cache version marks the account's data as changed. The next summary call refetches and
    // takes note of the version, so the one after it asks nothing.
    account->SetAccountCacheVersion(3);
    bed.client.GetPlayerSummary(kCallsAccountId);
    bed.client.GetPlayerSummary(kCallsAccountId);
    bed.client.GetPlayerGoods(kCallsAccountId);
    // Six calls make four requests: the repeat before the change and the repeat after it are both
    // answered without one.
    EXPECT_EQ(
        bed.ArrivedTargets(),
        (std::vector<std::string>{"/api/players/76561198000000077/summary", "/api/players/76561198000000078/summary",
                                  "/api/players/76561198000000077/summary", "/api/players/76561198000000077/goods"}));
}

TEST(QorRestCallsTest, ValuesInAPathArePercentEncodedAndReachTheServerIntact)
{
    FakeSteamScope steam;
    QorRestClientBed bed;
    bed.SetUp();
    const char* name = "a/b?c&d e\xC3\xA9";
    // Unescaped, the slash would split the path, the question mark would start the query and the
    // ampersand would end a query value. The last letter is two bytes in UTF-8, C3 A9, and each
    // byte is escaped by itself.
    const std::string encoded = "a%2Fb%3Fc%26d%20e%C3%A9";
    EXPECT_EQ(bed.client.GetPlayerHeroKits(7, name)->_url.GetBuffer(),
              bed.server.Url("/api/players/7/herokits/" + encoded));
    EXPECT_EQ(bed.client.GetPlayerGoodAssetId(7, name, kCallsDefault)->_url.GetBuffer(),
              bed.server.Url("/api/players/7/goods/" + encoded + "/assetid"));
    EXPECT_EQ(bed.client.GetPlayerTransactions(7, "ab&c", name, 0, 10, kCallsDefault)->_url.GetBuffer(),
              bed.server.Url("/api/players/7/transactions?ticket=ab%26c&filter=" + encoded + "&page=0&pagesize=10"));
    EXPECT_EQ(bed.client.GetTexture("Summer Sale", kCallsDefault)->_url.GetBuffer(),
              bed.server.Url("/cdn/Summer%20Sale.tga"));
    const std::vector<std::string> targets = bed.ArrivedTargets();
    // Four calls but five targets, as the texture is asked for with HEAD and then GET. Index 4 is
    // therefore its GET, and the check must stop the test before a shorter list is indexed.
    ASSERT_EQ(targets.size(), 5u);
    EXPECT_EQ(targets[0], "/api/players/7/herokits/" + encoded);
    EXPECT_EQ(targets[4], "/cdn/Summer%20Sale.tga");
}

TEST(QorRestCallsTest, ImageNamesThatWouldLeaveTheDownloadsFolderAreRefusedWithTheEmptyTextureResponse)
{
    QorRestClientBed bed;
    // Both kinds of slash are refused, as is a bare "..", because the name becomes part of a file
    // path in the downloads folder.
    for (const char* name : {"../settings", "a/b", "a\\b", "..", ""})
        EXPECT_EQ(bed.client.GetTexture(name, kCallsDefault), bed.client.GetEmptyTextureResponse()) << name;
    // Five names are refused and four errors reported, so one of them is turned down without a
    // report.
    EXPECT_EQ(bed.capture.Errors().size(), 4u);
    // The shared empty response isn't counted among the client's responses.
    EXPECT_EQ(bed.client.ResponseCount(), 0);
}

TEST(QorRestCallsTest, AnAddressThatWouldNotFitIsRefusedAndNothingIsQueued)
{
    QorRestClientBed bed;
    bed.SetUp();
    // Fits once encoded, but not with the rest of the address.
    const std::string longName(QorRestUrlText::kUrlCapacity - 40, 'a');
    // Does not fit even encoded.
    const std::string longerName(QorRestUrlText::kUrlCapacity / 2, '/');
    const std::string ticket(2048, 'f');
    GetPlayerHeroKitsResponse* first = bed.client.GetPlayerHeroKits(7, longName.c_str());
    // Each slash becomes the three characters %2F, so half the capacity grows to one and a half
    // times the capacity.
    GetPlayerHeroKitsResponse* second = bed.client.GetPlayerHeroKits(7, longerName.c_str());
    // Refused calls return one shared response and never null. It is marked as needing no fetch,
    // so a caller can hold it like any other.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->_needsFetch);
    EXPECT_EQ(bed.capture.Errors().size(), 2u);
    // A ticket of its full size fits.
    bed.client.GetPlayerTransactions(7, ticket.c_str(), "All", 0, 10, kCallsDefault);
    EXPECT_EQ(bed.capture.Errors().size(), 2u);
    // The address after a refused one is built as usual.
    bed.client.GetPlayerHeroKits(7, "Ash");
    // The two refused addresses are absent from the list, and nothing of them is left in the
    // addresses built later.
    EXPECT_EQ(bed.ArrivedTargets(), (std::vector<std::string>{"/api/players/7/transactions?ticket=" + ticket +
                                                                  "&filter=All&page=0&pagesize=10",
                                                              "/api/players/7/herokits/Ash"}));
}

TEST(QorRestCallsTest, TheTicketIsMaskedInEveryLogLineAndIntactInTheRequest)
{
    QorRestClientBed bed;
    const std::string ticket = "00112233445566778899aabbccddeeff";
    // Made before the set-up on purpose: the request is ignored with a warning that prints the
    // address, which is the first place the ticket could show up in the log.
    bed.client.GetPlayerTransactions(7, ticket.c_str(), "All", 0, 10, kCallsDefault);
    // A status of 500 makes the later request fail, so the failure message prints the address as
    // well.
    bed.server.SetRoute("/api/players/7/transactions", 500, "{}");
    bed.SetUp();
    GetPlayerTransactionsResponse* response =
        bed.client.GetPlayerTransactions(7, ticket.c_str(), "All", 0, 10, kCallsDefault);
    // A request that fails still ends as Finished, so the wait can't look for success.
    ASSERT_TRUE(bed.UpdateUntil([&] { return response->_status == QorRestResponseStatus::Finished; }));
    // The call made before the set-up never reached the server, so the first recorded request is
    // the second call. It must carry the real ticket, since the mask is for log text only.
    EXPECT_EQ(bed.server.Requests()[0].target,
              "/api/players/7/transactions?ticket=" + ticket + "&filter=All&page=0&pagesize=10");
    const std::string masked = bed.server.Url("/api/players/7/transactions?ticket=***&filter=All&page=0&pagesize=10");
    // Before the set-up the address has no base yet.
    EXPECT_TRUE(HasCapturedPrint(bed.capture, "WARNING : Ignoring REST request as no longer setup : "
                                              "players/7/transactions?ticket=***&filter=All&page=0&pagesize=10"));
    EXPECT_TRUE(HasCapturedPrint(bed.capture, "did not complete successfully. Url=" + masked));
    // Goes through every captured line, so a message other than the two checked above can't show
    // the ticket either.
    for (const std::string& line : bed.capture.Prints())
        EXPECT_EQ(line.find(ticket), std::string::npos) << line;
}

TEST(QorRestCallsTest, GlobalStatisticsRefetchOnlyOnceMoreThanSixtySecondsHavePassed)
{
    ScopedTestClock clock;
    QorRestClientBed bed;
    bed.SetUp();
    const std::string target = "/api/GlobalStatistics";
    GetGlobalStatisticsResponse* response = bed.client.GetGlobalStatistics();
    EXPECT_EQ(bed.ArrivedTargets(), (std::vector<std::string>{target}));
    // At exactly 60000 ms the held response still serves. One millisecond more, 60001, brings the
    // refetch, so the comparison is strictly greater.
    clock.Advance(60000);
    EXPECT_EQ(bed.client.GetGlobalStatistics(), response);
    EXPECT_EQ(bed.ArrivedTargets(), (std::vector<std::string>{target}));
    clock.Advance(1);
    bed.client.GetGlobalStatistics();
    EXPECT_EQ(bed.ArrivedTargets(), (std::vector<std::string>{target, target}));
    // The mark moved to the refetch: the next 60 s ask nothing more.
    clock.Advance(60000);
    bed.client.GetGlobalStatistics();
    EXPECT_EQ(bed.ArrivedTargets(), (std::vector<std::string>{target, target}));
}

TEST(QorRestCallsTest, HighestRatedGamesAreThoseOfTheServerStatussFirstGameId)
{
    QorRestClientBed bed;
    // The id is larger than 4294967295, so it would be cut short if it passed through 32 bits on
    // its way into the address.
    bed.server.SetRoute("/cdn/ServerStatus.json", 200, R"({"IsOnline": true, "MinGameIdOfGameVersion": 9000000000})");
    bed.SetUp();
    // The status hasn't been read yet at this point, so the first game id is still 0.
    EXPECT_EQ(bed.client.GetHighestRatedGames(kCallsDefault)->_url.GetBuffer(),
              bed.server.Url("/api/HighestRatedGames/0"));
    // The status request goes out ahead of the games request, so once the games have arrived the
    // status id is in place too.
    ASSERT_TRUE(
        bed.UpdateUntil([&] { return bed.recorder.Last(QorSignalType::HighestRatedGamesReceived) != nullptr; }));
    // The id is part of the address, so the same call now leads to a new request even under the
    // default policy.
    EXPECT_EQ(bed.client.GetHighestRatedGames(kCallsDefault)->_url.GetBuffer(),
              bed.server.Url("/api/HighestRatedGames/9000000000"));
    EXPECT_EQ(bed.ArrivedTargets(), (std::vector<std::string>{"/cdn/ServerStatus.json", "/api/HighestRatedGames/0",
                                                              "/api/HighestRatedGames/9000000000"}));
}

TEST(QorRestCallsTest, ChattersAreAskedLowerCasedOnTheChatStatusAddressAndNotAtAllWithoutOne)
{
    QorRestClientBed bed;
    GameSettings settings;
    GameSettings* previous = g_gameSettings;
    // The client takes the chat-status address from this global, so pointing it at a local object
    // lets the test begin with no address set.
    g_gameSettings = &settings;
    bed.SetUp();

    bed.client.GetTwitchChatters("MixedCase", kCallsDefault);
    bed.client.GetTwitchChatters("Other", kCallsDefault);
    // Two calls were made for different channels, yet the notice is printed once and not once for
    // each call.
    EXPECT_EQ(CallsLineCount(bed.capture.PrintedLines(),
                             "Streaming chatters not requested: no chat-status address is set "
                             "(StreamingService.ChatStatusUrl)"),
              1);
    EXPECT_EQ(bed.client.ResponseCount(), 0);

    // Set after the client's set-up, which shows that the address is read when the call is made
    // and not stored earlier.
    settings.ChatStatusUrl.SetValue(SettingString(bed.server.Url("/chat/").c_str()));
    GetTwitchChattersResponse* chatters = bed.client.GetTwitchChatters("MixedCase", kCallsDefault);
    EXPECT_EQ(chatters->_url.GetBuffer(), bed.server.Url("/chat/group/user/mixedcase/chatters"));
    ASSERT_TRUE(bed.UpdateUntil([&] { return bed.recorder.Last(QorSignalType::ChannelChattersReceived) != nullptr; }));
    EXPECT_EQ(bed.recorder.Last(QorSignalType::ChannelChattersReceived)->restResponse, chatters);
    g_gameSettings = previous;
    // The notice about the missing address is a plain print, so the capture still counts as clean.
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

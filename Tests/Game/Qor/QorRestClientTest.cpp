#include "Game/Qor/QorRestClient.h"

#include "Game/Qor/RestResponses/GetPlayerGoodsResponse.h"
#include "Game/Qor/RestResponses/GetServerStatusResponse.h"
#include "Support/QorRestClientBed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using QorRestClientPolicyBed = QorRestClientBed;

int ClientLineCount(const std::vector<std::string>& texts, const std::string& text)
{
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

struct PolicyCase
{
    bool isSetUp;
    // Asked once before: fetched and finished when set up, only looked up when not.
    bool isFound;
    QorRestFetchType fetch;
    QorRestRefreshType refresh;
    // What the request does.
    bool queues;
    bool raises;
    QorRestResponseStatus status;
    bool isMarked;
};

std::ostream& operator<<(std::ostream& out, const PolicyCase& c)
{
    return out << (c.isSetUp ? "set up, " : "not set up, ") << (c.isFound ? "found, " : "new, ")
               << (c.fetch == QorRestFetchType::Fetch ? "Fetch" : "LookupOnly") << " with "
               << (c.refresh == QorRestRefreshType::None      ? "None"
                   : c.refresh == QorRestRefreshType::Refetch ? "Refetch"
                                                              : "Reset");
}

class QorRestClientPolicyTest : public testing::TestWithParam<PolicyCase>
{
};

constexpr auto kPolicyFetch = QorRestFetchType::Fetch;
constexpr auto kPolicyLookup = QorRestFetchType::LookupOnly;
constexpr auto kPolicyNone = QorRestRefreshType::None;
constexpr auto kPolicyRefetch = QorRestRefreshType::Refetch;
constexpr auto kPolicyReset = QorRestRefreshType::Reset;
constexpr auto kPolicyRequested = QorRestResponseStatus::Requested;
constexpr auto kPolicyFinished = QorRestResponseStatus::Finished;
constexpr auto kPolicyInvalid = QorRestResponseStatus::Invalid;
} // namespace

TEST_P(QorRestClientPolicyTest, TheRequestQueuesRaisesAndMarksAsItsPolicySays)
{
    const PolicyCase& c = GetParam();
    QorRestClientBed bed;
    bed.server.SetRoute("/api/players/7/goods", 200, R"({"AccountId": 7, "Goods": []})");
    if (c.isSetUp)
        bed.SetUp();
    const std::string url = bed.server.Url("/api/players/7/goods");
    GetPlayerGoodsResponse* first = nullptr;
    if (c.isFound)
    {
        first = bed.client.Request<GetPlayerGoodsResponse>({c.isSetUp ? kPolicyFetch : kPolicyLookup, kPolicyNone},
                                                           url.c_str());
        if (c.isSetUp)
        {
            ASSERT_TRUE(bed.UpdateUntil([&] { return first->_status == kPolicyFinished; }));
        }
        bed.recorder.signals.clear();
    }
    GetPlayerGoodsResponse* response = bed.client.Request<GetPlayerGoodsResponse>({c.fetch, c.refresh}, url.c_str());
    ASSERT_NE(response, nullptr);
    if (c.isFound)
    {
        EXPECT_EQ(response, first);
    }
    EXPECT_EQ(response->_url.GetBuffer(), url);
    EXPECT_EQ(response->_status, c.status);
    EXPECT_EQ(response->_needsFetch, c.isMarked);
    EXPECT_EQ(bed.recorder.Types(),
              c.raises ? std::vector<QorSignalType>{QorSignalType::PlayerGoodsReceived} : std::vector<QorSignalType>{});
    if (c.raises)
    {
        EXPECT_EQ(bed.recorder.signals[0].restResponse, response);
    }
    if (c.isSetUp)
    {
        EXPECT_EQ(ClientLineCount(bed.ArrivedTargets(), "/api/players/7/goods"),
                  (c.isFound ? 1 : 0) + (c.queues ? 1 : 0));
    }
    else
    {
        EXPECT_EQ(HasCapturedPrint(bed.capture, "WARNING : Ignoring REST request as no longer setup : " + url),
                  c.fetch == kPolicyFetch);
    }
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cells, QorRestClientPolicyTest, testing::Values(
    PolicyCase{true, false, kPolicyFetch, kPolicyNone, true, false, kPolicyRequested, false},
    PolicyCase{true, false, kPolicyFetch, kPolicyRefetch, true, false, kPolicyRequested, false},
    PolicyCase{true, false, kPolicyFetch, kPolicyReset, true, false, kPolicyRequested, false},
    PolicyCase{true, false, kPolicyLookup, kPolicyNone, false, false, kPolicyRequested, true},
    PolicyCase{true, false, kPolicyLookup, kPolicyRefetch, false, false, kPolicyRequested, true},
    PolicyCase{true, false, kPolicyLookup, kPolicyReset, false, false, kPolicyRequested, true},
    PolicyCase{true, true, kPolicyFetch, kPolicyNone, false, false, kPolicyFinished, false},
    PolicyCase{true, true, kPolicyFetch, kPolicyRefetch, true, false, kPolicyFinished, false},
    PolicyCase{true, true, kPolicyFetch, kPolicyReset, true, true, kPolicyInvalid, false},
    PolicyCase{true, true, kPolicyLookup, kPolicyNone, false, false, kPolicyFinished, false},
    PolicyCase{true, true, kPolicyLookup, kPolicyRefetch, false, false, kPolicyFinished, true},
    PolicyCase{true, true, kPolicyLookup, kPolicyReset, false, true, kPolicyInvalid, true},
    PolicyCase{false, false, kPolicyFetch, kPolicyNone, false, false, kPolicyRequested, true},
    PolicyCase{false, false, kPolicyFetch, kPolicyRefetch, false, false, kPolicyRequested, true},
    PolicyCase{false, false, kPolicyFetch, kPolicyReset, false, false, kPolicyRequested, true},
    PolicyCase{false, false, kPolicyLookup, kPolicyNone, false, false, kPolicyRequested, true},
    PolicyCase{false, false, kPolicyLookup, kPolicyRefetch, false, false, kPolicyRequested, true},
    PolicyCase{false, false, kPolicyLookup, kPolicyReset, false, false, kPolicyRequested, true},
    PolicyCase{false, true, kPolicyFetch, kPolicyNone, false, false, kPolicyRequested, true},
    PolicyCase{false, true, kPolicyFetch, kPolicyRefetch, false, false, kPolicyRequested, true},
    PolicyCase{false, true, kPolicyFetch, kPolicyReset, false, true, kPolicyInvalid, true},
    PolicyCase{false, true, kPolicyLookup, kPolicyNone, false, false, kPolicyRequested, true},
    PolicyCase{false, true, kPolicyLookup, kPolicyRefetch, false, false, kPolicyRequested, true},
    PolicyCase{false, true, kPolicyLookup, kPolicyReset, false, true, kPolicyInvalid, true}));
// clang-format on

TEST(QorRestClientTest, BaseAddressesEndInASlashWhenLongerThanOneCharacter)
{
    struct Case
    {
        const char* given;
        const char* kept;
    };
    const Case cases[] = {{"http://127.0.0.1:9/api", "http://127.0.0.1:9/api/"},
                          {"http://127.0.0.1:9/api/", "http://127.0.0.1:9/api/"},
                          {"/", "/"},
                          {"x", "x"},
                          {"", ""}};
    for (const Case& c : cases)
    {
        QorRestClientBed bed;
        bed.client.Setup(c.given, c.given);
        EXPECT_STREQ(bed.client.GetWebApiBaseUrl(), c.kept) << c.given;
        EXPECT_STREQ(bed.client.GetCdnBaseUrl(), c.kept) << c.given;
        EXPECT_STREQ(bed.client.ApiUrl("Games/%d", 4), (std::string(c.kept) + "Games/4").c_str());
        EXPECT_TRUE(HasCapturedPrint(bed.capture, std::string("QorRestClient Setup { WebApiBaseUrl:") + c.kept +
                                                      " , CdnBaseUrl:" + c.kept + " }"));
    }
}

TEST(QorRestClientTest, RequestsBeforeSetupAreLoggedOnceEachAndFetchedByTheFirstFetchAfterIt)
{
    QorRestClientBed bed;
    const std::string url = bed.server.Url("/api/players/7/goods");
    for (int i = 0; i < 3; ++i)
        bed.client.Request<GetPlayerGoodsResponse>(QorRestRequestPolicy(), url.c_str());
    bed.client.Reset();
    GetPlayerGoodsResponse* response = bed.client.Request<GetPlayerGoodsResponse>(QorRestRequestPolicy(), url.c_str());
    const std::string warning = "WARNING : Ignoring REST request as no longer setup : " + url;
    EXPECT_EQ(ClientLineCount(bed.capture.PrintedLines(), warning), 1);
    EXPECT_TRUE(response->_needsFetch);

    bed.SetUp();
    EXPECT_EQ(bed.client.Request<GetPlayerGoodsResponse>(QorRestRequestPolicy(), url.c_str()), response);
    EXPECT_EQ(bed.ArrivedTargets(), (std::vector<std::string>{"/api/players/7/goods"}));
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorRestClientTest, AFailedTransferIsSignalledUnparsedWithItsWarning)
{
    QorRestClientBed bed;
    bed.server.SetRoute("/api/players/7/goods", 404, "{");
    bed.SetUp();
    GetPlayerGoodsResponse* response =
        bed.client.Request<GetPlayerGoodsResponse>(QorRestRequestPolicy(), bed.client.ApiUrl("players/7/goods"));
    ASSERT_TRUE(bed.UpdateUntil([&] { return response->_status == QorRestResponseStatus::Finished; }));
    EXPECT_EQ(response->_httpCode, 404);
    EXPECT_EQ(std::string(response->_body.Begin(), response->_body.End()), "{");
    EXPECT_EQ(bed.recorder.Types(), std::vector<QorSignalType>{QorSignalType::PlayerGoodsReceived});
    EXPECT_TRUE(HasCapturedPrint(bed.capture, "*** WARNING *** QorRest request did not complete successfully. Url=" +
                                                  bed.server.Url("/api/players/7/goods") +
                                                  " , CurlCode=No error , HttpResponseCode=404"));
    // Not parsed: no parse report.
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorRestClientTest, ABodyThatIsNoJsonIsReportedAndStillSignalled)
{
    QorRestClientBed bed;
    bed.server.SetRoute("/api/players/7/goods", 200, "{");
    bed.server.SetRoute("/api/players/8/goods", 200, std::string("{}\0{}", 5));
    bed.SetUp();
    GetPlayerGoodsResponse* broken =
        bed.client.Request<GetPlayerGoodsResponse>(QorRestRequestPolicy(), bed.client.ApiUrl("players/7/goods"));
    GetPlayerGoodsResponse* zero =
        bed.client.Request<GetPlayerGoodsResponse>(QorRestRequestPolicy(), bed.client.ApiUrl("players/8/goods"));
    ASSERT_TRUE(bed.UpdateUntil([&] {
        return broken->_status == QorRestResponseStatus::Finished && zero->_status == QorRestResponseStatus::Finished;
    }));
    EXPECT_EQ(bed.recorder.Types(),
              (std::vector<QorSignalType>{QorSignalType::PlayerGoodsReceived, QorSignalType::PlayerGoodsReceived}));
    EXPECT_EQ(bed.capture.Errors(),
              (std::vector<std::string>{"Failed to parse json.\n\nurl=" + bed.server.Url("/api/players/7/goods") +
                                            "\nerror=Missing a name for object member.",
                                        "Failed to parse json.\n\nurl=" + bed.server.Url("/api/players/8/goods") +
                                            "\nerror=The body holds a zero byte."}));
}

TEST(QorRestClientTest, ATransferStillRunningAfterAResetEndsWithAWarningAndTheAddressStartsAfresh)
{
    QorRestClientBed bed;
    bed.server.SetRoute("/cdn/ServerStatus.json", 200, R"({"IsOnline": true, "MinGameIdOfGameVersion": 40})");
    bed.SetUp();
    GetServerStatusResponse* before =
        bed.client.Request<GetServerStatusResponse>(QorRestRequestPolicy(), bed.client.CdnUrl("ServerStatus.json"));
    ASSERT_TRUE(bed.server.WaitForStarted(1, std::chrono::seconds(10)));
    bed.client.Reset();
    EXPECT_EQ(bed.client.ResponseCount(), 0);
    const std::string warning = "*** WARNING *** QorRest request not found to process response. Was QorRestClient "
                                "reset? Url=" +
                                bed.server.Url("/cdn/ServerStatus.json");
    ASSERT_TRUE(bed.UpdateUntil([&] { return HasCapturedPrint(bed.capture, warning); }));

    GetServerStatusResponse* after =
        bed.client.Request<GetServerStatusResponse>(QorRestRequestPolicy(), bed.client.CdnUrl("ServerStatus.json"));
    (void)before;
    ASSERT_TRUE(bed.UpdateUntil([&] { return after->_status == QorRestResponseStatus::Finished; }));
    EXPECT_EQ(after->GetMinGameIdOfGameVersion(), 40);

    // A finished response keeps what it read while its next transfer runs.
    bed.server.SetRoute("/cdn/ServerStatus.json", 200, R"({"IsOnline": true, "MinGameIdOfGameVersion": 41})",
                        std::chrono::seconds(1));
    bed.client.Request<GetServerStatusResponse>({QorRestFetchType::Fetch, QorRestRefreshType::Refetch},
                                                bed.client.CdnUrl("ServerStatus.json"));
    ASSERT_TRUE(bed.server.WaitForStarted(3, std::chrono::seconds(10)));
    bed.client.Update();
    EXPECT_EQ(after->_status, QorRestResponseStatus::Finished);
    EXPECT_EQ(after->GetMinGameIdOfGameVersion(), 40);
    ASSERT_TRUE(bed.UpdateUntil([&] { return after->GetMinGameIdOfGameVersion() == 41; }));
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorRestClientTest, OneAddressAskedForAsAnotherKindOfResponseIsRefused)
{
    QorRestClientBed bed;
    const std::string url = bed.server.Url("/api/x");
    GetPlayerGoodsResponse* goods =
        bed.client.Request<GetPlayerGoodsResponse>({QorRestFetchType::LookupOnly}, url.c_str());
    GetServerStatusResponse* status =
        bed.client.Request<GetServerStatusResponse>({QorRestFetchType::LookupOnly}, url.c_str());
    ASSERT_NE(status, nullptr);
    EXPECT_NE(static_cast<QorRestResponse*>(status), static_cast<QorRestResponse*>(goods));
    EXPECT_EQ(bed.capture.Errors().size(), 1u);
    EXPECT_EQ(bed.client.ResponseCount(), 1);
}

#include "CorePlatform/Curl/CurlRestTransfer.h"

#include "Core/Network/ThreadedRestClient.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestHttpServer.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

std::string BodyText(const ThreadedRestResponse& response)
{
    return std::string(response._receivedBody.Begin(), response._receivedBody.End());
}

class CurlRestTransferTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetupOpenSSL();
        ASSERT_TRUE(server.IsListening());
    }
    void TearDown() override { TeardownOpenSSL(); }

    ThreadedRestResponse Perform(const ThreadedRestRequest& request, const RestTransferOptions& options = Options())
    {
        ThreadedRestResponse response;
        if (transfer.Open(options))
            transfer.Perform(request, response);
        transfer.Close();
        return response;
    }

    static RestTransferOptions Options()
    {
        RestTransferOptions options;
        options.userAgent = "RaygunClient";
        return options;
    }

    static ThreadedRestRequest Post(const std::string& url, const char* body)
    {
        ThreadedRestRequest request;
        request._url.Append(url.c_str());
        request._method = RestMethod::Post;
        request._body.Append(body);
        request._headers.PushBack().Append("X-ApiKey: test-key");
        request._headers.PushBack().Append("X-Second: two");
        return request;
    }

    static ThreadedRestRequest Get(const std::string& url)
    {
        ThreadedRestRequest request;
        request._url.Append(url.c_str());
        request._method = RestMethod::Get;
        return request;
    }

    OutputCapture capture;
    TestHttpServer server;
    CurlRestTransfer transfer;
};
} // namespace

TEST_F(CurlRestTransferTest, PostSendsJsonTypeTheHeadersInOrderAndTheBody)
{
    const std::string body = "{\"details\":{\"error\":{\"message\":\"x\"}}}";
    const ThreadedRestResponse response = Perform(Post(server.Url("/entries"), body.c_str()));

    EXPECT_EQ(response._transferResult, 0);
    EXPECT_EQ(response._httpStatus, 200);
    EXPECT_EQ(BodyText(response), "{\"ok\":true}");
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedHttpRequest request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/entries");
    EXPECT_EQ(request.body, body);
    EXPECT_FALSE(request.wasChunked);
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(request.Header("User-Agent"), "RaygunClient");
    std::vector<std::string> ownHeaders;
    for (const auto& [name, value] : request.headers)
    {
        if (name == "Content-Type" || name.rfind("X-", 0) == 0)
            ownHeaders.push_back(name + ": " + value);
    }
    EXPECT_EQ(ownHeaders,
              (std::vector<std::string>{"Content-Type: application/json", "X-ApiKey: test-key", "X-Second: two"}));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(CurlRestTransferTest, EmptyPostSendsAContentLengthOfZero)
{
    const ThreadedRestResponse response = Perform(Post(server.Url("/entries"), ""));
    EXPECT_EQ(response._httpStatus, 200);
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedHttpRequest request = server.Requests()[0];
    EXPECT_EQ(request.Header("Content-Length"), "0");
    EXPECT_FALSE(request.HasHeader("Transfer-Encoding"));
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.body, "");
}

TEST_F(CurlRestTransferTest, ChunkedPostCarriesNoLength)
{
    RestTransferOptions options = Options();
    options.chunked = true;
    const std::string body(5000, 'j');
    const ThreadedRestResponse response = Perform(Post(server.Url("/entries"), body.c_str()), options);
    EXPECT_EQ(response._httpStatus, 200);
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedHttpRequest request = server.Requests()[0];
    EXPECT_TRUE(request.wasChunked);
    EXPECT_FALSE(request.HasHeader("Content-Length"));
    EXPECT_EQ(request.body, body);
}

TEST_F(CurlRestTransferTest, ErrorStatusesAreRecordedNotFailures)
{
    for (const int status : {404, 500})
    {
        const std::string url = server.Url("/status/" + std::to_string(status));
        const ThreadedRestResponse response = Perform(Post(url, "{}"));
        EXPECT_EQ(response._transferResult, 0);
        EXPECT_EQ(response._httpStatus, status);
        EXPECT_EQ(BodyText(response), "{\"status\":" + std::to_string(status) + "}");
        EXPECT_EQ(capture.Prints().back(), url + " returned : " + std::to_string(status) + "\n");
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(CurlRestTransferTest, UnreachableServerIsAFailedTransfer)
{
    std::string url;
    {
        TestHttpServer closed;
        url = closed.Url("/entries");
    }
    const ThreadedRestResponse response = Perform(Post(url, "{}"));
    EXPECT_NE(response._transferResult, 0);
    EXPECT_EQ(response._httpStatus, 0);
    EXPECT_EQ(capture.Prints().back(), "FAILED CURL perform { Url:" + url + " , Error:Couldn't connect to server }\n");
}

TEST_F(CurlRestTransferTest, OnlyHttpAddressesAreFollowed)
{
    ScopedTempFolder folder;
    const std::string path = folder / "secret.json";
    std::ofstream(path) << "{\"secret\":1}";
    const ThreadedRestResponse response = Perform(Get("file://" + path));
    EXPECT_NE(response._transferResult, 0);
    EXPECT_EQ(BodyText(response), "");
}

TEST_F(CurlRestTransferTest, UntrustedCertificateIsRefused)
{
    TestHttpServer tlsServer(TestHttpServer::Security::SelfSignedTls);
    ASSERT_TRUE(tlsServer.IsListening());
    const ThreadedRestResponse response = Perform(Post(tlsServer.Url("/entries"), "{\"secret\":1}"));
    EXPECT_EQ(response._transferResult, 60); // the peer's certificate could not be verified
    EXPECT_EQ(tlsServer.RequestCount(), 0u);
    EXPECT_EQ(tlsServer.StartedCount(), 0u);
}

TEST_F(CurlRestTransferTest, ProxySettingSendsEveryRequestThroughTheProxy)
{
    RestTransferOptions options = Options();
    const std::string proxy = "127.0.0.1:" + std::to_string(server.Port());
    options.proxy = proxy.c_str();
    const ThreadedRestResponse response = Perform(Get("http://reports.invalid/entries"), options);
    EXPECT_EQ(response._httpStatus, 200);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "http://reports.invalid/entries");
}

// A request with a key, ticket or token goes only where nobody on the way reads it: plain HTTP to
// another machine, or through a proxy, is refused before anything is sent, with one report; the
// same request without the secret goes through the proxy (the test server standing in for it).
TEST_F(CurlRestTransferTest, ASecretHeaderGoesOnlyOverTlsOrToThisMachine)
{
    RestTransferOptions throughProxy = Options();
    const std::string proxy = "127.0.0.1:" + std::to_string(server.Port());
    throughProxy.proxy = proxy.c_str();
    const char* secretHeaders[] = {"X-ApiKey: test-key", "Authorization: Bearer abc", "X-Ticket: 0a0b",
                                   "X-Client-Secret: c2VjcmV0"};
    for (const char* header : secretHeaders)
    {
        SCOPED_TRACE(header);
        ThreadedRestRequest request = Get("http://reports.invalid/entries");
        request._headers.PushBack().Append(header);
        const size_t reportCount = capture.Errors().size();
        const ThreadedRestResponse response = Perform(request, throughProxy);
        EXPECT_NE(response._transferResult, 0);
        EXPECT_EQ(server.RequestCount(), 0u);
        ASSERT_EQ(capture.Errors().size(), reportCount + 1);
        EXPECT_EQ(capture.Errors().back(), "Request refused: it carries a secret header, and its address is neither "
                                           "https nor http to this machine (directly) { Url:http://reports.invalid/"
                                           "entries }");
        EXPECT_EQ(capture.Errors().back().find(std::strchr(header, ':') + 2), std::string::npos);
    }
    // To this machine itself, but through a proxy on another: plain text on its way all the same.
    RestTransferOptions throughRemoteProxy = Options();
    throughRemoteProxy.proxy = "proxy.invalid:3128";
    EXPECT_NE(Perform(Post(server.Url("/entries"), "{}"), throughRemoteProxy)._transferResult, 0);
    EXPECT_EQ(capture.Errors().back().rfind("Request refused: it carries a secret header", 0), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);

    ThreadedRestRequest plain = Get("http://reports.invalid/entries");
    plain._headers.PushBack().Append("X-Second: two");
    EXPECT_EQ(Perform(plain, throughProxy)._httpStatus, 200);
    EXPECT_EQ(Perform(Post(server.Url("/entries"), "{}"))._httpStatus, 200);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(CurlRestTransferTest, VerboseTransferLogsNeitherTheHeadersNorTheBody)
{
    RestTransferOptions options = Options();
    options.verbose = true;
    const ThreadedRestResponse response = Perform(Post(server.Url("/trace"), "{\"secret-body\":1}"), options);
    EXPECT_EQ(response._httpStatus, 200);
    ASSERT_FALSE(capture.Prints().empty());
    for (const std::string& line : capture.Prints())
    {
        EXPECT_EQ(line.find("test-key"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-body"), std::string::npos) << line;
        EXPECT_EQ(line.find("POST /trace"), std::string::npos) << line;
    }
}

// The worker over the real transfer: order, methods, headers and bodies as the server saw them.
TEST_F(CurlRestTransferTest, WorkerPerformsQueuedRequestsInOrderEachFromACleanHandle)
{
    ThreadedRestClient client("RaygunClient", &transfer);
    client.Start();
    client.QueueRequest(Post(server.Url("/first"), "{\"n\":1}"));
    client.QueueRequest(Get(server.Url("/second")));
    client.QueueRequest(Post(server.Url("/status/500"), "{\"n\":3}"));
    ASSERT_TRUE(WaitUntil([&] { return client.ResponseCount() >= 3; }));
    client.Stop();

    const std::vector<RecordedHttpRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + " " + requests[0].target + " " + requests[0].body, "POST /first {\"n\":1}");
    EXPECT_EQ(requests[2].method + " " + requests[2].target + " " + requests[2].body, "POST /status/500 {\"n\":3}");
    // Nothing of the post before it: no body, no JSON type, none of its headers.
    EXPECT_EQ(requests[1].method + " " + requests[1].target, "GET /second");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_FALSE(requests[1].HasHeader("Content-Type"));
    EXPECT_FALSE(requests[1].HasHeader("Content-Length"));
    EXPECT_FALSE(requests[1].HasHeader("X-ApiKey"));
    EXPECT_EQ(requests[1].Header("User-Agent"), "RaygunClient");

    DynamicVector<ThreadedRestResponse> responses;
    client.CopyResponses(responses);
    ASSERT_EQ(responses.Count(), 3);
    EXPECT_EQ(responses[0]._httpStatus, 200);
    EXPECT_EQ(responses[1]._httpStatus, 200);
    EXPECT_EQ(responses[2]._transferResult, 0);
    EXPECT_EQ(responses[2]._httpStatus, 500);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(CurlRestTransferTest, WorkerStopAbortsTheTransferInFlight)
{
    const std::string url = server.Url("/stall");
    ThreadedRestClient client("RaygunClient", &transfer);
    client.Start();
    client.QueueRequest(Post(url, "{}"));
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    client.QueueRequest(Post(server.Url("/after"), "{}"));
    // The server never finishes its answer, and the low-speed limit is far off: only the
    // abort lets the worker go.
    std::future<void> stopped = std::async(std::launch::async, [&client] { client.Stop(); });
    ASSERT_EQ(stopped.wait_for(10s), std::future_status::ready);

    DynamicVector<ThreadedRestResponse> responses;
    client.CopyResponses(responses);
    ASSERT_EQ(responses.Count(), 1);
    EXPECT_EQ(responses[0]._transferResult, 42); // aborted by the progress callback
    EXPECT_EQ(server.StartedCount(), 1u);
    const std::string failure =
        "FAILED CURL perform { Url:" + url + " , Error:Operation was aborted by an application callback }\n";
    EXPECT_EQ(std::count(capture.Prints().begin(), capture.Prints().end(), failure), 1);
}

TEST_F(CurlRestTransferTest, ServerThatStallsBelowTheLowSpeedLimitFailsTheTransfer)
{
    transfer.SetLowSpeedLimit(RestTransfer::kDefaultLowSpeedBytesPerSecond, 1);
    const ThreadedRestResponse response = Perform(Get(server.Url("/stall")));
    EXPECT_EQ(response._transferResult, 28); // timed out
    EXPECT_EQ(response._httpStatus, 0);
    EXPECT_EQ(BodyText(response), "{\"stalled\":");
}

TEST_F(CurlRestTransferTest, BodiesKeepEveryByteZerosIncluded)
{
    std::string large(3 * 1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>((i * 7919) >> 5);
    static const char kJsonWithZero[] = "{\"name\":\"a\0b\",\"more\":\"after the zero\"}";
    const std::string bodies[] = {
        std::string(kJsonWithZero, sizeof(kJsonWithZero) - 1),
        std::string(1, '\0'),
        std::string(70000, '\0'),
        large,
    };
    for (const std::string& body : bodies)
    {
        SCOPED_TRACE(body.size());
        server.SetAnswerBody(body);
        const ThreadedRestResponse response = Perform(Get(server.Url("/body")));
        EXPECT_EQ(response._transferResult, 0);
        EXPECT_EQ(response._httpStatus, 200);
        EXPECT_EQ(BodyText(response).size(), body.size());
        EXPECT_TRUE(BodyText(response) == body);
    }
}

TEST_F(CurlRestTransferTest, AnAnswerAboveTheBodyBoundFailsItsTransferWithOneReport)
{
    server.SetRoute("/huge", 200, std::string(static_cast<size_t>(RestTransfer::kMaxBodyBytes) + 1, 'x'));
    ScopedTempFolder folder;
    const std::string path = folder / "huge.tga";
    ASSERT_TRUE(transfer.Open(Options()));
    ThreadedRestResponse body;
    transfer.Perform(Get(server.Url("/huge")), body);
    ThreadedRestResponse file;
    transfer.Download(Get(server.Url("/huge")), path.c_str(), file);
    transfer.Close();
    for (const ThreadedRestResponse* response : {&body, &file})
    {
        EXPECT_EQ(response->_transferResult, 63); // maximum file size exceeded
        EXPECT_EQ(response->_receivedBody.Count(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + RestTransfer::kPartialDownloadSuffix));
    const std::string report = "REST answer refused: it is larger than 67108864 bytes";
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{report, report}));
}

TEST_F(CurlRestTransferTest, SizeQueriesAskForTheHeadAloneAndDownloadsReplaceTheirFileOnlyOnSuccess)
{
    server.SetRoute("/image.tga", 200, "image bytes");
    server.SetRoute("/missing.tga", 404, "error page");
    ScopedTempFolder folder;
    const std::string path = folder / "image.tga";
    ASSERT_TRUE(transfer.Open(Options()));
    RestSizeQuery size;
    transfer.QuerySize(server.Url("/image.tga").c_str(), size);
    EXPECT_EQ(size.transferResult, 0);
    EXPECT_EQ(size.httpStatus, 200);
    EXPECT_EQ(size.contentLength, 11);
    RestSizeQuery missing;
    transfer.QuerySize(server.Url("/missing.tga").c_str(), missing);
    EXPECT_EQ(missing.httpStatus, 404);

    ThreadedRestResponse response;
    transfer.Download(Get(server.Url("/image.tga")), path.c_str(), response);
    EXPECT_EQ(response._httpStatus, 200);
    std::ifstream written(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "image bytes");
    ThreadedRestResponse failed;
    transfer.Download(Get(server.Url("/missing.tga")), path.c_str(), failed);
    transfer.Close();
    EXPECT_EQ(failed._httpStatus, 404);
    std::ifstream kept(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "image bytes");
    EXPECT_FALSE(std::filesystem::exists(path + RestTransfer::kPartialDownloadSuffix));

    std::vector<std::string> methods;
    for (const RecordedHttpRequest& request : server.Requests())
        methods.push_back(request.method + " " + request.target);
    EXPECT_EQ(methods,
              (std::vector<std::string>{"HEAD /image.tga", "HEAD /missing.tga", "GET /image.tga", "GET /missing.tga"}));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

#include "Game/Qor/QorRestClientWorker.h"

#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "Game/Qor/QorRestWorkerListener.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestHttpServer.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

constexpr int32_t kWorkerCurlTimedOut = 28;
constexpr int32_t kWorkerCurlAborted = 42;

class CollectingWorkerListener : public QorRestWorkerListener
{
public:
    void OnWorkerResponse(QorRestWorkerResponse& response) override { responses.push_back(response); }
    std::vector<QorRestWorkerResponse> responses;
};

// A transfer whose handle cannot be made.
class UnopenableTransfer : public RestTransfer
{
public:
    bool Open(const RestTransferOptions&) override { return false; }
    void Perform(const ThreadedRestRequest&, ThreadedRestResponse& response) override
    {
        ++performCount;
        response._transferResult = 0;
    }
    void Close() override {}
    void SetLowSpeedLimit(int32_t, int32_t) override {}
    void Abort() override {}
    int performCount = 0;
};

std::string WorkerBodyText(const QorRestWorkerResponse& response)
{
    return std::string(response._body.Begin(), response._body.End());
}

void WriteWorkerFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class QorRestClientWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetupOpenSSL();
        ASSERT_TRUE(server.IsListening());
    }
    void TearDown() override
    {
        worker.Stop();
        TeardownOpenSSL();
    }

    static QorRestRequest Json(const std::string& url)
    {
        QorRestRequest request;
        request._url.Append(url.c_str());
        return request;
    }

    static QorRestRequest File(const std::string& url, const std::string& path, bool checkSize)
    {
        QorRestRequest request;
        request._contentType = QorRestContentType::File;
        request._url.Append(url.c_str());
        request._fileName.Append(path.c_str());
        request._checkSize = checkSize;
        return request;
    }

    // Delivers until count responses came in all; false when they did not in time.
    bool WaitForResponses(size_t count)
    {
        return WaitUntil([&] {
            worker.DeliverFinished(listener);
            return listener.responses.size() >= count;
        });
    }

    std::vector<std::string> Targets() const
    {
        std::vector<std::string> targets;
        for (const RecordedHttpRequest& request : server.Requests())
            targets.push_back(request.method + " " + request.target);
        return targets;
    }

    ScopedPlatformSystems platform;
    OutputCapture capture;
    TestHttpServer server;
    CurlRestTransfer transfer;
    QorRestClientWorker worker{&transfer};
    CollectingWorkerListener listener;
};
} // namespace

TEST_F(QorRestClientWorkerTest, QueuedRequestsAreRunOneAfterAnotherInQueueOrder)
{
    server.SetRoute("/a", 200, R"({"a":1})");
    server.SetRoute("/b", 404, R"({"b":2})");
    server.SetRoute("/c", 200, std::string("{\"c\":\0}", 7));
    worker.Start();
    for (const char* path : {"/a", "/b", "/c"})
        worker.QueueRequest(Json(server.Url(path)));
    ASSERT_TRUE(WaitForResponses(3));

    ASSERT_EQ(listener.responses.size(), 3u);
    const int32_t codes[] = {200, 404, 200};
    const std::string bodies[] = {R"({"a":1})", R"({"b":2})", std::string("{\"c\":\0}", 7)};
    for (size_t i = 0; i < 3; ++i)
    {
        const QorRestWorkerResponse& response = listener.responses[i];
        EXPECT_EQ(response._url.GetBuffer(), server.Url(std::string("/") + static_cast<char>('a' + i)));
        EXPECT_EQ(response._status, QorRestResponseStatus::Finished);
        EXPECT_EQ(response._contentType, QorRestContentType::Json);
        EXPECT_EQ(response._curlCode, 0);
        EXPECT_EQ(response._httpCode, codes[i]);
        EXPECT_EQ(WorkerBodyText(response), bodies[i]);
    }
    EXPECT_EQ(Targets(), (std::vector<std::string>{"GET /a", "GET /b", "GET /c"}));
    EXPECT_EQ(server.Requests()[0].Header("User-Agent"), "QorRestClientWorker");
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(QorRestClientWorkerTest, ATransferLongerThanItsWholeLimitFinishesTimedOutWithoutAnHttpCode)
{
    server.SetRoute("/late", 200, "{}", 20s);
    worker.SetTransferTimeLimit(1);
    worker.Start();
    worker.QueueRequest(Json(server.Url("/late")));
    ASSERT_TRUE(WaitForResponses(1));
    EXPECT_EQ(listener.responses[0]._curlCode, kWorkerCurlTimedOut);
    EXPECT_EQ(listener.responses[0]._httpCode, 0);
    EXPECT_EQ(listener.responses[0]._status, QorRestResponseStatus::Finished);
}

TEST_F(QorRestClientWorkerTest, ASizeCheckedDownloadSkipsALocalFileOfTheServersSizeAndRefetchesAChangedOne)
{
    const std::string path = platform.Folder() / "image.tga";
    server.SetRoute("/image.tga", 200, "four");
    worker.Start();

    worker.QueueRequest(File(server.Url("/image.tga"), path, true));
    ASSERT_TRUE(WaitForResponses(1));
    EXPECT_EQ(ReadWholeFile(path), "four");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"HEAD /image.tga", "GET /image.tga"}));

    worker.QueueRequest(File(server.Url("/image.tga"), path, true));
    ASSERT_TRUE(WaitForResponses(2));
    // Unchanged: only asked for its size, and a success all the same.
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(listener.responses[1]._curlCode, 0);
    EXPECT_EQ(listener.responses[1]._httpCode, 200);
    EXPECT_EQ(listener.responses[1]._fileName.GetBuffer(), path);

    server.SetRoute("/image.tga", 200, "longer");
    worker.QueueRequest(File(server.Url("/image.tga"), path, true));
    ASSERT_TRUE(WaitForResponses(3));
    EXPECT_EQ(ReadWholeFile(path), "longer");
    EXPECT_EQ(server.RequestCount(), 5u);
    EXPECT_EQ(listener.responses[2]._httpCode, 200);
    EXPECT_FALSE(std::filesystem::exists(path + RestTransfer::kPartialDownloadSuffix));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(QorRestClientWorkerTest, AFailedRefetchKeepsTheFileThatWasThereAndLeavesNoPartialOne)
{
    const std::string path = platform.Folder() / "kept.tga";
    struct Case
    {
        const char* route;
        int status;
        bool checkSize;
    };
    const Case cases[] = {{"/gone.tga", 404, false}, {"/broken.tga", 500, false}, {"/gone.tga", 404, true}};
    worker.Start();
    size_t count = 0;
    for (const Case& c : cases)
    {
        WriteWorkerFile(path, "good image");
        server.SetRoute(c.route, c.status, "error page");
        worker.QueueRequest(File(server.Url(c.route), path, c.checkSize));
        ASSERT_TRUE(WaitForResponses(++count));
        EXPECT_EQ(listener.responses.back()._httpCode, c.status) << c.route;
        EXPECT_EQ(ReadWholeFile(path), "good image") << c.route;
        EXPECT_FALSE(std::filesystem::exists(path + RestTransfer::kPartialDownloadSuffix)) << c.route;
    }
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(QorRestClientWorkerTest, AWorkerWithoutAHandleFinishesEveryRequestAsFailed)
{
    UnopenableTransfer unopenable;
    QorRestClientWorker handleless(&unopenable);
    handleless.Start();
    handleless.QueueRequest(Json(server.Url("/a")));
    handleless.QueueRequest(File(server.Url("/b.tga"), platform.Folder() / "b.tga", true));
    ASSERT_TRUE(WaitUntil([&] {
        handleless.DeliverFinished(listener);
        return listener.responses.size() >= 2;
    }));
    handleless.Stop();
    for (const QorRestWorkerResponse& response : listener.responses)
    {
        EXPECT_EQ(response._status, QorRestResponseStatus::Finished);
        EXPECT_EQ(response._curlCode, QorRestClientWorker::kNoHandleCode);
        EXPECT_EQ(response._httpCode, 0);
    }
    EXPECT_EQ(unopenable.performCount, 0);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"QorRestClientWorker : CURL init failed"}));
}

TEST_F(QorRestClientWorkerTest, StopEndsTheTransferInFlightAsFailedAndDropsTheQueue)
{
    // Idle: nothing to end.
    worker.Start();
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());

    server.SetRoute("/hang", 200, "{}", 60s);
    worker.Start();
    worker.QueueRequest(Json(server.Url("/hang")));
    worker.QueueRequest(Json(server.Url("/never")));
    ASSERT_TRUE(server.WaitForStarted(1, 10s));
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    worker.DeliverFinished(listener);
    ASSERT_EQ(listener.responses.size(), 1u);
    EXPECT_EQ(listener.responses[0]._curlCode, kWorkerCurlAborted);
    EXPECT_EQ(server.StartedCount(), 1u);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(QorRestClientWorkerTest, TheRestLogBesideTheProgramLogShowsEveryTransferWithItsTicketMasked)
{
    // Without a program log there is no rest log.
    worker.Start();
    EXPECT_STREQ(worker.GetLogFilePath(), "");
    worker.Stop();

    const std::string programLog = platform.Folder() / "program.log";
    capture.GetOutput().OpenLogFile(programLog.c_str());
    server.SetRoute("/players/7/transactions", 200, R"({"Transactions":[]})");
    server.SetRoute("/image.tga", 200, "four");
    server.SetRoute("/gone.tga", 404, "none");
    const std::string image = platform.Folder() / "image.tga";
    worker.Start();
    EXPECT_EQ(worker.GetLogFilePath(), platform.Folder() / "program.rest_log");
    worker.QueueRequest(Json(server.Url("/players/7/transactions?ticket=0a1b2c3d&filter=All&page=0")));
    worker.QueueRequest(File(server.Url("/image.tga"), image, true));
    worker.QueueRequest(File(server.Url("/image.tga"), image, true));
    worker.QueueRequest(File(server.Url("/gone.tga"), platform.Folder() / "gone.tga", false));
    ASSERT_TRUE(WaitForResponses(4));
    worker.Stop();
    capture.GetOutput().CloseLogFile();

    const std::string log = ReadWholeFile(platform.Folder() / "program.rest_log");
    const std::string masked = server.Url("/players/7/transactions?ticket=***&filter=All&page=0");
    const std::string expectedParts[] = {
        "QorRestClientWorker : queuing request : " + masked + "\n",
        "QorRestClientWorker : processing request : " + masked + "\n",
        "QorRestClientWorker : finished request { CurlCode:0 , HttpResponseCode:200 }\n-- json begin --\n"
        R"({"Transactions":[]})"
        "\n-- json end --\n",
        "> Writing to file : " + image + ".part\n",
        "> File = '" + image + "'\n",
        "> FileSize:4 is unchanged. Skipping download.\n",
        "QorRestClientWorker : finished request { CurlCode:0 , HttpResponseCode:404 }\n",
        "> Deleting file : " + platform.Folder() / "gone.tga.part\n",
    };
    size_t at = 0;
    for (const std::string& part : expectedParts)
    {
        const size_t found = log.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\nin\n" << log;
        at = found;
    }
    EXPECT_EQ(log.find("0a1b2c3d"), std::string::npos);
    EXPECT_EQ(server.Requests()[0].target, "/players/7/transactions?ticket=0a1b2c3d&filter=All&page=0");
    for (const std::string& line : capture.Prints())
        EXPECT_EQ(line.find("0a1b2c3d"), std::string::npos) << line;
    EXPECT_TRUE(HasCapturedPrint(capture, "THREAD BEGIN > QorRestClientWorker::ThreadFunc."));
    EXPECT_TRUE(HasCapturedPrint(capture, "THREAD END > QorRestClientWorker::ThreadFunc."));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

#include "CorePlatform/Curl/CurlWorker.h"

#include "CorePlatform/Curl/OpenSSL.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestHttpServer.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace
{
using namespace std::chrono_literals;

class CurlWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetupOpenSSL();
        ASSERT_TRUE(server.IsListening());
        ASSERT_TRUE(folder.IsValid());
    }
    void TearDown() override { TeardownOpenSSL(); }

    std::string MakeFile(const std::string& name, size_t size)
    {
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
        const std::string path = folder / name;
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    static CurlWorkerStatus WaitUntilFinished(const CurlWorker& worker)
    {
        WaitUntil([&] { return worker.GetStatus().state == CurlWorkerState::Finished; });
        return worker.GetStatus();
    }

    OutputCapture capture;
    TestHttpServer server;
    ScopedTempFolder folder;
};
} // namespace

TEST_F(CurlWorkerTest, UploadsTheFileAsThePartOfAMultipartPost)
{
    const std::string path = MakeFile("MiniDump-June 3 10-20-30.zip", 200 * 1024);
    const std::string url = server.Url("/minidumps");
    {
        CurlWorker worker;
        worker.QueueUpload(url.c_str(), path.c_str());
        const CurlWorkerStatus queued = worker.GetStatus();
        EXPECT_EQ(queued.state, CurlWorkerState::Queued);
        EXPECT_EQ(queued.job, CurlWorkerJob::Upload);
        EXPECT_EQ(std::string(queued.filePath), path);

        const CurlWorkerStatus status = WaitUntilFinished(worker);
        EXPECT_EQ(status.state, CurlWorkerState::Finished);
        EXPECT_EQ(status.result, CurlWorkerResult::Succeeded);
        EXPECT_GT(status.uploadTotal, 200.0 * 1024.0);
        EXPECT_EQ(status.uploadDone, status.uploadTotal);
        EXPECT_EQ(status.uploadTotal, static_cast<double>(server.BodyBytesReceived()));
    }

    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedHttpRequest request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/minidumps");
    const std::vector<MultipartPart> parts = ParseMultipartBody(request);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name, "part1");
    EXPECT_EQ(parts[0].fileName, "MiniDump-June 3 10-20-30.zip");
    EXPECT_TRUE(parts[0].content == ReadFile(path));

    // The thread's first line may come before or after the queuing; the rest are in order.
    std::vector<std::string> prints = capture.Prints();
    const auto begin = std::find(prints.begin(), prints.end(), "THREAD BEGIN > CurlWorker::ThreadFunc.\n");
    ASSERT_NE(begin, prints.end());
    prints.erase(begin);
    const std::vector<std::string> expected = {
        "Upload file queued. " + path + " -> " + url + "\n",
        "Upload file started. " + path + " -> " + url + "\n",
        "THREAD END > CurlWorker::ThreadFunc.\n",
    };
    EXPECT_EQ(prints, expected);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(CurlWorkerTest, StatusesOutside200To299AreFailures)
{
    const std::string path = MakeFile("bundle.zip", 1000);
    for (const char* target : {"/status/500", "/status/404", "/status/302", "/status/204"})
    {
        CurlWorker worker;
        worker.QueueUpload(server.Url(target).c_str(), path.c_str());
        const CurlWorkerStatus status = WaitUntilFinished(worker);
        EXPECT_EQ(status.state, CurlWorkerState::Finished) << target;
        const bool is2xx = std::string(target) == "/status/204";
        EXPECT_EQ(status.result, is2xx ? CurlWorkerResult::Succeeded : CurlWorkerResult::UploadFailed) << target;
    }
    EXPECT_EQ(server.RequestCount(), 4u);
}

TEST_F(CurlWorkerTest, MissingFileOrUnreachableOrUntrustedServerFails)
{
    TestHttpServer tlsServer(TestHttpServer::Security::SelfSignedTls);
    std::string closedUrl;
    {
        TestHttpServer closed;
        closedUrl = closed.Url("/minidumps");
    }
    const std::string path = MakeFile("bundle.zip", 1000);
    const struct
    {
        std::string url;
        std::string path;
    } cases[] = {
        {server.Url("/minidumps"), folder / "no-such-file.zip"},
        {closedUrl, path},
        {tlsServer.Url("/minidumps"), path},
        // Not HTTP: a local file would be read, not uploaded.
        {"file://" + path, path},
    };
    for (const auto& c : cases)
    {
        CurlWorker worker;
        worker.QueueUpload(c.url.c_str(), c.path.c_str());
        const CurlWorkerStatus status = WaitUntilFinished(worker);
        EXPECT_EQ(status.state, CurlWorkerState::Finished) << c.url;
        EXPECT_EQ(status.result, CurlWorkerResult::UploadFailed) << c.url;
    }
    EXPECT_EQ(server.StartedCount(), 0u);
    EXPECT_EQ(tlsServer.RequestCount(), 0u);
}

TEST_F(CurlWorkerTest, CancelBeforeTheJobStartsSendsNothing)
{
    const std::string path = MakeFile("bundle.zip", 1000);
    CurlWorker worker;
    worker.QueueUpload(server.Url("/minidumps").c_str(), path.c_str());
    worker.Cancel();
    CurlWorkerStatus status = worker.GetStatus();
    EXPECT_EQ(status.state, CurlWorkerState::Finished);
    EXPECT_EQ(status.result, CurlWorkerResult::Cancelled);
    // Longer than one pass of the worker: the job stays cancelled and nothing is sent.
    std::this_thread::sleep_for(150ms);
    status = worker.GetStatus();
    EXPECT_EQ(status.state, CurlWorkerState::Finished);
    EXPECT_EQ(server.StartedCount(), 0u);
}

TEST_F(CurlWorkerTest, CancelDuringTheUploadAbortsItAsFailed)
{
    // The server takes the body slowly, so the upload is still under way when it is cancelled.
    server.SetSlowPace(2000ms, 4096, 5ms);
    const std::string path = MakeFile("bundle.zip", 4 * 1024 * 1024);
    CurlWorker worker;
    worker.QueueUpload(server.Url("/slow").c_str(), path.c_str());

    CurlWorkerStatus status = worker.GetStatus();
    WaitUntil([&] {
        status = worker.GetStatus();
        return status.state == CurlWorkerState::Running && status.uploadDone > 0.0;
    });
    ASSERT_EQ(status.state, CurlWorkerState::Running);
    EXPECT_GT(status.uploadTotal, 4.0 * 1024.0 * 1024.0);
    EXPECT_LT(status.uploadDone, status.uploadTotal);

    const auto cancelledAt = std::chrono::steady_clock::now();
    worker.Cancel();
    EXPECT_EQ(worker.GetStatus().state, CurlWorkerState::Cancelling);
    status = WaitUntilFinished(worker);
    EXPECT_EQ(status.state, CurlWorkerState::Finished);
    EXPECT_EQ(status.result, CurlWorkerResult::UploadFailed);
    EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, 1500ms);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CurlWorkerTest, DestroyingTheWorkerMidUploadCancelsIt)
{
    server.SetSlowPace(5000ms, 4096, 5ms);
    const std::string path = MakeFile("bundle.zip", 4 * 1024 * 1024);
    auto worker = std::make_unique<CurlWorker>();
    worker->QueueUpload(server.Url("/slow").c_str(), path.c_str());
    ASSERT_TRUE(server.WaitForStarted(1, 5s));
    const auto destroyedAt = std::chrono::steady_clock::now();
    worker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - destroyedAt, 1500ms);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CurlWorkerTest, SecondJobIsRefused)
{
    const std::string path = MakeFile("bundle.zip", 1000);
    CurlWorker worker;
    worker.QueueUpload(server.Url("/first").c_str(), path.c_str());
    worker.QueueUpload(server.Url("/second").c_str(), (folder / "other.zip").c_str());
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"state == CurlWorkerState::None"}));
    EXPECT_EQ(std::string(worker.GetStatus().filePath), path);
    EXPECT_EQ(WaitUntilFinished(worker).result, CurlWorkerResult::Succeeded);

    worker.QueueUpload(server.Url("/third").c_str(), path.c_str());
    EXPECT_EQ(capture.Asserts().size(), 2u);
    EXPECT_EQ(worker.GetStatus().state, CurlWorkerState::Finished);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/first");
}

TEST_F(CurlWorkerTest, DebugOutputLogsOnlyTheLibrarysOwnTexts)
{
    const std::string path = MakeFile("bundle.zip", 3000);
    {
        CurlWorker worker;
        worker.EnableDebugOutput();
        worker.QueueUpload(server.Url("/minidumps").c_str(), path.c_str());
        EXPECT_EQ(WaitUntilFinished(worker).result, CurlWorkerResult::Succeeded);
    }
    bool sawInformationalText = false;
    for (const std::string& line : capture.Prints())
    {
        if (line.rfind("CURL (", 0) != 0)
            continue;
        // Headers and data blocks, sent or received, never reach the log.
        EXPECT_EQ(line.rfind("CURL (0) : ", 0), 0u) << line;
        EXPECT_EQ(line.find("POST /minidumps"), std::string::npos) << line;
        sawInformationalText = true;
    }
    EXPECT_TRUE(sawInformationalText);
}

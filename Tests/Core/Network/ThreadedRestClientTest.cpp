/*
 * Drives ThreadedRestClient with an in-memory transfer, so that queuing, the worker thread and
 * shutdown are checked without a network. The worker calls into FakeTransfer, whose Perform
 * records the address and the limit in force, waits at a gate the test controls, and echoes the
 * address as the response body. The test thread queues requests, waits until ResponseCount reaches
 * the expected number, and ends the client before it reads the fake's counters directly. One mutex
 * guards what both threads touch, and one condition variable wakes the held worker as well as a
 * waiting test.
 */
#include "Core/Network/ThreadedRestClient.h"

#include "Core/Network/RestTransfer.h"
#include "Support/OutputCapture.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Records what the worker asks of it; a closed gate holds every exchange until it opens.
class FakeTransfer : public RestTransfer
{
public:
    bool Open(const RestTransferOptions& options) override
    {
        std::lock_guard<std::mutex> guard(lock);
        openedWith = std::string(options.userAgent) + "|" + (options.verbose ? "verbose" : "quiet") + "|" +
                     (options.chunked ? "chunked" : "sized") + "|" + options.proxy;
        ++openCount;
        // An abort lasts until the next Open. Without this reset, a client restarted after an
        // abort would have its first exchange end with kAbortedResult.
        aborted = false;
        return canOpen;
    }

    void Perform(const ThreadedRestRequest& request, ThreadedRestResponse& response) override
    {
        std::unique_lock<std::mutex> guard(lock);
        performed.emplace_back(request._url.GetBuffer());
        performedLimits.push_back(lowSpeedLimit);
        // Wakes WaitForPerformed, which shares this condition variable. The address is recorded
        // before the gate is checked, so a test can see an exchange that is still held.
        changed.notify_all();
        // The wait releases the mutex, which lets SetGate and Abort in from the other thread. With
        // the gate open the predicate holds at once and nothing blocks.
        changed.wait(guard, [this] { return gateOpen || aborted; });
        // The abort is checked first, so it wins even when the gate is open. Such a response gets
        // no status and no body.
        if (aborted)
        {
            response._transferResult = kAbortedResult;
            return;
        }
        response._transferResult = 0;
        response._httpStatus = 200;
        response._receivedBody.AppendCount(request._url.GetBuffer(), request._url.Length());
    }

    void SetLowSpeedLimit(int32_t bytesPerSecond, int32_t seconds) override
    {
        std::lock_guard<std::mutex> guard(lock);
        // Kept as text such as "100/5". Perform copies it when an exchange begins, so a later
        // change does not alter what was recorded.
        lowSpeedLimit = std::to_string(bytesPerSecond) + "/" + std::to_string(seconds);
    }

    void Abort() override
    {
        std::lock_guard<std::mutex> guard(lock);
        // The flag stays set, so an abort that arrives between two exchanges also ends the next
        // one.
        aborted = true;
        changed.notify_all();
    }

    void Close() override
    {
        std::lock_guard<std::mutex> guard(lock);
        ++closeCount;
    }

    void SetGate(bool open)
    {
        std::lock_guard<std::mutex> guard(lock);
        gateOpen = open;
        changed.notify_all();
    }

    // Counts exchanges begun, not finished. After five seconds it gives up and returns false
    // instead of blocking the test.
    bool WaitForPerformed(size_t count)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, 5s, [&] { return performed.size() >= count; });
    }

    // Returns a copy made under the lock, so the caller can compare it while the worker goes on
    // recording.
    std::vector<std::string> Performed()
    {
        std::lock_guard<std::mutex> guard(lock);
        return performed;
    }

    std::vector<std::string> PerformedLimits()
    {
        std::lock_guard<std::mutex> guard(lock);
        return performedLimits;
    }

    std::mutex lock;
    std::condition_variable changed;
    // Differs from the 0 of a successful exchange, so a test can tell that the result came from
    // the abort.
    static constexpr int32_t kAbortedResult = 42;

    bool gateOpen = true;
    bool aborted = false;
    // Written without the lock, so it has to be set before Start.
    bool canOpen = true;
    std::string openedWith;
    int openCount = 0;
    int closeCount = 0;
    std::vector<std::string> performed;
    // The low-speed limit each exchange was performed under.
    std::string lowSpeedLimit = "unset";
    std::vector<std::string> performedLimits;
};

// Method, body and header are the same for each request, so a test can check that the response
// carries them back and tell requests apart by address.
ThreadedRestRequest MakeRequest(const char* url)
{
    ThreadedRestRequest request;
    request._url.Append(url);
    request._method = RestMethod::Post;
    request._body.Append("{}");
    request._headers.PushBack().Append("X-ApiKey: key");
    return request;
}
} // namespace

TEST(ThreadedRestClientTest, RequestsArePerformedInQueueOrder)
{
    OutputCapture capture;
    FakeTransfer transfer;
    ThreadedRestClient client("RaygunClient", &transfer);
    // Proxy and chunking are set before Start because the worker hands them to Open, which runs
    // once here.
    client.SetProxy("127.0.0.1:8888");
    client.SetChunked(true);
    // With the gate closed before the start, the worker cannot get past the first exchange, so the
    // second and third requests have to wait in the queue.
    transfer.SetGate(false);
    client.Start();
    client.QueueRequest(MakeRequest("http://a/1"));
    client.QueueRequest(MakeRequest("http://a/2"));
    client.QueueRequest(MakeRequest("http://a/3"));
    transfer.SetGate(true);
    ASSERT_TRUE(WaitUntil([&] { return client.ResponseCount() >= 3; }));
    // Stop comes before the checks: the fields are then read with no worker running, and the
    // THREAD END line has been printed.
    client.Stop();

    EXPECT_EQ(transfer.openedWith, "RaygunClient|quiet|chunked|127.0.0.1:8888");
    EXPECT_EQ(transfer.openCount, 1);
    EXPECT_EQ(transfer.closeCount, 1);
    EXPECT_EQ(transfer.Performed(), (std::vector<std::string>{"http://a/1", "http://a/2", "http://a/3"}));
    DynamicVector<ThreadedRestResponse> responses;
    client.CopyResponses(responses);
    ASSERT_EQ(responses.Count(), 3);
    for (int32_t i = 0; i < 3; ++i)
    {
        const std::string url = "http://a/" + std::to_string(i + 1);
        EXPECT_EQ(std::string(responses[i]._url), url);
        EXPECT_EQ(std::string(responses[i]._receivedBody.Begin(), responses[i]._receivedBody.End()), url);
        EXPECT_EQ(responses[i]._method, RestMethod::Post);
        EXPECT_EQ(std::string(responses[i]._body), "{}");
        ASSERT_EQ(responses[i]._headers.Count(), 1);
        EXPECT_EQ(std::string(responses[i]._headers[0]), "X-ApiKey: key");
    }

    // The worker's lines interleave with the queuing ones; each kind keeps its own order.
    std::vector<std::string> queued;
    std::vector<std::string> executed;
    for (const std::string& line : capture.Prints())
    {
        // Searching from position 0 backwards can match only at the start, so rfind acts as a
        // prefix test. The offsets 38 and 39 are the lengths of the two prefixes, which leaves the
        // address and its line break.
        if (line.rfind("[RaygunClient] Queuing Rest Request : ", 0) == 0)
            queued.push_back(line.substr(38));
        else if (line.rfind("ThreadedRestClient executing request : ", 0) == 0)
            executed.push_back(line.substr(39));
    }
    const std::vector<std::string> urls = {"http://a/1\n", "http://a/2\n", "http://a/3\n"};
    EXPECT_EQ(queued, urls);
    EXPECT_EQ(executed, urls);
    EXPECT_EQ(capture.Prints().back(), "THREAD END > ThreadedRestClient::ThreadFunc (RaygunClient)\n");
    EXPECT_TRUE(capture.IsClean());
}

TEST(ThreadedRestClientTest, EachRequestIsPerformedUnderTheLowSpeedLimitSetBeforeItWasTaken)
{
    OutputCapture capture;
    FakeTransfer transfer;
    ThreadedRestClient client("Worker", &transfer);
    client.Start();
    // A limit set while the worker runs, as a changed setting sets it, holds from the next request on.
    const std::pair<int32_t, int32_t> limitsBefore[] = {{-1, -1}, {100, 5}, {0, 0}};
    for (int32_t i = 0; i < 3; ++i)
    {
        // A negative entry means that no limit is set, so the first request shows the client's own
        // default, "8/30". The entry 0, 0 is a real limit and is passed on.
        if (limitsBefore[i].first >= 0)
            client.SetLowSpeedLimit(limitsBefore[i].first, limitsBefore[i].second);
        client.QueueRequest(MakeRequest("http://a/1"));
        // Each response is awaited before the next limit is set; otherwise the new limit could
        // reach a request queued before it.
        ASSERT_TRUE(WaitUntil([&] { return client.ResponseCount() >= i + 1; }));
    }
    client.Stop();
    // A single Open shows that new limits reach the running worker without reopening the transfer.
    EXPECT_EQ(transfer.openCount, 1);
    EXPECT_EQ(transfer.PerformedLimits(), (std::vector<std::string>{"8/30", "100/5", "0/0"}));
    EXPECT_TRUE(capture.IsClean());
}

TEST(ThreadedRestClientTest, StopAbortsTheRequestInFlightAndDropsTheQueue)
{
    OutputCapture capture;
    FakeTransfer transfer;
    ThreadedRestClient client("Worker", &transfer);
    transfer.SetGate(false);
    client.Start();
    client.QueueRequest(MakeRequest("http://a/in-flight"));
    // Without this wait, Stop could come before the worker has taken the first request, and there
    // would be no exchange to abort.
    ASSERT_TRUE(transfer.WaitForPerformed(1));
    client.QueueRequest(MakeRequest("http://a/queued"));

    // The gate never opens: only the abort ends the exchange.
    std::future<void> stopped = std::async(std::launch::async, [&client] { client.Stop(); });
    ASSERT_EQ(stopped.wait_for(5s), std::future_status::ready);

    EXPECT_FALSE(client.IsRunning());
    EXPECT_EQ(transfer.Performed(), (std::vector<std::string>{"http://a/in-flight"}));
    DynamicVector<ThreadedRestResponse> responses;
    client.CopyResponses(responses);
    // The aborted request still yields a response, while the one left in the queue yields none.
    ASSERT_EQ(responses.Count(), 1);
    EXPECT_EQ(responses[0]._transferResult, FakeTransfer::kAbortedResult);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ThreadedRestClientTest, WorkerWithoutTransferHandleEndsAtOnce)
{
    OutputCapture capture;
    FakeTransfer transfer;
    transfer.canOpen = false;
    ThreadedRestClient client("Worker", &transfer);
    client.Start();
    client.QueueRequest(MakeRequest("http://a/never"));
    client.Stop();
    EXPECT_TRUE(transfer.Performed().empty());
    EXPECT_EQ(client.ResponseCount(), 0);
    // Close pairs with a successful Open, so a transfer that failed to open is not closed.
    EXPECT_EQ(transfer.closeCount, 0);
    const std::vector<std::string>& prints = capture.Prints();
    // The line is searched for anywhere in the output, because the worker may end before or after
    // the queuing line is printed.
    EXPECT_NE(std::find(prints.begin(), prints.end(), "THREAD END > ThreadedRestClient::ThreadFunc (Worker)\n"),
              prints.end());
}

TEST(ThreadedRestClientTest, StartedTwiceOrDestroyedRunningIsReported)
{
    OutputCapture capture;
    FakeTransfer transfer;
    {
        // The inner scope destroys the client while its worker is still running.
        ThreadedRestClient client("Worker", &transfer);
        client.Start();
        client.Start();
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"_threadHandle == NULL"}));
    }
    // The same text appears twice: once from the second Start and once from the destructor.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"_threadHandle == NULL", "_threadHandle == NULL"}));
    // One Close shows that the refused Start ran no second worker and that the first had ended by
    // the time the destructor returned.
    EXPECT_EQ(transfer.closeCount, 1);
}

TEST(ThreadedRestClientTest, RestartedWorkerPerformsAgain)
{
    OutputCapture capture;
    FakeTransfer transfer;
    ThreadedRestClient client("Worker", &transfer);
    client.Start();
    client.QueueRequest(MakeRequest("http://a/first"));
    ASSERT_TRUE(WaitUntil([&] { return client.ResponseCount() >= 1; }));
    client.Stop();
    client.Start();
    client.QueueRequest(MakeRequest("http://a/second"));
    // The count goes on from the first run, so responses survive a Stop and a new Start, and the
    // second answer makes it 2.
    ASSERT_TRUE(WaitUntil([&] { return client.ResponseCount() >= 2; }));
    client.Stop();
    EXPECT_EQ(transfer.Performed(), (std::vector<std::string>{"http://a/first", "http://a/second"}));
    EXPECT_TRUE(capture.IsClean());
}

TEST(ThreadedRestClientTest, EmptyAddressIsReported)
{
    OutputCapture capture;
    FakeTransfer transfer;
    ThreadedRestClient client("Worker", &transfer);
    client.Start();
    // A default request has an empty address. It is reported by an assert but still gets a
    // response, which is what the wait below relies on.
    client.QueueRequest(ThreadedRestRequest());
    ASSERT_TRUE(WaitUntil([&] { return client.ResponseCount() >= 1; }));
    client.Stop();
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"!IsStringEmpty(request._url)"}));
}

// Performs HTTP requests with JSON bodies on a worker thread of its own, one at a time, in
// the order they were queued, so that callers never wait on the network. The exchange
// itself is the platform's RestTransfer. Every response is kept until the client is destroyed.
#pragma once

#include "Core/Network/RestTransfer.h"
#include "Core/Network/ThreadedRestRequest.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/BoundedThread.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class ThreadedRestClient
{
public:
    // name is the caller's text; it is the user agent and names the thread in the log.
    // transfer is the caller's and must outlive the client.
    ThreadedRestClient(const char* name, RestTransfer* transfer);
    ~ThreadedRestClient();
    ThreadedRestClient(const ThreadedRestClient&) = delete;
    ThreadedRestClient& operator=(const ThreadedRestClient&) = delete;

    // Options are read when the worker starts.
    void SetVerbose(bool value) { verbose = value; }
    void SetChunked(bool value) { chunked = value; }
    // host:port; empty for none.
    void SetProxy(const char* address) { proxy = address; }
    // A transfer slower than bytesPerSecond for seconds in a row fails; a zero turns the limit
    // off. Callable from any thread, also while the worker runs: the requests it takes from then
    // on are performed under the new limit.
    void SetLowSpeedLimit(int32_t bytesPerSecond, int32_t seconds);

    void Start();
    // Callable from any thread; never blocks on the network.
    void QueueRequest(const ThreadedRestRequest& request);
    // Aborts a request in progress, which ends as a failed transfer, and ends the worker;
    // requests still queued stay unperformed.
    void Stop();
    bool IsRunning() const { return thread.IsRunning(); }

    int32_t ResponseCount() const;
    // Copies of the responses so far, in the order their requests were performed.
    void CopyResponses(DynamicVector<ThreadedRestResponse>& out) const;
    const char* GetName() const { return name; }

private:
    static void ThreadFunc(ThreadedRestClient* client);
    void Perform(const ThreadedRestRequest& request, ThreadedRestResponse& response);

    const char* name;
    RestTransfer* transfer;
    bool verbose = false;
    bool chunked = false;
    FixedString<256> proxy;
    // Under the request lock.
    int32_t lowSpeedBytesPerSecond = RestTransfer::kDefaultLowSpeedBytesPerSecond;
    int32_t lowSpeedSeconds = RestTransfer::kDefaultLowSpeedSeconds;

    BoundedThread thread;
    // Guards the queue and the abort signal; never held during a transfer.
    std::mutex requestLock;
    std::condition_variable requestSignal;
    bool abortRequested = false;
    DynamicVector<ThreadedRestRequest> requestQueue;

    // Guards the responses; never held together with the request lock.
    mutable std::mutex responseLock;
    DynamicVector<ThreadedRestResponse> responses;
};

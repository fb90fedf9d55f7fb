#include "Core/Network/ThreadedRestClient.h"

#include "Core/Debug/CrashHandler.h"
#include "Core/Network/RestTransfer.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <system_error>

ThreadedRestClient::ThreadedRestClient(const char* clientName, RestTransfer* restTransfer)
    : name(clientName != nullptr ? clientName : "")
    , transfer(restTransfer)
{
}

ThreadedRestClient::~ThreadedRestClient()
{
    // The client must have been stopped; a running worker is stopped all the same.
    if (!ASSERT_AS(!thread.IsRunning(), "_threadHandle == NULL"))
        Stop();
}

void ThreadedRestClient::Start()
{
    if (!ASSERT_AS(!thread.IsRunning(), "_threadHandle == NULL"))
        return;
    {
        std::lock_guard<std::mutex> guard(requestLock);
        abortRequested = false;
    }
    if (!thread.Start([this] { ThreadFunc(this); }))
        ASSERT_AS(false, "_threadHandle != NULL");
}

void ThreadedRestClient::QueueRequest(const ThreadedRestRequest& request)
{
    OUTPUT_PRINT("[%s] Queuing Rest Request : %s", name, request._url.GetBuffer());
    {
        std::lock_guard<std::mutex> guard(requestLock);
        requestQueue.PushBack(request);
    }
    requestSignal.notify_one();
}

void ThreadedRestClient::SetLowSpeedLimit(int32_t bytesPerSecond, int32_t seconds)
{
    std::lock_guard<std::mutex> guard(requestLock);
    lowSpeedBytesPerSecond = bytesPerSecond;
    lowSpeedSeconds = seconds;
}

void ThreadedRestClient::Stop()
{
    if (!thread.IsRunning())
        return;
    {
        std::lock_guard<std::mutex> guard(requestLock);
        abortRequested = true;
    }
    requestSignal.notify_one();
    // A server that stalls must not hold the shutdown: the exchange in flight is ended.
    if (transfer != nullptr)
        transfer->Abort();
    thread.JoinWithin(name);
}

int32_t ThreadedRestClient::ResponseCount() const
{
    std::lock_guard<std::mutex> guard(responseLock);
    return responses.Count();
}

void ThreadedRestClient::CopyResponses(DynamicVector<ThreadedRestResponse>& out) const
{
    std::lock_guard<std::mutex> guard(responseLock);
    out = responses;
}

void ThreadedRestClient::ThreadFunc(ThreadedRestClient* client)
{
    CrashHandlerThreadScope crashHandlerScope;
    OUTPUT_PRINT("THREAD BEGIN > ThreadedRestClient::ThreadFunc (%s)", client->name);
    RestTransferOptions options;
    options.userAgent = client->name;
    options.verbose = client->verbose;
    options.chunked = client->chunked;
    options.proxy = client->proxy;
    if (ASSERT(client->transfer != NULL) && client->transfer->Open(options))
    {
        for (;;)
        {
            ThreadedRestRequest request;
            int32_t lowSpeedBytesPerSecond = 0;
            int32_t lowSpeedSeconds = 0;
            {
                std::unique_lock<std::mutex> guard(client->requestLock);
                client->requestSignal.wait(
                    guard, [client] { return client->abortRequested || !client->requestQueue.IsEmpty(); });
                // An abort wins over queued requests: they stay unperformed.
                if (client->abortRequested)
                    break;
                request = client->requestQueue[0];
                client->requestQueue.RemoveAt(0);
                lowSpeedBytesPerSecond = client->lowSpeedBytesPerSecond;
                lowSpeedSeconds = client->lowSpeedSeconds;
            }
            client->transfer->SetLowSpeedLimit(lowSpeedBytesPerSecond, lowSpeedSeconds);
            ThreadedRestResponse response;
            client->Perform(request, response);
            std::lock_guard<std::mutex> guard(client->responseLock);
            client->responses.PushBack(response);
        }
        client->transfer->Close();
    }
    OUTPUT_PRINT("THREAD END > ThreadedRestClient::ThreadFunc (%s)", client->name);
}

void ThreadedRestClient::Perform(const ThreadedRestRequest& request, ThreadedRestResponse& response)
{
    ASSERT(!IsStringEmpty(request._url));
    OUTPUT_PRINT("ThreadedRestClient executing request : %s", request._url.GetBuffer());
    response._url = request._url;
    response._method = request._method;
    response._body = request._body;
    response._headers = request._headers;
    transfer->Perform(request, response);
}

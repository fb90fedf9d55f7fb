// The HTTP exchange under the REST worker, implemented by the platform over its transfer
// library. One transfer serves one worker and is used only on that worker's thread.
#pragma once

#include <cstdint>

struct ThreadedRestRequest;
struct ThreadedRestResponse;

struct RestTransferOptions
{
    // Sent as the User-Agent.
    const char* userAgent = "";
    // Logs the transfer library's own trace of every exchange.
    bool verbose = false;
    // Posts with "Transfer-Encoding: chunked" instead of a content length.
    bool chunked = false;
    // host:port of an HTTP proxy for every exchange; empty for none.
    const char* proxy = "";
};

class RestTransfer
{
public:
    // An exchange that receives or sends fewer than this many bytes a second for this many
    // seconds in a row is given up as failed, so that a server that stalls cannot hold the worker.
    static constexpr int32_t kDefaultLowSpeedBytesPerSecond = 8;
    static constexpr int32_t kDefaultLowSpeedSeconds = 30;

    virtual ~RestTransfer() = default;

    // Makes the transfer handle; false (reported) when it cannot be made.
    virtual bool Open(const RestTransferOptions& options) = 0;
    // Performs one request from a clean state, so nothing of an earlier request carries over.
    // Fills the response's transfer result, HTTP status and received body.
    virtual void Perform(const ThreadedRestRequest& request, ThreadedRestResponse& response) = 0;
    // Releases the handle; Open may follow again.
    virtual void Close() = 0;
    // The low-speed limit of the exchanges performed from now on, kept over Close and Open;
    // the defaults above until it is set. A zero turns the limit off.
    virtual void SetLowSpeedLimit(int32_t bytesPerSecond, int32_t seconds) = 0;
    // Callable from any thread: ends the exchange in progress, or the next one, soon and as a
    // failed transfer. Open clears the request.
    virtual void Abort() = 0;
};

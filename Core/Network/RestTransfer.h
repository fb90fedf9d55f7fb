// The HTTP exchange under the REST worker, implemented by the platform over its transfer
// library. One transfer serves one worker and is used only on that worker's thread.
#pragma once

#include "Core/Network/ThreadedRestResponse.h"

#include <cstdint>

struct RestSizeQuery;
struct ThreadedRestRequest;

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
    // Prints nothing of the exchanges to the program log: for a caller whose addresses carry
    // secrets and which logs its exchanges itself, masked.
    bool quiet = false;
};

class RestTransfer
{
public:
    // An exchange that receives or sends fewer than this many bytes a second for this many
    // seconds in a row is given up as failed, so that a server that stalls cannot hold the worker.
    static constexpr int32_t kDefaultLowSpeedBytesPerSecond = 8;
    static constexpr int32_t kDefaultLowSpeedSeconds = 30;
    // The most bytes one body or downloaded file may have: a larger answer fails its transfer,
    // reported once, so that a hostile server cannot fill the memory or the disk.
    static constexpr int64_t kMaxBodyBytes = 64 * 1024 * 1024;
    // A download is written beside its file under this suffix and replaces the file only when
    // complete with HTTP 200, so a failed refetch keeps the file that was there.
    static constexpr const char* kPartialDownloadSuffix = ".part";
    // The result of a transfer that does not offer the operation.
    static constexpr int32_t kResultNotOffered = -2;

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

    // The longest a whole exchange may take from now on, in seconds, kept over Close and Open;
    // 0 (the default) for no limit beside the low-speed one.
    virtual void SetTransferTimeLimit(int32_t) {}
    // Asks for the headers of url only (no body is sent or kept): the transfer result, the HTTP
    // status and the length the server announces.
    virtual void QuerySize(const char* url, RestSizeQuery& out);
    // A GET of url whose body goes to the file at path (see kPartialDownloadSuffix). Fills the
    // response's transfer result and HTTP status; its received body stays empty.
    virtual void Download(const ThreadedRestRequest& request, const char* path, ThreadedRestResponse& response);
    // The transfer library's text for a transfer result; callable from any thread.
    virtual const char* ResultText(int32_t) const { return "unknown transfer result"; }
};

struct RestSizeQuery
{
    int32_t transferResult = -1;
    // Valid when the transfer result is 0.
    int32_t httpStatus = 0;
    // -1 when the server announced no length.
    int64_t contentLength = -1;
};

inline void RestTransfer::QuerySize(const char*, RestSizeQuery& out)
{
    out.transferResult = kResultNotOffered;
}

inline void RestTransfer::Download(const ThreadedRestRequest&, const char*, ThreadedRestResponse& response)
{
    response._transferResult = kResultNotOffered;
}

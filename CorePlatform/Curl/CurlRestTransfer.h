// The REST worker's HTTP exchange over one reused libcurl easy handle. The handle is reset
// before every request, so no option of one request (post mode, body, header list) carries
// over to the next; TLS peers are verified against the system's certificate store.
// A transfer ends as failed when the server stalls below the low-speed limit, or soon
// after Abort, which libcurl hears through its progress callback. A request that carries a key,
// ticket or token goes only where nobody on the way can read it, or is refused with a report.
// No body or downloaded file grows past kMaxBodyBytes.
#pragma once

#include "Core/Network/RestTransfer.h"
#include "Core/String/FixedString.h"

#include <atomic>
#include <cstdint>

class CurlRestTransfer : public RestTransfer
{
public:
    CurlRestTransfer() = default;
    ~CurlRestTransfer() override;
    CurlRestTransfer(const CurlRestTransfer&) = delete;
    CurlRestTransfer& operator=(const CurlRestTransfer&) = delete;

    bool Open(const RestTransferOptions& options) override;
    void Perform(const ThreadedRestRequest& request, ThreadedRestResponse& response) override;
    void Close() override;
    void SetLowSpeedLimit(int32_t bytesPerSecond, int32_t seconds) override;
    void Abort() override;
    void SetTransferTimeLimit(int32_t seconds) override;
    void QuerySize(const char* url, RestSizeQuery& out) override;
    void Download(const ThreadedRestRequest& request, const char* path, ThreadedRestResponse& response) override;
    const char* ResultText(int32_t result) const override;

    // Where one exchange's body goes; the transfer's own, public for its write function.
    struct Receiver;

private:
    void ApplyHandleOptions();
    // Performs the handle's request into receiver and reads its HTTP status; the result.
    int32_t PerformInto(Receiver& receiver, int32_t& httpStatus);
    // False for a request with a header that carries a secret (CurlDebugText::IsSecretHeaderName)
    // to an address where it could be read on its way (SecretSafeAddress).
    bool MayCarryItsHeaders(const ThreadedRestRequest& request) const;

    // The libcurl easy handle; kept opaque so that no library header reaches the callers.
    void* handle = nullptr;
    FixedString<256> userAgent;
    FixedString<256> proxy;
    bool verbose = false;
    bool chunked = false;
    bool quiet = false;
    int32_t transferSeconds = 0;
    int32_t lowSpeedBytesPerSecond = kDefaultLowSpeedBytesPerSecond;
    int32_t lowSpeedSeconds = kDefaultLowSpeedSeconds;
    std::atomic<bool> abortRequested{false};
};

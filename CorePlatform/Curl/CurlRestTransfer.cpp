/*
 * Runs blocking HTTP transfers on one reusable libcurl easy handle. Open creates the handle;
 * Perform, QuerySize and Download each reset it, apply the shared options, add their own and run
 * it through PerformInto. The body passes through WriteReceived into either the response or a
 * file, with the size bound enforced on the way. The handle is reset again afterwards, because it
 * holds pointers to locals of the call. Without an open handle the transfers report
 * CURLE_FAILED_INIT. Abort works through a flag that libcurl's progress callback polls.
 */
#include "CorePlatform/Curl/CurlRestTransfer.h"

#include "Core/Network/SecretSafeAddress.h"
#include "Core/Network/ThreadedRestRequest.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Curl/CurlDebugText.h"

#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <string>

struct CurlRestTransfer::Receiver
{
    // Exactly one of the two takes the body.
    ThreadedRestResponse* response = nullptr;
    FILE* file = nullptr;
    int64_t received = 0;
    // Tells a refusal for size from other write failures, since libcurl reports both as
    // CURLE_WRITE_ERROR.
    bool isOverLimit = false;
    bool hasWriteFailed = false;
};

namespace
{
// Read position in a request body that it does not own; the request must outlive the transfer.
struct BodyReader
{
    const char* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

// The body is bytes, zeros included: each piece is taken by its length. Taking fewer
// bytes than offered makes libcurl fail the transfer.
size_t WriteReceived(char* data, size_t size, size_t count, void* userData)
{
    ASSERT(size == 1);
    auto* receiver = static_cast<CurlRestTransfer::Receiver*>(userData);
    const size_t bytes = size * count;
    // Compares with the room left instead of adding first, so the sum cannot overflow. The
    // received count never passes the bound, which keeps the difference from going negative. With
    // 10 bytes of room, a piece of 11 is refused whole.
    if (static_cast<uint64_t>(bytes) > static_cast<uint64_t>(RestTransfer::kMaxBodyBytes - receiver->received))
    {
        receiver->isOverLimit = true;
        return 0;
    }
    receiver->received += static_cast<int64_t>(bytes);
    if (receiver->file != nullptr)
    {
        if (std::fwrite(data, 1, bytes, receiver->file) == bytes)
            return bytes;
        receiver->hasWriteFailed = true;
        return 0;
    }
    return receiver->response->AppendReceived(data, bytes) ? bytes : 0;
}

size_t DiscardReceived(char*, size_t size, size_t count, void*)
{
    // Claims the bytes as taken, because a smaller count would fail the transfer.
    return size * count;
}

// Non-zero ends the transfer with CURLE_ABORTED_BY_CALLBACK.
int CheckAbort(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

size_t ReadBody(char* buffer, size_t size, size_t count, void* userData)
{
    auto* reader = static_cast<BodyReader*>(userData);
    const size_t room = size * count;
    const size_t left = reader->size - reader->position;
    // A body of 100 bytes read through a 64-byte buffer goes out as 64, then 36, then 0; the 0
    // tells libcurl that the body has ended.
    const size_t bytes = room < left ? room : left;
    std::memcpy(buffer, reader->data + reader->position, bytes);
    reader->position += bytes;
    return bytes;
}

int LogDebugText(CURL*, curl_infotype kind, char* text, size_t size, void*)
{
    CurlDebugText::Line line;
    if (CurlDebugText::MakeLine(kind, text, size, line))
        OUTPUT_PRINT("%s", line.GetBuffer());
    return 0;
}
} // namespace

CurlRestTransfer::~CurlRestTransfer()
{
    Close();
}

bool CurlRestTransfer::Open(const RestTransferOptions& options)
{
    // Opening again releases the previous handle first. If the new one cannot be created, the
    // handle stays null and later transfers fail cleanly.
    Close();
    handle = curl_easy_init();
    if (handle == nullptr)
    {
        REPORT_ERROR("CURL init failed");
        return false;
    }
    userAgent = options.userAgent != nullptr ? options.userAgent : "";
    proxy = options.proxy != nullptr ? options.proxy : "";
    verbose = options.verbose;
    chunked = options.chunked;
    quiet = options.quiet;
    // Nothing else here clears the flag, so after an Abort each further transfer also ends early
    // until Open is called again.
    abortRequested = false;
    return true;
}

void CurlRestTransfer::Close()
{
    if (handle != nullptr)
        curl_easy_cleanup(static_cast<CURL*>(handle));
    handle = nullptr;
}

void CurlRestTransfer::SetLowSpeedLimit(int32_t bytesPerSecond, int32_t seconds)
{
    // Only stored here; the values reach libcurl when the next transfer applies its options. Both
    // must be positive to have an effect.
    lowSpeedBytesPerSecond = bytesPerSecond;
    lowSpeedSeconds = seconds;
}

void CurlRestTransfer::Abort()
{
    abortRequested = true;
}

void CurlRestTransfer::SetTransferTimeLimit(int32_t seconds)
{
    // Zero or a negative value means no limit, as the time-out option is then left unset.
    transferSeconds = seconds > 0 ? seconds : 0;
}

const char* CurlRestTransfer::ResultText(int32_t result) const
{
    return curl_easy_strerror(static_cast<CURLcode>(result));
}

void CurlRestTransfer::ApplyHandleOptions()
{
    // Has to follow each curl_easy_reset, which puts all options back to their defaults, including
    // the certificate, protocol and abort settings made here.
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.GetBuffer());
    // Worker threads must not take signals for name-resolution time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Addresses come from settings: only HTTP(S), and peers verified against the system's store.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name, which the peer check alone does
    // not do.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (verbose)
    {
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        // Without this callback libcurl would write its verbose output to stderr, past the
        // masking.
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, LogDebugText);
    }
    if (!proxy.IsEmpty())
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.GetBuffer());
    if (lowSpeedBytesPerSecond > 0 && lowSpeedSeconds > 0)
    {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(lowSpeedBytesPerSecond));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds));
    }
    if (transferSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(transferSeconds));
    // An announced length above the bound fails at once; an unannounced one in the write function.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    // Progress reporting is off by default, and CheckAbort would then never be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    // libcurl keeps this pointer, so the object must stay in place while a transfer runs.
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abortRequested);
}

bool CurlRestTransfer::MayCarryItsHeaders(const ThreadedRestRequest& request) const
{
    for (int32_t i = 0; i < request._headers.Count(); ++i)
    {
        const char* header = request._headers[i].GetBuffer();
        const char* colon = std::strchr(header, ':');
        // The name ends at the colon, or is the whole text if there is none. The first secret name
        // found settles the answer by the address and proxy; with no secret name, any address will
        // do.
        const size_t nameLength = colon != nullptr ? static_cast<size_t>(colon - header) : std::strlen(header);
        if (CurlDebugText::IsSecretHeaderName(header, nameLength))
            return SecretSafeAddress::CanCarrySecret(request._url.GetBuffer(), proxy.GetBuffer());
    }
    return true;
}

void CurlRestTransfer::Perform(const ThreadedRestRequest& request, ThreadedRestResponse& response)
{
    if (handle == nullptr)
    {
        response._transferResult = CURLE_FAILED_INIT;
        return;
    }
    // Decided before the handle is touched, so a refused request sends nothing.
    if (!MayCarryItsHeaders(request))
    {
        REPORT_ERROR("Request refused: it carries a secret header, and its address is neither https nor http to this "
                     "machine (directly) { Url:%s }",
                     request._url.GetBuffer());
        response._transferResult = CURLE_UNSUPPORTED_PROTOCOL;
        return;
    }
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_reset(curl);
    ApplyHandleOptions();

    curl_slist* headerList = nullptr;
    BodyReader reader;
    Receiver receiver;
    receiver.response = &response;
    switch (request._method)
    {
    case RestMethod::Get:
        curl_easy_setopt(curl, CURLOPT_URL, request._url.GetBuffer());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteReceived);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
        break;
    case RestMethod::Post:
    {
        curl_easy_setopt(curl, CURLOPT_URL, request._url.GetBuffer());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteReceived);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        reader.data = request._body.GetBuffer();
        // The length is taken from the body and not from a terminator, so zero bytes are sent too.
        reader.size = static_cast<size_t>(request._body.Length());
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBody);
        curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
        headerList = curl_slist_append(headerList, "Content-Type: application/json");
        for (int32_t i = 0; i < request._headers.Count(); ++i)
            headerList = curl_slist_append(headerList, request._headers[i].GetBuffer());
        // A chunked body has no announced size and ends when ReadBody returns 0; otherwise the
        // exact size is given up front.
        if (chunked)
            headerList = curl_slist_append(headerList, "Transfer-Encoding: chunked");
        else
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(reader.size));
        // libcurl does not copy the list, so it may be freed only after the transfer has finished.
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
        break;
    }
    default:
        ASSERT(false);
        break;
    }

    response._transferResult = PerformInto(receiver, response._httpStatus);
    if (!quiet && response._transferResult != CURLE_OK)
        OUTPUT_PRINT("FAILED CURL perform { Url:%s , Error:%s }", request._url.GetBuffer(),
                     ResultText(response._transferResult));
    else if (!quiet)
        OUTPUT_PRINT("%s returned : %d", request._url.GetBuffer(), response._httpStatus);
    // A null list, as a GET leaves it, is accepted.
    curl_slist_free_all(headerList);
    // The list and the reader die here: nothing of this request may stay reachable from the handle.
    curl_easy_reset(curl);
}

int32_t CurlRestTransfer::PerformInto(Receiver& receiver, int32_t& httpStatus)
{
    CURL* curl = static_cast<CURL*>(handle);
    const CURLcode result = curl_easy_perform(curl);
    // The bound can be hit in two ways: libcurl rejects an announced length itself, or
    // WriteReceived stops a body that grows too large.
    if (result == CURLE_FILESIZE_EXCEEDED || receiver.isOverLimit)
        REPORT_ERROR("REST answer refused: it is larger than %lld bytes", static_cast<long long>(kMaxBodyBytes));
    // An HTTP error such as 404 still counts as CURLE_OK here, so callers must look at the status
    // as well. On a failed transfer httpStatus is left as it was.
    if (result == CURLE_OK)
    {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        httpStatus = static_cast<int32_t>(status);
    }
    return static_cast<int32_t>(result);
}

void CurlRestTransfer::QuerySize(const char* url, RestSizeQuery& out)
{
    out = RestSizeQuery();
    if (handle == nullptr)
    {
        out.transferResult = CURLE_FAILED_INIT;
        return;
    }
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_reset(curl);
    ApplyHandleOptions();
    curl_easy_setopt(curl, CURLOPT_URL, url);
    // Makes libcurl send a HEAD request, which returns the headers without the body.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardReceived);
    Receiver receiver;
    out.transferResult = PerformInto(receiver, out.httpStatus);
    if (out.transferResult == CURLE_OK)
    {
        curl_off_t length = -1;
        // libcurl gives -1 for an unknown length; contentLength then keeps the default set at the
        // start.
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
            out.contentLength = static_cast<int64_t>(length);
    }
    curl_easy_reset(curl);
}

void CurlRestTransfer::Download(const ThreadedRestRequest& request, const char* path, ThreadedRestResponse& response)
{
    if (handle == nullptr)
    {
        response._transferResult = CURLE_FAILED_INIT;
        return;
    }
    // The data goes to a side file first, so an interrupted download never leaves a half-written
    // file under the final name.
    const std::string partialPath = std::string(path) + kPartialDownloadSuffix;
    Receiver receiver;
    receiver.file = std::fopen(partialPath.c_str(), "wb");
    if (receiver.file == nullptr)
    {
        REPORT_ERROR("Download refused: its file does not open for writing { Path:%s }", partialPath.c_str());
        response._transferResult = CURLE_WRITE_ERROR;
        return;
    }
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_reset(curl);
    ApplyHandleOptions();
    curl_easy_setopt(curl, CURLOPT_URL, request._url.GetBuffer());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteReceived);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    response._transferResult = PerformInto(receiver, response._httpStatus);
    curl_easy_reset(curl);

    // Closing flushes buffered data, so a full disk may show up only here. It therefore comes
    // before the rename and can turn a success into CURLE_WRITE_ERROR, while an earlier libcurl
    // error is kept.
    const bool isClosed = std::fclose(receiver.file) == 0;
    if ((receiver.hasWriteFailed || !isClosed) && response._transferResult == CURLE_OK)
        response._transferResult = CURLE_WRITE_ERROR;
    // Only status 200 keeps the file. A 404 page is also written to the side file, but it is
    // removed below, with the result still CURLE_OK and the status 404.
    if (response._transferResult == CURLE_OK && response._httpStatus == 200)
    {
        // On POSIX systems the rename replaces an existing file in one step, so readers see either
        // the old content or the new.
        if (std::rename(partialPath.c_str(), path) == 0)
            return;
        REPORT_ERROR("Download not kept: its file could not be replaced { Path:%s }", path);
        response._transferResult = CURLE_WRITE_ERROR;
    }
    std::remove(partialPath.c_str());
}

#include "CorePlatform/Curl/CurlRestTransfer.h"

#include "Core/Network/SecretSafeAddress.h"
#include "Core/Network/ThreadedRestRequest.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Curl/CurlDebugText.h"

#include <cstring>
#include <curl/curl.h>

namespace
{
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
    auto* response = static_cast<ThreadedRestResponse*>(userData);
    const size_t bytes = size * count;
    return response->AppendReceived(data, bytes) ? bytes : 0;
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
    lowSpeedBytesPerSecond = bytesPerSecond;
    lowSpeedSeconds = seconds;
}

void CurlRestTransfer::Abort()
{
    abortRequested = true;
}

void CurlRestTransfer::ApplyHandleOptions()
{
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.GetBuffer());
    // Worker threads must not take signals for name-resolution time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Addresses come from settings: only HTTP(S), and peers verified against the system's store.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (verbose)
    {
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, LogDebugText);
    }
    if (!proxy.IsEmpty())
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.GetBuffer());
    if (lowSpeedBytesPerSecond > 0 && lowSpeedSeconds > 0)
    {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(lowSpeedBytesPerSecond));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds));
    }
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abortRequested);
}

bool CurlRestTransfer::MayCarryItsHeaders(const ThreadedRestRequest& request) const
{
    for (int32_t i = 0; i < request._headers.Count(); ++i)
    {
        const char* header = request._headers[i].GetBuffer();
        const char* colon = std::strchr(header, ':');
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
    switch (request._method)
    {
    case RestMethod::Get:
        curl_easy_setopt(curl, CURLOPT_URL, request._url.GetBuffer());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteReceived);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
        break;
    case RestMethod::Post:
    {
        curl_easy_setopt(curl, CURLOPT_URL, request._url.GetBuffer());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteReceived);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        reader.data = request._body.GetBuffer();
        reader.size = static_cast<size_t>(request._body.Length());
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBody);
        curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
        headerList = curl_slist_append(headerList, "Content-Type: application/json");
        for (int32_t i = 0; i < request._headers.Count(); ++i)
            headerList = curl_slist_append(headerList, request._headers[i].GetBuffer());
        if (chunked)
            headerList = curl_slist_append(headerList, "Transfer-Encoding: chunked");
        else
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(reader.size));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
        break;
    }
    default:
        ASSERT(false);
        break;
    }

    const CURLcode result = curl_easy_perform(curl);
    response._transferResult = static_cast<int32_t>(result);
    if (result != CURLE_OK)
    {
        OUTPUT_PRINT("FAILED CURL perform { Url:%s , Error:%s }", request._url.GetBuffer(), curl_easy_strerror(result));
    }
    else
    {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response._httpStatus = static_cast<int32_t>(status);
        OUTPUT_PRINT("%s returned : %d", request._url.GetBuffer(), response._httpStatus);
    }
    curl_slist_free_all(headerList);
    // The list and the reader die here: nothing of this request may stay reachable from the handle.
    curl_easy_reset(curl);
}

#include "CorePlatform/Curl/CurlWorker.h"

#include "Core/Debug/CrashHandler.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Curl/CurlDebugText.h"

#include <chrono>
#include <curl/curl.h>
#include <system_error>

struct CurlWorkerCallbacks
{
    // The server's answer is not wanted; without a receiver the library would print it to the standard output.
    static size_t DiscardReceived(char*, size_t size, size_t count, void*) { return size * count; }

    static int OnProgress(void* data, curl_off_t downloadTotal, curl_off_t downloadDone, curl_off_t uploadTotal,
                          curl_off_t uploadDone)
    {
        CurlWorker* worker = static_cast<CurlWorker*>(data);
        {
            std::lock_guard<std::mutex> guard(worker->stateLock);
            worker->downloadTotal = static_cast<double>(downloadTotal);
            worker->downloadDone = static_cast<double>(downloadDone);
            worker->uploadTotal = static_cast<double>(uploadTotal);
            worker->uploadDone = static_cast<double>(uploadDone);
        }
        // Non-zero aborts the transfer.
        return worker->cancelRequested ? 1 : 0;
    }

    static int OnDebugText(CURL*, curl_infotype kind, char* text, size_t size, void*)
    {
        CurlDebugText::Line line;
        if (CurlDebugText::MakeLine(kind, text, size, line))
            OUTPUT_PRINT("CURL (%d) : %s", static_cast<int>(kind), line.GetBuffer());
        return 0;
    }
};

CurlWorker::CurlWorker()
{
    handle = curl_easy_init();
    if (handle == nullptr)
    {
        REPORT_ERROR("curl_easy_init failed.");
    }
    else
    {
        CURL* curl = static_cast<CURL*>(handle);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CurlWorkerCallbacks::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CurlWorkerCallbacks::DiscardReceived);
        // Worker threads must not take signals for name-resolution time-outs.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // The address comes from settings: only HTTP(S), and TLS peers verified against the system's store.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    }
    if (!thread.Start([this] { ThreadFunc(this); }))
        ASSERT_AS(false, "threadHandle != 0");
}

CurlWorker::~CurlWorker()
{
    Cancel();
    {
        std::lock_guard<std::mutex> guard(pauseLock);
        stopRequested = true;
    }
    pauseSignal.notify_all();
    // A transfer that does not return keeps its handle: it is not cleaned up under it.
    if (!thread.JoinWithin("CurlWorker"))
        return;
    std::lock_guard<std::mutex> guard(transferLock);
    if (handle != nullptr)
        curl_easy_cleanup(static_cast<CURL*>(handle));
    handle = nullptr;
}

void CurlWorker::EnableDebugOutput()
{
    std::lock_guard<std::mutex> guard(transferLock);
    if (handle == nullptr)
        return;
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, CurlWorkerCallbacks::OnDebugText);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
}

void CurlWorker::QueueUpload(const char* uploadUrl, const char* uploadFilePath)
{
    std::lock_guard<std::mutex> guard(stateLock);
    if (!ASSERT(state == CurlWorkerState::None))
        return;
    job = CurlWorkerJob::Upload;
    state = CurlWorkerState::Queued;
    url = uploadUrl;
    filePath = uploadFilePath;
    OUTPUT_PRINT("Upload file queued. %s -> %s", filePath.GetBuffer(), url.GetBuffer());
}

void CurlWorker::Cancel()
{
    std::lock_guard<std::mutex> guard(stateLock);
    switch (state)
    {
    case CurlWorkerState::None:
        break;
    case CurlWorkerState::Queued:
        // The job never starts.
        state = CurlWorkerState::Finished;
        result = CurlWorkerResult::Cancelled;
        break;
    case CurlWorkerState::Running:
        state = CurlWorkerState::Cancelling;
        cancelRequested = true;
        break;
    case CurlWorkerState::Cancelling:
    case CurlWorkerState::Finished:
        break;
    default:
        ASSERT(false);
        break;
    }
}

CurlWorkerStatus CurlWorker::GetStatus() const
{
    std::lock_guard<std::mutex> guard(stateLock);
    CurlWorkerStatus status;
    status.job = job;
    status.state = state;
    status.result = result;
    status.downloadTotal = downloadTotal;
    status.downloadDone = downloadDone;
    status.uploadTotal = uploadTotal;
    status.uploadDone = uploadDone;
    status.filePath = filePath;
    return status;
}

void CurlWorker::ThreadFunc(CurlWorker* worker)
{
    CrashHandlerThreadScope crashHandlerScope;
    OUTPUT_PRINT("THREAD BEGIN > CurlWorker::ThreadFunc.");
    for (;;)
    {
        // A pass every 100 ms, the first one 100 ms after the start, so that a job queued with
        // the worker's creation can still be cancelled before it starts.
        {
            std::unique_lock<std::mutex> guard(worker->pauseLock);
            worker->pauseSignal.wait_for(guard, std::chrono::milliseconds(100),
                                         [worker] { return worker->stopRequested.load(); });
        }
        if (worker->stopRequested)
            break;

        bool uploadToRun = false;
        FixedString<256> jobUrl;
        FixedString<256> jobFilePath;
        {
            std::lock_guard<std::mutex> guard(worker->stateLock);
            if (worker->state == CurlWorkerState::Queued)
            {
                jobUrl = worker->url;
                jobFilePath = worker->filePath;
                worker->state = CurlWorkerState::Running;
                worker->uploadTotal = 0.0;
                worker->uploadDone = 0.0;
                // Cleared here, with the state, so that a cancel made from now on is never lost.
                worker->cancelRequested = false;
                uploadToRun = true;
            }
        }
        if (uploadToRun)
            worker->RunUpload(jobUrl, jobFilePath);
    }
    OUTPUT_PRINT("THREAD END > CurlWorker::ThreadFunc.");
}

void CurlWorker::RunUpload(const char* jobUrl, const char* jobFilePath)
{
    OUTPUT_PRINT("Upload file started. %s -> %s", jobFilePath, jobUrl);
    CURLcode transferResult = CURLE_FAILED_INIT;
    long httpStatus = 0;
    {
        std::lock_guard<std::mutex> guard(transferLock);
        CURL* curl = static_cast<CURL*>(handle);
        if (curl != nullptr)
        {
            // One part, "part1": the file's name and content, read by the transfer library.
            curl_mime* form = curl_mime_init(curl);
            curl_mimepart* part = curl_mime_addpart(form);
            curl_mime_name(part, "part1");
            transferResult = curl_mime_filedata(part, jobFilePath);
            if (transferResult == CURLE_OK)
            {
                curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
                curl_easy_setopt(curl, CURLOPT_URL, jobUrl);
                curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
                transferResult = curl_easy_perform(curl);
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpStatus);
                curl_easy_setopt(curl, CURLOPT_MIMEPOST, static_cast<curl_mime*>(nullptr));
            }
            curl_mime_free(form);
        }
    }

    // A transfer that completed with any status but 2xx (a redirect, say) delivered nothing.
    const bool delivered = transferResult == CURLE_OK && httpStatus >= 200 && httpStatus <= 299;
    std::lock_guard<std::mutex> guard(stateLock);
    state = CurlWorkerState::Finished;
    if (!delivered)
        result = CurlWorkerResult::UploadFailed;
    else
        result = cancelRequested ? CurlWorkerResult::Cancelled : CurlWorkerResult::Succeeded;
}

/*
 * Runs queued REST requests one by one on a single thread and keeps their results until the main
 * thread collects them. A request goes from the queue through Run, which may ask for the file size
 * first, into the finished list, and DeliverFinished passes it on. Two flags under one condition
 * variable wake the thread, and the queue, the finished list and the log each have their own lock.
 * Failures travel as codes in the result, so a request that was taken from the queue produces a
 * result even when its transfer fails or is aborted.
 */
#include "Game/Qor/QorRestClientWorker.h"

#include "Core/Debug/CrashHandler.h"
#include "Core/File/FileSystem.h"
#include "Core/Network/ThreadedRestRequest.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/QorRestUrlText.h"
#include "Game/Qor/QorRestWorkerListener.h"

#include <cstdarg>

namespace
{
constexpr int32_t kHttpOk = 200;
}

QorRestClientWorker::QorRestClientWorker(RestTransfer* restTransfer)
    : transfer(restTransfer)
{
}

QorRestClientWorker::~QorRestClientWorker()
{
    ASSERT_AS(logFile == nullptr, "_logFile == NULL");
    // A running thread still uses this object's members, so after the report it is stopped here
    // before they are destroyed.
    if (!ASSERT_AS(!thread.IsRunning(), "_threadHandle == NULL"))
        Stop();
}

void QorRestClientWorker::Start()
{
    if (!ASSERT_AS(!thread.IsRunning(), "_threadHandle == NULL"))
        return;
    OpenLogFile();
    bool hasQueued = false;
    {
        // Whatever was queued while no thread ran waits for this one.
        std::lock_guard<std::mutex> guard(queueLock);
        // Carried into the wake flag below; without it the thread would sleep on a filled queue
        // until the next QueueRequest.
        hasQueued = !queue.IsEmpty();
    }
    {
        std::lock_guard<std::mutex> guard(eventLock);
        isAbortSignalled = false;
        hasQueuedRequestsSignalled = hasQueued;
    }
    if (!thread.Start([this] { ThreadFunc(this); }))
        ASSERT_AS(false, "_threadHandle != NULL");
}

void QorRestClientWorker::Stop()
{
    if (thread.IsRunning())
    {
        {
            // The flag changes under the lock that the thread holds while testing it, so the
            // wake-up cannot fall between its test and its sleep.
            std::lock_guard<std::mutex> guard(eventLock);
            isAbortSignalled = true;
        }
        eventSignal.notify_one();
        // A server that stalls must not hold the shutdown: the exchange in flight ends as failed.
        if (transfer != nullptr)
            transfer->Abort();
        thread.JoinWithin(kUserAgent);
    }
    {
        // Runs without a thread too, so requests queued before Start are dropped as well. The
        // finished list is left alone: results already in it can still be delivered.
        std::lock_guard<std::mutex> guard(queueLock);
        queue.Clear();
    }
    CloseLogFile();
}

void QorRestClientWorker::QueueRequest(const QorRestRequest& request)
{
    LogLine("QorRestClientWorker : queuing request : ", request._url);
    {
        std::lock_guard<std::mutex> guard(queueLock);
        queue.PushBack(request);
    }
    {
        // Raised only after the request is in the queue. The other way round, the thread could
        // wake, find nothing, use up the flag and sleep with the request left behind.
        std::lock_guard<std::mutex> guard(eventLock);
        hasQueuedRequestsSignalled = true;
    }
    eventSignal.notify_one();
}

void QorRestClientWorker::DeliverFinished(QorRestWorkerListener& listener)
{
    // Held during the callbacks, so the thread waits to add a result until they return. The
    // listener must not call DeliverFinished again, since this mutex is not recursive, and must
    // copy what it keeps: the entries are cleared afterwards.
    std::lock_guard<std::mutex> guard(finishedLock);
    for (int32_t i = 0; i < finished.Count(); ++i)
        listener.OnWorkerResponse(finished[i]);
    finished.Clear();
}

void QorRestClientWorker::OpenLogFile()
{
    logFilePath.Clear();
    if (g_output == nullptr || g_fileSystem == nullptr)
        return;
    FilePath programLog;
    g_output->GetLogFilePath(programLog.GetBuffer(), FilePath::Capacity());
    if (programLog.IsEmpty())
        return;
    // The rest log takes the program log's path with its extension replaced: "game.log" gives
    // "game.rest_log". Each early return leaves the worker running without a log.
    FilePath withoutExtension;
    g_fileSystem->RemoveExtension(withoutExtension, programLog);
    if (StringAppend(withoutExtension.GetBuffer(), FilePath::Capacity(), ".rest_log") != kStringResultOk)
        return;
    OUTPUT_PRINT("QorRestClientWorker Opening Log File : %s", withoutExtension.GetBuffer());
    std::lock_guard<std::mutex> guard(logLock);
    if (!ASSERT_AS(logFile == nullptr, "_logFile == NULL"))
        return;
    logFile = g_fileSystem->OpenFile(withoutExtension, FileAccess::Write, FileTranslation::Binary);
    if (logFile != nullptr)
        logFilePath = withoutExtension;
}

void QorRestClientWorker::CloseLogFile()
{
    std::lock_guard<std::mutex> guard(logLock);
    if (logFile != nullptr && g_fileSystem != nullptr)
        g_fileSystem->CloseFile(logFile);
    // Later log calls see null and write nothing. logFilePath stays, so the path can still be
    // asked for until the next Start.
    logFile = nullptr;
}

void QorRestClientWorker::Log(const char* format, ...)
{
    std::lock_guard<std::mutex> guard(logLock);
    if (logFile == nullptr)
        return;
    FixedString<QorRestUrlText::kUrlCapacity + 256> line;
    va_list args;
    va_start(args, format);
    line.FormatWithVaList(format, args);
    va_end(args);
    logFile->WriteBytes(line.GetBuffer(), line.Length());
}

// For response bodies, which may be longer than the line buffer of Log and may contain percent
// signs that must not be read as a format.
void QorRestClientWorker::LogBytes(const char* data, int32_t count)
{
    std::lock_guard<std::mutex> guard(logLock);
    if (logFile != nullptr && count > 0)
        logFile->WriteBytes(data, count);
}

void QorRestClientWorker::LogLine(const char* prefix, const char* url)
{
    QorRestUrlText::Url masked;
    QorRestUrlText::Mask(url, masked);
    Log("%s%s\n", prefix, masked.GetBuffer());
}

void QorRestClientWorker::ThreadFunc(QorRestClientWorker* worker)
{
    CrashHandlerThreadScope crashHandlerScope;
    OUTPUT_PRINT("THREAD BEGIN > QorRestClientWorker::ThreadFunc.");
    RestTransferOptions options;
    options.userAgent = kUserAgent;
    // The addresses may carry the ticket: the worker logs them itself, masked, to its own log.
    options.quiet = true;
    // Decided once for the life of the thread; a failed Open is not tried again for later
    // requests.
    const bool hasHandle = ASSERT(worker->transfer != NULL) && worker->transfer->Open(options);
    // Without a handle every request still finishes, as failed, so that nobody waits for ever.
    if (!hasHandle)
        REPORT_ERROR("QorRestClientWorker : CURL init failed");
    else
        worker->transfer->SetTransferTimeLimit(worker->transferSeconds);
    for (;;)
    {
        {
            std::unique_lock<std::mutex> guard(worker->eventLock);
            worker->eventSignal.wait(
                guard, [worker] { return worker->isAbortSignalled || worker->hasQueuedRequestsSignalled; });
            // An abort wins over queued requests: they are dropped.
            if (worker->isAbortSignalled)
            {
                worker->isAbortSignalled = false;
                break;
            }
            // Cleared before the queue is read, so a request added from here on raises it again.
            // At worst that costs one extra pass that finds the queue empty.
            worker->hasQueuedRequestsSignalled = false;
        }
        QorRestRequest request;
        bool hasRequest = false;
        bool hasMore = false;
        {
            std::lock_guard<std::mutex> guard(worker->queueLock);
            if (!worker->queue.IsEmpty())
            {
                // Copied out so that the queue lock is free during the transfer and QueueRequest
                // does not wait for it.
                request = worker->queue[0];
                worker->queue.RemoveAt(0);
                hasRequest = true;
                hasMore = !worker->queue.IsEmpty();
            }
        }
        // The flag does not count requests. Example: A, B and C arrive during one transfer and
        // leave it raised once; taking A and B raises it again, taking C does not. No notify is
        // needed, as this thread is the only waiter and tests the flag before sleeping. An abort
        // is noticed between any two requests.
        if (hasMore)
        {
            std::lock_guard<std::mutex> guard(worker->eventLock);
            worker->hasQueuedRequestsSignalled = true;
        }
        if (!hasRequest)
            continue;
        QorRestWorkerResponse response;
        worker->Run(request, response, hasHandle);
        // Taken only after Run, so that DeliverFinished is not held up by a transfer.
        std::lock_guard<std::mutex> guard(worker->finishedLock);
        worker->finished.PushBack(response);
    }
    if (hasHandle)
        worker->transfer->Close();
    OUTPUT_PRINT("THREAD END > QorRestClientWorker::ThreadFunc.");
}

// False covers two outcomes that Run returns unchanged: the size query failed and its code is in
// the response, or the local file already matches. True leaves the codes for the download to fill
// in.
bool QorRestClientWorker::NeedsDownload(const QorRestRequest& request, QorRestWorkerResponse& response)
{
    ASSERT_AS(!response._fileName.IsEmpty(), "!response->_fileName.IsEmpty()");
    RestSizeQuery size;
    transfer->QuerySize(request._url, size);
    if (size.transferResult != 0)
    {
        Log("> ERROR - getSize CURL request failed : '%s'\n", transfer->ResultText(size.transferResult));
        response._curlCode = size.transferResult;
        return false;
    }
    if (size.httpStatus != kHttpOk)
    {
        Log("> ERROR - getSize CURL request failed : httpResponseCode = %d\n", size.httpStatus);
        response._httpCode = size.httpStatus;
        return false;
    }
    FileInfo local;
    // A negative length means that no size is known, so there is nothing to compare and the file
    // is downloaded.
    if (size.contentLength < 0 || g_fileSystem == nullptr || !g_fileSystem->FileExists(request._fileName) ||
        !g_fileSystem->GetFileInfo(local, request._fileName))
        return true;
    // Size alone decides: 1000 bytes on both sides skips the transfer, 1000 against 1200 downloads
    // again. The comparison is 64-bit; only the logged numbers are narrowed.
    if (static_cast<int64_t>(local.size) == size.contentLength)
    {
        Log("> FileSize:%d is unchanged. Skipping download.\n", static_cast<int32_t>(local.size));
        // The file on disk is the server's: a successful transfer of it.
        response._curlCode = 0;
        response._httpCode = kHttpOk;
        return false;
    }
    Log("> FileSize has changed. Redownloading file. FileSize:%d , FileSizeOnServer:%d\n",
        static_cast<int32_t>(local.size), static_cast<int32_t>(size.contentLength));
    return true;
}

void QorRestClientWorker::Run(const QorRestRequest& request, QorRestWorkerResponse& response, bool hasHandle)
{
    ASSERT(!IsStringEmpty(request._url));
    LogLine("QorRestClientWorker : processing request : ", request._url);
    response._contentType = request._contentType;
    response._url = request._url;
    response._fileName = request._fileName;
    // Set before the early returns, together with the address, so that each of them yields an
    // identifiable result. Finished means only that the exchange is over; success has to be read
    // from the two codes.
    response._status = QorRestResponseStatus::Finished;
    if (!hasHandle)
    {
        response._curlCode = kNoHandleCode;
        Log("QorRestClientWorker : finished request { CurlCode:%d , HttpResponseCode:%d }\n", response._curlCode, 0);
        return;
    }
    const bool isFile = request._contentType == QorRestContentType::File;
    if (!isFile && request._contentType != QorRestContentType::Json)
    {
        ASSERT(false);
        response._curlCode = RestTransfer::kResultNotOffered;
        return;
    }
    if (isFile && request._checkSize && !NeedsDownload(request, response))
        return;

    ThreadedRestRequest transferRequest;
    transferRequest._url = request._url;
    ThreadedRestResponse transferResponse;
    if (isFile)
    {
        Log("> Writing to file : %s%s\n", request._fileName.GetBuffer(), RestTransfer::kPartialDownloadSuffix);
        transfer->Download(transferRequest, request._fileName, transferResponse);
    }
    else
    {
        transfer->Perform(transferRequest, transferResponse);
    }
    response._curlCode = transferResponse._transferResult;
    // A status counts only after a complete exchange: a transfer that breaks off after a 200
    // reports its transfer code and status 0.
    response._httpCode = transferResponse._transferResult == 0 ? transferResponse._httpStatus : 0;
    Log("QorRestClientWorker : finished request { CurlCode:%d , HttpResponseCode:%d }\n", response._curlCode,
        response._httpCode);
    if (response._curlCode != 0)
        Log("> FAILED CURL perform : %s\n", transfer->ResultText(response._curlCode));
    else if (isFile)
        Log("> File = '%s'\n", request._fileName.GetBuffer());
    else
    {
        // Each call takes the log lock separately, so a "queuing request" line from the main
        // thread may appear between the markers.
        Log("-- json begin --\n");
        LogBytes(transferResponse._receivedBody.Begin(), transferResponse._receivedBody.Count());
        Log("\n-- json end --\n");
    }
    if (isFile && (response._curlCode != 0 || response._httpCode != kHttpOk))
        Log("> Deleting file : %s%s\n", request._fileName.GetBuffer(), RestTransfer::kPartialDownloadSuffix);
    // The body is passed on whatever the codes are, so a reader must check them first. For a file
    // it stays empty, as the content is on disk.
    if (!isFile)
        response._body = transferResponse._receivedBody;
}

// Uploads one file to an HTTP endpoint as a multipart form post (the file is the part
// "part1") on a worker thread of its own, while the owner polls the job's state and
// progress and may cancel it. A worker performs at most one job; one is made per upload.
// Only statuses 200 to 299 count as a delivered upload.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Utility/BoundedThread.h"
#include "CorePlatform/Curl/CurlWorkerStatus.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class CurlWorker
{
public:
    // Starts the worker thread at once.
    CurlWorker();
    // Cancels a job in progress and waits for the thread.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Logs the transfer library's trace of the exchange, without the data blocks.
    void EnableDebugOutput();
    // The job starts on the thread's next pass, at most about 100 ms later.
    void QueueUpload(const char* url, const char* filePath);
    void Cancel();
    CurlWorkerStatus GetStatus() const;

private:
    friend struct CurlWorkerCallbacks;

    static void ThreadFunc(CurlWorker* worker);
    void RunUpload(const char* url, const char* filePath);

    BoundedThread thread;
    std::atomic<bool> stopRequested{false};
    // Lets a stopping worker leave its pause between passes at once.
    std::mutex pauseLock;
    std::condition_variable pauseSignal;

    // Guards the transfer handle.
    std::mutex transferLock;
    // The libcurl easy handle; kept opaque so that no library header reaches the callers.
    void* handle = nullptr;
    // Read by the progress callback on the worker thread.
    std::atomic<bool> cancelRequested{false};

    // Guards everything below; never held while the transfer lock is taken.
    mutable std::mutex stateLock;
    CurlWorkerJob job = CurlWorkerJob::None;
    CurlWorkerState state = CurlWorkerState::None;
    FixedString<256> url;
    FixedString<256> filePath;
    CurlWorkerResult result = CurlWorkerResult::Succeeded;
    double downloadTotal = 0.0;
    double downloadDone = 0.0;
    double uploadTotal = 0.0;
    double uploadDone = 0.0;
};

// Performs the REST client's transfers on a thread of its own, one at a time and in the order
// they were queued, so that the main thread never waits for the network: JSON bodies into memory,
// files to disk (a size-checked download skips a local file the server's size). Each result goes
// to a finished list that the REST client empties on the main thread. The exchange itself is the
// platform's RestTransfer. Every transfer is written to a log of its own beside the program's
// log file (none without one), with the secrets of its address masked.
#pragma once

#include "Core/Network/RestTransfer.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/BoundedThread.h"
#include "Game/Qor/QorRestRequest.h"
#include "Game/Qor/QorRestWorkerResponse.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class File;
class QorRestWorkerListener;

class QorRestClientWorker
{
public:
    static constexpr const char* kUserAgent = "QorRestClientWorker";
    static constexpr int32_t kDefaultTransferSeconds = 30;
    // The transfer library's code for an exchange that had no handle to run on.
    static constexpr int32_t kNoHandleCode = 2;

    // transfer is the caller's and must outlive the worker.
    explicit QorRestClientWorker(RestTransfer* transfer);
    // Stop must have run.
    ~QorRestClientWorker();
    QorRestClientWorker(const QorRestClientWorker&) = delete;
    QorRestClientWorker& operator=(const QorRestClientWorker&) = delete;

    // Read when the thread starts.
    void SetTransferTimeLimit(int32_t seconds) { transferSeconds = seconds; }

    // Opens the rest log and starts the thread.
    void Start();
    // Aborts a transfer in flight (it ends as failed), drops what is queued, ends the thread and
    // closes the rest log; returns at once when idle.
    void Stop();
    bool IsRunning() const { return thread.IsRunning(); }

    // Main thread; never blocks on the network.
    void QueueRequest(const QorRestRequest& request);
    // Main thread: hands every finished transfer to the listener in order and empties the list.
    void DeliverFinished(QorRestWorkerListener& listener);

    // Empty when there is no rest log.
    const char* GetLogFilePath() const { return logFilePath; }

private:
    static void ThreadFunc(QorRestClientWorker* worker);
    void OpenLogFile();
    void CloseLogFile();
    // Any thread; nothing without a log file.
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void LogBytes(const char* data, int32_t count);
    // The URL as the log may show it.
    void LogLine(const char* prefix, const char* url);

    void Run(const QorRestRequest& request, QorRestWorkerResponse& response, bool hasHandle);
    // Whether a size-checked download must transfer; false when the record is complete already.
    bool NeedsDownload(const QorRestRequest& request, QorRestWorkerResponse& response);

    RestTransfer* transfer;
    int32_t transferSeconds = kDefaultTransferSeconds;
    BoundedThread thread;

    // The two events, auto-reset: each wait takes the flag it woke for.
    std::mutex eventLock;
    std::condition_variable eventSignal;
    bool isAbortSignalled = false;
    bool hasQueuedRequestsSignalled = false;

    // Never held together with the finished lock, nor during a transfer.
    std::mutex queueLock;
    DynamicVector<QorRestRequest> queue;
    std::mutex finishedLock;
    DynamicVector<QorRestWorkerResponse> finished;

    // Guards the rest log, written by both threads.
    std::mutex logLock;
    File* logFile = nullptr;
    FixedString<261> logFilePath;
};

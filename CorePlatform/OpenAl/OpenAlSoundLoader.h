// Reads the sound banks of in-memory sounds on a thread of its own, so the main
// thread never waits for the disk. The sound system queues one job per sound
// data that needs a bank; once per frame it collects the finished jobs and
// makes the sounds from their buffers. A bank that is missing, cannot be
// opened or read, or is larger than kMaxSoundBankSize ends its job as failed,
// so that the sounds waiting for it are let go.
//
// Threads: everything but the thread body runs on the main thread. The thread
// only looks banks up through the data system (which reads its root and the
// file system, nothing it changes) and reads them through the file system. Each job
// list has its own lock, taken in the order queued, loading, loaded; a list
// lock may be held while the job-pool or memory-pool lock is taken, never the
// reverse. The thread holds the loading lock while it reads, so removing or
// finalizing jobs may wait for a read in progress.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/BoundedThread.h"
#include "CorePlatform/OpenAl/OpenAlSoundMemoryPool.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

struct OpenAlSoundData;
struct OpenAlSoundLoadJob;
class OpenAlSoundLoadListener;

class OpenAlSoundLoader
{
public:
    static constexpr uint32_t kJobCount = 50;
    // A bank larger than the whole sound-data budget could never be held.
    static constexpr int32_t kMaxSoundBankSize = 52428800;

    OpenAlSoundLoader();
    ~OpenAlSoundLoader();
    OpenAlSoundLoader(const OpenAlSoundLoader&) = delete;
    OpenAlSoundLoader& operator=(const OpenAlSoundLoader&) = delete;

    // Sets up the pools and starts the thread.
    void Start();
    // Lets the thread serve the jobs queued now, waits for it to end and returns every
    // job left.
    void Stop();
    bool IsRunning() const { return thread.IsRunning(); }

    // Queues the reading of the data's bank ("Sound" folder, ".fsb").
    void AddJob(OpenAlSoundData* soundData);
    // Drops every job of the sound data that is not finalizing; called when it is released.
    void RemoveSoundData(OpenAlSoundData* soundData);
    void RemoveAllJobs();
    // Once per frame: hands every finished job to the listener (a bank to finalize, or
    // a failure) and returns the job and its buffer.
    void FinalizeJobs(OpenAlSoundLoadListener& listener);

    // The jobs of each stage, for diagnostics; taken under the stage's lock.
    int32_t QueuedJobCount();
    int32_t LoadingJobCount();
    int32_t LoadedJobCount();

    // The read buffers, for diagnostics; the caller takes no lock, so only while idle.
    const OpenAlSoundMemoryPool& MemoryPool() const { return memoryPool; }

private:
    static void ThreadFunc(OpenAlSoundLoader* loader);
    void UpdateInThread();
    // Reads the job's bank; false when it has to be given up.
    bool LoadJob(OpenAlSoundLoadJob& job);
    OpenAlSoundLoadJob* NewJob(OpenAlSoundData* soundData);
    // Returns the job's buffer and the job.
    void FreeJob(OpenAlSoundLoadJob* job);
    void RemoveJobs(DynamicVector<OpenAlSoundLoadJob*>& jobs, std::mutex& lock, const OpenAlSoundData* soundData);

    void SignalWake();
    void WaitForWake();

    BoundedThread thread;
    // An auto-reset event: each wait consumes one signal.
    std::mutex wakeLock;
    std::condition_variable wakeCondition;
    bool wakeSignalled = false;
    std::atomic<bool> quit{false};

    Pool jobPool;
    DynamicVector<OpenAlSoundLoadJob*> queuedJobs;
    DynamicVector<OpenAlSoundLoadJob*> loadingJobs;
    DynamicVector<OpenAlSoundLoadJob*> loadedJobs;
    DynamicVector<OpenAlSoundLoadJob*> finalizingJobs;
    std::mutex queuedJobsLock;
    std::mutex loadingJobsLock;
    std::mutex loadedJobsLock;
    std::mutex jobPoolLock;
    std::mutex memoryPoolLock;
    OpenAlSoundMemoryPool memoryPool;
};

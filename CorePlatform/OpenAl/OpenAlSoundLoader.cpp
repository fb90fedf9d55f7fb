/*
 * Reads sound banks on a thread of its own and hands the results to a listener on the thread that
 * calls FinalizeJobs. A job moves from queuedJobs to loadingJobs to loadedJobs, each list behind
 * its own lock, and then to finalizingJobs, which has none because the loader thread does not
 * touch it. AddJob wakes the thread, which takes over the whole queue at once. A job whose buffer
 * is still null after loading counts as failed. Start sets up the pools before the thread runs,
 * and Stop tears them down only after it has ended.
 */
#include "CorePlatform/OpenAl/OpenAlSoundLoader.h"

#include "Core/Debug/CrashHandler.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenAl/OpenAlSoundBank.h"
#include "CorePlatform/OpenAl/OpenAlSoundData.h"
#include "CorePlatform/OpenAl/OpenAlSoundLoadJob.h"
#include "CorePlatform/OpenAl/OpenAlSoundLoadListener.h"

#include <new>

OpenAlSoundLoader::OpenAlSoundLoader()
    : jobPool("OpenAlSoundLoader::jobs", true)
{
}

OpenAlSoundLoader::~OpenAlSoundLoader()
{
    // The owner stops the loader; one left running is stopped here rather than left behind.
    if (!ASSERT(!thread.IsRunning()))
        Stop();
}

void OpenAlSoundLoader::Start()
{
    ASSERT(!thread.IsRunning());
    jobPool.Setup(sizeof(OpenAlSoundLoadJob), kJobCount);
    queuedJobs.SetMaxCount(kJobCount, false);
    loadingJobs.SetMaxCount(kJobCount, false);
    loadedJobs.SetMaxCount(kJobCount, false);
    finalizingJobs.SetMaxCount(kJobCount, false);
    quit = false;
    {
        // Drops a wake-up left from an earlier run.
        std::lock_guard<std::mutex> guard(wakeLock);
        wakeSignalled = false;
    }
    {
        std::lock_guard<std::mutex> guard(memoryPoolLock);
        memoryPool.Setup();
    }
    thread.Start([this] { ThreadFunc(this); });
    SignalWake();
}

void OpenAlSoundLoader::Stop()
{
    if (!thread.IsRunning())
        return;
    // Set before the signal, so that the thread finds it when it wakes.
    quit = true;
    SignalWake();
    // A decoder that does not return keeps its jobs and pools: they are left to it, not freed under it.
    if (!thread.JoinWithin("OpenAlSoundLoader"))
        return;
    ASSERT(finalizingJobs.Count() == 0);
    // The jobs and their buffers live in the pools, so they have to be freed before the teardown.
    RemoveAllJobs();
    {
        std::lock_guard<std::mutex> guard(jobPoolLock);
        jobPool.Teardown();
    }
    {
        std::lock_guard<std::mutex> guard(memoryPoolLock);
        memoryPool.Teardown();
    }
}

void OpenAlSoundLoader::SignalWake()
{
    {
        std::lock_guard<std::mutex> guard(wakeLock);
        // The flag keeps a signal that comes while the thread is busy, which the condition alone
        // would lose. Several signals merge into one, which is enough because each pass empties
        // the queue.
        wakeSignalled = true;
    }
    wakeCondition.notify_one();
}

void OpenAlSoundLoader::WaitForWake()
{
    std::unique_lock<std::mutex> guard(wakeLock);
    // Testing the flag also sends the thread back to sleep when it wakes without a signal.
    wakeCondition.wait(guard, [this] { return wakeSignalled; });
    wakeSignalled = false;
}

OpenAlSoundLoadJob* OpenAlSoundLoader::NewJob(OpenAlSoundData* soundData)
{
    std::lock_guard<std::mutex> guard(jobPoolLock);
    void* memory = jobPool.Allocate(sizeof(OpenAlSoundLoadJob));
    if (!ASSERT(memory != nullptr))
        return nullptr;
    OpenAlSoundLoadJob* job = new (memory) OpenAlSoundLoadJob();
    job->soundData = soundData;
    return job;
}

// Callers must take the job off its list themselves. The two pool locks are taken one after the
// other, never together.
void OpenAlSoundLoader::FreeJob(OpenAlSoundLoadJob* job)
{
    if (job->buffer != nullptr)
    {
        std::lock_guard<std::mutex> guard(memoryPoolLock);
        memoryPool.Release(job->buffer);
        job->buffer = nullptr;
    }
    std::lock_guard<std::mutex> guard(jobPoolLock);
    // The job was constructed in place in pool memory, so its destructor has to be called by hand.
    job->~OpenAlSoundLoadJob();
    jobPool.Release(job);
}

void OpenAlSoundLoader::AddJob(OpenAlSoundData* soundData)
{
    ProfilerScope scope("AddJob");
    OpenAlSoundLoadJob* job = NewJob(soundData);
    if (job == nullptr)
        return;
    {
        std::lock_guard<std::mutex> guard(queuedJobsLock);
        queuedJobs.PushBack(job);
    }
    SignalWake();
}

// Frees the jobs of one sound data, or every job in the list when soundData is null.
void OpenAlSoundLoader::RemoveJobs(DynamicVector<OpenAlSoundLoadJob*>& jobs, std::mutex& lock,
                                   const OpenAlSoundData* soundData)
{
    std::lock_guard<std::mutex> guard(lock);
    OpenAlSoundLoadJob** i = jobs.Begin();
    while (i != jobs.End())
    {
        if (soundData == nullptr || (*i)->soundData == soundData)
        {
            FreeJob(*i);
            // Erase returns the entry that moved into the gap, so the iterator advances only when
            // nothing was removed.
            i = jobs.Erase(i);
        }
        else
        {
            ++i;
        }
    }
}

void OpenAlSoundLoader::RemoveSoundData(OpenAlSoundData* soundData)
{
    ProfilerScope scope("RemoveSoundData");
    if (!ASSERT(soundData != nullptr))
        return;
    // The lists are searched in the order jobs travel. The thread holds the lock of the list a job
    // leaves while it adds the job to the next one, so a job cannot slip past the search. Jobs
    // already in finalizingJobs are not looked at.
    RemoveJobs(queuedJobs, queuedJobsLock, soundData);
    RemoveJobs(loadingJobs, loadingJobsLock, soundData);
    RemoveJobs(loadedJobs, loadedJobsLock, soundData);
}

void OpenAlSoundLoader::RemoveAllJobs()
{
    ProfilerScope scope("RemoveAllJobs");
    RemoveJobs(queuedJobs, queuedJobsLock, nullptr);
    RemoveJobs(loadingJobs, loadingJobsLock, nullptr);
    RemoveJobs(loadedJobs, loadedJobsLock, nullptr);
}

void OpenAlSoundLoader::FinalizeJobs(OpenAlSoundLoadListener& listener)
{
    ProfilerScope scope("FinalizeJobs");
    {
        // The jobs are moved out under the lock and handled after it is released, so the listener
        // can call back into the loader and the thread can go on adding finished jobs.
        std::lock_guard<std::mutex> guard(loadedJobsLock);
        for (OpenAlSoundLoadJob* job : loadedJobs)
            finalizingJobs.PushBack(job);
        loadedJobs.Clear();
    }
    for (OpenAlSoundLoadJob* job : finalizingJobs)
    {
        if (job->buffer != nullptr)
            listener.FinalizeSoundDataLoadRequest(job->soundData, job->buffer, job->size);
        else
            listener.FailSoundDataLoadRequest(job->soundData);
        // Frees the bank's bytes too, so the listener must not keep the pointer it was given.
        FreeJob(job);
    }
    finalizingJobs.Clear();
}

int32_t OpenAlSoundLoader::QueuedJobCount()
{
    std::lock_guard<std::mutex> guard(queuedJobsLock);
    return queuedJobs.Count();
}

int32_t OpenAlSoundLoader::LoadingJobCount()
{
    std::lock_guard<std::mutex> guard(loadingJobsLock);
    return loadingJobs.Count();
}

int32_t OpenAlSoundLoader::LoadedJobCount()
{
    std::lock_guard<std::mutex> guard(loadedJobsLock);
    return loadedJobs.Count();
}

void OpenAlSoundLoader::ThreadFunc(OpenAlSoundLoader* loader)
{
    CrashHandlerThreadScope crashHandlerScope;
    OUTPUT_PRINT("THREAD BEGIN > OpenAlSoundLoader::ThreadFunc.");
    while (!loader->quit)
    {
        loader->WaitForWake();
        loader->UpdateInThread();
    }
    OUTPUT_PRINT("THREAD END > OpenAlSoundLoader::ThreadFunc.");
}

void OpenAlSoundLoader::UpdateInThread()
{
    {
        // Both locks are held during the move, so a job is not missing from both lists at any
        // moment another thread could look.
        std::lock_guard<std::mutex> queuedGuard(queuedJobsLock);
        std::lock_guard<std::mutex> loadingGuard(loadingJobsLock);
        for (OpenAlSoundLoadJob* job : queuedJobs)
            loadingJobs.PushBack(job);
        queuedJobs.Clear();
    }

    // Held while the banks are read: RemoveSoundData waits here, so the sound data a job points to
    // is not let go in the middle of LoadJob.
    std::lock_guard<std::mutex> loadingGuard(loadingJobsLock);
    int32_t loaded = 0;
    // A program told to stop does not first read every bank queued: Stop removes the jobs left.
    for (; loaded < loadingJobs.Count() && !quit; ++loaded)
    {
        OpenAlSoundLoadJob* job = loadingJobs[loaded];
        // A bank that cannot be had still finishes its job, as failed, so that the
        // sounds waiting for it are let go instead of waiting forever.
        LoadJob(*job);
        std::lock_guard<std::mutex> loadedGuard(loadedJobsLock);
        loadedJobs.PushBack(job);
    }
    // Finished jobs now belong to loadedJobs and must leave this list, or they would be freed
    // twice. If quit comes after 2 of 5 jobs, the first two are removed and the other three stay
    // for RemoveAllJobs.
    if (loaded == loadingJobs.Count())
        loadingJobs.Clear();
    for (int32_t i = 0; i < loaded && !loadingJobs.IsEmpty(); ++i)
        loadingJobs.RemoveAt(0);
}

// Fills buffer and size on success. On failure buffer stays null, and that, not the return value,
// is what FinalizeJobs goes by.
bool OpenAlSoundLoader::LoadJob(OpenAlSoundLoadJob& job)
{
    FilePath path;
    if (!GetSoundBankPath(job.soundData->fileName, "OpenAlSoundLoader::UpdateInThread", path))
        return false;

    File* file = g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Binary);
    if (file == nullptr)
        return false;

    const int32_t size = file->GetSize();
    bool loaded = false;
    // Checked before the cast to unsigned, where a negative size would turn into a huge one.
    if (size <= 0 || size > kMaxSoundBankSize)
    {
        REPORT_ERROR("Sound bank %s has %d bytes; a bank holds 1 to %d bytes.", path.GetBuffer(), size,
                     kMaxSoundBankSize);
    }
    else
    {
        std::lock_guard<std::mutex> guard(memoryPoolLock);
        job.buffer = memoryPool.Acquire(static_cast<uint32_t>(size));
        if (ASSERT(job.buffer != nullptr))
        {
            loaded = ASSERT(file->ReadBytes(job.buffer, size));
            if (loaded)
            {
                job.size = static_cast<uint32_t>(size);
            }
            else
            {
                memoryPool.Release(job.buffer);
                // Nulled after the release, so the job counts as failed and FreeJob does not
                // release the memory again.
                job.buffer = nullptr;
            }
        }
    }
    g_fileSystem->CloseFile(file);
    return loaded;
}

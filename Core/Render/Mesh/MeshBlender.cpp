/*
 * Runs one blend pass per frame on a worker thread, with two events passing control back and
 * forth. The main thread calls BeginAddingJobs, AddJob for each mesh and EndAddingJobs, whose
 * startEvent releases the worker; the worker blends the listed jobs and signals doneEvent, on
 * which CollectJobs waits. Between those two signals the list belongs to the worker, and CancelJob
 * may change it only under jobsLock.
 */
#include "Core/Render/Mesh/MeshBlender.h"

#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Utility/Output.h"

#include <new>
#include <system_error>

MeshBlender* g_meshBlender = nullptr;

// The flag is set under the lock so that a waiter cannot test it, miss the change and then sleep
// through the notification.
void MeshBlender::Event::Signal()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        isSignalled = true;
    }
    signalled.notify_one();
}

// The predicate covers both a signal that came before the wait and a spurious wakeup. The flag is
// cleared under the same lock, so one signal releases one wait; two signals with no wait between
// them count as one.
void MeshBlender::Event::Wait()
{
    std::unique_lock<std::mutex> guard(lock);
    signalled.wait(guard, [this] { return isSignalled; });
    isSignalled = false;
}

void MeshBlender::Event::Reset()
{
    std::lock_guard<std::mutex> guard(lock);
    isSignalled = false;
}

namespace
{
constexpr uint8_t kAnimateSwitch = 1;
constexpr uint8_t kBlendSwitch = 2;
constexpr uint8_t kInterpolateSwitch = 4;
}

uint8_t MeshBlender::SwitchesOf(const MeshBlendOptions& options)
{
    // With animate and interpolate on and blend off this gives 1 | 4 = 5.
    return static_cast<uint8_t>((options.animate ? kAnimateSwitch : 0) | (options.blend ? kBlendSwitch : 0) |
                                (options.interpolate ? kInterpolateSwitch : 0));
}

MeshBlendOptions MeshBlender::OptionsOf(uint8_t switches)
{
    MeshBlendOptions options;
    options.animate = (switches & kAnimateSwitch) != 0;
    options.blend = (switches & kBlendSwitch) != 0;
    options.interpolate = (switches & kInterpolateSwitch) != 0;
    return options;
}

MeshBlender::MeshBlender()
    : jobPool("MeshBlender::jobs", true)
    , storedSwitches(SwitchesOf(MeshBlendOptions()))
    , passSwitches(SwitchesOf(MeshBlendOptions()))
{
}

MeshBlender::~MeshBlender()
{
    // The pool is tested too because it stays set up when Start could not create the thread.
    if (IsRunning() || jobPool.IsSetup())
        Stop();
}

void MeshBlender::Start()
{
    if (!ASSERT(!IsRunning()))
        return;
    if (!jobPool.IsSetup())
        jobPool.Setup(sizeof(MeshBlendState), kJobPoolSize);
    jobs.SetMaxCount(static_cast<int32_t>(kJobPoolSize), false);
    jobs.Clear();
    quit = false;
    isAddingJobs = false;
    startEvent.Reset();
    doneEvent.Reset();
    try
    {
        thread = std::thread(&MeshBlender::ThreadFunc, this);
    }
    catch (const std::system_error&)
    {
        // Reported just below: the thread is not joinable.
    }
    if (!ASSERT_AS(IsRunning(), "threadHandle != 0"))
        return;
    // An empty first pass leaves doneEvent signalled for the first CollectJobs.
    startEvent.Signal();
}

void MeshBlender::Stop()
{
    // The flag has to be set before the signal, so that the worker finds it on waking and leaves.
    // Joining before the jobs are touched ensures that no pass is still using them.
    quit = true;
    startEvent.Signal();
    if (IsRunning())
        thread.join();
    // A pass that nobody collected leaves doneEvent signalled, which would let a later wait return
    // too early.
    startEvent.Reset();
    doneEvent.Reset();
    for (MeshBlendState* job : jobs)
    {
        // The mesh keeps drawing with the matrices it had.
        if (job->owner != nullptr && job->owner->GetBlenderRenderState() == job)
            job->owner->SetBlenderRenderState(nullptr);
        ReleaseJob(job);
    }
    jobs.Clear();
    isAddingJobs = false;
    if (jobPool.IsSetup())
        jobPool.Teardown();
}

void MeshBlender::BeginAddingJobs()
{
    ASSERT(!isAddingJobs);
    ASSERT(jobs.IsEmpty());
    isAddingJobs = true;
}

MeshBlendState* MeshBlender::AddJob(Mesh* mesh)
{
    if (!ASSERT(isAddingJobs) || !ASSERT_AS(mesh != nullptr, "mesh != NULL"))
        return nullptr;
    // The worker reaches the definition through the owner; resolving it now keeps the worker
    // from ever loading.
    mesh->GetMeshResource();
    void* memory = jobPool.Allocate(sizeof(MeshBlendState));
    if (!ASSERT_AS(memory != nullptr, "job != NULL"))
        return nullptr;
    MeshBlendState* job = new (memory) MeshBlendState(mesh->GetBlendState());
    jobs.PushBack(job);
    return job;
}

void MeshBlender::EndAddingJobs(bool animate, bool blend, bool interpolate)
{
    ASSERT(isAddingJobs);
    isAddingJobs = false;
    MeshBlendOptions options;
    options.animate = animate;
    options.blend = blend;
    options.interpolate = interpolate;
    // The old switches must be taken before the new ones overwrite them. After construction both
    // hold 7: EndAddingJobs(true, false, true) runs its pass with 7 and stores 5, which the next
    // pass uses.
    passSwitches = storedSwitches.load();
    storedSwitches = SwitchesOf(options);
    // Signalled last, since the worker may wake at once, reads passSwitches and asserts that
    // isAddingJobs is off.
    startEvent.Signal();
}

void MeshBlender::CollectJobs()
{
    // Once this returns the worker has let go of jobsLock and goes back to waiting on startEvent,
    // so the list is walked here without the lock.
    doneEvent.Wait();
    for (MeshBlendState* job : jobs)
    {
        if (job->owner != nullptr && ASSERT(job->owner->GetBlenderRenderState() == job))
            job->owner->CollectBlendResult();
        ReleaseJob(job);
    }
    jobs.Clear();
    if (g_meshResourceSystem != nullptr)
        g_meshResourceSystem->ReloadIfRequested();
}

// The job leaves the list before it is released, so neither CollectJobs nor Stop can release it a
// second time.
void MeshBlender::CancelJob(MeshBlendState* job)
{
    std::lock_guard<std::recursive_mutex> guard(jobsLock);
    MeshBlendState** listed = jobs.Find(job);
    if (!ASSERT_AS(listed != jobs.End(), "jobs.Contains(job)"))
        return;
    jobs.Erase(listed);
    ReleaseJob(job);
}

// AddJob builds the job with placement new in pool memory, so the destructor is called by hand
// before the memory goes back.
void MeshBlender::ReleaseJob(MeshBlendState* job)
{
    job->~MeshBlendState();
    jobPool.Release(job);
}

void MeshBlender::ThreadFunc()
{
    OUTPUT_PRINT("THREAD BEGIN > MeshBlender::ThreadFunc.");
    while (!quit)
    {
        startEvent.Wait();
        // Tested again after the wait because Stop wakes the worker through the same event, and
        // that wakeup must not run a pass.
        if (quit)
            break;
        ASSERT(!isAddingJobs);
        const MeshBlendOptions options = OptionsOf(passSwitches);
        {
            std::lock_guard<std::recursive_mutex> guard(jobsLock);
            for (MeshBlendState* job : jobs)
                Mesh::Blend(options, *job);
        }
        doneEvent.Signal();
    }
    OUTPUT_PRINT("THREAD END > MeshBlender::ThreadFunc.");
}

// Blends the skeletons of every animated mesh on one worker thread, "MeshBlender::ThreadFunc",
// while the main thread goes on with its frame: at the end of a frame's render the main thread
// hands over one job per animated mesh (a copy of its blend state); at the start of the next it
// waits for the pass to end and copies the results back. The worker only ever touches jobs. One
// instance, g_meshBlender.
//
// Every EndAddingJobs must be followed by exactly one CollectJobs, and Start's own pass pairs with
// the first CollectJobs; otherwise CollectJobs waits forever.
#pragma once

#include "Core/Render/Mesh/MeshBlendOptions.h"
#include "Core/Render/Mesh/MeshBlendState.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class Mesh;

class MeshBlender
{
public:
    static constexpr uint32_t kJobPoolSize = 500;

    MeshBlender();
    // Stopped by now.
    ~MeshBlender();
    MeshBlender(const MeshBlender&) = delete;
    MeshBlender& operator=(const MeshBlender&) = delete;

    // Sets the job pool up and starts the worker, which runs one empty pass at once so that the
    // first CollectJobs returns.
    void Start();
    // Ends the worker and waits for it, gives back every job still listed and releases the pool.
    void Stop();

    // Opens the frame's list of jobs; the worker is idle until EndAddingJobs.
    void BeginAddingJobs();
    // A job for the mesh with a copy of its blend state; the caller keeps it as the mesh's
    // blenderRenderState. The mesh's resource is resolved here, on the main thread, so the worker
    // only reads it.
    MeshBlendState* AddJob(Mesh* mesh);
    // Stores the switches for the pass after this one and starts the pass over the jobs added.
    void EndAddingJobs(bool animate, bool blend, bool interpolate);
    // Waits for the pass to end, hands every job's result to its mesh and gives the jobs back; then
    // drops the mesh resources when a reload was asked for, since no job refers to them now.
    void CollectJobs();
    // Takes the job of a mesh being destroyed out of the list (waiting for a running pass to end).
    void CancelJob(MeshBlendState* job);

    bool IsRunning() const { return thread.joinable(); }
    int32_t GetJobCount() const { return jobs.Count(); }
    const Pool& GetJobPool() const { return jobPool; }

private:
    // A Windows-style auto-reset event: a signal wakes one wait and is then used up; a signal
    // nobody waits for yet stays until the next wait.
    class Event
    {
    public:
        void Signal();
        void Wait();
        void Reset();

    private:
        std::mutex lock;
        std::condition_variable signalled;
        bool isSignalled = false;
    };

    static uint8_t SwitchesOf(const MeshBlendOptions& options);
    static MeshBlendOptions OptionsOf(uint8_t switches);

    void ThreadFunc();
    void ReleaseJob(MeshBlendState* job);

    std::thread thread;
    Event startEvent;
    Event doneEvent;
    std::atomic<bool> quit{false};
    Pool jobPool;
    DynamicVector<MeshBlendState*> jobs;
    // Held by the worker for a whole pass and by CancelJob.
    std::recursive_mutex jobsLock;
    // The switches as bits of MeshBlendOptions (animate 1, blend 2, interpolate 4): those the last
    // EndAddingJobs stored, and those of the pass it started, which the one before had stored. So
    // a change takes effect one pass later, whatever moment the worker wakes at.
    std::atomic<uint8_t> storedSwitches;
    std::atomic<uint8_t> passSwitches;
    std::atomic<bool> isAddingJobs{false};
};

extern MeshBlender* g_meshBlender;

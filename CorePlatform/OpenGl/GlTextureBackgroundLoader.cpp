/*
 * Keeps texture jobs in a waiting and a finished list under one lock, and acts on them only while
 * its thread is joinable. The lists hold pointers to jobs their owners keep, so a job must be
 * cancelled before its owner goes.
 */
#include "CorePlatform/OpenGl/GlTextureBackgroundLoader.h"

#include "Core/Utility/Output.h"

#include <algorithm>

GlTextureBackgroundLoader::GlTextureBackgroundLoader(const Setting<int32_t>& finishQueueMaxSize)
    : finishQueueMaxSize(finishQueueMaxSize)
{
}

GlTextureBackgroundLoader::~GlTextureBackgroundLoader()
{
    ASSERT_AS(!thread.joinable(), "threadHandle == NULL");
    ASSERT_AS(waitingJobs.empty(), "waitingJobs.Count() == 0");
    ASSERT_AS(finishedJobs.empty(), "finishedJobs.Count() == 0");
}

void GlTextureBackgroundLoader::Synchronize()
{
    if (!IsSetup())
        return;
    std::lock_guard<std::mutex> guard(lock);
    if (!finishedJobs.empty())
    {
        // One job per call, oldest first; the others wait for later calls.
        Job* job = finishedJobs.front();
        finishedJobs.erase(finishedJobs.begin());
        job->isFinished = true;
    }
}

bool GlTextureBackgroundLoader::CancelJob(Job& job)
{
    if (!IsSetup())
        return false;
    std::lock_guard<std::mutex> guard(lock);
    // Both lists are searched, as the job may be in either.
    waitingJobs.erase(std::remove(waitingJobs.begin(), waitingJobs.end(), &job), waitingJobs.end());
    finishedJobs.erase(std::remove(finishedJobs.begin(), finishedJobs.end(), &job), finishedJobs.end());
    job.isFinished = false;
    job.requestCount = 0;
    return true;
}

void GlTextureBackgroundLoader::Teardown()
{
    if (!thread.joinable())
        return;
    {
        // The lock is released before the join; holding it would deadlock with a thread waiting
        // for it.
        std::lock_guard<std::mutex> guard(lock);
        shouldQuit = true;
    }
    thread.join();
}

// The loader of textures on a second thread (stands in for D3D9TextureBackgroundLoader). The
// program starts no such thread: the loader keeps its setting, its job lists and its lock, counts
// as set up only while a thread runs, and so never takes a job; every texture loads on the thread
// that uses it.
#pragma once

#include "Core/Utility/Setting.h"

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class Texture;

class GlTextureBackgroundLoader
{
public:
    // A texture's request to the loader.
    struct Job
    {
        Texture* mainTexture = nullptr;
        GlTextureBackgroundLoader* loader = nullptr;
        int32_t requestCount = 0;
        bool isFinished = false;
    };

    explicit GlTextureBackgroundLoader(const Setting<int32_t>& finishQueueMaxSize);
    // Torn down by now: no thread, no job (reported otherwise).
    ~GlTextureBackgroundLoader();
    GlTextureBackgroundLoader(const GlTextureBackgroundLoader&) = delete;
    GlTextureBackgroundLoader& operator=(const GlTextureBackgroundLoader&) = delete;

    bool IsSetup() const { return thread.joinable(); }
    // How many finished jobs a synchronisation may leave waiting.
    int32_t GetFinishQueueMaxSize() const { return finishQueueMaxSize.GetValue(); }
    // Finishes the first finished job and orders the waiting ones; nothing without a thread.
    void Synchronize();
    // Takes the job out of both lists; false (and nothing done) when the loader is not set up.
    bool CancelJob(Job& job);
    // Stops and joins the thread when there is one.
    void Teardown();

private:
    const Setting<int32_t>& finishQueueMaxSize;
    std::thread thread;
    bool shouldQuit = false;
    std::mutex lock;
    std::vector<Job*> waitingJobs;
    std::vector<Job*> finishedJobs;
};

#include "Core/Utility/BoundedThread.h"

#include "Core/Utility/Output.h"

#include <chrono>
#include <system_error>

BoundedThread::~BoundedThread()
{
    // An owner that never asked: the thread must not outlive it unannounced.
    if (thread.joinable())
        JoinWithin("BoundedThread");
}

bool BoundedThread::Start(std::function<void()> body)
{
    if (!ASSERT(!thread.joinable()))
        return false;
    std::shared_ptr<EndState> state = std::make_shared<EndState>();
    try
    {
        thread = std::thread([state, body = std::move(body)] {
            body();
            {
                std::lock_guard<std::mutex> guard(state->lock);
                state->hasEnded = true;
            }
            state->ended.notify_all();
        });
    }
    catch (const std::system_error& error)
    {
        REPORT_ERROR("A thread could not be started: %s", error.what());
        return false;
    }
    endState = state;
    return true;
}

bool BoundedThread::JoinWithin(const char* name, int32_t milliseconds)
{
    if (!thread.joinable())
        return true;
    bool hasEnded = false;
    {
        std::unique_lock<std::mutex> guard(endState->lock);
        hasEnded = endState->ended.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                            [this] { return endState->hasEnded; });
    }
    if (hasEnded)
    {
        thread.join();
        endState.reset();
        return true;
    }
    OUTPUT_PRINT("Warning: the thread %s did not end within %d ms of being told to; it is left to end with the "
                 "program.",
                 name, milliseconds);
    thread.detach();
    endState.reset();
    return false;
}

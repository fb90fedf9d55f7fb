// A thread whose end the shutdown awaits for a bounded time. A thread that has not ended by
// then (a stalled server, a driver that does not return) is logged and left to end with the
// process, so that a program told to stop stops. Its state outlives the object: a thread left
// running still has somewhere to say that it ended.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class BoundedThread
{
public:
    // How long a shutdown waits for a thread told to end, in milliseconds.
    static constexpr int32_t kDefaultJoinMilliseconds = 5000;

    BoundedThread() = default;
    ~BoundedThread();
    BoundedThread(const BoundedThread&) = delete;
    BoundedThread& operator=(const BoundedThread&) = delete;

    // Runs body on a new thread; false (reported) when none could be made.
    bool Start(std::function<void()> body);
    bool IsRunning() const { return thread.joinable(); }
    // Joins the thread once it has ended, waiting at most milliseconds. True when it ended (or none
    // ran); false when it is still running, which is logged with name: it is then let go.
    bool JoinWithin(const char* name, int32_t milliseconds = kDefaultJoinMilliseconds);

private:
    struct EndState
    {
        std::mutex lock;
        std::condition_variable ended;
        bool hasEnded = false;
    };

    std::shared_ptr<EndState> endState;
    std::thread thread;
};

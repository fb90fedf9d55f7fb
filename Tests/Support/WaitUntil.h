// Waits for what another thread brings about: polls condition until it holds
// or the deadline passes. True when it held; a test asserts on the result, so a
// thread that never delivers shows as a failure, not as a hang.
#pragma once

#include <chrono>
#include <thread>

template <typename Condition>
bool WaitUntil(Condition&& condition, std::chrono::milliseconds deadline = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A manual-reset event (stands in for a Windows manual-reset event object): once
// set it stays set, releasing every waiter, until it is cleared. Waits use a
// condition variable, so a waiter may destroy the event as soon as it is
// released. A pollable event also mirrors its state on an eventfd, so that a
// thread can wait for it together with a socket (Fd() in a poll).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

class PosixEvent
{
public:
    explicit PosixEvent(bool initiallySet, bool isPollable = false);
    ~PosixEvent();
    PosixEvent(const PosixEvent&) = delete;
    PosixEvent& operator=(const PosixEvent&) = delete;

    void Set();
    void Clear();
    bool IsSet() const;
    // Waits with no time-out.
    void Wait() const;
    // True when the event was set within the given milliseconds.
    bool WaitFor(int32_t milliseconds) const;

    // Readable while the event is set; -1 for an event that is not pollable or
    // whose descriptor could not be created.
    int Fd() const { return fd; }

private:
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    bool isSet = false;
    int fd = -1;
};

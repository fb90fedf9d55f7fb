// A manual-reset event (stands in for a Windows manual-reset event object): once
// set it stays set, releasing every waiter, until it is cleared. It lives on an
// eventfd, so a thread can wait for it together with a socket (Fd() in a poll).
#pragma once

#include <cstdint>

class PosixEvent
{
public:
    explicit PosixEvent(bool initiallySet);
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

    // Readable while the event is set; -1 when the event could not be created.
    int Fd() const { return fd; }

private:
    int fd = -1;
};

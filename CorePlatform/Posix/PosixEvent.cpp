/*
 * Holds the event's state in a flag under one mutex and, when pollable, keeps an eventfd in step
 * with it. Set and Clear touch the descriptor only when the flag changes, so its counter is 1
 * while set and 0 while cleared.
 */
#include "CorePlatform/Posix/PosixEvent.h"

#include "Core/Utility/Output.h"

#include <cerrno>
#include <chrono>
#include <sys/eventfd.h>
#include <unistd.h>

PosixEvent::PosixEvent(bool initiallySet, bool isPollable)
{
    if (isPollable)
    {
        fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        ASSERT_AS(fd != -1, "h != NULL");
    }
    if (initiallySet)
        Set();
}

PosixEvent::~PosixEvent()
{
    if (fd != -1)
        close(fd);
}

void PosixEvent::Set()
{
    std::lock_guard<std::mutex> guard(lock);
    if (isSet)
        return;
    isSet = true;
    if (fd != -1)
    {
        const uint64_t one = 1;
        while (write(fd, &one, sizeof(one)) < 0 && errno == EINTR)
        {
        }
    }
    // Notified with the lock still held: a waiter can only return, and perhaps destroy the event,
    // after the notification is done and the guard releases the mutex.
    changed.notify_all();
}

void PosixEvent::Clear()
{
    std::lock_guard<std::mutex> guard(lock);
    if (!isSet)
        return;
    isSet = false;
    if (fd != -1)
    {
        uint64_t value = 0;
        while (read(fd, &value, sizeof(value)) < 0 && errno == EINTR)
        {
        }
    }
}

bool PosixEvent::IsSet() const
{
    std::lock_guard<std::mutex> guard(lock);
    return isSet;
}

void PosixEvent::Wait() const
{
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return isSet; });
}

bool PosixEvent::WaitFor(int32_t milliseconds) const
{
    std::unique_lock<std::mutex> guard(lock);
    return changed.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return isSet; });
}

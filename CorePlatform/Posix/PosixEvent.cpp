#include "CorePlatform/Posix/PosixEvent.h"

#include "Core/Utility/Output.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

PosixEvent::PosixEvent(bool initiallySet)
    : fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (fd == -1)
        ReportAssert(__FILE__, __LINE__, "h != NULL");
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
    if (fd == -1)
        return;
    const uint64_t one = 1;
    // The counter only saturates after 2^64 - 2 sets without a clear; a full
    // counter is still set, so EAGAIN is no failure.
    while (write(fd, &one, sizeof(one)) < 0 && errno == EINTR)
    {
    }
}

void PosixEvent::Clear()
{
    if (fd == -1)
        return;
    uint64_t value = 0;
    while (read(fd, &value, sizeof(value)) < 0 && errno == EINTR)
    {
    }
}

bool PosixEvent::IsSet() const
{
    return WaitFor(0);
}

void PosixEvent::Wait() const
{
    WaitFor(-1);
}

bool PosixEvent::WaitFor(int32_t milliseconds) const
{
    if (fd == -1)
        return false;
    pollfd entry{fd, POLLIN, 0};
    for (;;)
    {
        const int result = poll(&entry, 1, milliseconds);
        if (result >= 0)
            return result > 0 && (entry.revents & POLLIN) != 0;
        if (errno != EINTR)
            return false;
    }
}

/*
 * Checks an event that stays set until it is cleared and can show its state on a descriptor for
 * poll.
 */
#include "CorePlatform/Posix/PosixEvent.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <thread>

namespace
{
bool IsReadable(int fd)
{
    // A timeout of zero asks for the state at this moment and does not wait.
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
}
}

TEST(PosixEventTest, StaysSetUntilCleared)
{
    PosixEvent clear(false);
    EXPECT_FALSE(clear.IsSet());
    EXPECT_FALSE(clear.WaitFor(10));
    // Without the second constructor argument there is no descriptor, which -1 stands for.
    EXPECT_EQ(-1, clear.Fd());

    PosixEvent set(true);
    EXPECT_TRUE(set.IsSet());
    // Waiting does not consume the signal: every waiter is released.
    EXPECT_TRUE(set.WaitFor(0));
    EXPECT_TRUE(set.IsSet());
    set.Set();
    set.Clear();
    EXPECT_FALSE(set.IsSet());
    set.Clear();
    EXPECT_FALSE(set.IsSet());
}

TEST(PosixEventTest, PollableEventMirrorsItsStateOnItsDescriptor)
{
    PosixEvent event(true, true);
    ASSERT_NE(-1, event.Fd());
    EXPECT_TRUE(IsReadable(event.Fd()));
    // Set twice and cleared once is clear, on the descriptor too.
    event.Set();
    event.Clear();
    EXPECT_FALSE(IsReadable(event.Fd()));
    EXPECT_FALSE(event.IsSet());
    event.Set();
    EXPECT_TRUE(IsReadable(event.Fd()));
    EXPECT_TRUE(event.IsSet());
}

TEST(PosixEventTest, ReleasesAWaiterOnAnotherThread)
{
    PosixEvent event(false);
    bool released = false;
    // The thread may reach Wait before or after Set; both work because the event stays set. The
    // join makes reading the plain bool well defined.
    std::thread waiter([&] {
        event.Wait();
        released = true;
    });
    event.Set();
    waiter.join();
    EXPECT_TRUE(released);
    EXPECT_TRUE(event.IsSet());
}

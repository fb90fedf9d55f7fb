#include "CorePlatform/Posix/PosixEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(PosixEventTest, StaysSetUntilCleared)
{
    PosixEvent clear(false);
    EXPECT_FALSE(clear.IsSet());
    EXPECT_FALSE(clear.WaitFor(10));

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

TEST(PosixEventTest, ReleasesAWaiterOnAnotherThread)
{
    PosixEvent event(false);
    bool released = false;
    std::thread waiter([&] {
        event.Wait();
        released = true;
    });
    event.Set();
    waiter.join();
    EXPECT_TRUE(released);
    EXPECT_TRUE(event.IsSet());
}

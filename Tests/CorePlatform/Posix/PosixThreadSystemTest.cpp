/*
 * Checks thread ids, the record of the main thread, and a lock that its holder may take more than
 * once. The lock remembers the holder's id, which the tests read through LockThreadId to follow
 * ownership. Worker threads supply the second point of view and are joined before their results
 * are read.
 */
#include "CorePlatform/Posix/PosixThreadSystem.h"

#include "CorePlatform/Posix/PosixThreadLock.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(PosixThreadSystemTest, ThreadIdsDifferBetweenThreads)
{
    PosixThreadSystem threads;
    const int32_t mainId = threads.CurrentThreadId();
    EXPECT_NE(mainId, ThreadSystem::kNoThreadId);
    int32_t otherId = ThreadSystem::kNoThreadId;
    std::thread worker([&] { otherId = threads.CurrentThreadId(); });
    // join orders the worker's write before the reads below, so a plain integer is enough.
    worker.join();
    EXPECT_NE(otherId, ThreadSystem::kNoThreadId);
    EXPECT_NE(otherId, mainId);
}

TEST(PosixThreadSystemTest, EveryThreadIsMainUntilTheMainThreadIsRecorded)
{
    PosixThreadSystem threads;
    EXPECT_EQ(threads.MainThreadId(), ThreadSystem::kNoThreadId);
    bool workerWasMain = false;
    std::thread before([&] { workerWasMain = threads.IsInMainThread(); });
    before.join();
    EXPECT_TRUE(workerWasMain);

    // From here on the answer depends on the calling thread, not just on there being no record.
    threads.SetMainThreadId(threads.CurrentThreadId());
    EXPECT_TRUE(threads.IsInMainThread());
    std::thread after([&] { workerWasMain = threads.IsInMainThread(); });
    after.join();
    EXPECT_FALSE(workerWasMain);
}

TEST(PosixThreadLockTest, HolderMayLockAgainAndReleasesOnLastUnlock)
{
    OutputCapture capture;
    PosixThreadSystem threads;
    ThreadLock* lock = threads.CreateLock();
    auto* posixLock = static_cast<PosixThreadLock*>(lock);
    lock->Lock();
    lock->Lock();
    EXPECT_EQ(posixLock->LockThreadId(), threads.CurrentThreadId());
    // Two locks need two unlocks: this one takes the depth from 2 to 1, and the holder stays the
    // same.
    lock->Unlock();
    EXPECT_EQ(posixLock->LockThreadId(), threads.CurrentThreadId());

    // Still held: another thread cannot take it yet.
    std::atomic<bool> taken{false};
    std::thread worker([&] {
        lock->Lock();
        taken = true;
        lock->Unlock();
    });
    // Gives the worker time to try the lock. If it starts late, the check below still passes, so a
    // slow machine does not fail the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(taken.load());
    lock->Unlock();
    worker.join();
    EXPECT_TRUE(taken.load());
    EXPECT_EQ(posixLock->LockThreadId(), ThreadSystem::kNoThreadId);
    threads.DestroyLock(lock);
    threads.DestroyLock(nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST(PosixThreadLockTest, UnlockByAnotherThreadIsReportedAndRefused)
{
    OutputCapture capture;
    PosixThreadSystem threads;
    ThreadLock* lock = threads.CreateLock();
    lock->Lock();
    std::thread intruder([&] { lock->Unlock(); });
    intruder.join();
    ASSERT_EQ(capture.Asserts().size(), 1u);
    EXPECT_EQ(capture.Asserts()[0], "lockThreadId == g_threadSystem->CurrentThreadId()");
    // The refused unlock changed nothing; this thread still holds the lock.
    EXPECT_EQ(static_cast<PosixThreadLock*>(lock)->LockThreadId(), threads.CurrentThreadId());

    // An unlock of a free lock is refused the same way.
    lock->Unlock();
    lock->Unlock();
    EXPECT_EQ(capture.Asserts().size(), 2u);
    threads.DestroyLock(lock);
    EXPECT_EQ(capture.Asserts().size(), 2u);
}

TEST(PosixThreadLockTest, LockSerialisesWorkers)
{
    PosixThreadSystem threads;
    ThreadLock* lock = threads.CreateLock();
    // Deliberately not atomic: the lock alone protects it. 4 workers times 10000 steps must give
    // 40000, and a lost increment would leave less.
    int32_t counter = 0;
    std::thread workers[4];
    for (std::thread& worker : workers)
        worker = std::thread([&] {
            for (int i = 0; i < 10000; ++i)
            {
                lock->Lock();
                ++counter;
                lock->Unlock();
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(counter, 40000);
    threads.DestroyLock(lock);
}

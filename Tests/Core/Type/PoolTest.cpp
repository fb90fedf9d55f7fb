/*
 * Exercises Pool, which hands out equal slots from one block, falls back to the heap when it
 * cannot serve a request from there, and reports misuse without crashing. The tests follow the
 * life of a pool: Setup obtains the storage and registers the pool, Allocate and Release move the
 * live count, and Teardown reports leaks, frees the block and unregisters. Results are read from
 * addresses, counters and the captured asserts, errors and prints. The last test runs set-up and
 * destruction on several threads, which share the registry.
 */
#include "Core/Type/Pool.h"

#include "Support/NextAllocationFails.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The text contains the pool's name, so a test that compares against it has to call its pool
// TestPool.
const char* const kPoolOverflowWarning =
    "*** Warning: Pool(TestPool) has run out of allocated memory.  new/delete is being used as a fallback...\n";

// Byte distance taken through integers, because subtracting unrelated pointers is undefined. If
// ptr lies below base the unsigned result wraps to a huge number and the comparison fails.
uintptr_t Offset(const void* base, const void* ptr)
{
    return reinterpret_cast<uintptr_t>(ptr) - reinterpret_cast<uintptr_t>(base);
}

// Every pool reports into the capture and registers in a registry of the test's own.
class PoolTest : public testing::Test
{
protected:
    // Declared first and so destroyed last. Pools local to a test body are gone before both
    // members, so their teardown still finds the registry and the capture.
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
};
}

TEST_F(PoolTest, HandsOutSlotsInAddressOrderAndReusesTheLastReleased)
{
    Pool pool("TestPool", false);
    pool.Setup(8, 3);

    void* a = pool.Allocate(8);
    void* b = pool.Allocate(8);
    // A request smaller than the slot still takes a whole one, so this lands at offset 16 like a
    // full-sized request would.
    void* c = pool.Allocate(4);
    EXPECT_EQ(8u, Offset(a, b));
    EXPECT_EQ(16u, Offset(a, c));
    EXPECT_TRUE(pool.IsPtrInPool(a) && pool.IsPtrInPool(b) && pool.IsPtrInPool(c));
    EXPECT_EQ(3u, pool.ObjectCount());

    pool.Release(b);
    EXPECT_EQ(2u, pool.ObjectCount());
    // The free list works last in, first out, so the slot just released comes back.
    EXPECT_EQ(b, pool.Allocate(8));
    // The peak stays at 3: the count went 3, 2, 3.
    EXPECT_EQ(3u, pool.PeakObjectCount());

    pool.Release(a);
    pool.Release(b);
    pool.Release(c);
    EXPECT_EQ(0u, pool.ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PoolTest, SlotsNeverHandedOutFollowInAddressOrderAfterReleasedOnes)
{
    Pool pool("TestPool", true);
    pool.Setup(8, 4);
    void* a = pool.Allocate(8);
    void* b = pool.Allocate(8);
    pool.Release(a);
    // A released slot is preferred over one never used; otherwise this would be the slot at offset
    // 16.
    EXPECT_EQ(a, pool.Allocate(8));
    pool.Release(b);
    // Released in the order b, a, so they come back in the order a, b.
    pool.Release(a);
    // The released ones come back last-released first, then the untouched rest in order.
    EXPECT_EQ(a, pool.Allocate(8));
    EXPECT_EQ(b, pool.Allocate(8));
    void* c = pool.Allocate(8);
    void* d = pool.Allocate(8);
    EXPECT_EQ(16u, Offset(a, c));
    EXPECT_EQ(24u, Offset(a, d));
    // All four slots are out, so the fifth object comes from the heap.
    void* overflow = pool.Allocate(8);
    EXPECT_FALSE(pool.IsPtrInPool(overflow));
    for (void* object : {a, b, c, d, overflow})
        pool.Release(object);
    EXPECT_EQ(0u, pool.ObjectCount());
}

TEST_F(PoolTest, OverflowGoesToTheHeapAfterOneWarning)
{
    Pool pool("TestPool", true);
    pool.Setup(8, 3);
    void* slots[3];
    for (void*& slot : slots)
        slot = pool.Allocate(8);
    EXPECT_TRUE(capture.Prints().empty());

    void* fourth = pool.Allocate(8);
    EXPECT_FALSE(pool.IsPtrInPool(fourth));
    // Heap objects count as live, so the count can go above the three slots.
    EXPECT_EQ(4u, pool.ObjectCount());
    ASSERT_EQ(1u, capture.Prints().size());
    EXPECT_EQ(kPoolOverflowWarning, capture.Prints()[0]);

    void* fifth = pool.Allocate(8);
    EXPECT_FALSE(pool.IsPtrInPool(fifth));
    EXPECT_EQ(5u, pool.ObjectCount());
    // The warning is printed at the first overflow and not repeated for the second.
    EXPECT_EQ(1u, capture.Prints().size());
    EXPECT_TRUE(capture.IsClean());

    // A heap object goes back to the heap (the sanitizer would see a leak or a bad free).
    pool.Release(fourth);
    EXPECT_EQ(4u, pool.ObjectCount());

    pool.Release(fifth);
    for (void* slot : slots)
        pool.Release(slot);
    EXPECT_EQ(0u, pool.ObjectCount());
    // The peak includes heap objects: three slots and two from the heap.
    EXPECT_EQ(5u, pool.PeakObjectCount());
    EXPECT_EQ(1u, capture.Prints().size());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PoolTest, LiveHeapObjectsCountAgainstTheSlots)
{
    // Heap fallbacks count in the live objects but hold no slot, so while one is
    // out a free slot may stay empty; the pool never moves its objects.
    Pool pool("TestPool", true);
    pool.Setup(8, 2);
    void* a = pool.Allocate(8);
    void* b = pool.Allocate(8);
    void* heap = pool.Allocate(8);
    // With the heap object still out, the count falls from 3 to 1. The next request finds 1 below
    // the maximum of 2 and gets a slot; the one after finds 2 and goes to the heap, although a
    // slot is free.
    pool.Release(a);
    pool.Release(b);
    void* c = pool.Allocate(8);
    void* d = pool.Allocate(8);
    EXPECT_TRUE(pool.IsPtrInPool(c));
    EXPECT_FALSE(pool.IsPtrInPool(d));
    EXPECT_EQ(3u, pool.ObjectCount());
    pool.Release(heap);
    pool.Release(c);
    pool.Release(d);
    EXPECT_EQ(0u, pool.ObjectCount());
    EXPECT_EQ(1u, capture.Prints().size());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PoolTest, OverflowOfAPoolThatMayNotExceedIsReportedAndServedAllTheSame)
{
    Pool pool("TestPool", false);
    pool.Setup(16, 1);
    void* slot = pool.Allocate(16);
    void* heap = pool.Allocate(16);
    // ASSERT and not EXPECT, so that the memset below never runs on a null pointer.
    ASSERT_NE(nullptr, heap);
    std::memset(heap, 0xAB, 16);
    // The false passed to the constructor adds this assert; the warning and the heap memory are
    // the same as for a pool that may exceed.
    EXPECT_EQ((std::vector<std::string>{"canExceedMaxObjectCount"}), capture.Asserts());
    EXPECT_EQ(1u, capture.Prints().size());
    pool.Release(heap);
    pool.Release(slot);
    EXPECT_EQ(0u, pool.ObjectCount());
}

TEST_F(PoolTest, RequestLargerThanTheSlotIsServedFromTheHeap)
{
    Pool pool("TestPool", false);
    pool.Setup(8, 2);
    void* big = pool.Allocate(64);
    EXPECT_EQ((std::vector<std::string>{"size <= objectSize"}), capture.Asserts());
    EXPECT_FALSE(pool.IsPtrInPool(big));
    // The whole request is usable; in a slot this would overrun its neighbour.
    std::memset(big, 0x5A, 64);
    // An oversized object counts as live although it holds no slot.
    EXPECT_EQ(1u, pool.ObjectCount());
    // Not an overflow: no warning, and the next request takes the first slot.
    EXPECT_TRUE(capture.Prints().empty());
    void* a = pool.Allocate(8);
    EXPECT_TRUE(pool.IsPtrInPool(a));

    pool.Release(big);
    pool.Release(a);
    EXPECT_EQ(0u, pool.ObjectCount());
    // The pool recognises its oversized object on release, so the first assert remains the only
    // one.
    EXPECT_EQ(1u, capture.Asserts().size());
}

TEST_F(PoolTest, DoubleReleaseIsReportedAndIgnored)
{
    Pool pool("TestPool", true);
    pool.Setup(8, 2);
    void* a = pool.Allocate(8);
    void* b = pool.Allocate(8);
    void* heap = pool.Allocate(8);

    // The count starts at 3. Each first release lowers it by one and each second one is refused,
    // which leaves 1 for b.
    pool.Release(a);
    pool.Release(a);
    pool.Release(heap);
    pool.Release(heap);
    EXPECT_EQ((std::vector<std::string>{"IsAllocated(object)", "IsAllocated(object)"}), capture.Asserts());
    EXPECT_EQ(1u, pool.ObjectCount());

    // The free list holds the slot once: two allocations give two different objects.
    void* first = pool.Allocate(8);
    // Both slots are taken again, by b and by the object just allocated, so this one comes from
    // the heap.
    void* second = pool.Allocate(8);
    EXPECT_EQ(a, first);
    EXPECT_NE(first, second);
    EXPECT_FALSE(pool.IsPtrInPool(second));

    pool.Release(first);
    pool.Release(second);
    pool.Release(b);
    EXPECT_EQ(0u, pool.ObjectCount());
    EXPECT_EQ(2u, capture.Asserts().size());
}

TEST_F(PoolTest, ReleaseOfMemoryThatDidNotComeFromThePoolIsReportedAndIgnored)
{
    Pool pool("TestPool", true);
    Pool other("OtherPool", true);
    pool.Setup(16, 2);
    other.Setup(16, 2);
    void* a = pool.Allocate(16);
    // Both pools have the same slot size and count, so just the address can tell that this object
    // belongs elsewhere.
    void* foreign = other.Allocate(16);
    int onTheStack = 0;

    pool.Release(foreign);
    pool.Release(&onTheStack);
    // Inside the block but not at a slot's start.
    pool.Release(static_cast<char*>(a) + 8);
    // Null has a check of its own, hence the different text of the last report.
    pool.Release(nullptr);
    EXPECT_EQ((std::vector<std::string>{"IsAllocated(object)", "IsAllocated(object)", "IsAllocated(object)",
                                        "object != NULL"}),
              capture.Asserts());
    // None of the four refused releases changed the count of either pool.
    EXPECT_EQ(1u, pool.ObjectCount());
    EXPECT_EQ(1u, other.ObjectCount());

    other.Release(foreign);
    pool.Release(a);
    EXPECT_EQ(0u, pool.ObjectCount());
}

TEST_F(PoolTest, TeardownReportsTheLeakAndStillFreesTheBlock)
{
    Pool pool("LeakyPool", false);
    pool.Setup(8, 4);
    pool.Allocate(8);
    pool.Allocate(8);
    pool.Allocate(8);
    // Allocated and released at once, so it adds to the peak but not to the three objects reported
    // as leaked.
    pool.Release(pool.Allocate(8));

    pool.Teardown();
    EXPECT_EQ((std::vector<std::string>{"Pool:LeakyPool has 3 unreleased objects."}), capture.Errors());
    // Teardown resets size and capacity as well, which is what allows a later Setup with other
    // values.
    EXPECT_FALSE(pool.IsSetup());
    EXPECT_EQ(0u, pool.ObjectSize());
    EXPECT_EQ(0u, pool.MaxObjectCount());

    // Tearing down again, or destroying, does not report the same leak twice.
    pool.Teardown();
    EXPECT_EQ(1u, capture.Errors().size());
}

TEST_F(PoolTest, ReleaseAfterTeardownIsReportedAndNotFreed)
{
    Pool pool("TestPool", true);
    pool.Setup(8, 1);
    void* slot = pool.Allocate(8);
    void* heap = pool.Allocate(8);
    pool.Teardown();
    // Drops what the teardown reported about the two live objects, leaving the releases below to
    // be judged by themselves.
    capture.Clear();

    // The slot's block is gone; freeing its address would free memory twice.
    pool.Release(slot);
    pool.Release(heap);
    // Without a block both releases stop at the same check, whether the object was a slot or came
    // from the heap.
    EXPECT_EQ((std::vector<std::string>{"objects != NULL", "objects != NULL"}), capture.Asserts());
    EXPECT_EQ(0u, pool.ObjectCount());
    // The abandoned heap object is still ours to free here, so the leak checker stays quiet.
    ::operator delete(heap);
}

TEST_F(PoolTest, SetupChecksItsArguments)
{
    {
        Pool pool("TestPool", false);
        // Two bytes cannot hold the link that a free slot stores in itself.
        pool.Setup(2, 3);
        EXPECT_EQ((std::vector<std::string>{"_objectSize >= sizeof(Node)"}), capture.Asserts());
        // The slots are raised to a pointer, so the free list fits and the pool works.
        void* a = pool.Allocate(2);
        void* b = pool.Allocate(2);
        // The distance between neighbours shows the real slot size after raising: a pointer's
        // size, not 2.
        EXPECT_EQ(sizeof(void*), static_cast<size_t>(static_cast<char*>(b) - static_cast<char*>(a)));
        pool.Release(a);
        pool.Release(b);
    }
    capture.Clear();
    {
        Pool pool("TestPool", false);
        // A size of 0 fails both size checks and, unlike 2, is not raised: the pool stays without
        // storage. The count of 0 in the next call gives the third report.
        pool.Setup(0, 3);
        pool.Setup(8, 0);
        EXPECT_EQ((std::vector<std::string>{"_objectSize > 0", "_objectSize >= sizeof(Node)", "_maxObjectCount > 0"}),
                  capture.Asserts());
        EXPECT_FALSE(pool.IsSetup());
    }
    capture.Clear();
    {
        Pool pool("TestPool", false);
        pool.Setup(8, 2);
        void* a = pool.Allocate(8);
        // A second set-up would strand the object handed out from the first block.
        pool.Setup(8, 5);
        // Two reasons to refuse: a block exists and an object is out. The first set-up stays in
        // force, so the maximum is still 2 and the object is still known.
        EXPECT_EQ((std::vector<std::string>{"objects == NULL", "objectCount == 0"}), capture.Asserts());
        EXPECT_EQ(2u, pool.MaxObjectCount());
        EXPECT_TRUE(pool.IsAllocated(a));
        pool.Release(a);
    }
}

TEST_F(PoolTest, CanBeSetUpAgainAfterTeardown)
{
    Pool pool("TestPool", false);
    pool.Setup(8, 2);
    // Returned before the teardown, so no leak is reported and the capture stays clean.
    pool.Release(pool.Allocate(8));
    pool.Teardown();
    pool.Setup(24, 3);
    EXPECT_EQ(24u, pool.ObjectSize());
    EXPECT_EQ(3u, pool.MaxObjectCount());
    void* a = pool.Allocate(24);
    // Writing all 24 bytes checks that the new block was laid out for the new size and not for the
    // old 8.
    std::memset(a, 1, 24);
    EXPECT_TRUE(pool.IsPtrInPool(a));
    pool.Release(a);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PoolTest, AllocationFromAPoolNeverSetUpIsReportedAndServedFromTheHeap)
{
    Pool pool("TestPool", false);
    void* heap = pool.Allocate(8);
    // Both checks fail because there is no block and the slot size is still 0, less than the 8
    // bytes asked for.
    EXPECT_EQ((std::vector<std::string>{"objects != NULL", "size <= objectSize"}), capture.Asserts());
    EXPECT_EQ(1u, pool.ObjectCount());
    // The pool knows this heap object, so its release adds no report.
    pool.Release(heap);
    EXPECT_EQ(0u, pool.ObjectCount());
    EXPECT_EQ(2u, capture.Asserts().size());
}

TEST_F(PoolTest, ASetUpWhoseBlockCannotBeHadIsReportedAndLeavesThePoolEmpty)
{
    // The block, then the slot bitmap: either failing leaves nothing half made.
    for (int32_t successesFirst : {0, 1})
    {
        capture.Clear();
        Pool pool("TestPool", true);
        {
            // The argument is the number of allocations that succeed first: 0 makes the block
            // fail, 1 lets the block through and fails the bitmap. The scope ends the failure
            // before the checks below need memory themselves.
            NextAllocationFails failure(successesFirst);
            pool.Setup(16, 4);
        }
        EXPECT_EQ(std::vector<std::string>{"block != NULL && bitmap != NULL"}, capture.Asserts()) << successesFirst;
        EXPECT_EQ(0u, pool.MaxObjectCount());
        EXPECT_FALSE(pool.IsSetup()) << successesFirst;

        // Set up once memory is there again, the pool serves from its block.
        pool.Setup(16, 4);
        // An object from the block shows that the failed attempt left nothing that stops a later
        // set-up.
        void* slot = pool.Allocate(16);
        EXPECT_TRUE(pool.IsPtrInPool(slot));
        pool.Release(slot);
        EXPECT_EQ(1u, capture.Asserts().size()) << successesFirst;
    }
}

TEST_F(PoolTest, SetUpPoolsAreRegistered)
{
    Pool first("FirstPool", false);
    Pool second("SecondPool", false);
    first.Setup(8, 2);
    second.Setup(8, 2);
    EXPECT_EQ(2, poolRegistry.Registry().Count());
    EXPECT_TRUE(poolRegistry.Registry().Contains(&first));
    EXPECT_TRUE(poolRegistry.Registry().Contains(&second));

    // Registration follows the storage and not the lifetime of the Pool object: it leaves the
    // registry here while still alive and returns with the next Setup.
    first.Teardown();
    EXPECT_EQ(1, poolRegistry.Registry().Count());
    EXPECT_FALSE(poolRegistry.Registry().Contains(&first));
    // A pool without storage is not in the registry and leaves it alone.
    first.Teardown();
    EXPECT_EQ(1, poolRegistry.Registry().Count());
    first.Setup(16, 1);
    EXPECT_TRUE(poolRegistry.Registry().Contains(&first));
    EXPECT_TRUE(capture.IsClean());
}

// Plain TEST without the fixture, so no registry is in place.
TEST(PoolWithoutRegistryTest, IsReportedAndStillWorks)
{
    OutputCapture capture;
    Pool pool("TestPool", false);
    pool.Setup(8, 2);
    void* a = pool.Allocate(8);
    EXPECT_TRUE(pool.IsPtrInPool(a));
    pool.Release(a);
    pool.Teardown();
    // One report for registering in Setup and one for unregistering in Teardown; allocation and
    // release do not need the registry.
    EXPECT_EQ((std::vector<std::string>{"g_pools != NULL", "g_pools != NULL"}), capture.Asserts());
}

TEST_F(PoolTest, PoolsOfManyThreadsRegisterAndUnregisterWithoutLoss)
{
    constexpr int kThreads = 8;
    constexpr int kPoolsPerThread = 100;
    // Sized before the threads start, so the outer vector never reallocates and each thread
    // touches its own inner vector alone. The registry is what they share.
    std::vector<std::vector<std::unique_ptr<Pool>>> pools(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&pools, t] {
            for (int i = 0; i < kPoolsPerThread; ++i)
            {
                // Held by pointer because the registry knows a pool by its address, which must not
                // change when the vector grows.
                pools[t].push_back(std::make_unique<Pool>("ThreadPool", false));
                pools[t].back()->Setup(16, 2);
            }
        });
    }
    // Joining first makes the counts and vectors complete before this thread reads them.
    for (std::thread& thread : threads)
        thread.join();
    // 8 * 100 = 800; a lower count would mean that a registration was lost between threads.
    ASSERT_EQ(poolRegistry.Registry().Count(), kThreads * kPoolsPerThread);
    for (const auto& own : pools)
    {
        for (const auto& pool : own)
            EXPECT_TRUE(poolRegistry.Registry().Contains(pool.get()));
    }

    // All threads are joined by now; destroying one that is still joinable would end the program.
    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pools, t] { pools[t].clear(); });
    for (std::thread& thread : threads)
        thread.join();
    // Here the pools were never torn down explicitly, so their destructors did the unregistering,
    // again from eight threads at once.
    EXPECT_EQ(poolRegistry.Registry().Count(), 0);
    EXPECT_TRUE(capture.IsClean());
}

/*
 * Exercises a pool of character buffers and checks which buffer comes back, how many records are
 * used or free, and what gets reported. A test sets the pool up with a record count, acquires by
 * text length, releases by pointer and tears the pool down. Failed checks inside the pool do not
 * stop the run: they land in the OutputCapture, where the test compares them. Capture and registry
 * scope are declared before the pool, so they outlive it. The last test drives a pool through the
 * map that stores its keys there.
 */
#include "Core/String/StringPool.h"

#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Matched as a substring of a print, newline included, so any change to the pool's wording has to
// be made here too.
const char* const kOverflowWarning =
    "*** Warning: Pool(StringPool) has run out of allocated memory.  new/delete is being used as a fallback...\n";

// Counts prints, not occurrences: a print that holds the text twice still adds 1.
int CountPrints(const OutputCapture& capture, const char* text)
{
    int count = 0;
    for (const std::string& print : capture.Prints())
        count += print.find(text) != std::string::npos ? 1 : 0;
    return count;
}
}

// Lengths leave out the terminator, so Acquire(10) needs 11 characters and Acquire(5) needs 6.
TEST(StringPoolTest, AReleasedBufferServesTheNextRequestThatFitsAndIsReplacedWhenTooSmall)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(4);

    char* ten = pool.Acquire(10);
    std::strcpy(ten, "0123456789");
    pool.Release(ten);
    char* five = pool.Acquire(5);
    EXPECT_EQ(ten, five) << "the buffer of a request for 11 serves a request for 6";
    EXPECT_STREQ("0123456789", five) << "a reused buffer keeps what it held";
    pool.Release(five);

    char* twenty = pool.Acquire(20);
    std::memset(twenty, 'x', 20); // all 21 characters are there (ASan checks)
    twenty[20] = '\0';
    // One used and none free: the request for 21 took over the free record and replaced its
    // buffer, rather than adding a second record beside it.
    EXPECT_EQ(1, pool.UsedCount());
    EXPECT_EQ(0, pool.FreeCount());
    pool.Release(twenty);

    pool.Teardown();
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringPoolTest, TheSmallestFreeBufferThatFitsIsTakenOldestFirst)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(4);

    // With the terminator these need 8, 40 and 16 characters. Small and middle therefore share the
    // size class of 16, which makes the release order below decide between them.
    char* small = pool.Acquire(7);
    char* large = pool.Acquire(39);
    char* middle = pool.Acquire(15);
    pool.Release(small);
    pool.Release(large);
    pool.Release(middle);

    // 31 characters fit only in large, although small was released before it.
    EXPECT_EQ(large, pool.Acquire(30));
    EXPECT_EQ(2, pool.FreeCount());
    EXPECT_EQ(small, pool.Acquire(3)) << "of two that fit alike, the one released first";
    EXPECT_EQ(middle, pool.Acquire(15));
    EXPECT_EQ(0, pool.FreeCount());

    pool.Release(small);
    pool.Release(middle);
    pool.Release(large);
    pool.Teardown();
    EXPECT_TRUE(capture.IsClean());
}

// A short request must not take the long buffer that a long request of the same cycle needs:
// taken first-fit, the long request found no buffer left and replaced one on every cycle.
TEST(StringPoolTest, CyclesOfTheSameLengthsInAnyOrderReuseTheirBuffers)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(4);

    const std::vector<char*> texts = {pool.Acquire(40), pool.Acquire(8), pool.Acquire(100)};
    for (char* text : texts)
        pool.Release(text);
    const std::set<char*> first(texts.begin(), texts.end());
    // The free buffers start in the order 41, 9, 101. Taken first-fit, the request for 9 would get
    // the buffer for 41, and the later request for 41 would be left with the one for 9. The rounds
    // acquire and release in other orders, so the result must not depend on the starting order.
    for (int round = 0; round < 3; ++round)
    {
        char* shortest = pool.Acquire(8);
        char* longest = pool.Acquire(100);
        char* middle = pool.Acquire(40);
        std::memset(longest, 'x', 101); // the whole request is there (ASan checks)
        EXPECT_EQ(first, (std::set<char*>{shortest, longest, middle})) << round;
        EXPECT_EQ(0, pool.FreeCount());
        pool.Release(middle);
        pool.Release(longest);
        pool.Release(shortest);
    }
    pool.Teardown();
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringPoolTest, SizeClassesHoldEveryRequestAndRoundTrip)
{
    // Each pair is a request and the size it is rounded up to. Steps widen with size: 17 gives 20,
    // 33 gives 40, 1025 gives 1280. INT32_MAX maps to itself because a larger step would overflow.
    const struct
    {
        int32_t needed;
        int32_t size;
    } cases[] = {{1, 16},  {16, 16}, {17, 20},     {20, 20},     {21, 24},
                 {32, 32}, {33, 40}, {1000, 1024}, {1025, 1280}, {INT32_MAX, INT32_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(c.size, StringPool::SizeOfClass(StringPool::SizeClassOf(c.needed))) << c.needed;
    // ASSERT rather than EXPECT, so a broken class function stops at the first bad size instead of
    // printing thousands of failures.
    for (int32_t needed = 1; needed < 5000; ++needed)
        ASSERT_GE(StringPool::SizeOfClass(StringPool::SizeClassOf(needed)), needed) << needed;
    for (int32_t sizeClass = 0; sizeClass < StringPool::kSizeClassCount; ++sizeClass)
    {
        const int32_t size = StringPool::SizeOfClass(sizeClass);
        // The size of a class must map back to that class. Otherwise a buffer filed under its own
        // size would be looked for in another class.
        EXPECT_EQ(sizeClass, StringPool::SizeClassOf(size)) << size;
        if (sizeClass > 0)
        {
            EXPECT_GT(size, StringPool::SizeOfClass(sizeClass - 1)) << size;
        }
    }
    EXPECT_EQ(StringPool::kSizeClassCount - 1, StringPool::SizeClassOf(INT32_MAX));
}

// A language switch releases every text in the order of the table's map, not of acquisition.
TEST(StringPoolTest, TextsReleasedInAnyOrderAreFoundAndFreed)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(1000);
    std::vector<char*> texts;
    for (int i = 0; i < 1000; ++i)
    {
        // Lengths run from 0 to 69. Length 0 still needs a buffer for the terminator.
        texts.push_back(pool.Acquire(i % 70));
        // The size argument cuts the number to the buffer: i = 71 has length 1 and stores "7", and
        // i = 70 has length 0 and stores only the terminator.
        std::snprintf(texts.back(), static_cast<size_t>(i % 70) + 1, "%d", i);
    }
    // The first pass releases 0, 7, 14 and so on, the second what is left of 0, 3, 6, the last the
    // rest. Nulled slots keep a text from being released twice.
    for (size_t step : {size_t{7}, size_t{3}, size_t{1}})
    {
        for (size_t i = 0; i < texts.size(); i += step)
        {
            if (texts[i] == nullptr)
                continue;
            pool.Release(texts[i]);
            texts[i] = nullptr;
        }
    }
    EXPECT_EQ(0, pool.UsedCount());
    EXPECT_EQ(1000, pool.FreeCount());
    EXPECT_TRUE(capture.IsClean());
    pool.Teardown();
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringPoolTest, ReleasingATextTwiceOrAForeignTextIsReportedAndChangesNothing)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(2);

    char* text = pool.Acquire(4);
    pool.Release(text);
    EXPECT_TRUE(capture.IsClean());
    // The record is on the free side by now, so the search among the used ones fails, just as it
    // does for the stack array below.
    pool.Release(text);
    char foreign[8] = "abc";
    pool.Release(foreign);
    // Asserts are recorded as the source text of their condition, so renaming the variable or the
    // member in the pool breaks this comparison.
    EXPECT_EQ((Strings{"usedIter != _usedStrings.End()", "usedIter != _usedStrings.End()"}), capture.Asserts());
    EXPECT_EQ(0, pool.UsedCount());
    EXPECT_EQ(1, pool.FreeCount());

    pool.Teardown();
}

TEST(StringPoolTest, RecordsPastTheSetUpCountComeFromTheHeapAfterOneWarning)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(4);

    std::vector<char*> texts;
    for (int i = 0; i < 4; ++i)
        texts.push_back(pool.Acquire(3));
    EXPECT_EQ(0, CountPrints(capture, "run out of allocated memory"));
    texts.push_back(pool.Acquire(3));
    texts.push_back(pool.Acquire(3));
    EXPECT_EQ(1, CountPrints(capture, kOverflowWarning));
    EXPECT_EQ(6, pool.UsedCount());

    for (char* text : texts)
        pool.Release(text);
    pool.Teardown();
    // Holds although the warning was printed: prints do not count against IsClean.
    EXPECT_TRUE(capture.IsClean()) << "every record, from the block or the heap, went back";
}

TEST(StringPoolTest, TeardownWithATextStillOutIsReportedAndLeavesTheTextToItsHolder)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(2);
    char* kept = pool.Acquire(5);
    std::strcpy(kept, "still");
    // Leaves one free record next to the used one, so Teardown has to deal with both kinds.
    pool.Release(pool.Acquire(3));

    pool.Teardown();
    EXPECT_EQ(Strings{"_usedStrings.IsEmpty()"}, capture.Asserts());
    EXPECT_TRUE(capture.Errors().empty()) << "no record is left unreleased in the pool";
    EXPECT_STREQ("still", kept) << "the holder's text is not freed under it";
    EXPECT_EQ(0, pool.UsedCount());
    EXPECT_EQ(0, pool.FreeCount());
    EXPECT_FALSE(pool.IsSetup());
    // The array form is needed, and without this line the buffer would leak, since the pool has
    // given it up.
    delete[] kept; // the holder's to free now
}

TEST(StringPoolTest, SetupWhileTextsAreOutIsReported)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    pool.Setup(2);
    char* text = pool.Acquire(2);
    pool.Setup(2);
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(capture.Asserts().empty());
    EXPECT_EQ("_usedStrings.IsEmpty()", capture.Asserts().front());
    EXPECT_EQ(1, pool.UsedCount()) << "the text out keeps its record";
    pool.Release(text);
    pool.Teardown();
}

TEST(StringPoolTest, PoolsCanBeSetUpAgainAfterTheirTeardown)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPool pool;
    for (int round = 0; round < 3; ++round)
    {
        pool.Setup(2);
        EXPECT_TRUE(pool.IsSetup());
        char* a = pool.Acquire(12);
        char* b = pool.Acquire(1);
        pool.Release(a);
        pool.Release(b);
        pool.Teardown();
        // Teardown must also take the pool off the registry, or the count would grow with each
        // round.
        EXPECT_EQ(0, poolRegistry.Registry().Count());
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringPoolTest, AMapCopiesItsKeysIntoThePoolAndReleasesThemAll)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringPoolMap<int32_t> map;
    map.Setup(3);

    std::string key = "Hero_Name";
    map.Add(key.c_str(), 1);
    map.Add("Hero_Title", 2);
    // Turns the caller's buffer into "Xero_Name". A map that kept the caller's pointer would no
    // longer find "Hero_Name".
    key[0] = 'X';
    EXPECT_TRUE(map.GetMap().HasKey("Hero_Name")) << "the key is the pool's copy";
    EXPECT_EQ(2, map.UsedCount());

    map.Add("Hero_Name", 3);
    EXPECT_EQ(Strings{"!HasKey(key)"}, capture.Asserts());
    EXPECT_EQ(1, map.GetMap().Get("Hero_Name"));
    EXPECT_EQ(2, map.UsedCount()) << "a refused key takes no buffer";

    map.ReleaseAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(0, map.UsedCount());
    // ReleaseAll only moves the key buffers to the free side; they stay with the pool until
    // Teardown.
    EXPECT_EQ(2, map.FreeCount());
    map.Teardown();
    EXPECT_EQ(1u, capture.Asserts().size());
    EXPECT_TRUE(capture.Errors().empty());
}

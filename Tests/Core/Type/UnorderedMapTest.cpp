/*
 * Checks UnorderedMap with text and integer keys: lookup, insertion, removal, iteration and what
 * is reported on misuse. Text keys are hashed and compared by content through UnorderedMapKey,
 * though the map stores just the pointer. Add, Remove and Get report a broken expectation by
 * assertion and carry on; Find, HasKey and TryGetValue tell of a missing key by their result.
 */
#include "Core/Type/UnorderedMap.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Two different texts with the same ComputeStringHash.
const char kCollidingA[] = "zjvke";
const char kCollidingB[] = "waaah";
}

TEST(UnorderedMapTest, StringKeysAreFoundThroughAnotherPointerToEqualText)
{
    UnorderedMap<const char*, int32_t> map;
    const std::string stored = "Hero_Name";
    map.Add(stored.c_str(), 7);

    const std::string other = "Hero_Name";
    // Equal text at two addresses: were keys compared as pointers, the lookups below would miss.
    ASSERT_NE(stored.c_str(), other.c_str());
    EXPECT_TRUE(map.HasKey(other.c_str()));
    EXPECT_EQ(7, map.Get(other.c_str()));
    auto i = map.Find(other.c_str());
    ASSERT_NE(map.End(), i);
    EXPECT_EQ(stored.c_str(), i->first) << "the map keeps the pointer it was given";
}

TEST(UnorderedMapTest, TextsWithTheSameHashStayTwoKeys)
{
    // Guards the test itself: if the hash changed so that these texts no longer collide, the
    // checks below would prove nothing.
    ASSERT_EQ(ComputeStringHash(kCollidingA), ComputeStringHash(kCollidingB));
    OutputCapture capture;
    UnorderedMap<const char*, int32_t> map;
    map.Add(kCollidingA, 1);
    EXPECT_FALSE(map.HasKey(kCollidingB));
    EXPECT_EQ(map.End(), map.Find(kCollidingB));

    map.Add(kCollidingB, 2);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(2, map.Count());
    EXPECT_EQ(1, map.Get(kCollidingA));
    EXPECT_EQ(2, map.Get(kCollidingB));

    // Removal must compare the text too, as taking the first entry with this hash could drop the
    // wrong one.
    map.Remove(kCollidingA);
    EXPECT_FALSE(map.HasKey(kCollidingA));
    EXPECT_EQ(2, map.Get(kCollidingB));
}

TEST(UnorderedMapTest, AddingAKeyTwiceIsReportedOnceAndKeepsTheFirstValue)
{
    OutputCapture capture;
    UnorderedMap<const char*, int32_t> map;
    map.Add("texture", 1);
    map.Add("texture", 2);
    EXPECT_EQ(Strings{"!HasKey(key)"}, capture.Asserts());
    EXPECT_EQ(1, map.Count());
    EXPECT_EQ(1, map.Get("texture"));
}

TEST(UnorderedMapTest, RemovingAnAbsentKeyIsReportedAndChangesNothing)
{
    OutputCapture capture;
    UnorderedMap<int32_t, int32_t> map;
    map.Add(65, 1);
    map.Remove(66);
    EXPECT_EQ(Strings{"iter != stlHashMap.end()"}, capture.Asserts());
    EXPECT_EQ(1, map.Count());

    // Drops the report above, so that the clean check judges the successful removal alone.
    capture.Clear();
    map.Remove(65);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(0, map.Count());
}

TEST(UnorderedMapTest, FindOfAnAbsentKeyGivesTheEndWithoutAReport)
{
    OutputCapture capture;
    UnorderedMap<int64_t, int32_t> map;
    map.Add(76561197960287930LL, 3);
    EXPECT_EQ(map.End(), map.Find(76561197960287931LL));
    EXPECT_NE(map.End(), map.Find(76561197960287930LL));
    EXPECT_TRUE(capture.IsClean());
}

TEST(UnorderedMapTest, GetOfAnAbsentKeyIsReportedAndGivesAZeroedDummy)
{
    OutputCapture capture;
    UnorderedMap<const char*, int32_t> map;
    map.Add("present", 4);

    int32_t& dummy = map.Get("absent");
    EXPECT_EQ(0, dummy);
    // Written to see that it neither enters the map nor shows at the next miss, which gives 0
    // again.
    dummy = 9;
    const UnorderedMap<const char*, int32_t>& readOnly = map;
    EXPECT_EQ(0, readOnly.Get("absent"));
    EXPECT_EQ((Strings{"i != stlHashMap.end()", "i != stlHashMap.end()"}), capture.Asserts());
    EXPECT_EQ(1, map.Count());
    EXPECT_FALSE(map.HasKey("absent"));
}

TEST(UnorderedMapTest, TryGetValueLeavesTheOutArgumentAloneOnAMiss)
{
    UnorderedMap<int32_t, float> map;
    map.Add(32, 1.5f);
    // A value the map doesn't hold, so a write on a miss would show.
    float value = -1.f;
    EXPECT_FALSE(map.TryGetValue(value, 33));
    EXPECT_EQ(-1.f, value);
    EXPECT_TRUE(map.TryGetValue(value, 32));
    EXPECT_EQ(1.5f, value);
}

TEST(UnorderedMapTest, IterationVisitsEveryEntryOnce)
{
    UnorderedMap<int32_t, int32_t> map;
    for (int32_t key = 0; key < 50; ++key)
        map.Add(key, key * 2);
    // The sum backs up the visit count: skipping one key and visiting another twice would still
    // give 50 visits, but not 1225.
    int32_t sum = 0;
    int32_t visits = 0;
    for (const auto& entry : map)
    {
        EXPECT_EQ(entry.first * 2, entry.second);
        sum += entry.first;
        ++visits;
    }
    EXPECT_EQ(50, visits);
    EXPECT_EQ(49 * 50 / 2, sum);
    map.Clear();
    EXPECT_EQ(0, map.Count());
}

TEST(UnorderedMapTest, StringKeysHashWithTheProgramStringHash)
{
    // The 32-bit hash is widened to size_t without sign extension, which matters as the top bit is
    // set in both values.
    EXPECT_EQ(size_t{0xE71E55CBu}, UnorderedMapKey<const char*>::Hash("abc"));
    EXPECT_EQ(size_t{0x9C817C7Du}, UnorderedMapKey<const char*>::Hash("\xC3\xA9"));
    EXPECT_TRUE(UnorderedMapKey<const char*>::IsEqual("abc", std::string("abc").c_str()));
    EXPECT_FALSE(UnorderedMapKey<const char*>::IsEqual(kCollidingA, kCollidingB));
    // Null is accepted as the second text and doesn't equal this one.
    EXPECT_FALSE(UnorderedMapKey<const char*>::IsEqual("abc", nullptr));
}

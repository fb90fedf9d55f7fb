/*
 * Checks DynamicVector from growth through editing to archive reading and writing. Helpers build
 * vectors of known content and capacity, and two views compare the results: the live elements, and
 * the whole block including slots past the count. That second view shows whether a refused or
 * shrinking operation touched memory it should leave alone. Misuse tests start an OutputCapture
 * before the bad call and match the recorded assertion texts. The archive tests feed hand-made
 * entries to ReadDynamicVector, or write a vector and read it back from the same archive.
 */
#include "Core/Type/DynamicVector.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// Growth happens one push at a time, so the capacity follows the growth rule rather than the
// number of values: three values give capacity 3, two values also give 3, leaving one spare slot
// that some tests rely on.
DynamicVector<int32_t> MakeVector(std::initializer_list<int32_t> values)
{
    DynamicVector<int32_t> vector;
    for (int32_t value : values)
        vector.PushBack(value);
    return vector;
}

Ints Live(const DynamicVector<int32_t>& vector)
{
    return Ints(vector.Begin(), vector.End());
}

// A vector's slots, live or not.
Ints Slots(const DynamicVector<int32_t>& vector)
{
    // Reads past the live count on purpose, which is valid because slots up to the capacity hold
    // constructed values.
    return Ints(vector.Begin(), vector.Begin() + vector.MaxCount());
}

// Element type for the vector that may not grow. The specialization of DynamicVectorCanGrow below
// switches growth off for it.
struct PageName
{
    int32_t id = 0;
    bool operator==(const PageName& other) const { return id == other.id; }
};

// A record with two fields. The single Visit lists them once for both directions, so the order id,
// weight is also the order of the archive entries.
struct GameMode : public Archivable
{
    int32_t id = 0;
    float weight = 0.f;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("id", id);
        io.Float("weight", weight);
    }
};

// A vector with capacity maxCount and the given live values.
DynamicVector<int32_t> MakeWithCapacity(int32_t maxCount, std::initializer_list<int32_t> values)
{
    DynamicVector<int32_t> vector;
    // Sizing comes before the pushes because SetMaxCount with false empties the vector. More
    // values than maxCount would grow the block past the requested capacity.
    vector.SetMaxCount(maxCount, false);
    for (int32_t value : values)
        vector.PushBack(value);
    return vector;
}

// The count is passed as text, separately from the number of items, so a test can store a count
// that is negative, too large or at odds with the entries that follow. Items read as 100, 101, 102
// and so on.
RecordingArchive CountedInts(const char* countText, int32_t itemCount)
{
    RecordingArchive archive;
    archive.AddEntry("manifestItemCount", countText);
    for (int32_t i = 0; i < itemCount; ++i)
        archive.AddEntry("manifestItem", std::to_string(100 + i));
    return archive;
}
}

// An explicit specialization must be declared before the first use that would instantiate the
// general template, so this has to stay above the tests that use DynamicVector<PageName>.
template <>
struct DynamicVectorCanGrow<PageName>
{
    static constexpr bool value = false;
};

TEST(DynamicVectorTest, GrowsToTwiceTheCapacityPlusOne)
{
    // Entry i is the capacity after append i + 1. Each full block goes from n to 2n + 1: 0, 1, 3,
    // 7, 15. The second append finds capacity 1 full and gets 3, so the third needs no growth.
    const int32_t expectedMaxCounts[] = {1, 3, 3, 7, 7, 7, 7, 15, 15};
    DynamicVector<int32_t> vector;
    EXPECT_EQ(0, vector.MaxCount());
    EXPECT_EQ(nullptr, vector.Begin()) << "an empty vector holds no block";
    for (int32_t i = 0; i < 9; ++i)
    {
        vector.PushBack(i);
        EXPECT_EQ(expectedMaxCounts[i], vector.MaxCount()) << "after append " << i + 1;
    }
    EXPECT_EQ((Ints{0, 1, 2, 3, 4, 5, 6, 7, 8}), Live(vector));
}

TEST(DynamicVectorTest, EveryAppendingOperationGrows)
{
    DynamicVector<int32_t> vector;
    // PushBack without an argument appends a slot and returns a reference to it, which is assigned
    // here.
    vector.PushBack() = 1;
    EXPECT_EQ(1, vector.MaxCount());
    vector.AddUnique(2);
    EXPECT_EQ(3, vector.MaxCount());
    EXPECT_EQ((Ints{1, 2}), Live(vector));
}

TEST(DynamicVectorTest, AppendCountCopiesTheRunAndGrowsAtLeastGeometrically)
{
    struct Case
    {
        int32_t maxCountBefore;
        int32_t countBefore;
        int32_t appendCount;
        // If the run fits, the capacity stays. Otherwise it becomes the larger of twice the old
        // capacity plus one and the exact room needed: for 3, 2, 20 that is max(7, 22) = 22.
        int32_t expectedMaxCount;
    };
    const Case cases[] = {
        {0, 0, 0, 0},     // nothing to append, nothing allocated
        {0, 0, 1, 1},     // 2 x 0 + 1
        {3, 1, 2, 3},     // fits
        {3, 2, 2, 7},     // 2 x 3 + 1
        {3, 2, 20, 22},   // more than doubling: exactly the room needed
        {15, 15, 10, 31}, // 2 x 15 + 1
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.appendCount);
        DynamicVector<int32_t> vector = MakeWithCapacity(test.maxCountBefore, {});
        for (int32_t i = 0; i < test.countBefore; ++i)
            vector.PushBack(-1 - i);
        const int32_t countBefore = vector.Count();
        Ints run;
        for (int32_t i = 0; i < test.appendCount; ++i)
            run.push_back(i);
        EXPECT_TRUE(vector.AppendCount(run.data(), test.appendCount));
        EXPECT_EQ(test.expectedMaxCount, vector.MaxCount());
        Ints expected(vector.Begin(), vector.Begin() + countBefore);
        expected.insert(expected.end(), run.begin(), run.end());
        EXPECT_EQ(expected, Live(vector));
    }
}

TEST(DynamicVectorTest, AppendingSmallRunsReallocatesLogarithmicallyOften)
{
    // Sixteen times the bytes may cost only a few more growths, never sixteen times as many.
    const auto growthsFor = [](int32_t totalBytes) {
        DynamicVector<char> vector;
        const char run[16] = {};
        int32_t growths = 0;
        while (vector.Count() < totalBytes)
        {
            const int32_t maxCountBefore = vector.MaxCount();
            vector.AppendCount(run, 16);
            // A growth is seen only through a changed capacity, so each append counts at most
            // once.
            growths += vector.MaxCount() != maxCountBefore ? 1 : 0;
        }
        return growths;
    };
    const int32_t small = growthsFor(64 * 1024);
    const int32_t large = growthsFor(16 * 64 * 1024);
    // Capacities run 16, 33, 67 and so on, or 17 x 2^k - 1. Reaching 65536 takes 13 growths and
    // reaching 1048576 takes 17, a difference of 4, which leaves one growth of slack.
    EXPECT_LE(large - small, 5) << small << " growths for 64 KiB, " << large << " for 1 MiB";
}

TEST(DynamicVectorTest, AppendCountOfABadRunIsReportedAndAppendsNothing)
{
    OutputCapture capture;
    DynamicVector<int32_t> vector = MakeVector({1, 2});
    const int32_t value = 3;
    EXPECT_FALSE(vector.AppendCount(&value, -1));
    EXPECT_FALSE(vector.AppendCount(nullptr, 1));
    // Volatile so the optimiser cannot fold the count into the copy loop, which the refused count
    // never reaches: with the constant, -O2 warns about a copy far outside value.
    const volatile int32_t hugeCount = 0x7fffffff;
    // Two live elements plus 0x7fffffff do not fit in an int32_t, so the count has to be refused
    // before any sum is used as a size.
    EXPECT_FALSE(vector.AppendCount(&value, hugeCount));
    EXPECT_EQ(3u, capture.Asserts().size());
    EXPECT_EQ((Ints{1, 2}), Live(vector));
}

TEST(DynamicVectorTest, PushingAnOwnElementAcrossAGrowthCopiesItsValue)
{
    DynamicVector<int32_t> vector = MakeVector({5, 6, 7});
    // The vector is full at capacity 3, and vector[1] refers into the block this push replaces.
    // The value 6 must be taken before the old slots go.
    vector.PushBack(vector[1]);
    EXPECT_EQ(7, vector.MaxCount());
    EXPECT_EQ((Ints{5, 6, 7, 6}), Live(vector));
}

TEST(DynamicVectorTest, AVectorThatMayNotGrowReportsAndGrowsAllTheSame)
{
    OutputCapture capture;
    DynamicVector<PageName> pages;
    // Sizing up front is the way to use such a vector without a report: the first push fits in
    // capacity 1, and only the second needs growth, from 1 to 3.
    pages.SetMaxCount(1, false);
    pages.PushBack(PageName{1});
    EXPECT_TRUE(capture.IsClean());
    pages.PushBack(PageName{2});
    EXPECT_EQ(Strings{"CanGrow"}, capture.Asserts());
    EXPECT_EQ(3, pages.MaxCount());
    EXPECT_EQ(2, pages[1].id);
}

TEST(DynamicVectorTest, AssignmentTakesTheSourceCapacityAndLiveElements)
{
    const DynamicVector<int32_t> source = MakeWithCapacity(7, {1, 2});
    DynamicVector<int32_t> larger = MakeWithCapacity(31, {9, 9, 9});
    // Capacity is copied along with the content, so assignment can also shrink: 31 becomes 7.
    larger = source;
    EXPECT_EQ(7, larger.MaxCount());
    EXPECT_EQ((Ints{1, 2}), Live(larger));

    DynamicVector<int32_t> copy(source);
    EXPECT_EQ(7, copy.MaxCount());
    EXPECT_EQ((Ints{1, 2}), Live(copy));
    EXPECT_EQ((Ints{1, 2}), Live(source));
}

TEST(DynamicVectorTest, AssignmentReusesAMatchingBlockAndSelfAssignmentChangesNothing)
{
    const DynamicVector<int32_t> source = MakeWithCapacity(3, {4});
    DynamicVector<int32_t> target = MakeWithCapacity(3, {8, 9});
    // Equal capacities let the assignment write into the existing block, which the unchanged
    // address proves. Pointers into the target then stay valid but see the new values.
    const int32_t* block = target.Begin();
    target = source;
    EXPECT_EQ(block, target.Begin());
    EXPECT_EQ((Ints{4}), Live(target));

    DynamicVector<int32_t>& self = target;
    // Clearing the target before copying would lose the 4 here, since source and target are the
    // same object.
    target = self;
    EXPECT_EQ((Ints{4}), Live(target));
    EXPECT_EQ(3, target.MaxCount());
}

TEST(DynamicVectorTest, BadIndexBackAndPopBackAreReportedAndChangeNothing)
{
    OutputCapture capture;
    DynamicVector<int32_t> vector = MakeVector({1, 2});
    // Index 2 lies inside the block of capacity 3 but past the count of 2. The check is against
    // the count, and the third slot must still read 0 afterwards.
    vector[2] = 5;
    EXPECT_EQ(0, vector[-1]);
    EXPECT_EQ((Strings{"IsIndexValid(i)", "IsIndexValid(i)"}), capture.Asserts());
    EXPECT_EQ((Ints{1, 2, 0}), Slots(vector));

    capture.Clear();
    EXPECT_EQ(2, vector.PopBack());
    EXPECT_EQ(1, vector.Back());
    EXPECT_EQ(1, vector.PopBack());
    EXPECT_TRUE(capture.IsClean());
    // The vector is now empty: both calls report, return zero and leave the count at 0 instead of
    // taking it below.
    EXPECT_EQ(0, vector.PopBack());
    EXPECT_EQ(0, vector.Back());
    EXPECT_EQ((Strings{"count > 0", "count > 0"}), capture.Asserts());
    EXPECT_TRUE(vector.IsEmpty());
}

TEST(DynamicVectorTest, RemoveAtMovesLaterElementsDownAndLeavesTheLastSlot)
{
    DynamicVector<int32_t> vector = MakeVector({1, 2, 3});
    vector.RemoveAt(0);
    EXPECT_EQ((Ints{2, 3}), Live(vector));
    // Moving 2 and 3 down by one does not reset the vacated slot, so the old 3 remains there past
    // the live count.
    EXPECT_EQ((Ints{2, 3, 3}), Slots(vector));

    OutputCapture capture;
    vector.RemoveAt(2);
    EXPECT_EQ(Strings{"IsIndexValid(i)"}, capture.Asserts());
    EXPECT_EQ((Ints{2, 3}), Live(vector));
}

TEST(DynamicVectorTest, EraseGivesThePositionOfTheNextElement)
{
    DynamicVector<int32_t> vector = MakeVector({1, 2, 3});
    int32_t* next = vector.Erase(vector.Begin() + 1);
    // The 3 has moved into the erased position, so the returned pointer equals the one passed in.
    // A loop that erases must go on from this pointer without advancing it.
    EXPECT_EQ(vector.Begin() + 1, next);
    EXPECT_EQ(3, *next);

    OutputCapture capture;
    vector.Erase(vector.End());
    EXPECT_EQ(Strings{"IsIndexValid(i)"}, capture.Asserts());
    vector.Clear();
    // On an empty vector a different condition is reported, the count rather than the index.
    vector.Erase(vector.Begin());
    EXPECT_EQ((Strings{"IsIndexValid(i)", "count > 0"}), capture.Asserts());
    EXPECT_EQ(0, vector.Count());
}

TEST(DynamicVectorTest, RemoveOfAMissingValueIsReportedAndTryRemoveIsSilent)
{
    OutputCapture capture;
    DynamicVector<int32_t> vector = MakeVector({4, 5, 4});
    vector.Remove(4);
    // Only the first match goes; the second 4 stays and keeps its order behind 5.
    EXPECT_EQ((Ints{5, 4}), Live(vector));
    vector.Remove(6);
    EXPECT_EQ(Strings{"i != End()"}, capture.Asserts());
    EXPECT_EQ(2, vector.Count());

    capture.Clear();
    EXPECT_FALSE(vector.TryRemove(6));
    EXPECT_TRUE(vector.TryRemove(4));
    EXPECT_EQ((Ints{5}), Live(vector));
    EXPECT_TRUE(capture.IsClean());
}

TEST(DynamicVectorTest, AddUniqueOfAHeldValueIsReportedAndAppendedAllTheSame)
{
    OutputCapture capture;
    DynamicVector<int32_t> vector = MakeVector({1, 2});
    // Uniqueness is the caller's duty: a duplicate is reported but not skipped, so a caller that
    // may hold the value already should test with Contains first.
    vector.AddUnique(2);
    EXPECT_EQ(Strings{"Find(newElement) == End()"}, capture.Asserts());
    EXPECT_EQ((Ints{1, 2, 2}), Live(vector));
    EXPECT_TRUE(vector.Contains(1));
    // With 2 held at indexes 1 and 2, Find gives the first of them.
    EXPECT_EQ(vector.Begin() + 1, vector.Find(2));
}

TEST(DynamicVectorTest, SetMaxCountToTheSameCapacityEmptiesWithoutReallocating)
{
    DynamicVector<int32_t> vector = MakeVector({1, 2, 3});
    const int32_t* block = vector.Begin();
    vector.SetMaxCount(3, false);
    EXPECT_EQ(block, vector.Begin());
    EXPECT_EQ(0, vector.Count());
    // Emptying resets only the count; the old values stay in the reused slots, whereas a newly
    // allocated block starts with defaults.
    EXPECT_EQ((Ints{1, 2, 3}), Slots(vector));
}

TEST(DynamicVectorTest, SetMaxCountKeepsOrDropsTheElements)
{
    DynamicVector<int32_t> kept = MakeVector({1, 2});
    // The second argument decides whether the elements move to the new block (true) or are dropped
    // (false).
    kept.SetMaxCount(10, true);
    EXPECT_EQ(10, kept.MaxCount());
    EXPECT_EQ((Ints{1, 2}), Live(kept));
    EXPECT_EQ(0, kept.Begin()[9]) << "new slots are default values";

    DynamicVector<int32_t> dropped = MakeVector({1, 2});
    dropped.SetMaxCount(10, false);
    EXPECT_EQ(10, dropped.MaxCount());
    EXPECT_EQ(0, dropped.Count());
    EXPECT_EQ(Ints(10, 0), Slots(dropped));

    dropped.SetMaxCount(0, false);
    EXPECT_EQ(0, dropped.MaxCount());
    // Capacity 0 gives up the block altogether, so Begin is null again, as in a new vector.
    EXPECT_EQ(nullptr, dropped.Begin());
}

// Slots filled in place are counted in up to the block's end; a count beyond it or below the live
// count is reported and changes nothing.
TEST(DynamicVectorTest, ExtendCountCountsInFilledSlotsWithinTheBlock)
{
    OutputCapture capture;
    DynamicVector<int32_t> vector = MakeWithCapacity(4, {1});
    // These writes go through the raw pointer because indexing past the count would be reported.
    // They are valid only up to capacity 4, and stay invisible until ExtendCount counts them in.
    vector.Begin()[1] = 2;
    vector.Begin()[2] = 3;
    vector.ExtendCount(3);
    EXPECT_EQ((Ints{1, 2, 3}), Live(vector));
    EXPECT_TRUE(capture.IsClean());
    vector.ExtendCount(5);
    vector.ExtendCount(2);
    EXPECT_EQ((Ints{1, 2, 3}), Live(vector));
    EXPECT_EQ(2u, capture.Asserts().size());
}

TEST(DynamicVectorTest, NegativeOrShrinkingKeptCapacityIsReportedAndRefused)
{
    OutputCapture capture;
    DynamicVector<int32_t> vector = MakeVector({1, 2, 3});
    vector.SetMaxCount(-1, true);
    // Three live elements cannot be kept in one slot, so the request is refused and nothing is
    // lost.
    vector.SetMaxCount(1, true);
    EXPECT_EQ((Strings{"newMaxCount >= 0", "newMaxCount >= maxCount"}), capture.Asserts());
    EXPECT_EQ(3, vector.MaxCount());
    EXPECT_EQ((Ints{1, 2, 3}), Live(vector));

    capture.Clear();
    vector.SetMaxCount(-5, false);
    EXPECT_EQ(Strings{"newMaxCount >= 0"}, capture.Asserts());
    EXPECT_EQ(3, vector.MaxCount());
    // Without keeping, the vector is emptied even though the size is refused; only the block
    // survives.
    EXPECT_EQ(0, vector.Count());
}

TEST(DynamicVectorTest, ReadingMoreElementsThanTheCapacityReplacesTheBlockWithAnExactOne)
{
    RecordingArchive archive = CountedInts("5", 5);
    DynamicVector<int32_t> vector = MakeWithCapacity(3, {7});
    ReadDynamicVector(archive, "manifestItemCount", "manifestItem", vector);
    // Reading allocates exactly the stored count, 5, not the 7 that growth by appending would give
    // from capacity 3. The old element is gone.
    EXPECT_EQ(5, vector.MaxCount());
    EXPECT_EQ((Ints{100, 101, 102, 103, 104}), Live(vector));
    EXPECT_TRUE(archive.Errors().empty());
}

TEST(DynamicVectorTest, ReadingFewerElementsKeepsTheBlock)
{
    RecordingArchive archive = CountedInts("2", 2);
    DynamicVector<int32_t> vector = MakeWithCapacity(7, {7, 8, 9});
    const int32_t* block = vector.Begin();
    ReadDynamicVector(archive, "manifestItemCount", "manifestItem", vector);
    // Two elements fit in the seven slots, so reading overwrites in place and spares an
    // allocation.
    EXPECT_EQ(block, vector.Begin());
    EXPECT_EQ(7, vector.MaxCount());
    EXPECT_EQ((Ints{100, 101}), Live(vector));
}

TEST(DynamicVectorTest, ReadingNoOrANegativeOrATooLargeCountEmptiesWithoutAllocating)
{
    struct Case
    {
        const char* countText;
        const char* expectedError; // null: none
    };
    const Case cases[] = {
        {"0", nullptr},
        {"-4", "manifestItemCount element count is negative. requested = -4"},
        {"100001", "manifestItemCount element count is too large. requested = 100001 , max = 100000"},
    };
    for (const Case& c : cases)
    {
        // Two item entries follow even when the count is bad, so an element read by mistake would
        // move the read position past 1.
        RecordingArchive archive = CountedInts(c.countText, 2);
        DynamicVector<int32_t> vector = MakeWithCapacity(3, {7, 8});
        const int32_t* block = vector.Begin();
        ReadDynamicVector(archive, "manifestItemCount", "manifestItem", vector);

        EXPECT_EQ(0, vector.Count()) << c.countText;
        EXPECT_EQ(block, vector.Begin()) << c.countText;
        EXPECT_EQ(3, vector.MaxCount()) << c.countText;
        EXPECT_EQ(1u, archive.ReadPosition()) << "no element is read";
        // A std::string must not be built from a null pointer, so the case without an error needs
        // its own branch.
        if (c.expectedError != nullptr)
            EXPECT_EQ(Strings{c.expectedError}, archive.Errors());
        else
            EXPECT_TRUE(archive.Errors().empty()) << c.countText;
    }
}

TEST(DynamicVectorTest, ReadingTheLargestAllowedCountReadsEveryElement)
{
    RecordingArchive archive;
    archive.AddEntry("valueCount", "100000");
    for (int32_t i = 0; i < 100000; ++i)
        archive.AddEntry("value", "1");
    DynamicVector<int32_t> vector;
    ReadDynamicVector(archive, "valueCount", "value", vector);
    // 100000 is the last accepted count; 100001 is refused in the test above. The capacity ends
    // equal to the count, without spare slots.
    EXPECT_EQ(100000, vector.Count());
    EXPECT_EQ(100000, vector.MaxCount());
    EXPECT_TRUE(archive.Errors().empty());
}

TEST(DynamicVectorTest, RecordsRoundTripUnderTheirLabels)
{
    DynamicVector<GameMode> written;
    // The returned reference is used at once, since a later push may replace the block it refers
    // to.
    written.PushBack().id = 3;
    written.PushBack().id = 4;
    written[1].weight = 0.1f;

    RecordingArchive archive;
    WriteDynamicVector(archive, "gameModeCount", "gameMode", written);
    // Each record is framed by its label before and after its fields, so two records give four
    // gameMode entries.
    EXPECT_EQ(
        (Strings{"gameModeCount", "gameMode", "id", "weight", "gameMode", "gameMode", "id", "weight", "gameMode"}),
        archive.Labels());

    DynamicVector<GameMode> read;
    ReadDynamicVector(archive, "gameModeCount", "gameMode", read);
    EXPECT_TRUE(archive.IsAtEnd());
    // Stops the test on a wrong count, because the indexing below needs two elements.
    ASSERT_EQ(2, read.Count());
    EXPECT_EQ(3, read[0].id);
    EXPECT_EQ(4, read[1].id);
    // The comparison is exact, so the archive must return the same float, not a rounded neighbour.
    EXPECT_EQ(0.1f, read[1].weight);
}

TEST(DynamicVectorTest, CountOptionsShapeTheStoredCount)
{
    const ElementCountOptions options{true, 4, 0};
    RecordingArchive archive;
    WriteDynamicVector(archive, "idCount", "id", DynamicVector<int32_t>(), options);
    WriteDynamicVector(archive, "idCount", "id", MakeVector({5, 6}), options);
    // With these options an empty vector stores a single isZero entry. Two elements store isZero,
    // isWithinSoftMaxCount and idCount, then the ids. Reading must use the same options or the
    // entries would no longer line up.
    EXPECT_EQ((Strings{"isZero", "isZero", "isWithinSoftMaxCount", "idCount", "id", "id"}), archive.Labels());

    // Starts with one element, so a count of zero read from the archive has to empty it.
    DynamicVector<int32_t> empty = MakeVector({1});
    DynamicVector<int32_t> two;
    ReadDynamicVector(archive, "idCount", "id", empty, options);
    ReadDynamicVector(archive, "idCount", "id", two, options);
    EXPECT_EQ(0, empty.Count());
    EXPECT_EQ((Ints{5, 6}), Live(two));
    EXPECT_TRUE(archive.IsAtEnd());
}

/*
 * Exercises a vector of fixed capacity whose slots all exist from the start while a count says how
 * many are live. Most checks compare either the live elements or every slot, because removal and
 * clearing lower the count and leave old values behind. Misuse such as a bad index or a push into
 * a full vector must be captured as an assert and change nothing, with the exception of AddUnique.
 * The archive tests cover a plain count, a bounded count and a read that keeps the head of a list
 * that is too long, each with its own answer to an excessive count.
 */
#include "Core/Type/FixedVector.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// The capacity is given by hand and the values may be fewer: MakeVector<4>({7, 8}) has two live
// elements. More values than N would raise an assert in PushBack and be dropped.
template <int N>
FixedVector<int32_t, N> MakeVector(std::initializer_list<int32_t> values)
{
    FixedVector<int32_t, N> vector;
    for (int32_t value : values)
        vector.PushBack(value);
    return vector;
}

// The live elements in order.
template <int N>
Ints Live(const FixedVector<int32_t, N>& vector)
{
    return Ints(vector.Begin(), vector.End());
}

// Every slot, live or not.
template <int N>
Ints Slots(const FixedVector<int32_t, N>& vector)
{
    // Goes past End() on purpose. The slots beyond the count are constructed objects, so reading
    // them is valid up to Begin() + N.
    return Ints(vector.Begin(), vector.Begin() + N);
}

// Answers IntInRange from a script and notes each call's bounds.
struct ScriptedStream
{
    std::vector<int32_t> answers;
    std::vector<std::pair<int32_t, int32_t>> calls;

    int32_t IntInRange(int32_t minV, int32_t maxV)
    {
        // Noted before answering, so the first call has size 1 and takes answers[0]. The script
        // needs one answer for each draw, or the index runs past its end.
        calls.emplace_back(minV, maxV);
        return answers[calls.size() - 1];
    }
};

struct FixedVectorIconRecord : public Archivable
{
    int32_t icon = 0;
    void Read(Archive& archive) override { archive.ReadInt("icon", icon); }
    void Write(Archive& archive) override { archive.WriteInt("icon", icon); }
};
}

TEST(FixedVectorTest, PushBackFillsUpToCapacityAndAFullPushIsReportedAndDropped)
{
    OutputCapture capture;
    FixedVector<int32_t, 3> vector = MakeVector<3>({1, 2, 3});
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FALSE(vector.CanPushBack());

    // With no slot left, PushBack still has to return a reference, so it gives a zeroed dummy.
    int32_t& dummy = vector.PushBack(4);
    EXPECT_EQ(0, dummy) << "the value is not stored anywhere";
    // The form without a value returns the slot to fill in; on a full vector the 5 goes to the
    // dummy.
    vector.PushBack() = 5;

    EXPECT_EQ((Strings{"CanPushBack()", "CanPushBack()"}), capture.Asserts());
    EXPECT_EQ(3, vector.Count());
    EXPECT_EQ((Ints{1, 2, 3}), Live(vector));
}

TEST(FixedVectorTest, IndexIsCheckedAgainstTheCountNotTheCapacity)
{
    OutputCapture capture;
    FixedVector<int32_t, 4> vector = MakeVector<4>({7, 8});
    EXPECT_TRUE(vector.IsIndexValid(1));
    // Slot 2 exists, as the capacity is 4, but with two live elements it is not a valid index.
    EXPECT_FALSE(vector.IsIndexValid(2));
    EXPECT_FALSE(vector.IsIndexValid(-1));

    vector[2] = 50;
    const FixedVector<int32_t, 4>& readOnly = vector;
    EXPECT_EQ(0, readOnly[-1]);
    EXPECT_EQ((Strings{"IsIndexValid(i)", "IsIndexValid(i)"}), capture.Asserts());
    EXPECT_EQ((Ints{7, 8, 0, 0}), Slots(vector)) << "a bad index writes no slot";

    FixedVector<int32_t, 4> empty;
    EXPECT_EQ(0, empty.First());
    // First() on an empty vector goes through a check too, which adds one assert to the two
    // captured above.
    EXPECT_EQ(3u, capture.Asserts().size());
}

TEST(FixedVectorTest, EraseMovesLaterElementsDownAndLeavesTheLastSlot)
{
    FixedVector<int32_t, 4> vector = MakeVector<4>({1, 2, 3});
    // The result points to the same position, which now holds the following element. A loop that
    // erases must not advance after it, or it skips the 2 here.
    int32_t* next = vector.Erase(vector.Begin());

    EXPECT_EQ(vector.Begin(), next);
    EXPECT_EQ(2, *next);
    EXPECT_EQ((Ints{2, 3}), Live(vector));
    // The count falls to 2, but slot 2 keeps its old 3 since nothing is moved into it.
    EXPECT_EQ((Ints{2, 3, 3, 0}), Slots(vector));
}

TEST(FixedVectorTest, EraseAndPopBackOfAnEmptyVectorAreReported)
{
    OutputCapture capture;
    FixedVector<int32_t, 2> vector;
    // On an empty vector the count is checked before the position, so the captured text is "count
    // > 0" and not the index check seen further down.
    vector.Erase(vector.Begin());
    vector.PopBack();
    EXPECT_EQ((Strings{"count > 0", "count > 0"}), capture.Asserts());
    EXPECT_EQ(0, vector.Count());

    // A position past the live elements is refused too.
    vector.PushBack(5);
    // Removes the two earlier asserts, so the next comparison sees just the one from Erase.
    capture.Clear();
    vector.Erase(vector.End());
    EXPECT_EQ(Strings{"IsIndexValid(i)"}, capture.Asserts());
    EXPECT_EQ((Ints{5}), Live(vector));
}

TEST(FixedVectorTest, RemoveAndTryRemove)
{
    OutputCapture capture;
    FixedVector<int32_t, 4> vector = MakeVector<4>({4, 5, 4});

    vector.Remove(4);
    EXPECT_EQ((Ints{5, 4}), Live(vector)) << "the first equal element goes";
    // Remove demands that the element is present and asserts otherwise. TryRemove is the form for
    // a value that may be absent.
    vector.Remove(9);
    EXPECT_EQ(Strings{"i != End()"}, capture.Asserts());
    EXPECT_EQ((Ints{5, 4}), Live(vector));

    capture.Clear();
    EXPECT_FALSE(vector.TryRemove(9));
    EXPECT_TRUE(vector.TryRemove(4));
    EXPECT_EQ((Ints{5}), Live(vector));
    EXPECT_TRUE(capture.IsClean());
}

TEST(FixedVectorTest, PopBackAndClearKeepTheSlots)
{
    FixedVector<int32_t, 3> vector = MakeVector<3>({1, 2, 3});
    vector.PopBack();
    EXPECT_EQ((Ints{1, 2}), Live(vector));
    vector.Clear();
    EXPECT_EQ(0, vector.Count());
    // Both calls lower the count and reset no slot, so an element that holds a resource would keep
    // it until it is overwritten.
    EXPECT_EQ((Ints{1, 2, 3}), Slots(vector));
}

TEST(FixedVectorTest, AddUniqueReportsADuplicateAndPushesItAllTheSame)
{
    OutputCapture capture;
    FixedVector<int32_t, 4> vector = MakeVector<4>({1, 2});
    vector.AddUnique(3);
    EXPECT_TRUE(capture.IsClean());
    // The check only reports. The vector ends up with two 2s, so code that needs distinct elements
    // must use TryAddUnique.
    vector.AddUnique(2);
    EXPECT_EQ(Strings{"Find(newElement) == End()"}, capture.Asserts());
    EXPECT_EQ((Ints{1, 2, 3, 2}), Live(vector));
}

TEST(FixedVectorTest, TryAddUniqueGivesTheNewSlotOrNull)
{
    OutputCapture capture;
    FixedVector<int32_t, 2> vector = MakeVector<2>({6});

    // Null has two meanings: a duplicate, which is silent, and a full vector, which asserts.
    EXPECT_EQ(nullptr, vector.TryAddUnique(6));
    EXPECT_EQ(1, vector.Count());
    int32_t* added = vector.TryAddUnique(7);
    ASSERT_NE(nullptr, added);
    // The pointer leads into the vector's own storage, so an Insert or Erase before that slot
    // would put another value under it.
    EXPECT_EQ(&vector[1], added);
    EXPECT_TRUE(capture.IsClean());

    EXPECT_EQ(nullptr, vector.TryAddUnique(8)) << "a full vector takes nothing";
    EXPECT_EQ(Strings{"CanPushBack()"}, capture.Asserts());
    EXPECT_EQ((Ints{6, 7}), Live(vector));
}

TEST(FixedVectorTest, InsertMovesElementsUpOrAppends)
{
    FixedVector<int32_t, 4> vector = MakeVector<4>({1, 2});
    vector.Insert(9, 0);
    EXPECT_EQ((Ints{9, 1, 2}), Live(vector));
    // An index equal to the count is allowed and appends; for other operations that index is
    // invalid.
    vector.Insert(8, vector.Count());
    EXPECT_EQ((Ints{9, 1, 2, 8}), Live(vector));
}

TEST(FixedVectorTest, InsertIntoAFullVectorOrAtABadIndexIsReportedAndDoesNothing)
{
    OutputCapture capture;
    FixedVector<int32_t, 3> vector = MakeVector<3>({1, 2});
    // Index 3 lies beyond the append position 2, although the vector still has room. Accepting it
    // would leave a gap in the live elements.
    vector.Insert(5, 3);
    vector.Insert(5, -1);
    EXPECT_EQ((Strings{"IsIndexValid(i)", "IsIndexValid(i)"}), capture.Asserts());
    EXPECT_EQ((Ints{1, 2}), Live(vector));

    capture.Clear();
    vector.PushBack(3);
    // Index 0 is valid, so the lack of room is the sole reason for the refusal.
    vector.Insert(4, 0);
    EXPECT_EQ(Strings{"CanPushBack()"}, capture.Asserts());
    EXPECT_EQ((Ints{1, 2, 3}), Live(vector));
}

TEST(FixedVectorTest, InsertOfAnOwnElementInsertsItsValue)
{
    FixedVector<int32_t, 4> vector = MakeVector<4>({1, 2, 3});
    // The argument refers to a slot that the insertion itself moves. After the shift slot 2 holds
    // 2, so the value 3 has to be taken before anything moves.
    vector.Insert(vector[2], 0);
    EXPECT_EQ((Ints{3, 1, 2, 3}), Live(vector));
}

TEST(FixedVectorTest, CopiesTakeTheCountAndLiveElements)
{
    const FixedVector<int32_t, 3> source = MakeVector<3>({4, 5});
    FixedVector<int32_t, 3> copy(source);
    FixedVector<int32_t, 3> assigned = MakeVector<3>({7, 8, 9});
    // The target shrinks from three live elements to two, so the count is taken over along with
    // the values.
    assigned = source;

    EXPECT_EQ((Ints{4, 5}), Live(copy));
    EXPECT_EQ((Ints{4, 5}), Live(assigned));
    EXPECT_EQ((Ints{4, 5, 0}), Slots(copy));
    EXPECT_EQ((Ints{4, 5}), Live(source));
}

TEST(FixedVectorTest, FindAndContains)
{
    FixedVector<int32_t, 4> vector = MakeVector<4>({3, 4, 3});
    EXPECT_EQ(vector.Begin(), vector.Find(3));
    EXPECT_EQ(vector.End(), vector.Find(0)) << "slots past the count are not searched";
    EXPECT_TRUE(vector.Contains(4));
    EXPECT_FALSE(vector.Contains(5));
}

TEST(FixedVectorTest, ShuffleDrawsOncePerChoiceAndTakesTheChosenIndices)
{
    const FixedVector<int32_t, 5> source = MakeVector<5>({10, 11, 12, 13});
    // Each answer is a position in the list of indices not yet taken, not an index into the
    // source.
    ScriptedStream stream{{2, 0, 1}, {}};
    // The old content 99 must be gone from the result, so Shuffle replaces and does not append.
    FixedVector<int32_t, 5> shuffled = MakeVector<5>({99});
    shuffled.Shuffle(stream, source);

    // Indices [0 1 2 3]: take position 2 (12); [0 1 3]: position 0 (10); [1 3]: position 1 (13); then 11.
    EXPECT_EQ((Ints{12, 10, 13, 11}), Live(shuffled));
    // Both bounds are inclusive and the upper one falls with each choice. The last index needs no
    // draw, so four elements take three calls. An extra draw would change what a shared random
    // stream gives to later users.
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {0, 2}, {0, 1}}), stream.calls);
}

TEST(FixedVectorTest, ShuffleOfOneElementDrawsNothing)
{
    // The script is empty, so any draw would read past its end.
    ScriptedStream stream;
    FixedVector<int32_t, 3> shuffled;
    shuffled.Shuffle(stream, MakeVector<3>({8}));
    EXPECT_EQ((Ints{8}), Live(shuffled));
    EXPECT_TRUE(stream.calls.empty());
}

TEST(FixedVectorTest, WritesTheCountThenTheLiveElements)
{
    RecordingArchive archive;
    // The capacity is 16, but unused slots are not written: the count 2 is followed by two
    // elements.
    WriteFixedVector(archive, "attributeCount", "attribute", MakeVector<16>({3, 1}));
    EXPECT_EQ((Strings{"attributeCount", "attribute", "attribute"}), archive.Labels());
    EXPECT_EQ("2", archive.Entries()[0].value);
    EXPECT_EQ(IntFormatType::Invalid, archive.Entries()[0].format.type) << "a plain count";
}

TEST(FixedVectorTest, BoundedCountIsStoredInTheRangeZeroToN)
{
    FixedVector<FixedVectorIconRecord, 5> written;
    written.PushBack().icon = 12;
    written.PushBack().icon = 13;

    RecordingArchive archive;
    // The last argument gives the count the range 0 to 5, taken from the capacity. The reading
    // side below passes the same flag, so both describe the count in the same way.
    WriteFixedVector(archive, "questWinCountIconCount", "icon", written, true);
    const IntFormat& format = archive.Entries()[0].format;
    EXPECT_EQ(IntFormatType::Range, format.type);
    EXPECT_EQ(0, format.minValue);
    EXPECT_EQ(5, format.maxValue);

    FixedVector<FixedVectorIconRecord, 5> read;
    ReadFixedVector(archive, "questWinCountIconCount", "icon", read, true);
    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_TRUE(archive.IsAtEnd());
    // Fatal, because the elements are indexed next.
    ASSERT_EQ(2, read.Count());
    EXPECT_EQ(12, read[0].icon);
    EXPECT_EQ(13, read[1].icon);
}

TEST(FixedVectorTest, ReadingCountsAgainstTheCapacity)
{
    struct Case
    {
        const char* countText;
        Ints expected;
        const char* expectedError; // null: none
    };
    // Zero and negative counts both empty the vector silently. A count of 4 is refused before
    // anything is emptied, so the old 1 and 2 stay.
    const Case cases[] = {
        {"3", {20, 21, 22}, nullptr},
        {"1", {20}, nullptr},
        {"0", {}, nullptr},
        {"-2", {}, nullptr},
        {"4", {1, 2}, "renderDataCount exceeds the maximum allowed. 4 requested but only 3 allowed."},
    };
    for (const Case& c : cases)
    {
        RecordingArchive archive;
        archive.AddEntry("renderDataCount", c.countText);
        for (int32_t i = 0; i < 4; ++i)
            archive.AddEntry("renderData", std::to_string(20 + i));

        FixedVector<int32_t, 3> vector = MakeVector<3>({1, 2});
        ReadFixedVector(archive, "renderDataCount", "renderData", vector);

        EXPECT_EQ(c.expected, Live(vector)) << c.countText;
        if (c.expectedError != nullptr)
            EXPECT_EQ(Strings{c.expectedError}, archive.Errors());
        else
            EXPECT_TRUE(archive.Errors().empty()) << c.countText;
    }
}

TEST(FixedVectorTest, ReadingEmptiesFirstAndLeavesOldSlotsPastTheNewCount)
{
    RecordingArchive archive;
    archive.AddEntry("pingSectionCount", "1");
    archive.AddEntry("pingSection", "40");

    FixedVector<int32_t, 3> vector = MakeVector<3>({1, 2, 3});
    ReadFixedVector(archive, "pingSectionCount", "pingSection", vector);
    EXPECT_EQ((Ints{40}), Live(vector));
    // Just slot 0 is overwritten; 2 and 3 are leftovers beyond the new count of 1.
    EXPECT_EQ((Ints{40, 2, 3}), Slots(vector));
}

TEST(FixedVectorTest, BoundedCountAboveTheArchiveLimitReadsAsEmpty)
{
    RecordingArchive archive;
    // One above the archive's limit of 100000.
    archive.AddEntry("renderDataCount", "100001");
    FixedVector<int32_t, 3> vector = MakeVector<3>({1});
    // The report is the archive's own and the capacity message does not follow. The old element is
    // gone here, whereas the plain form keeps the old content when a count exceeds the capacity.
    ReadFixedVector(archive, "renderDataCount", "renderData", vector, true);

    EXPECT_EQ(Strings{"renderDataCount element count is too large. requested = 100001 , max = 100000"},
              archive.Errors());
    EXPECT_EQ(0, vector.Count());
}

TEST(FixedVectorTest, KeepingTheFirstReadsAWholeLongerListAndKeepsItsHead)
{
    struct Case
    {
        int32_t count;
        Ints expected;
        const char* expectedError; // null: none
    };
    const Case cases[] = {
        {2, {20, 21}, nullptr},
        {3, {20, 21, 22}, nullptr},
        {0, {}, nullptr},
        {5, {20, 21, 22}, "portraitCount exceeds the maximum allowed. 5 requested but only 3 allowed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        RecordingArchive archive;
        archive.AddEntry("portraitCount", std::to_string(c.count));
        // Stores exactly as many elements as the count says, so a read that stops early or goes
        // too far is noticed at the field behind them.
        for (int32_t i = 0; i < c.count; ++i)
            archive.AddEntry("portrait", std::to_string(20 + i));
        archive.AddEntry("after", "7");

        FixedVector<int32_t, 3> vector = MakeVector<3>({1, 2});
        // For a count of 5 all five elements are read: 20, 21 and 22 are kept, 23 and 24 are read
        // and dropped. Stopping at the capacity would leave those two in front of the next field.
        ReadFixedVectorKeepingFirst(archive, "portraitCount", "portrait", vector);
        int32_t after = 0;
        archive.ReadInt("after", after);

        EXPECT_EQ(c.expected, Live(vector));
        EXPECT_EQ(7, after) << "the field after the list is read from its own place";
        // A read past the end of the list would have asked for a "portrait" that is not there.
        EXPECT_TRUE(archive.MissedLabels().empty());
        if (c.expectedError != nullptr)
            EXPECT_EQ(Strings{c.expectedError}, archive.Errors());
        else
            EXPECT_TRUE(archive.Errors().empty());
    }
}

TEST(FixedVectorTest, KeepingTheFirstReadsANegativeCountAsEmpty)
{
    RecordingArchive archive;
    archive.AddEntry("portraitCount", "-4");
    FixedVector<int32_t, 3> vector = MakeVector<3>({1, 2});
    // A count of -4 stands for no elements: the old content is dropped and nothing but the count
    // is read.
    ReadFixedVectorKeepingFirst(archive, "portraitCount", "portrait", vector);
    EXPECT_EQ(0, vector.Count());
    EXPECT_TRUE(archive.IsAtEnd());
}

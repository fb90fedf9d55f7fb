/*
 * Checks when a DynamicArray keeps its elements and when it starts over: the count it already has
 * keeps them, another count gives default values, and a negative one is reported and ignored. The
 * other tests cover the counted archive form, a count under one label followed by a block for each
 * element under a second label. There a refused count is an archive error and empties the array,
 * where SetCount asserts and leaves it alone.
 */
#include "Core/Type/DynamicArray.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The volume of -1 is a value no test stores, so an element that was not read stands out.
// readCount shows how often the very object in the array was read.
struct SoundRecord : public Archivable
{
    void Read(Archive& archive) override
    {
        archive.ReadInt("volume", volume);
        ++readCount;
    }
    void Write(Archive& archive) override { archive.WriteInt("volume", volume); }

    int32_t volume = -1;
    int32_t readCount = 0;
};
}

TEST(DynamicArrayTest, SetCountToTheSameCountKeepsTheElements)
{
    DynamicArray<int32_t> array;
    array.SetCount(3);
    array[2] = 7;
    array.SetCount(3);
    EXPECT_EQ(7, array[2]);
}

TEST(DynamicArrayTest, AnotherCountGivesFreshDefaultValues)
{
    DynamicArray<int32_t> array;
    array.SetCount(2);
    array[0] = 5;
    array[1] = 6;
    // One larger and one smaller count, since neither may carry old values over.
    for (int32_t newCount : {4, 1})
    {
        array.SetCount(newCount);
        ASSERT_EQ(newCount, array.Count());
        for (int32_t i = 0; i < newCount; ++i)
            EXPECT_EQ(0, array[i]) << newCount << " " << i;
        // Marks the first element, so that the next pass would find 9 instead of 0 if it survived
        // the change of count.
        array[0] = 9;
    }
    array.SetCount(0);
    EXPECT_EQ(0, array.Count());
}

TEST(DynamicArrayTest, BadIndexAndNegativeCountAreReportedAndChangeNothing)
{
    OutputCapture capture;
    DynamicArray<int32_t> array;
    array.SetCount(2);
    array[1] = 3;
    // Index 2 is one past the end. The 8 must reach no element, and the bad read that follows must
    // give 0, not the 8 just written.
    array[2] = 8;
    EXPECT_EQ(0, array[-1]);
    array.SetCount(-1);
    EXPECT_EQ((Strings{"IsIndexValid(i)", "IsIndexValid(i)", "newCount >= 0"}), capture.Asserts());
    EXPECT_EQ(2, array.Count());
    EXPECT_EQ(3, array[1]);
}

TEST(DynamicArrayTest, TheCountedFormWritesTheCountAndEachElementAndReadsThemBack)
{
    OutputCapture capture;
    DynamicArray<SoundRecord> written;
    written.SetCount(3);
    for (int32_t i = 0; i < 3; ++i)
        written[i].volume = 10 * (i + 1);
    RecordingArchive archive;
    WriteDynamicArray(archive, "soundDefCount", "soundDef", written);
    // The block label appears twice for each element, where its block opens and where it closes,
    // so three elements give 1 + 3 x 3 = 10 labels.
    EXPECT_EQ((Strings{"soundDefCount", "soundDef", "volume", "soundDef", "soundDef", "volume", "soundDef", "soundDef",
                       "volume", "soundDef"}),
              archive.Labels());

    DynamicArray<SoundRecord> read;
    // Starts with another count than the archive holds, so the read has to resize the array first.
    read.SetCount(1);
    ReadDynamicArray(archive, "soundDefCount", "soundDef", read);
    ASSERT_EQ(3, read.Count());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(10 * (i + 1), read[i].volume);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST(DynamicArrayTest, ReadingTheSameCountKeepsTheBlockAndReadsIntoItInPlace)
{
    OutputCapture capture;
    DynamicArray<SoundRecord> array;
    array.SetCount(2);
    // Kept to show that reading an equal count neither moves nor replaces the elements.
    SoundRecord* first = &array[0];
    RecordingArchive archive;
    archive.AddEntry("brushCount", "2");
    for (const char* volume : {"4", "5"})
    {
        archive.AddEntry("brush", "{");
        archive.AddEntry("volume", volume);
        archive.AddEntry("brush", "}");
    }
    ReadDynamicArray(archive, "brushCount", "brush", array);
    EXPECT_EQ(first, &array[0]);
    EXPECT_EQ(5, array[1].volume);
    EXPECT_EQ(1, array[1].readCount);

    archive.Clear();
    // A count of 0 is valid: it empties the array and reports nothing.
    archive.AddEntry("brushCount", "0");
    ReadDynamicArray(archive, "brushCount", "brush", array);
    EXPECT_EQ(0, array.Count());
    EXPECT_TRUE(capture.IsClean());
}

TEST(DynamicArrayTest, ARefusedCountLeavesTheArrayEmptyWithoutReadingItems)
{
    struct Case
    {
        std::string countText;
        const char* expectedError;
    };
    // One count below the allowed range and the first one above it.
    const Case cases[] = {
        {"-3", "soundDefCount element count is negative. requested = -3"},
        {std::to_string(kMaxElementCount + 1),
         "soundDefCount element count is too large. requested = 100001 , max = 100000"},
    };
    for (const Case& c : cases)
    {
        OutputCapture capture;
        DynamicArray<SoundRecord> array;
        // Elements from before the read, so that the array can be seen to end up empty.
        array.SetCount(2);
        RecordingArchive archive;
        archive.AddEntry("soundDefCount", c.countText);
        // The start of an item, there to be left alone: a read position of 1 means that only the
        // count was taken.
        archive.AddEntry("soundDef", "{");
        ReadDynamicArray(archive, "soundDefCount", "soundDef", array);
        EXPECT_EQ(Strings{c.expectedError}, archive.Errors());
        EXPECT_TRUE(capture.Asserts().empty());
        EXPECT_EQ(0, array.Count());
        EXPECT_EQ(1u, archive.ReadPosition()) << "no item was read";
    }
}

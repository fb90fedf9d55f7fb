/*
 * Tests a pair of float ends: random draws, ordering, text, archiving and editing by reflection.
 * The random tests run a second stream from the same seed and compare it with the one the range
 * uses, checking the values and, in places, how far the stream has advanced. Parsing and editing
 * put the ends in order, whereas the constructor keeps them as given, which is how the tests
 * obtain a backward range.
 */
#include "Core/Math/FloatRange.h"

#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Reduces the stream's state to one number. The sum starts from 0 on every call, so equal states
// give equal results and a difference shows that the stream has moved.
int32_t StateChecksum(const RandomStream& stream)
{
    int32_t checksum = 0;
    stream.GetChecksum(checksum);
    return checksum;
}

// Whether a draw is taken matters beyond this call: an extra one would shift every later number
// from the same stream.
TEST(FloatRangeTest, RandomOfEqualEndsTakesNoDraw)
{
    RandomStream stream;
    stream.SetSeed(77);
    const int32_t before = StateChecksum(stream);
    EXPECT_EQ(2.5f, FloatRange(2.5f, 2.5f).Random(stream));
    EXPECT_EQ(before, StateChecksum(stream));
}

TEST(FloatRangeTest, RandomIsOneRangeDraw)
{
    RandomStream stream;
    stream.SetSeed(77);
    RandomStream twin;
    twin.SetSeed(77);
    const FloatRange range(-3.0f, 8.0f);
    for (int i = 0; i < 20; ++i)
    {
        const float value = range.Random(stream);
        // The twin makes the direct call with the same ends, so both streams must stay in step
        // through all 20 rounds.
        EXPECT_EQ(twin.FloatInRange(-3.0f, 8.0f), value);
        EXPECT_GE(value, -3.0f);
        EXPECT_LE(value, 8.0f);
    }
    // Equal values alone would not reveal an extra draw after the last round; equal states do.
    EXPECT_EQ(StateChecksum(twin), StateChecksum(stream));
}

// The range (8, -3) must give the very numbers that FloatInRange gives for (-3, 8), and nothing
// may be reported on the way.
TEST(FloatRangeTest, ABackwardRangeDrawsBetweenItsEndsWithoutAReport)
{
    OutputCapture capture;
    RandomStream stream;
    stream.SetSeed(5);
    RandomStream twin;
    twin.SetSeed(5);
    const FloatRange backward(8.0f, -3.0f);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(twin.FloatInRange(-3.0f, 8.0f), backward.Random(stream));
    EXPECT_TRUE(capture.IsClean());
}

TEST(FloatRangeTest, Order)
{
    FloatRange range(5.0f, 2.0f);
    range.Order();
    EXPECT_EQ(2.0f, range.min);
    EXPECT_EQ(5.0f, range.max);
    // Ordering a second time must not swap the ends back.
    range.Order();
    EXPECT_EQ(2.0f, range.min);
    EXPECT_EQ(5.0f, range.max);
}

TEST(FloatRangeTest, ToString)
{
    EXPECT_STREQ("2.0", FloatRange(2.0f, 2.0f).ToString());
    EXPECT_STREQ("1.5 : 3.0", FloatRange(1.5f, 3.0f).ToString());
    EXPECT_STREQ("-0.25 : 0.0", FloatRange(-0.25f, 0.0f).ToString());
}

// A single number sets both ends, empty text sets both to 0, and a third number is ignored.
TEST(FloatRangeTest, FromString)
{
    const struct
    {
        const char* text;
        float min;
        float max;
    } cases[] = {
        {"5 : 2", 2.0f, 5.0f}, {"3", 3.0f, 3.0f}, {"-1.5:4", -1.5f, 4.0f}, {"", 0.0f, 0.0f}, {"1 : 2 : 3", 1.0f, 2.0f},
    };
    for (const auto& c : cases)
    {
        // Begins at 9, a value no case expects, so an end that parsing left untouched would fail
        // the comparison.
        FloatRange range(9.0f, 9.0f);
        range.FromString(c.text);
        EXPECT_EQ(c.min, range.min) << c.text;
        EXPECT_EQ(c.max, range.max) << c.text;
    }
}

TEST(FloatRangeTest, TextRoundTrip)
{
    // Both ends are exact in binary and short in decimal, so the text loses nothing and exact
    // comparison is fair.
    const FloatRange range(-2.75f, 12.5f);
    FloatRange restored;
    restored.FromString(range.ToString());
    EXPECT_EQ(range.min, restored.min);
    EXPECT_EQ(range.max, restored.max);
}

TEST(FloatRangeTest, ArchiveRoundTrip)
{
    FloatRange range(0.125f, 7.5f);
    RecordingArchive archive;
    range.Write(archive);
    ASSERT_EQ(2u, archive.Entries().size());
    EXPECT_EQ("min", archive.Entries()[0].label);
    EXPECT_EQ("max", archive.Entries()[1].label);

    FloatRange restored;
    restored.Read(archive);
    EXPECT_EQ(0.125f, restored.min);
    EXPECT_EQ(7.5f, restored.max);
    EXPECT_TRUE(archive.IsAtEnd());
}

TEST(FloatRangeTest, EditorsShowTheTextAndKeepAnEditedRangeInOrder)
{
    OutputCapture capture;
    FloatRange range(2.0f, 5.0f);
    ReflectionValueList list;
    ReflectionValue* value = list.AddObject("delay", "Emitter", &range);
    char text[ReflectionValue::kTextCapacity];
    EXPECT_STREQ("2.0 : 5.0", value->ToString(text));
    EXPECT_TRUE(value->SetFromString("7 : 3"));
    EXPECT_EQ(3.0f, range.min);
    EXPECT_EQ(7.0f, range.max);

    // Adds the two ends after the object, at indices 1 and 2. They edit the same range, so a
    // change to one end can move the other.
    value->Adaptor()->AddValues(list);
    ASSERT_EQ(3, list.Count());
    ReflectionValue* min = list[1];
    ReflectionValue* max = list[2];
    EXPECT_STREQ("min", min->GetName());
    EXPECT_STREQ("max", max->GetName());
    EXPECT_STREQ("FloatRange", min->GetGroupName());
    EXPECT_STREQ("FloatRange", max->GetGroupName());
    EXPECT_EQ(ReflectionValueType::Float, max->Type());

    // A maximum edited below the minimum swaps the ends back into order.
    EXPECT_TRUE(max->SetFromString("1"));
    EXPECT_EQ(1.0f, range.min);
    EXPECT_EQ(3.0f, range.max);
    // The range is 1 to 3 here, so raising the minimum to 3 makes the ends equal and the text
    // shrinks to one number.
    EXPECT_TRUE(min->SetFromString("3"));
    EXPECT_STREQ("3.0", value->ToString(text));
    EXPECT_TRUE(capture.IsClean());
}
}

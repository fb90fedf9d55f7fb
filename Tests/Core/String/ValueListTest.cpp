/*
 * Checks number lists in both directions: text is split and parsed into an array, and arrays are
 * joined back into text. Bad input shows up in two places that must agree, the false return value
 * and the errors recorded by the archive, without any assert output. The buffer passed to each
 * call holds the written text and may itself be the source of a read.
 */
#include "Core/String/ValueList.h"

#include "Core/Archive/Archive.h"
#include "Core/String/StringLib.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct FloatListCase
{
    const char* text;
    int32_t count;
    std::vector<float> expected; // from initial values of 9
    std::vector<std::string> errors;
};

struct IntListCase
{
    const char* text;
    int32_t count;
    std::vector<int32_t> expected; // from initial values of 9
    std::vector<std::string> errors;
};
}

TEST(ValueListTest, ReadFloatsTable)
{
    // Surplus elements fail the read but the array is still filled, whereas an unparsable one ends
    // it: "1, up, 3" leaves the third value at 9 as well. The message quotes the element with its
    // leading blank, hence two blanks before "up".
    const FloatListCase cases[] = {
        {"1, 2", 2, {1.0f, 2.0f}, {}},
        {"1, 2, 3", 2, {1.0f, 2.0f}, {"Read array failure. 2 elements expected. Too many found."}},
        {"1", 3, {1.0f, 9.0f, 9.0f}, {"Read array failure. 3 elements expected. Only 1 found."}},
        {"", 1, {9.0f}, {"Read array failure. 1 elements expected. Only 0 found."}},
        {" 0.5 ,\t-1e2 ,0\r\n", 3, {0.5f, -100.0f, 0.0f}, {}},
        {"1, up, 3", 3, {1.0f, 9.0f, 9.0f}, {"Read array failure. Failed to parse:  up"}},
        {"4.5", 1, {4.5f}, {}},
        {"1,2,3,4", 4, {1.0f, 2.0f, 3.0f, 4.0f}, {}},
    };
    for (const FloatListCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        OutputCapture capture;
        RecordingArchive archive;
        ValueListBuffer buffer;
        // The 9s reveal which elements were left alone: "1" read into three gives 1, 9, 9.
        std::vector<float> values(static_cast<size_t>(c.count), 9.0f);
        EXPECT_EQ(c.errors.empty(),
                  ReadValueList(archive, buffer, c.text, values.data(), c.count, FloatFormat::Default));
        EXPECT_EQ(c.expected, values);
        EXPECT_EQ(c.errors, archive.Errors());
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(ValueListTest, ReadIntsTable)
{
    // Parsing takes leading digits and ignores what follows, so "7px" is 7. A result of zero is
    // accepted from "0" and "-0" but not from "00". In the first row the parse failure is reported
    // rather than the surplus element.
    const IntListCase cases[] = {
        {"1, x, 3", 2, {1, 9}, {"Read array failure. Failed to parse:  x"}},
        {"3, -4", 2, {3, -4}, {}},
        {"0, -0", 2, {0, 0}, {}},
        {"10, 00", 2, {10, 9}, {"Read array failure. Failed to parse:  00"}},
        {"7px, 8", 2, {7, 8}, {}},
        {"1, 2, 3, 4", 4, {1, 2, 3, 4}, {}},
        {"1, 2, 3", 4, {1, 2, 3, 9}, {"Read array failure. 4 elements expected. Only 3 found."}},
    };
    for (const IntListCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        OutputCapture capture;
        RecordingArchive archive;
        ValueListBuffer buffer;
        std::vector<int32_t> values(static_cast<size_t>(c.count), 9);
        // Success is expected exactly when the row lists no errors.
        EXPECT_EQ(c.errors.empty(), ReadValueList(archive, buffer, c.text, values.data(), c.count));
        EXPECT_EQ(c.expected, values);
        EXPECT_EQ(c.errors, archive.Errors());
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(ValueListTest, WriteJoinsWithCommaAndBlank)
{
    // Old contents show that writing replaces the text instead of appending to it.
    ValueListBuffer buffer("stale");
    const float vector[] = {1.0f, -2.5f, 0.1f};
    WriteValueList(buffer, vector, 3, FloatFormat::Default);
    EXPECT_STREQ("1.0, -2.5, 0.1", buffer);
    const float single[] = {3.0f};
    WriteValueList(buffer, single, 1, FloatFormat::Bits);
    // This format writes the float's 32-bit pattern as a decimal integer: 3.0f is 0x40400000,
    // which is 1077936128.
    EXPECT_STREQ("1077936128", buffer);
    const int32_t rect[] = {0, -1, 640, 480};
    WriteValueList(buffer, rect, 4);
    EXPECT_STREQ("0, -1, 640, 480", buffer);
}

TEST(ValueListTest, ExactFloatsRoundTripThroughBits)
{
    OutputCapture capture;
    RecordingArchive archive;
    ValueListBuffer buffer;
    const float written[] = {0.1f, -1e-30f, 123456.789f, 3.4028235e38f};
    WriteValueList(buffer, written, 4, FloatFormat::Bits);
    // Copied out so that this read has a source separate from its buffer; the next test covers the
    // case where they are the same.
    const std::string text(buffer);
    float read[4] = {};
    EXPECT_TRUE(ReadValueList(archive, buffer, text.c_str(), read, 4, FloatFormat::Bits));
    // Exact comparison is intended, since the bit pattern loses nothing to decimal rounding.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(written[i], read[i]);
    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_TRUE(capture.IsClean());
}

TEST(ValueListTest, TextAlreadyInTheValueBufferIsReadInPlace)
{
    OutputCapture capture;
    RecordingArchive archive;
    ValueListBuffer buffer("5, 6");
    int32_t values[2] = {};
    // Source and buffer are the same memory here, so the read must not destroy text it has yet to
    // parse.
    EXPECT_TRUE(ReadValueList(archive, buffer, buffer.GetBuffer(), values, 2));
    EXPECT_EQ(5, values[0]);
    EXPECT_EQ(6, values[1]);
    EXPECT_TRUE(capture.IsClean());
}

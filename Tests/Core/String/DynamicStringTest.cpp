/*
 * Tests the growing string with an eye to its storage as much as its text. Storage grows to
 * exactly the characters needed plus a terminator, is kept when text gets shorter, and for an
 * untouched string is one shared static buffer. The tests therefore compare buffer addresses and
 * sizes, and often feed a string its own text, where growing or clearing could destroy the source.
 * OutputCapture shows whether an operation asserted or reported an error.
 */
#include "Core/String/DynamicString.h"

#include "Core/String/PrintFailureFlag.h"
#include "Core/String/StringLib.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The flag is global and is set again before and after each test, so an expected format error does
// not depend on what an earlier test left behind.
class DynamicStringTest : public ::testing::Test
{
protected:
    void SetUp() override { g_printFailureNotReported = true; }
    void TearDown() override { g_printFailureNotReported = true; }
};

// Appends to a fresh string, so the storage is exactly the text and its terminator: "abcdef" gives
// 7. The size checks below count on that.
DynamicString Make(const char* text)
{
    DynamicString string;
    string.Append(text);
    return string;
}
}

TEST_F(DynamicStringTest, EmptyStringsShareTheStaticEmptyText)
{
    DynamicString first;
    DynamicString second;
    // Compares addresses, not text: an empty string owns no storage and reports a size of 0.
    EXPECT_EQ(g_sharedEmptyString, first.GetBuffer());
    EXPECT_EQ(first.GetBuffer(), second.GetBuffer());
    // Appending nothing leaves the string on the shared buffer, and so does copying such a string.
    first.Append("");
    EXPECT_EQ(g_sharedEmptyString, first.GetBuffer());
    EXPECT_EQ(0, first.GetBufferSize());
    DynamicString copy(first);
    EXPECT_EQ(g_sharedEmptyString, copy.GetBuffer());
}

TEST_F(DynamicStringTest, AppendGrowsToExactlyTheSizeNeeded)
{
    OutputCapture capture;
    DynamicString text;
    text.Append("a");
    // One character and the terminator. There is no spare room for later appends, so each one here
    // adds exactly one.
    EXPECT_EQ(2, text.GetBufferSize());
    text.Append("b");
    EXPECT_EQ(3, text.GetBufferSize());
    text.Append("c");
    EXPECT_EQ(4, text.GetBufferSize());
    EXPECT_STREQ("abc", text);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DynamicStringTest, ClearKeepsTheStorage)
{
    OutputCapture capture;
    DynamicString text = Make("abcdef");
    const char* storage = text.GetBuffer();
    text.Clear();
    EXPECT_STREQ("", text);
    EXPECT_EQ(7, text.GetBufferSize());
    text.Append("xyz");
    // "xyz" needs 4 and 7 are held, so the text goes into the same storage.
    EXPECT_EQ(storage, text.GetBuffer());
    DynamicString empty;
    // Clearing a string that is still on the shared buffer must leave it there, with no storage
    // taken.
    empty.Clear();
    EXPECT_EQ(0, empty.GetBufferSize());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DynamicStringTest, AppendCount)
{
    OutputCapture capture;
    DynamicString text;
    // Differs from appending an empty text: a count of 0 still takes storage for the terminator,
    // so the string leaves the shared buffer.
    text.AppendCount("abc", 0);
    EXPECT_EQ(1, text.GetBufferSize());
    EXPECT_STREQ("", text);
    EXPECT_NE(g_sharedEmptyString, text.GetBuffer());

    text.AppendCount("abcdef", 2);
    EXPECT_STREQ("ab", text);
    EXPECT_EQ(3, text.GetBufferSize());
    // The storage is sized by the count, whatever the text's own length.
    text.AppendCount("x", 10);
    EXPECT_STREQ("abx", text);
    // 2 characters held, 10 asked for and 1 terminator make 13, although only "x" was added.
    EXPECT_EQ(13, text.GetBufferSize());
    EXPECT_TRUE(capture.IsClean());

    // A negative count is refused by the checked copy, which asserts, and the text stays as it
    // was.
    text.AppendCount("y", -1);
    EXPECT_STREQ("abx", text);
    EXPECT_EQ(std::vector<std::string>{"strncat_s(dst, dstSize, src, srcCount) == 0"}, capture.Asserts());
}

TEST_F(DynamicStringTest, AssignCountTakesAPrefix)
{
    DynamicString text = Make("old text");
    text.AssignCount("new text", 3);
    EXPECT_STREQ("new", text);
}

TEST_F(DynamicStringTest, OwnTextCanBeAppendedAndAssigned)
{
    OutputCapture capture;
    DynamicString text = Make("abc");
    text.Append(text); // grows: the old storage holds the text being appended
    EXPECT_STREQ("abcabc", text);
    // The source starts inside the string's own text: from "abcabc" it takes 3 characters at index
    // 2, which gives "cab". It has to survive the old text being replaced.
    EXPECT_EQ(3, text.AssignCount(text.GetBuffer() + 2, 3));
    EXPECT_STREQ("cab", text);
    EXPECT_EQ(2, text.AssignCount(text.GetBuffer(), 2));
    EXPECT_STREQ("ca", text);
    // Needs 5 characters of storage where 7 are held, so source and destination share one buffer
    // that does not move.
    text.AppendCount(text.GetBuffer(), 2);
    EXPECT_STREQ("caca", text);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DynamicStringTest, CopiesAndConcatenation)
{
    DynamicString first = Make("left");
    DynamicString second = Make("right");
    DynamicString both(first, second);
    EXPECT_STREQ("leftright", both);
    // 4 + 5 characters and one terminator: the joined string is sized once for both parts.
    EXPECT_EQ(10, both.GetBufferSize());

    DynamicString copy(first);
    EXPECT_STREQ("left", copy);
    // Each string owns its storage, so changing or destroying one cannot affect the other.
    EXPECT_NE(first.GetBuffer(), copy.GetBuffer());
    copy = second;
    EXPECT_STREQ("right", copy);
    DynamicString& same = copy;
    // Assigning a string to itself must keep the text; clearing the target first would lose the
    // source.
    copy = same;
    EXPECT_STREQ("right", copy);
    copy = DynamicString();
    EXPECT_STREQ("", copy);
}

TEST_F(DynamicStringTest, FormatCutsAt511Characters)
{
    OutputCapture capture;
    DynamicString text;
    text.Format("%s=%d", "count", 12);
    EXPECT_STREQ("count=12", text);
    EXPECT_TRUE(capture.IsClean());

    const std::string longText(600, 'w');
    // The text is cut at 511 characters and an error is reported, but the part that fits is kept.
    // The message quotes the format, not the long text.
    text.Format("%s", longText.c_str());
    EXPECT_EQ(std::string(511, 'w'), text.GetBuffer());
    EXPECT_EQ(std::vector<std::string>{"StringPrintWithVaList failed (hr=-2147024774) : '%%s'"}, capture.Errors());
}

TEST_F(DynamicStringTest, FormatFromItsOwnBufferAssertsAndStillFormats)
{
    OutputCapture capture;
    DynamicString text = Make("n=%d");
    // The format lies in the buffer that receives the result. This asserts, and the text still
    // comes out as "n=4".
    text.Format(text.GetBuffer(), 4);
    EXPECT_STREQ("n=4", text);
    EXPECT_EQ(std::vector<std::string>{"format != buffer"}, capture.Asserts());
}

// One row of the replace table. bufferSize is the storage expected afterwards, which can be more
// than the result needs.
struct DynamicReplaceCase
{
    const char* text;
    const char* match;
    const char* replace;
    const char* expected;
    int32_t bufferSize;
};

TEST_F(DynamicStringTest, ReplaceTable)
{
    // Storage grows but never shrinks here: "a.b.c" keeps its 6 although "abc" needs 4, while
    // "xyz-xyz" grows from 6 to 8. The "%" row shows that inserted text is not searched again, or
    // doubling would never end.
    const DynamicReplaceCase cases[] = {
        {"a.b.c", ".", "", "abc", 6},
        {"one two", "two", "2", "one 2", 8},
        // A longer replacement grows the storage instead of cutting the text.
        {"ab-ab", "ab", "xyz", "xyz-xyz", 8},
        {"%", "%", "%%", "%%", 3},
        {"nothing", "x", "yyyy", "nothing", 8},
    };
    for (const DynamicReplaceCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        OutputCapture capture;
        DynamicString text = Make(c.text);
        text.Replace(c.match, c.replace);
        EXPECT_STREQ(c.expected, text);
        EXPECT_EQ(c.bufferSize, text.GetBufferSize());
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(DynamicStringTest, ReplaceLeavesAnEmptyStringAlone)
{
    OutputCapture capture;
    DynamicString text;
    // With nothing to replace, the string stays on the shared buffer and takes no storage.
    text.Replace("a", "bbb");
    EXPECT_EQ(g_sharedEmptyString, text.GetBuffer());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DynamicStringTest, ReplaceWithAnEmptyMatchKeepsTheText)
{
    OutputCapture capture;
    DynamicString text = Make("abc");
    text.Replace("", "x");
    EXPECT_STREQ("abc", text);
    EXPECT_EQ(std::vector<std::string>{"!IsStringEmpty(match)"}, capture.Asserts());
}

// An assignment sizes the storage as the clear and append it stands for: to exactly count + 1 characters
// when it holds fewer, whatever the text's real length; larger storage is kept where it is.
TEST_F(DynamicStringTest, AssignCountStorageTable)
{
    struct Case
    {
        const char* before;
        const char* text;
        int32_t count;
        const char* expected;
        int32_t bufferSize;
        bool keepsStorage;
    };
    // In the second row the count of 5 sets the size to 6 although "ab" needs 3. In the fourth, 7
    // are already held and stay. The last two differ only in the count: 4 needs 5 and grows, 3
    // fits the 4 held.
    const Case cases[] = {
        {"", "abc", 3, "abc", 4, false},    {"", "ab", 5, "ab", 6, false},        {"", "", 0, "", 1, false},
        {"abcdef", "xy", 2, "xy", 7, true}, {"abc", "wxyz", 4, "wxyz", 5, false}, {"abc", "wxyz", 3, "wxy", 4, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.before) + " <- " + c.text);
        OutputCapture capture;
        DynamicString text = Make(c.before);
        const char* storage = text.GetBuffer();
        // The return value is the length of the text stored, not the count asked for: "ab" with a
        // count of 5 returns 2.
        EXPECT_EQ(static_cast<int32_t>(std::strlen(c.expected)), text.AssignCount(c.text, c.count));
        EXPECT_STREQ(c.expected, text);
        EXPECT_EQ(c.bufferSize, text.GetBufferSize());
        // The address is checked only where storage must be kept. Storage that grows may still lie
        // at the same address, so a difference is not demanded.
        if (c.keepsStorage)
        {
            EXPECT_EQ(storage, text.GetBuffer());
        }
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(DynamicStringTest, AssignCountOfANegativeCountOrNoTextClearsAndReports)
{
    // The cast gives both entries one type; a bare nullptr would leave the loop's list without a
    // common one.
    for (const char* source : {"new", static_cast<const char*>(nullptr)})
    {
        OutputCapture capture;
        DynamicString text = Make("old");
        // Both bad inputs end alike: the old text is cleared, the copy asserts, and the 4
        // characters of storage for "old" remain.
        EXPECT_EQ(0, text.AssignCount(source, source == nullptr ? 2 : -1));
        EXPECT_STREQ("", text);
        EXPECT_EQ(4, text.GetBufferSize());
        EXPECT_EQ(std::vector<std::string>{"strncat_s(dst, dstSize, src, srcCount) == 0"}, capture.Asserts());
    }
}

// Short storage lies inside the string and longer storage on the heap; texts on either side of that
// edge, grown across it from their own text, copied and replaced, keep their text and exact size.
TEST_F(DynamicStringTest, TextsEitherSideOfTheInlineStorageEdge)
{
    constexpr int32_t kEdge = DynamicString::kInlineCapacity;
    // Five lengths, so the sizes with terminator run from kEdge - 2 to kEdge + 2. Each must be at
    // least 2, because two characters are taken from the text below.
    for (int32_t length = kEdge - 3; length <= kEdge + 1; ++length)
    {
        SCOPED_TRACE(length);
        OutputCapture capture;
        const std::string letters(static_cast<size_t>(length), 'x');
        DynamicString text = Make(letters.c_str());
        EXPECT_EQ(letters, text.GetBuffer());
        EXPECT_EQ(length + 1, text.GetBufferSize());

        DynamicString copy(text);
        copy.Append("y");
        // Checked after the copy has changed, so text shared between the two would be noticed.
        EXPECT_EQ(letters, text.GetBuffer());
        EXPECT_EQ(letters + "y", copy.GetBuffer());

        text.AppendCount(text.GetBuffer(), 2);
        // The string now has length + 2 characters and is appended to itself, which doubles it and
        // adds one terminator. The source has to stay readable while the storage grows.
        text.Append(text);
        EXPECT_EQ(letters + "xx" + letters + "xx", text.GetBuffer());
        EXPECT_EQ(2 * (length + 2) + 1, text.GetBufferSize());

        copy.Replace("y", "yyyy");
        EXPECT_EQ(letters + "yyyy", copy.GetBuffer());
        // One "y" becomes four, so length + 4 characters and the terminator.
        EXPECT_EQ(length + 5, copy.GetBufferSize());
        EXPECT_TRUE(capture.IsClean());
    }
}

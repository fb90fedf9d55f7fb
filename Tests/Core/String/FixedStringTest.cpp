/*
 * Exercises a fixed-capacity narrow string through construction, assignment, formatting and its
 * queries. The cutting tests rest on one rule: a capacity of N keeps at most N - 1 characters,
 * because the terminator takes a place. Reports are collected by an OutputCapture and compared
 * with exact message texts, so rewording a report breaks these tests. A global flag decides
 * whether a failed print still reports, which is why the tests share a fixture that sets it.
 */
#include "Core/String/FixedString.h"

#include "Core/String/PrintFailureFlag.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class FixedStringTest : public ::testing::Test
{
protected:
    // The first reported print failure clears this process-wide flag. Without setting it again, a
    // test expecting the report would pass or fail depending on which tests ran before it.
    void SetUp() override { g_printFailureNotReported = true; }
    void TearDown() override { g_printFailureNotReported = true; }
};

// Fills a string of capacity N with a longer text and answers how much it kept.
template <int N>
size_t KeptOfLongerText()
{
    // Ten characters over N overflow at every capacity, so both the copy and the format path have
    // to cut, and both must keep the same text.
    const std::string text(N + 10, 'c');
    FixedString<N> copied(text.c_str());
    FixedString<N> formatted;
    formatted.Format("%s", text.c_str());
    EXPECT_STREQ(copied, formatted);
    return std::string(copied).size();
}
}

TEST_F(FixedStringTest, EveryCapacityInUseHoldsOneCharacterLess)
{
    OutputCapture capture;
    EXPECT_EQ(10u, KeptOfLongerText<11>());
    EXPECT_EQ(20u, KeptOfLongerText<21>());
    EXPECT_EQ(32u, KeptOfLongerText<33>());
    EXPECT_EQ(50u, KeptOfLongerText<51>());
    EXPECT_EQ(64u, KeptOfLongerText<65>());
    EXPECT_EQ(80u, KeptOfLongerText<81>());
    EXPECT_EQ(90u, KeptOfLongerText<91>());
    EXPECT_EQ(100u, KeptOfLongerText<101>());
    EXPECT_EQ(255u, KeptOfLongerText<256>());
    EXPECT_EQ(260u, KeptOfLongerText<261>());
    EXPECT_EQ(512u, KeptOfLongerText<513>());
    EXPECT_EQ(1024u, KeptOfLongerText<1025>());
    EXPECT_EQ(2048u, KeptOfLongerText<2049>());
    EXPECT_EQ(3000u, KeptOfLongerText<3001>());
}

TEST_F(FixedStringTest, FormattingCutsAtTheCapacityAndReportsOncePerRun)
{
    OutputCapture capture;
    FixedString<21> text("%s-%d", "abcdefghijklmnopqrs", 12345); // 25 characters
    // Capacity 21 leaves 20 characters: the 19 letters and the dash fit, and all five digits are
    // lost.
    EXPECT_STREQ("abcdefghijklmnopqrs-", text);
    // The percent signs of the format appear doubled in the report.
    EXPECT_EQ(std::vector<std::string>{"StringPrintWithVaList failed (hr=-2147024774) : '%%s-%%d'"}, capture.Errors());

    text.Format("%s", "this one is cut silently now");
    // The text is still cut to 20 characters, but the flag is already cleared, so the error count
    // stays at one.
    EXPECT_STREQ("this one is cut sile", text);
    EXPECT_EQ(1u, capture.Errors().size());
}

TEST_F(FixedStringTest, ALoneTextIsCopiedNotFormatted)
{
    OutputCapture capture;
    // With no arguments after it the text is taken literally; read as a format, its percent signs
    // would ask for values that were not passed.
    FixedString<16> text("100% %d");
    EXPECT_STREQ("100% %d", text);
    text = "%s";
    EXPECT_STREQ("%s", text);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(FixedStringTest, CopyCutsAndReports)
{
    OutputCapture capture;
    FixedString<4> text("abcdef");
    EXPECT_STREQ("abc", text);
    EXPECT_EQ(std::vector<std::string>{"StringCopy failed. -2147024774"}, capture.Errors());
    FixedString<8> wider("abcdefg");
    text = wider;
    EXPECT_STREQ("abc", text);
    // Copy failures are not limited to one report per run as print failures are, so the second cut
    // adds a second error.
    EXPECT_EQ(2u, capture.Errors().size());
}

TEST_F(FixedStringTest, SelfAssignmentDoesNothingAndCopyOfOwnBufferAsserts)
{
    OutputCapture capture;
    FixedString<8> text("abc");
    FixedString<8>& same = text;
    text = same;
    EXPECT_STREQ("abc", text);
    EXPECT_TRUE(capture.IsClean());

    // A raw pointer to the string's own buffer gets past the self-assignment case and reaches the
    // copy, which asserts and leaves the text as it was.
    text = text.GetBuffer();
    EXPECT_STREQ("abc", text);
    EXPECT_EQ(std::vector<std::string>{"dst != src"}, capture.Asserts());
}

TEST_F(FixedStringTest, FormattingFromItsOwnBufferAssertsAndStillFormats)
{
    OutputCapture capture;
    FixedString<32> text("value %d!");
    text.Format(text.GetBuffer(), 7);
    EXPECT_STREQ("value 7!", text);
    EXPECT_EQ(std::vector<std::string>{"format != buffer"}, capture.Asserts());
}

TEST_F(FixedStringTest, ClearAndQueries)
{
    FixedString<8> text("abc");
    EXPECT_EQ(3, text.Length());
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(8, text.Capacity());
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_STREQ("", text);
    FixedString<8> fresh;
    EXPECT_STREQ("", fresh);
}

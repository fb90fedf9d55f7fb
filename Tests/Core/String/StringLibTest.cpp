/*
 * Exercises the string library's copying, appending, replacing, printing, trimming, converting and
 * comparing functions, mostly through tables of cases. The checks cover the resulting text, the
 * returned code and the exact wording of reports, and in several tests also guard data around the
 * destination. Sizes count the terminator, so a size of 4 holds three characters. Printing and
 * indentation depend on global state, which the tests using it set back afterwards.
 */
#include "Core/String/StringLib.h"

#include "Core/String/FixedString.h"
#include "Core/String/PrintFailureFlag.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The two result codes as signed decimals, the way most reports print them; ranged wide copies
// print the same codes in hexadecimal, 8007007a and 80070057.
constexpr const char* kCutCode = "-2147024774";
constexpr const char* kInvalidCode = "-2147024809";
constexpr char kSentinel = '#';

// A destination with guard bytes around the part a call may use.
struct GuardedBuffer
{
    // Fills everything with the guard character before placing the text, so bytes after the
    // terminator are guards too. The initial text and its terminator must fit in the 64 usable
    // bytes.
    explicit GuardedBuffer(const char* initial = "")
    {
        std::memset(bytes, kSentinel, sizeof(bytes));
        std::memcpy(Text(), initial, std::strlen(initial) + 1);
    }
    // Skips the eight guard bytes in front of the usable part.
    char* Text() { return bytes + 8; }
    // True when nothing at or beyond size characters from the start of the text was written.
    bool IsUntouchedFrom(size_t size) const
    {
        // The size must cover the initial text with its terminator as well as what the call may
        // write, or the helper's own bytes would count as damage.
        for (size_t i = 8 + size; i < sizeof(bytes); ++i)
        {
            if (bytes[i] != kSentinel)
                return false;
        }
        // The leading guards catch writes before the start of the text.
        for (size_t i = 0; i < 8; ++i)
        {
            if (bytes[i] != kSentinel)
                return false;
        }
        return true;
    }
    // Eight guard bytes, 64 usable ones and eight more guards.
    char bytes[64 + 16];
};

// Makes comparisons go by content; comparing two char16_t pointers directly would compare
// addresses.
std::u16string ToU16(const char16_t* text)
{
    return std::u16string(text);
}

// Turns variable arguments into the va_list that the tested function takes. No size is passed, so
// the destination must have room for kWideStringPrintCapacity units.
void WidePrint(char16_t* dst, const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    WideStringPrintWithVaList(dst, format, args);
    va_end(args);
}

// Used for the tests that make prints fail, since the first report clears a flag shared by the
// whole process.
class StringPrintTest : public ::testing::Test
{
protected:
    void SetUp() override { g_printFailureNotReported = true; }
    void TearDown() override { g_printFailureNotReported = true; }
};
}

// One copy call, with the text, code and report it must give.
struct CopyCase
{
    const char* src;
    // This is the size told to the function, not the real size of the buffer.
    size_t dstSize;
    const char* expected; // null: nothing may be written
    int32_t result;
    const char* report; // null: silent
};

TEST(StringLibTest, CopyTable)
{
    // Zero and 2147483648 are refused as sizes before anything is written, whereas a size that is
    // merely too small cuts the text. Size 1 leaves room for the terminator alone, so "a" becomes
    // an empty text.
    const CopyCase cases[] = {
        {"abcdef", 4, "abc", kStringResultInsufficientBuffer, "StringCopy failed. -2147024774"},
        {"abcdef", 0, nullptr, kStringResultInvalidArgument, "StringCopy failed. -2147024809"},
        {"abc", 4, "abc", kStringResultOk, nullptr},
        {"abcd", 4, "abc", kStringResultInsufficientBuffer, "StringCopy failed. -2147024774"},
        {"", 1, "", kStringResultOk, nullptr},
        {"a", 1, "", kStringResultInsufficientBuffer, "StringCopy failed. -2147024774"},
        {"abc", size_t{2147483648u}, nullptr, kStringResultInvalidArgument, "StringCopy failed. -2147024809"},
    };
    for (const CopyCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.src) + " into " + std::to_string(c.dstSize));
        OutputCapture capture;
        // The old text shows the difference between a refused call, which leaves "zz", and one
        // that wrote an empty string.
        GuardedBuffer buffer("zz");
        EXPECT_EQ(c.result, StringCopy(buffer.Text(), c.dstSize, c.src));
        if (c.expected != nullptr)
        {
            EXPECT_STREQ(c.expected, buffer.Text());
            // The old "zz" and its terminator already take three bytes, so for smaller sizes the
            // guards only begin there.
            EXPECT_TRUE(buffer.IsUntouchedFrom(std::max<size_t>(c.dstSize, 3)));
        }
        else
        {
            EXPECT_STREQ("zz", buffer.Text());
            EXPECT_TRUE(buffer.IsUntouchedFrom(3));
        }
        if (c.report != nullptr)
            EXPECT_EQ(std::vector<std::string>{c.report}, capture.Errors());
        else
            EXPECT_TRUE(capture.Errors().empty());
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST(StringLibTest, CopyOntoItselfAssertsAndOverlappingCopiesKeepTheText)
{
    OutputCapture capture;
    char text[16] = "abcdef";
    StringCopy(text, sizeof(text), text);
    EXPECT_STREQ("abcdef", text);
    EXPECT_EQ(std::vector<std::string>{"dst != src"}, capture.Asserts());

    StringCopy(text, sizeof(text), text + 2); // source ahead of the destination
    EXPECT_STREQ("cdef", text);
    // Here the destination starts inside the source. A plain front-to-back copy would overwrite
    // "ef" and the terminator before reading them and would repeat "cd", so the copy must handle
    // overlap.
    StringCopy(text + 2, sizeof(text) - 2, text); // source behind the destination
    EXPECT_STREQ("cdcdef", text);
    EXPECT_TRUE(capture.Errors().empty());
}

// One append call onto an existing text.
struct AppendCase
{
    const char* initial;
    // Counts the whole destination, including the text already there: "ab" in a size of 4 has room
    // for one more character. The reports repeat this number, along with the full length of the
    // appended text.
    size_t dstSize;
    const char* src;
    const char* expected;
    int32_t result;
    const char* report;
};

TEST(StringLibTest, AppendTable)
{
    const AppendCase cases[] = {
        {"ab", 4, "cd", "abc", kStringResultInsufficientBuffer,
         "StringAppend failed. hr:-2147024774 , dstSize:4 , srcSize:2"},
        {"ab", 5, "cd", "abcd", kStringResultOk, nullptr},
        {"", 3, "", "", kStringResultOk, nullptr},
        {"abc", 4, "d", "abc", kStringResultInsufficientBuffer,
         "StringAppend failed. hr:-2147024774 , dstSize:4 , srcSize:1"},
        // No terminator within the size: nothing may be read or written past it.
        {"abcdef", 3, "x", "abcdef", kStringResultInvalidArgument,
         "StringAppend failed. hr:-2147024809 , dstSize:3 , srcSize:1"},
        {"ab", 0, "xyz", "ab", kStringResultInvalidArgument,
         "StringAppend failed. hr:-2147024809 , dstSize:0 , srcSize:3"},
    };
    for (const AppendCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.initial) + " + " + c.src);
        OutputCapture capture;
        GuardedBuffer buffer(c.initial);
        EXPECT_EQ(c.result, StringAppend(buffer.Text(), c.dstSize, c.src));
        EXPECT_STREQ(c.expected, buffer.Text());
        // For "abcdef" with a stated size of 3, the initial text itself takes seven bytes, so the
        // guards are checked from there.
        EXPECT_TRUE(buffer.IsUntouchedFrom(std::max(c.dstSize, std::strlen(c.initial) + 1)));
        if (c.report != nullptr)
            EXPECT_EQ(std::vector<std::string>{c.report}, capture.Errors());
        else
            EXPECT_TRUE(capture.Errors().empty());
    }
}

TEST(StringLibTest, AppendOfOwnTextDoublesIt)
{
    OutputCapture capture;
    char text[16] = "abc";
    // The first appended character lands on the terminator of the source, so the source's end has
    // to be known before writing starts.
    StringAppend(text, sizeof(text), text);
    EXPECT_STREQ("abcabc", text);
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringLibTest, AppendCharStopsAtTheCapacity)
{
    OutputCapture capture;
    GuardedBuffer buffer("ab");
    StringAppendChar(buffer.Text(), 4, 'c');
    EXPECT_STREQ("abc", buffer.Text());
    EXPECT_TRUE(capture.Asserts().empty());
    // Three characters and the terminator fill the size of 4, so the character is dropped with an
    // assertion, not a logged error.
    StringAppendChar(buffer.Text(), 4, 'd');
    EXPECT_STREQ("abc", buffer.Text());
    EXPECT_TRUE(buffer.IsUntouchedFrom(4));
    EXPECT_EQ(std::vector<std::string>{"end < dstSize"}, capture.Asserts());

    char16_t wide[3] = u"a";
    // The size counts 16-bit units: 3 holds two characters, and the next call is refused like the
    // narrow one.
    WideStringAppendChar(wide, 3, u'\u00e9');
    EXPECT_EQ(u"a\u00e9", ToU16(wide));
    WideStringAppendChar(wide, 3, u'x');
    EXPECT_EQ(u"a\u00e9", ToU16(wide));
    EXPECT_EQ(2u, capture.Asserts().size());
}

// One substring call; the destination has the fixed capacity that the function expects.
struct SubstringCase
{
    const char* src;
    int32_t begin;
    int32_t count;
    const char* expected;
    int32_t result;
};

TEST(StringLibTest, CopySubstringTable)
{
    // A count reaching past the end is shortened, so 4 and 10 give "ef". Starting exactly at the
    // end, at 6, is valid and gives an empty text, while 7 is refused, as are negative values and
    // a count of 2147483647.
    const SubstringCase cases[] = {
        {"abcdef", 1, 3, "bcd", kStringResultOk},
        {"abcdef", 4, 10, "ef", kStringResultOk},
        {"abcdef", 6, 1, "", kStringResultOk},
        {"abcdef", 0, 0, "", kStringResultOk},
        {"abcdef", 0, 2147483647, "", kStringResultInvalidArgument},
        {"abcdef", 0, -1, "", kStringResultInvalidArgument},
        // A start past the source's end would read outside it.
        {"abcdef", 7, 1, "", kStringResultInvalidArgument},
        {"abcdef", -1, 2, "", kStringResultInvalidArgument},
    };
    for (const SubstringCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.begin) + "," + std::to_string(c.count));
        OutputCapture capture;
        // Holds text beforehand to show that a refused call empties the destination, unlike a
        // plain copy with an invalid size.
        char dst[kStringCopySubstringCapacity] = "old";
        EXPECT_EQ(c.result, StringCopySubstring(dst, c.src, c.begin, c.count));
        EXPECT_STREQ(c.expected, dst);
        if (c.result != kStringResultOk)
            EXPECT_EQ(std::vector<std::string>{"StringCchCopyNA failed. " + std::to_string(c.result)},
                      capture.Errors());
        else
            EXPECT_TRUE(capture.Errors().empty());
    }
}

TEST(StringLibTest, CopySubstringCutsAt255Characters)
{
    OutputCapture capture;
    const std::string source(300, 'q');
    char dst[kStringCopySubstringCapacity + 1];
    // Sits one past the capacity and must survive the cut.
    dst[kStringCopySubstringCapacity] = kSentinel;
    // The source has 290 characters from position 10, so all 280 requested exist and only the
    // capacity causes the cut to 255.
    EXPECT_EQ(kStringResultInsufficientBuffer, StringCopySubstring(dst, source.c_str(), 10, 280));
    EXPECT_EQ(std::string(255, 'q'), dst);
    EXPECT_EQ(kSentinel, dst[kStringCopySubstringCapacity]);
    EXPECT_EQ(std::vector<std::string>{std::string("StringCchCopyNA failed. ") + kCutCode}, capture.Errors());
}

TEST(StringLibTest, WideCopyWholeText)
{
    OutputCapture capture;
    char16_t dst[4] = u"zz";
    EXPECT_EQ(kStringResultOk, WideStringCopy(dst, 4, u"abc"));
    EXPECT_EQ(u"abc", ToU16(dst));
    EXPECT_EQ(kStringResultInsufficientBuffer, WideStringCopy(dst, 4, u"abcdef"));
    EXPECT_EQ(u"abc", ToU16(dst));
    EXPECT_EQ(std::vector<std::string>{std::string("WideStringCopy failed. ") + kCutCode}, capture.Errors());
}

// One wide copy of a range out of "abcdef".
struct WideRangeCase
{
    size_t dstSize;
    int32_t begin;
    int32_t count;
    const char16_t* expected;
    const char* report;
};

TEST(StringLibTest, WideCopyRangeTable)
{
    // A range that passes the source's end is refused whole, unlike the narrow substring: 3 plus 5
    // exceeds 6, so "old" stays. A valid range that is too long for the destination is cut
    // instead, as with "bc" for a size of 3.
    const WideRangeCase cases[] = {
        {8, 1, 3, u"bcd", nullptr},
        {8, 0, 6, u"abcdef", nullptr},
        {8, 3, 5, u"old", "WideStringCopy out of bounds. Length:6 , Begin:3 , Count:5"},
        {8, -1, 2, u"old", "WideStringCopy out of bounds. Length:6 , Begin:-1 , Count:2"},
        {3, 1, 4, u"bc", "WideStringCopy failed { hr:8007007a , dstSize:3 , srcLenght:6 , begin:1 , count:4 }"},
        {0, 1, 4, u"old", "WideStringCopy failed { hr:80070057 , dstSize:0 , srcLenght:6 , begin:1 , count:4 }"},
    };
    for (const WideRangeCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.begin) + "," + std::to_string(c.count));
        OutputCapture capture;
        char16_t dst[8] = u"old";
        WideStringCopy(dst, c.dstSize, u"abcdef", c.begin, c.count);
        EXPECT_EQ(std::u16string(c.expected), ToU16(dst));
        if (c.report != nullptr)
            EXPECT_EQ(std::vector<std::string>{c.report}, capture.Errors());
        else
            EXPECT_TRUE(capture.Errors().empty());
    }
}

TEST(StringLibTest, WideAppendReportsTheCut)
{
    OutputCapture capture;
    char16_t dst[5] = u"ab";
    EXPECT_EQ(kStringResultOk, WideStringAppend(dst, 5, u"c"));
    // Three characters and a terminator leave one free unit out of five, so "d" is kept and "e" is
    // lost.
    EXPECT_EQ(kStringResultInsufficientBuffer, WideStringAppend(dst, 5, u"de"));
    EXPECT_EQ(u"abcd", ToU16(dst));
    // The wide append reports under the narrow function's name and without sizes.
    EXPECT_EQ(std::vector<std::string>{std::string("StringAppend failed. ") + kCutCode}, capture.Errors());
}

// One replacement, with the resulting text and the number of matches it must return.
struct ReplaceCase
{
    const char* src;
    const char* match;
    const char* replace;
    const char* expected;
    int32_t count;
};

TEST(StringLibTest, ReplaceTable)
{
    // Matches are taken from left to right without overlapping, so "aaa" holds "aa" once and gives
    // "ba". The inserted text is not searched again; otherwise replacing "%" with "%%" would never
    // end.
    const ReplaceCase cases[] = {
        {"a-b-c", "-", "--", "a--b--c", 2}, {"", "x", "yy", "", 0},          {"aaaa", "aa", "b", "bb", 2},
        {"aaa", "aa", "b", "ba", 1},        {"100%", "%", "%%", "100%%", 1}, {"abc", "x", "y", "abc", 0},
        {"abc", "abc", "", "", 1},
    };
    for (const ReplaceCase& c : cases)
    {
        SCOPED_TRACE(c.src);
        OutputCapture capture;
        char dst[32] = "old";
        EXPECT_EQ(c.count, StringReplace(c.src, dst, sizeof(dst), c.match, c.replace));
        EXPECT_STREQ(c.expected, dst);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(StringLibTest, ReplaceThatDoesNotFitIsCutAndTheScanGoesOn)
{
    OutputCapture capture;
    GuardedBuffer buffer;
    // After "x" two of the three "b" fit, which gives the first error. The second "x" meets a full
    // buffer and asserts, and the second replacement fails again. Both matches still count, so the
    // return value does not tell whether the result was cut.
    EXPECT_EQ(2, StringReplace("xaxa", buffer.Text(), 4, "a", "bbb"));
    EXPECT_STREQ("xbb", buffer.Text());
    EXPECT_TRUE(buffer.IsUntouchedFrom(4));
    const std::string cut = "StringAppend failed. hr:-2147024774 , dstSize:4 , srcSize:3";
    EXPECT_EQ(std::vector<std::string>({cut, cut}), capture.Errors());
    EXPECT_EQ(std::vector<std::string>{"end < dstSize"}, capture.Asserts());
}

TEST(StringLibTest, ReplaceWithEmptyMatchEndsAndKeepsTheText)
{
    OutputCapture capture;
    char dst[16];
    // An empty match would be found at every position without advancing, so the call asserts,
    // copies the source unchanged and counts nothing.
    EXPECT_EQ(0, StringReplace("abc", dst, sizeof(dst), "", "x"));
    EXPECT_STREQ("abc", dst);
    EXPECT_EQ(std::vector<std::string>{"!IsStringEmpty(match)"}, capture.Asserts());
}

TEST(StringLibTest, ReplaceIntoItsOwnSourceLeavesItAlone)
{
    OutputCapture capture;
    char text[16] = "a-b";
    // Building the result in place would destroy the source being scanned, so the call stops at
    // the assertion of the copy.
    EXPECT_EQ(0, StringReplace(text, text, sizeof(text), "-", "+"));
    EXPECT_STREQ("a-b", text);
    EXPECT_EQ(std::vector<std::string>{"dst != src"}, capture.Asserts());
}

TEST_F(StringPrintTest, ExactFitIsSilentAndTheFirstCutIsReportedOnce)
{
    OutputCapture capture;
    GuardedBuffer buffer;
    // Five characters and the terminator fill the size of 6 exactly, which is no failure.
    EXPECT_EQ(kStringResultOk, StringPrint(buffer.Text(), 6, "%s-%d", "ab", 42));
    EXPECT_STREQ("ab-42", buffer.Text());
    EXPECT_TRUE(capture.IsClean());

    EXPECT_EQ(kStringResultInsufficientBuffer, StringPrint(buffer.Text(), 6, "%s-%d", "ab", 123));
    EXPECT_STREQ("ab-12", buffer.Text());
    EXPECT_TRUE(buffer.IsUntouchedFrom(6));
    EXPECT_EQ(std::vector<std::string>{"StringPrintWithVaList failed (hr=-2147024774) : '%%s-%%d'"}, capture.Errors());
    EXPECT_FALSE(g_printFailureNotReported);

    // Later failures still cut the text and return the code; only the report is left out.
    EXPECT_EQ(kStringResultInsufficientBuffer, StringPrint(buffer.Text(), 3, "%d", 12345));
    EXPECT_STREQ("12", buffer.Text());
    EXPECT_EQ(1u, capture.Errors().size());
}

TEST_F(StringPrintTest, InvalidSizeLeavesTheDestinationAlone)
{
    OutputCapture capture;
    GuardedBuffer buffer("keep");
    // A size of zero leaves no place even for a terminator, so nothing is written, but the failure
    // is reported like a cut.
    EXPECT_EQ(kStringResultInvalidArgument, StringPrint(buffer.Text(), 0, "%d", 1));
    EXPECT_STREQ("keep", buffer.Text());
    EXPECT_EQ(std::vector<std::string>{std::string("StringPrintWithVaList failed (hr=") + kInvalidCode + ") : '%%d'"},
              capture.Errors());
}

TEST_F(StringPrintTest, ReportedFormatIsCutTo255Characters)
{
    OutputCapture capture;
    // The "%d" lies beyond the 255 characters kept for the report, so the quoted format ends
    // without it. Shortening the format is itself a failed copy and logs its own error first.
    const std::string format = std::string(300, 'f') + "%d";
    char dst[4];
    StringPrint(dst, sizeof(dst), format.c_str(), 1);
    ASSERT_EQ(2u, capture.Errors().size());
    EXPECT_EQ(std::string("StringCopy failed. ") + kCutCode, capture.Errors()[0]);
    EXPECT_EQ("StringPrintWithVaList failed (hr=-2147024774) : '" + std::string(255, 'f') + "'", capture.Errors()[1]);
}

TEST_F(StringPrintTest, OnlyOneOfManyFailingThreadsReports)
{
    OutputCapture capture;
    std::vector<std::thread> threads;
    // All 1600 prints put six digits into four bytes and fail. Testing and clearing the flag must
    // be one atomic step, or two threads could both find it set and report.
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i)
            {
                char dst[4];
                StringPrint(dst, sizeof(dst), "%d", 100000 + i);
            }
        });
    }
    // The errors are compared only once no thread can add to them.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::vector<std::string>{"StringPrintWithVaList failed (hr=-2147024774) : '%%d'"}, capture.Errors());
}

TEST(StringLibTest, WidePrintFormatsUtf16AndUtf8Arguments)
{
    OutputCapture capture;
    char16_t dst[kWideStringPrintCapacity];
    // "%s" takes UTF-16 text and "%hs" takes UTF-8, whose two-byte e acute becomes one unit. The
    // width of 5 puts a space before 3.14, and "%-3s" fills up on the right.
    WidePrint(dst, u"%s|%hs|%d|%5.2f|%-3s|%c|%x|%%", u"w\u00e9", "n\xc3\xa9", -7, 3.14159, u"a", u'\u00e9', 255u);
    EXPECT_EQ(u"w\u00e9|n\u00e9|-7| 3.14|a  |\u00e9|ff|%", ToU16(dst));
    // The star takes its precision, 2, from the arguments and so keeps "ab". The number does not
    // fit in 32 bits, so the length modifier has to be respected.
    WidePrint(dst, u"%lld %.*s", static_cast<long long>(-9000000000), 2, u"abcdef");
    EXPECT_EQ(u"-9000000000 ab", ToU16(dst));
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringLibTest, WidePrintCutsAt128Characters)
{
    OutputCapture capture;
    char16_t dst[kWideStringPrintCapacity + 1];
    // A guard just past the capacity shows whether the cut still writes beyond it.
    dst[kWideStringPrintCapacity] = u'#';
    const std::u16string exact(128, u'x');
    WidePrint(dst, u"%s", exact.c_str());
    EXPECT_EQ(exact, ToU16(dst));
    EXPECT_TRUE(capture.Asserts().empty());

    const std::u16string longer(129, u'y');
    // One character over the limit loses that character and asserts, where exactly 128 passed
    // silently.
    WidePrint(dst, u"%s", longer.c_str());
    EXPECT_EQ(std::u16string(128, u'y'), ToU16(dst));
    EXPECT_EQ(u'#', dst[kWideStringPrintCapacity]);
    EXPECT_EQ(std::vector<std::string>{"!FAILED(hr)"}, capture.Asserts());
}

TEST(StringLibTest, WidePrintRefusesAnUnknownConversion)
{
    OutputCapture capture;
    char16_t dst[kWideStringPrintCapacity];
    // Output stops at the conversion it does not accept and keeps what came before, with the same
    // assertion as a cut.
    WidePrint(dst, u"ab%n", nullptr);
    EXPECT_EQ(u"ab", ToU16(dst));
    EXPECT_EQ(std::vector<std::string>{"!FAILED(hr)"}, capture.Asserts());
}

// One text with the result of trimming it at either end; each trim starts from the untouched text.
struct TrimCase
{
    const char* text;
    const char* leadingTrimmed;
    const char* trailingTrimmed;
};

TEST(StringLibTest, TrimTable)
{
    // Only the named end changes and inner blanks stay, as " a b " shows. A text of nothing but
    // whitespace becomes empty from both sides.
    const TrimCase cases[] = {
        {"\t\n b", "b", "\t\n b"},
        {"a \t\r\n", "a \t\r\n", "a"},
        {"a\n\r\t ", "a\n\r\t ", "a"},
        {" \t\r\n", "", ""},
        {"", "", ""},
        {" a b ", "a b ", " a b"},
        {"ab", "ab", "ab"},
    };
    for (const TrimCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        OutputCapture capture;
        char text[32];
        std::strcpy(text, c.text);
        StringTrimLeading(text, sizeof(text));
        EXPECT_STREQ(c.leadingTrimmed, text);
        // The leading trim worked in place, so the text has to be restored first.
        std::strcpy(text, c.text);
        StringTrimTrailing(text, kWhitespaceCharacters);
        EXPECT_STREQ(c.trailingTrimmed, text);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(StringLibTest, TrimTrailingUsesTheGivenSet)
{
    char text[] = "path//";
    StringTrimTrailing(text, "/");
    EXPECT_STREQ("path", text);
}

TEST(StringLibTest, Utf8ToUtf16)
{
    OutputCapture capture;
    const char* text = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"; // a, e acute, euro sign, a face beyond the BMP
    // A null destination with size 0 only measures. The characters need 1, 1, 1 and 2 units, the
    // last being a surrogate pair, and the terminator makes 6.
    EXPECT_EQ(6, ConvertUtf8ToUtf16(nullptr, 0, text));
    char16_t dst[8];
    EXPECT_EQ(6, ConvertUtf8ToUtf16(dst, 8, text));
    EXPECT_EQ(u"a\u00e9\u20ac\U0001F600", ToU16(dst));
    EXPECT_TRUE(capture.IsClean());

    // One unit too few fails the whole conversion: the result is 0 and the destination is emptied,
    // not cut.
    EXPECT_EQ(0, ConvertUtf8ToUtf16(dst, 5, text));
    EXPECT_EQ(u"", ToU16(dst));
    EXPECT_EQ(std::vector<std::string>{"Failed to convert from Utf8 to Utf16: 122"}, capture.Errors());
}

TEST(StringLibTest, MalformedUtf8BecomesReplacementCharacters)
{
    char16_t dst[16];
    // A stray continuation byte, a cut two-byte sequence, an encoded surrogate, an overlong slash.
    ConvertUtf8ToUtf16(dst, 16, "\x80z\xc3z\xed\xa0\x80z\xc0\xafz");
    // The stray byte and the cut sequence give one replacement each, the encoded surrogate gives
    // three and the overlong slash two. The "z" after the cut sequence is kept.
    EXPECT_EQ(u"\uFFFDz\uFFFDz\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFDz", ToU16(dst));
}

TEST(StringLibTest, TextsLongerThan256CharactersConvertWhenMeasuredFirst)
{
    OutputCapture capture;
    const std::string text(1000, 'k');
    const int32_t needed = ConvertUtf8ToUtf16(nullptr, 0, text.c_str());
    // The measured size includes the terminator, so it can be used directly as the buffer size.
    ASSERT_EQ(1001, needed);
    std::vector<char16_t> wide(static_cast<size_t>(needed));
    EXPECT_EQ(needed, ConvertUtf8ToUtf16(wide.data(), needed, text.c_str()));
    std::vector<char> back(static_cast<size_t>(needed));
    // The same size is enough for the way back because this text is ASCII, one byte for each unit.
    EXPECT_TRUE(ConvertUtf16ToUtf8(back.data(), needed, wide.data()));
    EXPECT_EQ(text, back.data());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringLibTest, Utf16ToUtf8)
{
    OutputCapture capture;
    char dst[16];
    EXPECT_TRUE(ConvertUtf16ToUtf8(dst, sizeof(dst), u"a\u00e9\u20ac\U0001F600"));
    EXPECT_STREQ("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", dst);
    // Half a surrogate pair is not a failure; it becomes the three-byte replacement character and
    // the call still returns true.
    const char16_t loneSurrogate[] = {u'x', 0xD800, u'y', 0};
    EXPECT_TRUE(ConvertUtf16ToUtf8(dst, sizeof(dst), loneSurrogate));
    EXPECT_STREQ("x\xef\xbf\xbdy", dst);
    EXPECT_TRUE(capture.IsClean());

    EXPECT_FALSE(ConvertUtf16ToUtf8(dst, 0, u"a"));
    EXPECT_EQ(std::vector<std::string>{"dstBufferSize > 0"}, capture.Asserts());
}

TEST(StringLibTest, FailedUtf16ToUtf8ReportsTheCodeUnits)
{
    OutputCapture capture;
    std::u16string source;
    // Each of these units needs two bytes in UTF-8, 80 in all, so the conversion cannot fit into
    // eight bytes.
    for (int i = 0; i < 40; ++i)
        source += static_cast<char16_t>(0x0100 + i);
    char dst[8] = "old";
    EXPECT_FALSE(ConvertUtf16ToUtf8(dst, sizeof(dst), source.c_str()));
    EXPECT_STREQ("", dst);

    std::string expected = "Failed to convert from Utf16 to Utf8. Length: 40\nBytes:\n";
    char pair[16];
    for (int i = 0; i < 40; ++i)
    {
        // The dump gives the low byte of each unit first, so 0x0105 reads "05 01".
        std::snprintf(pair, sizeof(pair), "%02x 01 ", i);
        expected += pair;
        // A row holds 32 units, and the last, shorter row ends with a line break as well.
        if (i == 31 || i == 39)
            expected += "\n";
    }
    EXPECT_EQ(std::vector<std::string>{expected}, capture.Errors());
}

TEST(StringLibTest, Comparisons)
{
    OutputCapture capture;
    EXPECT_TRUE(AreStringsEqual("abc", "abc"));
    EXPECT_FALSE(AreStringsEqual("abc", "ABC"));
    EXPECT_LT(StringCompare("abc", "abd"), 0);
    EXPECT_GT(StringCompare("b", "abc"), 0);
    EXPECT_EQ(0, StringCompareNoCase("Hello World", "hELLO wORLD"));
    // Without folding, "B" would sort before "a" and the sign would be reversed.
    EXPECT_LT(StringCompareNoCase("apple", "Banana"), 0);
    EXPECT_GT(StringCompareNoCase("abc", "AB"), 0);
    // Only ASCII letters fold: an upper-case e acute stays apart from the lower-case one.
    EXPECT_NE(0, StringCompareNoCase("\xc3\x89", "\xc3\xa9"));
    EXPECT_TRUE(capture.IsClean());

    // A null asserts and then compares like an empty text, which is why it differs from "x" but
    // equals "" below.
    EXPECT_FALSE(AreStringsEqual(nullptr, "x"));
    EXPECT_EQ(std::vector<std::string>{"lhs != NULL"}, capture.Asserts());
    EXPECT_TRUE(AreStringsEqual("", nullptr));
    EXPECT_EQ(std::vector<std::string>({"lhs != NULL", "rhs != NULL"}), capture.Asserts());
}

TEST(StringLibTest, LengthAndSearch)
{
    EXPECT_TRUE(IsStringEmpty(""));
    EXPECT_FALSE(IsStringEmpty(" "));
    // Length counts bytes, not characters: the e acute takes two of the five.
    EXPECT_EQ(5, GetStringLength("h\xc3\xa9ll"));
    EXPECT_EQ(3, GetWideStringLength(u"abc"));
    const char* text = "one two two";
    EXPECT_EQ(text + 4, StringFind(text, "two"));
    EXPECT_EQ(nullptr, StringFind(text, "three"));
}

// One text with its reading as a bool and as a zero.
struct ValueTextCase
{
    const char* text;
    bool isBool;
    bool boolValue;
    bool isZero;
};

TEST(StringLibTest, BoolAndZeroTexts)
{
    // Only the exact lower-case words count as bools, and only "0" and "-0" count as zero; other
    // spellings such as "00" or "0.0" do not.
    const ValueTextCase cases[] = {
        {"true", true, true, false}, {"false", true, false, false}, {"True", false, false, false},
        {"1", false, false, false},  {"", false, false, false},     {"0", false, false, true},
        {"-0", false, false, true},  {"00", false, false, false},   {"+0", false, false, false},
        {" 0", false, false, false}, {"0.0", false, false, false},
    };
    for (const ValueTextCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected value, so a successful call must visibly change
        // it and a failed one must visibly leave it alone.
        bool value = !c.boolValue;
        const bool untouched = value;
        EXPECT_EQ(c.isBool, StringToBool(c.text, value));
        EXPECT_EQ(c.isBool ? c.boolValue : untouched, value);
        EXPECT_EQ(c.isZero, IsStringZero(c.text));
        // The two zero checks must agree on every text.
        EXPECT_EQ(c.isZero, StringIsZero(c.text));
    }

    OutputCapture capture;
    bool value = true;
    EXPECT_FALSE(StringToBool(nullptr, value));
    EXPECT_FALSE(IsStringZero(nullptr));
    EXPECT_EQ(std::vector<std::string>({"lhs != NULL", "lhs != NULL"}), capture.Asserts());
}

TEST(StringLibTest, Int64Text)
{
    FixedString<256> text;
    // The smallest value has no positive counterpart in 64 bits, so converting by negating it
    // first would overflow.
    Int64ToString(text, INT64_MIN);
    EXPECT_STREQ("-9223372036854775808", text);
    // Needs more than the 53 bits a double holds exactly, so a detour through floating point would
    // change the last digits.
    Int64ToString(text, 76561197960287930);
    EXPECT_STREQ("76561197960287930", text);
}

TEST(StringLibTest, IndentTextFollowsTheTraceDepthUpTo255Characters)
{
    OutputCapture capture;
    FixedString<256> indent("stale");
    // Each level of depth adds two spaces, so 3 gives six, and the old text is replaced.
    g_windowTraceDepth = 3;
    MakeIndentString(indent);
    EXPECT_STREQ("      ", indent);
    g_windowTraceDepth = 0;
    MakeIndentString(indent);
    EXPECT_STREQ("", indent);
    EXPECT_TRUE(capture.IsClean());

    // 200 levels ask for 400 spaces. After 127 levels there are 254, the next append fits one more
    // and fails, and the single error shows that the loop ends there.
    g_windowTraceDepth = 200;
    MakeIndentString(indent);
    // The depth is global, so it is set back before the checks and does not reach other tests.
    g_windowTraceDepth = 0;
    EXPECT_EQ(std::string(255, ' '), indent.GetBuffer());
    EXPECT_EQ(std::vector<std::string>{"StringAppend failed. hr:-2147024774 , dstSize:256 , srcSize:2"},
              capture.Errors());
}

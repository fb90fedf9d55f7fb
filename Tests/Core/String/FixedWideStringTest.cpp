/*
 * Checks that a fixed-capacity UTF-16 string cuts at its capacity less one, and that a cut copy
 * logs an error whereas a cut format raises an assertion.
 */
#include "Core/String/FixedWideString.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FixedWideStringTest, CopyCutsAndReports)
{
    OutputCapture capture;
    FixedWideString<4> text(u"ab\u00e9");
    EXPECT_EQ(std::u16string(u"ab\u00e9"), std::u16string(text));
    EXPECT_TRUE(capture.IsClean());
    text = u"abcdef";
    EXPECT_EQ(std::u16string(u"abc"), std::u16string(text));
    EXPECT_EQ(3, text.Length());
    EXPECT_EQ(std::vector<std::string>{"WideStringCopy failed. -2147024774"}, capture.Errors());
}

TEST(FixedWideStringTest, FormatCutsWithAnAssertion)
{
    OutputCapture capture;
    FixedWideString<kWideStringPrintCapacity> text;
    text.Format(u"%s %d", u"n", 5);
    EXPECT_EQ(std::u16string(u"n 5"), std::u16string(text));
    EXPECT_TRUE(capture.IsClean());

    FixedWideString<6> small;
    // Seven digits meet a capacity of 6, so five are kept beside the terminator.
    small.Format(u"%d", 1234567);
    EXPECT_EQ(std::u16string(u"12345"), std::u16string(small));
    EXPECT_EQ(std::vector<std::string>{"!FAILED(hr)"}, capture.Asserts());
}

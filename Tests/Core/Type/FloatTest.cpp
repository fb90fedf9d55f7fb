/*
 * Checks how floats are written to text and read back, format by format. Tables pin exact results,
 * and further tests compare against strtod, strtol and snprintf as references. The reference tests
 * rely on the process being in the C locale, so the last test, which switches to a decimal comma,
 * sets it back when it ends. OutputCapture collects the assertions that bad formats and precisions
 * are expected to raise.
 */
#include "Core/Type/Float.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
struct ToStringCase
{
    float value;
    FloatFormat format;
    const char* expected;
};

// Default acts like six decimals with trailing zeros cut down to one: 123.456f gives "123.456001",
// and 1e-7f gives "0.0", without a minus even when negative. Bits writes the float's 32 bits as a
// signed integer, so 1.0f (0x3F800000) is 1065353216. The Round formats take halves upwards, not
// away from zero: 2.5 gives "3" but -2.5 gives "-2", and -1.25 at one decimal gives "-1.2". The
// WithSign formats put a plus before zero as well.
const ToStringCase kToStringCases[] = {
    {1.5f, FloatFormat::Default, "1.5"},
    {2.0f, FloatFormat::Default, "2.0"},
    {0.1f, FloatFormat::Default, "0.1"},
    {-0.0f, FloatFormat::Default, "0.0"},
    {1e-7f, FloatFormat::Default, "0.0"},
    {-1e-7f, FloatFormat::Default, "0.0"},
    {100.0f, FloatFormat::Default, "100.0"},
    {-2.25f, FloatFormat::Default, "-2.25"},
    {123.456f, FloatFormat::Default, "123.456001"},
    {3.4028235e38f, FloatFormat::Default, "340282346638528859811704183484516925440.0"},
    {1.0f, FloatFormat::Bits, "1065353216"},
    {-2.0f, FloatFormat::Bits, "-1073741824"},
    {0.5f, FloatFormat::PercentageZeroDecimal, "50%"},
    {0.1234f, FloatFormat::PercentageOneDecimal, "12.3%"},
    {0.1234f, FloatFormat::PercentageTwoDecimal, "12.34%"},
    {0.1234f, FloatFormat::PercentageThreeDecimal, "12.340%"},
    {0.1f, FloatFormat::PercentageZeroDecimalWithSign, "+10%"},
    {0.1234f, FloatFormat::PercentageOneDecimalWithSign, "+12.3%"},
    {-0.05f, FloatFormat::PercentageOneDecimalWithSign, "-5.0%"},
    {0.0f, FloatFormat::PercentageTwoDecimalWithSign, "+0.00%"},
    {-0.5f, FloatFormat::PercentageThreeDecimalWithSign, "-50.000%"},
    {1.99f, FloatFormat::Floor, "1"},
    {-0.5f, FloatFormat::FloorWithSign, "-1"},
    {1.01f, FloatFormat::Roof, "2"},
    {0.2f, FloatFormat::RoofWithSign, "+1"},
    {2.5f, FloatFormat::RoundZeroDecimal, "3"},
    {-2.5f, FloatFormat::RoundZeroDecimal, "-2"},
    {2.49f, FloatFormat::RoundZeroDecimal, "2"},
    {-0.3f, FloatFormat::RoundZeroDecimal, "0"},
    {0.0f, FloatFormat::RoundZeroDecimalWithSign, "+0"},
    {1.25f, FloatFormat::RoundOneDecimal, "1.3"},
    {-1.25f, FloatFormat::RoundOneDecimalWithSign, "-1.2"},
    {0.125f, FloatFormat::RoundTwoDecimal, "0.13"},
    {3.14159f, FloatFormat::RoundTwoDecimalWithSign, "+3.14"},
    {1.0625f, FloatFormat::RoundThreeDecimal, "1.063"},
    {-1.0625f, FloatFormat::RoundThreeDecimalWithSign, "-1.062"},
};

struct FromStringCase
{
    FloatFormat format;
    const char* text;
    bool isValid;
    // Compared for invalid rows too, since text that is no number still has to set the output to
    // zero.
    float expected;
};

const FromStringCase kFromStringCases[] = {
    {FloatFormat::Default, "1e3", true, 1000.0f},    {FloatFormat::Default, "1.5", true, 1.5f},
    {FloatFormat::Default, " -2.25", true, -2.25f},  {FloatFormat::Default, "1.5abc", true, 1.5f},
    {FloatFormat::Default, " 0.00 ", true, 0.0f},    {FloatFormat::Default, "-0", true, 0.0f},
    {FloatFormat::Default, "", true, 0.0f},          {FloatFormat::Default, "x", false, 0.0f},
    {FloatFormat::Default, "zero", false, 0.0f},     {FloatFormat::Bits, "1065353216", true, 1.0f},
    {FloatFormat::Bits, "-1073741824", true, -2.0f},
};

// Switches the whole process to a locale that writes a decimal comma, building one when
// the machine has none; empty when that is impossible here.
std::string UseDecimalCommaLocale()
{
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    for (const char* name : names)
    {
        // setlocale answers null and changes nothing when the locale is not installed, so the next
        // name can be tried.
        if (std::setlocale(LC_ALL, name) != nullptr)
            return name;
    }
    // A writable array rather than a pointer to a literal, because mkdtemp replaces the trailing X
    // characters in place.
    char folder[] = "/tmp/kestu-locale-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return "";
    const std::string command = std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    // Only a failure to start a shell gives -1. If localedef itself is absent or fails, the
    // setlocale call below answers null instead.
    if (std::system(command.c_str()) == -1)
        return "";
    // glibc looks for locales in LOCPATH, so it has to be set before setlocale can find the one
    // just built.
    setenv("LOCPATH", folder, 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ? "de_DE.UTF-8" : "";
}
}

TEST(FloatTest, ToStringTable)
{
    OutputCapture capture;
    for (const ToStringCase& c : kToStringCases)
    {
        SCOPED_TRACE(std::string(FloatFormatToString(c.format)) + " of " + std::to_string(c.value));
        EXPECT_STREQ(c.expected, Float::ToString(c.value, c.format));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(FloatTest, UnknownFormatAssertsAndGivesEmptyText)
{
    OutputCapture capture;
    EXPECT_STREQ("", Float::ToString(1.0f, static_cast<FloatFormat>(kFloatFormatCount)));
    // Invalid raises an assertion here, although FloatFormatToString accepts it quietly.
    EXPECT_STREQ("", Float::ToString(1.0f, FloatFormat::Invalid));
    EXPECT_EQ(std::vector<std::string>({"false", "false"}), capture.Asserts());
}

TEST(FloatTest, ToStringWithPrecision)
{
    OutputCapture capture;
    EXPECT_STREQ("3.14", Float::ToStringWithPrecision(3.14159f, 2));
    EXPECT_STREQ("-3", Float::ToStringWithPrecision(-2.75f, 0));
    EXPECT_TRUE(capture.IsClean());
    // In printf a negative precision counts as none given, which means six decimals; the text
    // expected here follows that rule after the assertion.
    EXPECT_STREQ("3.141590", Float::ToStringWithPrecision(3.14159f, -1));
    EXPECT_EQ(std::vector<std::string>{"precision >= 0"}, capture.Asserts());
}

TEST(FloatTest, FromStringTable)
{
    OutputCapture capture;
    for (const FromStringCase& c : kFromStringCases)
    {
        SCOPED_TRACE(c.text);
        // A start value that no row expects, so a reading that leaves the output untouched is
        // noticed.
        float value = 99.0f;
        EXPECT_EQ(c.isValid, Float::FromString(c.format, c.text, value));
        EXPECT_EQ(c.expected, value);
    }
    EXPECT_TRUE(capture.IsClean());
}

// The C library in the C locale is the reference: every reading keeps its meaning.
TEST(FloatTest, TextsReadAsTheCLibraryReadsThem)
{
    // Covers doubled signs, exponents and hex prefixes that break off (where "1e" still reads as
    // 1), infinities and NaN, values too large or too small for a float or a double, and integers
    // on both sides of the int32_t limits.
    const char* texts[] = {"1e3",
                           " \t-2.25",
                           "+1.5",
                           "+-1",
                           "-+1",
                           "1.5abc",
                           ".5",
                           "5.",
                           "1e",
                           "1e+",
                           "1e-2x",
                           "0x1.8p1",
                           "-0X10",
                           "0x",
                           "0xg",
                           "0x.8",
                           "0x1p",
                           "inf",
                           "-Infinity",
                           "nan",
                           "nan(12)",
                           "1e39",
                           "-1e39",
                           "1e400",
                           "-1e400",
                           "1e-400",
                           "0.0001e-400",
                           "1e-45",
                           "1e-320",
                           "0x1p-1100",
                           "0x1p2000",
                           "",
                           "x",
                           "-",
                           "-x",
                           ".",
                           "00012.5",
                           "1e99999999999999999999",
                           "3.4028235e38",
                           "2147483647",
                           "2147483648",
                           "-2147483648",
                           "-2147483649",
                           "+12",
                           " -7x",
                           "99999999999999999999999",
                           "-99999999999999999999999"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        float value = 99.0f;
        const double reference = std::strtod(text, nullptr);
        // The returned flag is left out of the comparison: strtod gives 0 both for "x" and for a
        // real zero, so it offers no reference for validity.
        Float::FromString(FloatFormat::Default, text, value);
        // The reference is read as a double and then narrowed. 1e39 is finite as a double but
        // becomes infinity as a float, and 1e-320 becomes zero.
        const float expected = static_cast<float>(reference);
        // Bytes are compared because == would reject equal NaNs and would accept 0.0 for -0.0.
        EXPECT_EQ(0, std::memcmp(&expected, &value, sizeof(float))) << expected << " " << value;

        float bits = 0.0f;
        Float::FromString(FloatFormat::Bits, text, bits);
        // Base 10 stops at the first character that is no digit, so "1e3" gives the bits 1 and
        // "0x1.8p1" gives 0.
        const long referenceBits = std::strtol(text, nullptr, 10);
        // strtol saturates at the limits of long, which can be wider than 32 bits, so the
        // reference is clamped again: "2147483648" becomes INT32_MAX.
        const int32_t expectedBits = referenceBits > INT32_MAX   ? INT32_MAX
                                     : referenceBits < INT32_MIN ? INT32_MIN
                                                                 : static_cast<int32_t>(referenceBits);
        EXPECT_EQ(0, std::memcmp(&expectedBits, &bits, sizeof(float)));
    }
}

TEST(FloatTest, TextsWrittenAsTheCLibraryWritesThem)
{
    const float values[] = {0.0f,
                            -0.0f,
                            1e-45f,
                            1e-7f,
                            0.1f,
                            0.125f,
                            2.5f,
                            -2.5f,
                            123.456f,
                            3.4028235e38f,
                            -3.4028235e38f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float value : values)
    {
        SCOPED_TRACE(value);
        for (int precision : {0, 1, 3, 6, 9})
        {
            // Large enough for the longest text: 3.4028235e38 has 39 digits before the point, and
            // a sign, the point and nine decimals make 51 characters at most.
            char reference[128];
            // Halves follow printf here, not the Round formats: with glibc 2.5 at precision 0 is
            // "2", whereas RoundZeroDecimal gives "3".
            std::snprintf(reference, sizeof(reference), "%.*f", precision, static_cast<double>(value));
            EXPECT_STREQ(reference, Float::ToStringWithPrecision(value, precision));
        }
        char reference[128];
        // Multiplying as a double keeps the largest float finite, where 3.4028235e38f * 100 in
        // float would be infinity. The minus of -0.0f stays, giving "-0.00%", unlike in the
        // Default format.
        std::snprintf(reference, sizeof(reference), "%+.2f%%", static_cast<double>(value) * 100.0);
        EXPECT_STREQ(reference, Float::ToString(value, FloatFormat::PercentageTwoDecimalWithSign));
    }
}

TEST(FloatTest, BitsRoundTripEveryValueExactly)
{
    // Includes a subnormal, 1e-40f, and -0.0f, whose bits 0x80000000 are written as -2147483648,
    // the lowest int32_t.
    const float values[] = {0.1f, -0.0f, 1e-40f, 3.4028235e38f, -123.456f};
    for (float original : values)
    {
        float read = 0.0f;
        EXPECT_TRUE(Float::FromString(FloatFormat::Bits, Float::ToString(original, FloatFormat::Bits), read));
        // Compared by bytes so that a lost minus on -0.0f counts as a difference.
        EXPECT_EQ(0, std::memcmp(&original, &read, sizeof(float)));
    }
}

TEST(FloatTest, FormatsThatCannotBeReadAnswerFalse)
{
    OutputCapture capture;
    // Must survive both calls: a format that cannot be read leaves the output alone, whereas
    // unreadable text in a readable format sets it to zero.
    float value = 7.0f;
    EXPECT_FALSE(Float::FromString(FloatFormat::PercentageOneDecimal, "12.0%", value));
    EXPECT_FALSE(Float::FromString(static_cast<FloatFormat>(40), "1", value));
    EXPECT_EQ(7.0f, value);
    EXPECT_EQ(std::vector<std::string>({"false", "false"}), capture.Asserts());
}

TEST(FloatTest, TextIsTheSameInAnyProcessLocale)
{
    const std::string locale = UseDecimalCommaLocale();
    if (locale.empty())
        GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
    // Makes sure the comma is really in force; with a decimal point in the locale the checks below
    // would prove nothing.
    ASSERT_STREQ(",", std::localeconv()->decimal_point);

    EXPECT_STREQ("1.5", Float::ToString(1.5f, FloatFormat::Default));
    EXPECT_STREQ("+12.3%", Float::ToString(0.1234f, FloatFormat::PercentageOneDecimalWithSign));
    EXPECT_STREQ("3.14", Float::ToString(3.14159f, FloatFormat::RoundTwoDecimal));
    EXPECT_STREQ("0.25", Float::ToStringWithPrecision(0.25f, 2));
    float value = 0.0f;
    EXPECT_TRUE(Float::FromString(FloatFormat::Default, "2.5", value));
    EXPECT_EQ(2.5f, value);
    // The process locale itself is left as it was.
    EXPECT_STREQ(",", std::localeconv()->decimal_point);
    // The locale belongs to the whole process, and tests that run later in it compare against
    // strtod and snprintf, which would otherwise use the comma.
    std::setlocale(LC_ALL, "C");
}

#include "Core/Type/Float.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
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
        if (std::setlocale(LC_ALL, name) != nullptr)
            return name;
    }
    char folder[] = "/tmp/kestu-locale-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return "";
    const std::string command = std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1)
        return "";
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
    EXPECT_STREQ("", Float::ToString(1.0f, FloatFormat::Invalid));
    EXPECT_EQ(std::vector<std::string>({"false", "false"}), capture.Asserts());
}

TEST(FloatTest, ToStringWithPrecision)
{
    OutputCapture capture;
    EXPECT_STREQ("3.14", Float::ToStringWithPrecision(3.14159f, 2));
    EXPECT_STREQ("-3", Float::ToStringWithPrecision(-2.75f, 0));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_STREQ("3.141590", Float::ToStringWithPrecision(3.14159f, -1));
    EXPECT_EQ(std::vector<std::string>{"precision >= 0"}, capture.Asserts());
}

TEST(FloatTest, FromStringTable)
{
    OutputCapture capture;
    for (const FromStringCase& c : kFromStringCases)
    {
        SCOPED_TRACE(c.text);
        float value = 99.0f;
        EXPECT_EQ(c.isValid, Float::FromString(c.format, c.text, value));
        EXPECT_EQ(c.expected, value);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(FloatTest, BitsRoundTripEveryValueExactly)
{
    const float values[] = {0.1f, -0.0f, 1e-40f, 3.4028235e38f, -123.456f};
    for (float original : values)
    {
        float read = 0.0f;
        EXPECT_TRUE(Float::FromString(FloatFormat::Bits, Float::ToString(original, FloatFormat::Bits), read));
        EXPECT_EQ(0, std::memcmp(&original, &read, sizeof(float)));
    }
}

TEST(FloatTest, FormatsThatCannotBeReadAnswerFalse)
{
    OutputCapture capture;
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
    std::setlocale(LC_ALL, "C");
}

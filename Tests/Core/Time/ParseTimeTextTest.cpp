/*
 * Runs a format-driven time parser over short inputs and inspects the fields it sets, the input it
 * leaves and whether it succeeded. The local Parse helper gives each call a zeroed tm and turns
 * the returned pointer into a flag and the remaining text. A parse may succeed with input left
 * over, and a failed one keeps the fields it had already set, so tests check success and fields
 * separately.
 */
#include "Core/Time/ParseTimeText.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace
{
struct Parsed
{
    bool ok;
    std::string rest; // the input left after the parse
    tm time;
};

Parsed Parse(const char* input, const char* format)
{
    // Zeroing makes fields the format never reaches predictable, which the mismatch tests depend
    // on.
    Parsed parsed{};
    const char* end = ParseTimeText(input, format, &parsed.time);
    parsed.ok = end != nullptr;
    // Null means the input did not match. The rest then stays empty, just as after a complete
    // match, so only ok tells the two apart.
    if (end != nullptr)
        parsed.rest = end;
    return parsed;
}
}

TEST(ParseTimeTextTest, OnlineServiceTimeStamp)
{
    // The zone directive is not one the parser knows: the fields are set and the parse fails at "Z".
    Parsed parsed = Parse("2014-05-06T12:34:56Z", "%Y-%m-%dT%T%z");
    EXPECT_FALSE(parsed.ok);
    // tm counts years from 1900 and months from 0, so 2014-05 becomes 114 and 4.
    EXPECT_EQ(114, parsed.time.tm_year);
    EXPECT_EQ(4, parsed.time.tm_mon);
    EXPECT_EQ(6, parsed.time.tm_mday);
    EXPECT_EQ(12, parsed.time.tm_hour);
    EXPECT_EQ(34, parsed.time.tm_min);
    EXPECT_EQ(56, parsed.time.tm_sec);
    EXPECT_EQ(0, parsed.time.tm_isdst);

    // Without a zone directive the parse succeeds and hands the suffix back, leaving the caller to
    // interpret it.
    parsed = Parse("2014-05-06T12:34:56Z", "%Y-%m-%dT%T");
    EXPECT_TRUE(parsed.ok);
    EXPECT_EQ("Z", parsed.rest);
    parsed = Parse("2014-05-06T12:34:56+02:00", "%Y-%m-%dT%T");
    EXPECT_EQ("+02:00", parsed.rest);
}

TEST(ParseTimeTextTest, NumericDirectives)
{
    Parsed parsed = Parse("2015-2-28", "%Y-%m-%d");
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(115, parsed.time.tm_year);
    EXPECT_EQ(1, parsed.time.tm_mon);
    EXPECT_EQ(28, parsed.time.tm_mday);
    EXPECT_EQ("", parsed.rest);

    // Two-digit years split at 70: 69 means 2069 and 70 means 1970.
    EXPECT_EQ(169, Parse("69", "%y").time.tm_year);
    EXPECT_EQ(70, Parse("70", "%y").time.tm_year);
    EXPECT_EQ(99, Parse("99", "%y").time.tm_year);
    // A century sets the year by itself: 20 * 100 - 1900 = 100.
    EXPECT_EQ(100, Parse("20", "%C").time.tm_year);
    // Day of the year is 1-based in text and 0-based in tm.
    EXPECT_EQ(59, Parse("60", "%j").time.tm_yday);
    // %u numbers Sunday as 7, but tm wants 0; the other days keep their number.
    EXPECT_EQ(0, Parse("7", "%u").time.tm_wday);
    EXPECT_EQ(1, Parse("1", "%u").time.tm_wday);
    EXPECT_EQ(6, Parse("6", "%w").time.tm_wday);
    EXPECT_EQ(7, Parse(" 7", "%e").time.tm_mday);  // strtol takes leading blanks
    EXPECT_EQ(-3, Parse("-3", "%H").time.tm_hour); // and a sign; the caller validates

    parsed = Parse("12/31/99 23:59", "%D %R");
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(11, parsed.time.tm_mon);
    EXPECT_EQ(31, parsed.time.tm_mday);
    EXPECT_EQ(99, parsed.time.tm_year);
    EXPECT_EQ(23, parsed.time.tm_hour);
    EXPECT_EQ(59, parsed.time.tm_min);

    // Here %x reads year, month and day separated by colons.
    parsed = Parse("2001:2:3", "%x");
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(101, parsed.time.tm_year);
    EXPECT_EQ(1, parsed.time.tm_mon);
    EXPECT_EQ(3, parsed.time.tm_mday);
}

TEST(ParseTimeTextTest, TwelveHourClock)
{
    struct Case
    {
        const char* input;
        int hour;
    };
    // Afternoon hours gain 12 except 12 pm, and 12 am becomes 0.
    const Case cases[] = {{"12 am", 0}, {"12 pm", 12}, {"3 pm", 15}, {"3 am", 3}, {"11 PM", 23}, {"12 Am", 0}};
    for (const Case& c : cases)
    {
        Parsed parsed = Parse(c.input, "%I %p");
        EXPECT_TRUE(parsed.ok) << c.input;
        EXPECT_EQ(c.hour, parsed.time.tm_hour) << c.input;
    }
    Parsed parsed = Parse("07:05:09 pm", "%r");
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(19, parsed.time.tm_hour);
    EXPECT_EQ(5, parsed.time.tm_min);
    EXPECT_EQ(9, parsed.time.tm_sec);
    // Text that is neither am nor pm fails the parse.
    EXPECT_FALSE(Parse("3 xm", "%l %p").ok);
}

TEST(ParseTimeTextTest, NamesMatchByPrefixWithoutRegardToCase)
{
    struct Case
    {
        const char* input;
        int month;
        const char* rest;
    };
    // A name matches in full or by its first three letters, with nothing in between: "Septem"
    // consumes "Sep" and leaves "tem".
    const Case cases[] = {
        {"March", 2, ""},     {"May", 4, ""},       {"Mayday", 4, "day"}, {"mar 5", 2, " 5"},
        {"SEPTEMBER", 8, ""}, {"Septem", 8, "tem"}, {"Dec", 11, ""},
    };
    for (const Case& c : cases)
    {
        Parsed parsed = Parse(c.input, "%B");
        EXPECT_TRUE(parsed.ok) << c.input;
        EXPECT_EQ(c.month, parsed.time.tm_mon) << c.input;
        EXPECT_EQ(c.rest, parsed.rest) << c.input;
    }
    // Two letters are too few to match, even as the start of a month name.
    EXPECT_FALSE(Parse("Ma", "%b").ok);

    Parsed parsed = Parse("Wednesday, 1 jan", "%A, %d %h");
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(3, parsed.time.tm_wday);
    EXPECT_EQ(0, parsed.time.tm_mon);
    EXPECT_EQ(6, Parse("sat", "%a").time.tm_wday);
}

TEST(ParseTimeTextTest, BlanksInTheFormatMatchAnyRunOfBlanks)
{
    // A blank in the format also matches no blank at all, as in "5Jan".
    for (const char* input : {"5 Jan", "5     Jan", "5Jan", "5\t\n Jan"})
    {
        Parsed parsed = Parse(input, "%d %b");
        EXPECT_TRUE(parsed.ok) << input;
        EXPECT_EQ(5, parsed.time.tm_mday) << input;
        EXPECT_EQ(0, parsed.time.tm_mon) << input;
    }
    EXPECT_TRUE(Parse("\n\t", "%n%t").ok);
    // Unlike a plain blank in the format, %n does not accept a space.
    EXPECT_FALSE(Parse(" ", "%n").ok);
}

TEST(ParseTimeTextTest, MismatchFailsAndKeepsTheFieldsSetBeforeIt)
{
    Parsed parsed = Parse("2014/05/06", "%Y-%m-%d");
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(114, parsed.time.tm_year);
    // The "-" fails against "/", so the month is never read and keeps its initial zero.
    EXPECT_EQ(0, parsed.time.tm_mon);

    EXPECT_FALSE(Parse("2014-", "%Y-%m").ok); // no digits
    EXPECT_FALSE(Parse("x", "%d").ok);
    EXPECT_FALSE(Parse("12:3x", "%H:%M:%S").ok); // inside a nested format too
    EXPECT_FALSE(Parse("10:20", "%T").ok);
    EXPECT_FALSE(Parse("99999999999999999999", "%Y").ok); // a number no field holds
    // The number itself fits an int, but multiplying it by 100 for the century does not.
    EXPECT_FALSE(Parse("2147483647", "%C").ok);           // nor a result
    EXPECT_FALSE(Parse("", "x").ok);
}

TEST(ParseTimeTextTest, PercentSignsAndDirectivesOutsideTheTable)
{
    EXPECT_EQ("", Parse("50%", "%d%%").rest);
    // A lone "%" at the end of the format matches a percent sign in the input; the next case fails
    // because no input is left for it.
    EXPECT_EQ("x", Parse("%x", "%").rest);
    EXPECT_FALSE(Parse("5", "%d%").ok);
    // The O and E modifiers are skipped, so these act as %d and %Y.
    EXPECT_EQ(4, Parse("4", "%Od").time.tm_mday);
    EXPECT_EQ(114, Parse("2014", "%EY").time.tm_year);

    // An unknown directive: "%" stands for it, or any one character followed by its letter.
    EXPECT_EQ("!", Parse("%!", "%q").rest);
    EXPECT_EQ("", Parse("+q", "%q").rest);
    EXPECT_FALSE(Parse("+r", "%q").ok);
    EXPECT_FALSE(Parse("", "%q").ok);
    // %z, %c and %Z fall under the same rule: "UTC" fails because its second character is not "Z".
    EXPECT_FALSE(Parse("Z", "%z").ok);
    EXPECT_FALSE(Parse("Mon Jan  5 10:00:00 2015", "%c").ok);
    EXPECT_FALSE(Parse("UTC", "%Z").ok);
}

TEST(ParseTimeTextTest, WeekNumbersGiveTheDayOfTheYear)
{
    // 1 January 2015 was a Thursday.
    struct Case
    {
        const char* input;
        const char* format;
        int dayOfYear;
    };
    // The weekday and week number are combined with the year already parsed. For %U the day is the
    // first Sunday's index plus 7 * (week - 1) plus the weekday: in 2016 that is 2 + 357 + 6 =
    // 365, and for Thursday of week 0 in 2015 it is 3 - 7 + 4 = 0.
    const Case cases[] = {
        {"2015 Sun 1", "%Y %a %U", 3},                                   // first Sunday: 4 January
        {"2015 Thu 0", "%Y %a %U", 0}, {"2015 Mon 1", "%Y %a %W", 4},    // first Monday: 5 January
        {"2015 Thu 1", "%Y %a %V", 0},                                   // ISO week 1 holds 1 January 2015
        {"2015 Mon 2", "%Y %a %V", 4}, {"2016 Sat 52", "%Y %a %U", 365}, // 31 December of a leap year
    };
    for (const Case& c : cases)
    {
        Parsed parsed = Parse(c.input, c.format);
        EXPECT_TRUE(parsed.ok) << c.input;
        EXPECT_EQ(c.dayOfYear, parsed.time.tm_yday) << c.input;
    }
    // Monday of ISO week 1 of 2015 falls in 2014.
    EXPECT_FALSE(Parse("2015 Mon 1", "%Y %a %V").ok);
    // Week 54 would put this Monday at index 4 + 53 * 7 = 375, past the end of the year.
    EXPECT_FALSE(Parse("2015 Mon 54", "%Y %a %W").ok);
}

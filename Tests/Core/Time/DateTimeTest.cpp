/*
 * Covers a time value held as signed 64-bit seconds since 1970: parsing it from service text,
 * formatting it, subtracting two times and archiving it. Zero doubles as "no time", so a failed
 * parse and a default value are both invalid, while negative seconds are ordinary times. Parsing
 * and formatting can depend on the process's local zone, so tests where that matters set the zone
 * first and keep it for the enclosing scope.
 */
#include "Core/Time/DateTime.h"

#include "Core/String/FixedString.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedTimeZone.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

namespace
{
// Zones on both sides of UTC, with daylight saving, and UTC itself.
const char* const kZones[] = {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3", "IST-5:30"};
}

TEST(DateTimeTest, ServiceTimeStampsWithAZoneAreTheSameInstantInEveryLocalZone)
{
    struct Case
    {
        const char* text;
        int64_t expected;
    };
    // An offset is subtracted to reach UTC: 14:34:56+02:00 and 07:04:56-05:30 are both 12:34:56Z.
    // Fractions are dropped, not rounded, so .789 gives the same second. The last two rows lie
    // before 1970 and just past the signed 32-bit range.
    const Case cases[] = {
        {"2014-05-06T12:34:56Z", 1399379696},      {"2014-05-06T12:34:56.789Z", 1399379696},
        {"2014-05-06T12:34:56,5Z", 1399379696},    {"2014-05-06T14:34:56+02:00", 1399379696},
        {"2014-05-06T07:04:56-05:30", 1399379696}, {"2014-05-06T18:04:56+0530", 1399379696},
        {"2014-05-06T13:34:56+01", 1399379696},    {"2014-05-06T12:34:56+00:00", 1399379696},
        {"2016-02-29T00:00:00Z", 1456704000},      {"1969-12-31T23:59:59Z", -1},
        {"2038-01-19T03:14:08Z", 2147483648LL},
    };
    for (const char* zone : kZones)
    {
        // Zone strings count hours west of UTC, so EST5 means UTC-5 and IST-5:30 means UTC+5:30.
        // None of them may shift a text that names its own zone.
        ScopedTimeZone timeZone(zone);
        for (const Case& c : cases)
            EXPECT_EQ(c.expected, DateTime::FromServiceText(c.text).GetTime()) << c.text << " in " << zone;
    }
}

TEST(DateTimeTest, ServiceTimeStampWithoutAZoneIsLocalTime)
{
    {
        // New York: daylight saving in June (UTC-4), standard time in January (UTC-5).
        ScopedTimeZone timeZone("EST5EDT,M3.2.0,M11.1.0");
        // 12:30 at UTC-4 is 16:30 UTC, 14400 seconds later than the same text read under UTC0
        // below.
        EXPECT_EQ(1401640200, DateTime::FromServiceText("2014-06-01T12:30:00").GetTime());
        EXPECT_EQ(1389805200, DateTime::FromServiceText("2014-01-15T12:00:00").GetTime());
    }
    {
        ScopedTimeZone timeZone("UTC0");
        EXPECT_EQ(1401625800, DateTime::FromServiceText("2014-06-01T12:30:00").GetTime());
    }
}

TEST(DateTimeTest, TextThatDoesNotParseGivesAnInvalidTime)
{
    ScopedTimeZone timeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Parsing is strict: each field must be in range, the date must exist in the calendar, and
    // nothing may follow the zone. Failure is reported only through the invalid result.
    const char* const texts[] = {
        "",
        "garbage",
        "2014-05-06",           // no time of day
        "2014-05-06T12:34Z",    // no seconds
        "2014-05-06 12:34:56Z", // no T
        "2014-13-01T00:00:00Z", // month
        "2014-00-01T00:00:00Z",
        "2015-02-29T00:00:00Z", // not a leap year
        "2014-04-31T00:00:00Z",
        "2014-05-00T00:00:00Z",
        "2014-05-06T24:00:00Z", // hour
        "2014-05-06T12:60:00Z",
        "2014-05-06T12:34:61Z",
        "2014-05-06T-1:34:56Z",
        "2014-05-06T12:34:56Q", // unknown zone
        "2014-05-06T12:34:56Z junk",
        "2014-05-06T12:34:56.Z", // a point without digits
        "2014-05-06T12:34:56+2",
        "2014-05-06T12:34:56+24:00",
        "2014-05-06T12:34:56+02:60",
        "2014-05-06T12:34:56+02:00:00",
        "2014-05-06T12:34:56EST",
        "1970-01-01T00:00:00Z", // the one instant that is "no time"
    };
    for (const char* text : texts)
        EXPECT_FALSE(DateTime::FromServiceText(text).IsValid()) << text;
    // A null text is accepted and treated like one that does not parse.
    EXPECT_FALSE(DateTime::FromServiceText(nullptr).IsValid());
}

TEST(DateTimeTest, SecondsBetweenWantsTwoValidTimes)
{
    OutputCapture capture;
    const DateTime from(1399379696);
    const DateTime to(1399379696 + 90);
    // The result is signed, second argument minus first, so swapping the times gives -90.
    EXPECT_EQ(90.0f, DateTime::SecondsBetween(from, to));
    EXPECT_EQ(-90.0f, DateTime::SecondsBetween(to, from));
    EXPECT_TRUE(capture.IsClean());
    // Each call has one invalid argument, so the recorded assert names the argument that failed.
    // The results are not checked.
    DateTime::SecondsBetween(DateTime(), to);
    DateTime::SecondsBetween(from, DateTime());
    EXPECT_EQ((std::vector<std::string>{"from.IsValid()", "to.IsValid()"}), capture.Asserts());
}

TEST(DateTimeTest, ArchivedAsOne64BitInteger)
{
    RecordingArchive archive;
    // One more than a signed 32-bit integer can hold, so a narrowed value would not survive the
    // round trip.
    DateTime written(2147483648LL);
    archive.WriteField("startTime", written);
    ASSERT_EQ(1u, archive.Entries().size());
    EXPECT_EQ("startTime", archive.Entries()[0].label);
    EXPECT_EQ("2147483648", archive.Entries()[0].value);
    DateTime read;
    archive.ReadField("startTime", read);
    EXPECT_EQ(written, read);
    EXPECT_TRUE(archive.IsAtEnd());
}

TEST(DateTimeTest, NowIsTheSystemCalendarTime)
{
    // Readings on either side bracket the result, which avoids relying on both clocks being read
    // within the same second.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const DateTime now = DateTime::Now();
    const int64_t after = static_cast<int64_t>(std::time(nullptr));
    EXPECT_GE(now.GetTime(), before);
    EXPECT_LE(now.GetTime(), after);
}

TEST(DateTimeTest, UtcAndLocalTexts)
{
    ScopedTimeZone timeZone("EST5EDT,M3.2.0,M11.1.0");
    FixedString<256> text;
    // Formatting does not require validity: the default value prints as second zero.
    DateTime().ToUtcString(text);
    EXPECT_STREQ("1970-01-01T00:00:00Z", text);
    DateTime(1399379696).ToUtcString(text);
    EXPECT_STREQ("2014-05-06T12:34:56Z", text);
    DateTime(1399379696).ToString(text);
    EXPECT_STREQ("2014-05-06 08:34:56", text); // daylight saving: UTC-4
    DateTime(1389805200).ToString(text);
    EXPECT_STREQ("2014-01-15 12:00:00", text); // standard time: UTC-5

    // Beyond any calendar year the platform can hold.
    DateTime(INT64_MAX).ToUtcString(text);
    // A failed conversion overwrites the earlier text with a placeholder, so stale output cannot
    // pass for a date.
    EXPECT_STREQ("???", text);
    DateTime(INT64_MIN).ToString(text);
    EXPECT_STREQ("???", text);
}

TEST(DateTimeTest, UtcTextReadsBackAsTheSameTimeInEveryZone)
{
    for (const char* zone : kZones)
    {
        ScopedTimeZone timeZone(zone);
        // Starts at 1 because 0 would read back as invalid. The others are 29 February 2000, an
        // ordinary date, and the last second of 2099.
        for (int64_t seconds : {int64_t{1}, int64_t{951782400}, int64_t{1399379696}, int64_t{4102444799}})
        {
            FixedString<256> text;
            DateTime(seconds).ToUtcString(text);
            EXPECT_EQ(seconds, DateTime::FromServiceText(text).GetTime()) << text.GetBuffer() << " in " << zone;
        }
    }
}

// Written under its owner's label as it has always been, in both forms.
TEST(DateTimeWrittenFormsTest, TheValueIsWrittenUnderTheLabel)
{
    DateTime date(1700000000);
    LabelledFieldRecord record(date);
    // The binary form is eight bytes, lowest first: 1700000000 is 0x6553F100, giving 00 f1 53 65
    // and four zero bytes.
    ExpectWrittenForms({{"date", record, {"value 1700000000"}, "00f1536500000000"}});
}

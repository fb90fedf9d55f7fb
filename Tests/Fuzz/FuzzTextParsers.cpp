#include "Fuzz/FuzzTextParsers.h"

#include "Core/Network/IpAddressAndPort.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringTokenize.h"
#include "Core/Time/DateTime.h"
#include "Core/Time/ParseTimeText.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Support/ScopedTimeZone.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace
{
enum class TextParser
{
    ServiceTime,
    TimeFields,
    Endpoint,
    Count
};

// A zone without daylight saving three hours east of UTC: local stamps have one meaning there.
constexpr const char* kLocalZone = "FUZ-3";
constexpr int64_t kLocalZoneOffsetSeconds = 3 * 3600;

// Formats of the kind the program parses time text with, and a few that reach the parser's other fields.
const char* const kTimeFormats[] = {
    "%Y-%m-%dT%T", "%D",       "%R",
    "%r",          "%x",       "%a, %d %b %Y %H:%M:%S",
    "%A %B %e %Y", "%j %Y",    "%Y %U %w",
    "%Y %W %u",    "%Y %V %a", "%C%y %h",
    "%I:%M %p",    "%%%n%t",   "%Ey %Om %k %l",
    "%c",          "%Q %Z",
};
constexpr int32_t kTimeFormatCount = static_cast<int32_t>(sizeof(kTimeFormats) / sizeof(kTimeFormats[0]));

// The bytes as a terminated text in a block of exactly their size, so that a read past the
// terminator is caught; a zero byte ends the text early.
std::vector<char> TerminatedCopy(const uint8_t* bytes, size_t count)
{
    std::vector<char> text(bytes, bytes + count);
    text.push_back('\0');
    return text;
}

int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int64_t DaysInMonth(int64_t year, int64_t month)
{
    static const int64_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeap ? 29 : kDays[month - 1];
}

// A stamp in the strict form the service writes, "YYYY-MM-DDThh:mm:ss", optional fractional
// seconds, then "Z", "+hh", "+hhmm", "+hh:mm" (or "-") or no zone.
struct StrictStamp
{
    int64_t fields[6] = {};
    bool hasZone = false;
    bool isZoneValid = true;
    int64_t zoneOffsetSeconds = 0;
};

bool ReadDigits(const char*& text, int32_t count, int64_t& value)
{
    value = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    text += count;
    return true;
}

bool ParseStrictStamp(const char* text, StrictStamp& stamp)
{
    const int32_t widths[6] = {4, 2, 2, 2, 2, 2};
    const char separators[6] = {'-', '-', 'T', ':', ':', '\0'};
    for (int32_t i = 0; i < 6; ++i)
    {
        if (!ReadDigits(text, widths[i], stamp.fields[i]))
            return false;
        if (separators[i] != '\0' && *text++ != separators[i])
            return false;
    }
    if (*text == '.' || *text == ',')
    {
        ++text;
        if (!std::isdigit(static_cast<unsigned char>(*text)))
            return false;
        while (std::isdigit(static_cast<unsigned char>(*text)))
            ++text;
    }
    if (*text == '\0')
        return true;
    stamp.hasZone = true;
    if (text[0] == 'Z' && text[1] == '\0')
        return true;
    if (*text != '+' && *text != '-')
        return false;
    const int64_t sign = *text++ == '-' ? -1 : 1;
    int64_t hours = 0;
    int64_t minutes = 0;
    if (!ReadDigits(text, 2, hours))
        return false;
    if (*text == ':')
        ++text;
    if (*text != '\0' && (!ReadDigits(text, 2, minutes) || *text != '\0'))
        return false;
    // "+hh:" ends after its colon: the form has no such zone.
    if (text[-1] == ':')
        return false;
    stamp.isZoneValid = hours <= 23 && minutes <= 59;
    stamp.zoneOffsetSeconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

// The time the strict stamp names, in seconds since 1970 UTC; 0 when a field is out of its range.
int64_t ExpectedTime(const StrictStamp& stamp)
{
    const int64_t* f = stamp.fields;
    if (f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > DaysInMonth(f[0], f[1]) || f[3] > 23 || f[4] > 59 || f[5] > 60 ||
        !stamp.isZoneValid)
        return 0;
    const int64_t utc = DaysFromCivil(f[0], f[1], f[2]) * 86400 + f[3] * 3600 + f[4] * 60 + f[5];
    return utc - (stamp.hasZone ? stamp.zoneOffsetSeconds : kLocalZoneOffsetSeconds);
}

void FuzzServiceTime(const char* text)
{
    ScopedTimeZone zone(kLocalZone);
    const DateTime time = DateTime::FromServiceText(text);
    StrictStamp stamp;
    if (ParseStrictStamp(text, stamp))
        FUZZ_CHECK(time.GetTime() == ExpectedTime(stamp));
    if (!time.IsValid())
        return;
    // A valid time's own UTC text reads back as the same time.
    FixedString<256> utcText;
    time.ToUtcString(utcText);
    if (std::strcmp(utcText, "???") != 0)
        FUZZ_CHECK(DateTime::FromServiceText(utcText) == time);
}

void FuzzTimeFields(uint8_t options, FuzzInput& input)
{
    std::vector<char> format;
    if ((options & 0x80) != 0)
    {
        size_t formatSize = 0;
        const uint8_t* formatBytes = input.TakeBytes(input.TakeByte(), formatSize);
        format = TerminatedCopy(formatBytes, formatSize);
    }
    else
    {
        const char* listed = kTimeFormats[(options >> 2) % kTimeFormatCount];
        format.assign(listed, listed + std::strlen(listed) + 1);
    }
    size_t textSize = 0;
    const uint8_t* textBytes = input.TakeBytes(input.Remaining(), textSize);
    const std::vector<char> text = TerminatedCopy(textBytes, textSize);
    tm fields = {};
    const char* rest = ParseTimeText(text.data(), format.data(), &fields);
    // What is left of a match lies inside the text, its terminator included.
    if (rest != nullptr)
        FUZZ_CHECK(rest >= text.data() && rest <= text.data() + std::strlen(text.data()));
    // A week number gives a day of the year inside the year, or fails the parse. (A format of the
    // input's own may also hold "%j", whose number is stored as it stands.)
    const bool isWeekFormat = std::strstr(format.data(), "%U") != nullptr ||
                              std::strstr(format.data(), "%W") != nullptr ||
                              std::strstr(format.data(), "%V") != nullptr;
    if (rest != nullptr && isWeekFormat && (options & 0x80) == 0)
        FUZZ_CHECK(fields.tm_yday >= 0 && fields.tm_yday <= 365);
}

void FuzzEndpoint(const char* text)
{
    // The host is the first run of characters between colons. A name that is not a dotted
    // address would be resolved by the system, which is no part of this parser: only numeric
    // hosts are fed to it.
    FixedString<256> copy(text);
    StringTokenize tokens(copy.GetBuffer(), ":");
    in_addr numeric{};
    if (tokens.HasToken() && inet_aton(tokens.GetToken(), &numeric) == 0)
        return;
    const uint32_t expectedAddress = tokens.HasToken() ? numeric.s_addr : 0;
    bool hasPort = false;
    if (tokens.HasToken())
    {
        tokens.Next();
        hasPort = tokens.HasToken();
    }

    const IpAddressAndPort endpoint(text);
    FUZZ_CHECK(endpoint.ip.Value() == expectedAddress);
    if (!hasPort)
        FUZZ_CHECK(endpoint.port == 0);
    // The printed form reads back as the same endpoint.
    const FixedString<256> printed = endpoint.ToString();
    const IpAddressAndPort reread(printed.GetBuffer());
    FUZZ_CHECK(reread.ip == endpoint.ip);
    FUZZ_CHECK(reread.port == endpoint.port);
}
}

void FuzzTextParsers(const uint8_t* data, size_t size)
{
    // A text without a host or a port is reported with this assertion by design.
    FuzzOutputScope output({"tokenize.HasToken()"});
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    switch (static_cast<TextParser>(options % static_cast<uint8_t>(TextParser::Count)))
    {
    case TextParser::ServiceTime:
    {
        size_t textSize = 0;
        const uint8_t* textBytes = input.TakeBytes(input.Remaining(), textSize);
        FuzzServiceTime(TerminatedCopy(textBytes, textSize).data());
        break;
    }
    case TextParser::TimeFields:
        FuzzTimeFields(options, input);
        break;
    case TextParser::Endpoint:
    case TextParser::Count:
    {
        size_t textSize = 0;
        const uint8_t* textBytes = input.TakeBytes(input.Remaining(), textSize);
        FuzzEndpoint(TerminatedCopy(textBytes, textSize).data());
        break;
    }
    }
}

/*
 * Parses a text by a strptime-like format into a tm. ParseTimeText walks the format, moves the
 * input pointer on through the helpers and calls itself for composite directives such as %T. It
 * returns the first unread character, or null at the first mismatch; fields stored before a
 * failure keep their new values. Some directives build on fields that are already set, so their
 * order in the format matters: %p comes after the hour, and a week number after the year and the
 * weekday.
 */
#include "Core/Time/ParseTimeText.h"

#include "Core/Time/DateTime.h"
#include "Core/Utility/Output.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
// Full names before short ones, so a full name is consumed whole.
const char* const kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                     "Sun",    "Mon",    "Tue",     "Wed",       "Thu",      "Fri",    "Sat"};
const char* const kMonthNames[] = {"January",   "February", "March",    "April",    "May", "June", "July", "August",
                                   "September", "October",  "November", "December", "Jan", "Feb",  "Mar",  "Apr",
                                   "May",       "Jun",      "Jul",      "Aug",      "Sep", "Oct",  "Nov",  "Dec"};
const char* const kAmPmNames[] = {"am", "pm"};

// Finds the first name that the input starts with and moves input past it; on failure input stays
// put. What follows the name is not looked at: "Sept" matches "Sep" and leaves the "t".
template <int N>
bool MatchName(const char*& input, const char* const (&names)[N], int& index)
{
    for (int i = 0; i < N; ++i)
    {
        const char* name = names[i];
        const char* text = input;
        // ASCII case folding: the names are English whatever the locale.
        while (*name != '\0' &&
               std::tolower(static_cast<unsigned char>(*text)) == std::tolower(static_cast<unsigned char>(*name)))
        {
            ++name;
            ++text;
        }
        if (*name == '\0')
        {
            input = text;
            index = i;
            return true;
        }
    }
    return false;
}

// A decimal number as strtol reads it (leading blanks and a sign allowed); no
// digits fails, and so does a number no calendar field can hold.
bool ReadNumber(const char*& input, int64_t& number)
{
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long value = std::strtol(input, &end, 10);
    // The digits are not limited to a field's usual width: "%Y%m" on "202401" gives all six to the
    // year, and the month then fails. Holding the value to int range also keeps the callers'
    // 64-bit arithmetic from overflowing.
    if (end == input || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    input = end;
    number = value;
    return true;
}

// Fields are ints: a result that does not fit fails the parse rather than wrapping.
bool Store(int64_t value, int& field)
{
    if (value < INT_MIN || value > INT_MAX)
        return false;
    field = static_cast<int>(value);
    return true;
}

// Day of the week of 1 January of a year of the proleptic Gregorian calendar, Sunday 0.
int64_t WeekdayOfFirstJanuary(int64_t year)
{
    // The doubled remainders stay non-negative for years before 1 as well. For 2024, y is 2023 and
    // the sum is 1 + 5*3 + 4*23 + 6*23 = 246, which leaves 1: a Monday.
    const int64_t y = year - 1;
    const int64_t days = 1 + 5 * (((y % 4) + 4) % 4) + 4 * (((y % 100) + 100) % 100) + 6 * (((y % 400) + 400) % 400);
    return days % 7;
}

// A week number with the day of the week already read gives the day of the year.
// kind: 'U' weeks from the first Sunday, 'W' from the first Monday, 'V' ISO 8601.
bool StoreWeek(char kind, int64_t week, tm* time)
{
    if (week < 0 || week > 53)
        return false;
    const int64_t year = static_cast<int64_t>(time->tm_year) + 1900;
    const int64_t firstWeekday = WeekdayOfFirstJanuary(year);
    // Brings whatever tm_wday holds into 0 to 6, Sunday 0; mondayBased then counts the same day
    // from Monday, so Sunday becomes 6.
    const int64_t weekday = ((time->tm_wday % 7) + 7) % 7;
    const int64_t mondayBased = (weekday + 6) % 7;
    int64_t dayOfYear;
    // Each branch starts from the day index of week 1's first day. In 2024, which began on a
    // Monday, the first Sunday has index 6, so 'U' week 1 with a Wednesday gives 6 + 0 + 3 = 9, 10
    // January. ISO week 1 is the one with 4 January, so its Monday can lie before the year: its
    // index is -2 for 2020.
    if (kind == 'U')
        dayOfYear = (7 - firstWeekday) % 7 + (week - 1) * 7 + weekday;
    else if (kind == 'W')
        dayOfYear = (8 - firstWeekday) % 7 + (week - 1) * 7 + mondayBased;
    else
        dayOfYear = 3 - (firstWeekday + 3 + 6) % 7 + (week - 1) * 7 + mondayBased;
    // A day that falls outside the year is refused, not moved into the neighbouring one: the
    // Monday of ISO week 1 of 2020 fails.
    if (dayOfYear < 0 || dayOfYear >= (DateTime::IsLeapYear(year) ? 366 : 365))
        return false;
    // Just the day of the year is stored; tm_mon and tm_mday are not derived from it.
    time->tm_yday = static_cast<int>(dayOfYear);
    return true;
}
}

const char* ParseTimeText(const char* input, const char* format, tm* time)
{
    if (!ASSERT(input != nullptr && format != nullptr && time != nullptr))
        return nullptr;

    while (*format != '\0')
    {
        char c = *format++;
        // Blank space in the format matches any run of blanks in the input, including none.
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            while (std::isspace(static_cast<unsigned char>(*input)))
                ++input;
            continue;
        }
        if (c != '%')
        {
            if (*input != c)
                return nullptr;
            ++input;
            continue;
        }

        c = *format++;
        // A '%' that ends the format stands for itself. It has to return here, because format is
        // already past its terminator.
        if (c == '\0')
            return *input == '%' ? input + 1 : nullptr;
        // The E and O modifiers are skipped: "%Ey" reads as "%y".
        if (c == 'E' || c == 'O')
        {
            c = *format++;
            if (c == '\0')
                return nullptr;
        }

        int64_t number = 0;
        int index = 0;
        switch (c)
        {
        case '%':
            if (*input != '%')
                return nullptr;
            ++input;
            break;
        case 'n':
        case 't':
            if (*input != (c == 'n' ? '\n' : '\t'))
                return nullptr;
            ++input;
            break;
        case 'Y':
            if (!ReadNumber(input, number) || !Store(number - 1900, time->tm_year))
                return nullptr;
            break;
        case 'C':
            // tm_year counts from 1900: century 20 gives 2000 - 1900 = 100.
            if (!ReadNumber(input, number) || !Store(number * 100 - 1900, time->tm_year))
                return nullptr;
            break;
        case 'y':
            // Two-digit years below 70 belong to the 2000s: 69 is stored as 169 for 2069, and 70
            // stays 70 for 1970.
            if (!ReadNumber(input, number) || !Store(number < 70 ? number + 100 : number, time->tm_year))
                return nullptr;
            break;
        case 'm':
            if (!ReadNumber(input, number) || !Store(number - 1, time->tm_mon))
                return nullptr;
            break;
        case 'd':
        case 'e':
            // Calendar ranges are not checked here: 99 is stored as it is, and
            // DateTime::FromServiceText refuses it afterwards.
            if (!ReadNumber(input, number) || !Store(number, time->tm_mday))
                return nullptr;
            break;
        case 'j':
            if (!ReadNumber(input, number) || !Store(number - 1, time->tm_yday))
                return nullptr;
            break;
        case 'H':
        case 'k':
            if (!ReadNumber(input, number) || !Store(number, time->tm_hour))
                return nullptr;
            break;
        case 'I':
        case 'l':
            // 12 is the first hour of each half day. Stored as 0, it stays 0 for "am" and becomes
            // 12 when %p adds its 12 for "pm".
            if (!ReadNumber(input, number) || !Store(number == 12 ? 0 : number, time->tm_hour))
                return nullptr;
            break;
        case 'M':
            if (!ReadNumber(input, number) || !Store(number, time->tm_min))
                return nullptr;
            break;
        case 'S':
            if (!ReadNumber(input, number) || !Store(number, time->tm_sec))
                return nullptr;
            break;
        case 'p':
            if (!MatchName(input, kAmPmNames, index))
                return nullptr;
            if (index == 1 && !Store(static_cast<int64_t>(time->tm_hour) + 12, time->tm_hour))
                return nullptr;
            break;
        case 'w':
            if (!ReadNumber(input, number) || !Store(number, time->tm_wday))
                return nullptr;
            break;
        case 'u':
            // Counts Monday 1 to Sunday 7; the remainder turns 7 into tm_wday's 0.
            if (!ReadNumber(input, number) || !Store(number % 7, time->tm_wday))
                return nullptr;
            break;
        case 'a':
        case 'A':
            if (!MatchName(input, kWeekdayNames, index))
                return nullptr;
            // The short names repeat the order of the seven full ones: "Tue" has index 9 and gives
            // 2.
            time->tm_wday = index % 7;
            break;
        case 'b':
        case 'h':
        case 'B':
            if (!MatchName(input, kMonthNames, index))
                return nullptr;
            // Likewise with twelve: "Feb" has index 13 and gives 1.
            time->tm_mon = index % 12;
            break;
        case 'D':
            input = ParseTimeText(input, "%m/%d/%y", time);
            break;
        case 'R':
            input = ParseTimeText(input, "%H:%M", time);
            break;
        case 'T':
        case 'X':
            input = ParseTimeText(input, "%H:%M:%S", time);
            break;
        case 'r':
            input = ParseTimeText(input, "%I:%M:%S %p", time);
            break;
        case 'x':
            input = ParseTimeText(input, "%Y:%m:%d", time);
            break;
        case 'U':
        case 'W':
        case 'V':
            if (!ReadNumber(input, number) || !StoreWeek(c, number, time))
                return nullptr;
            break;
        // These two fail whatever the input holds.
        case 'c':
        case 'Z':
            return nullptr;
        default:
            // A directive this parser does not know: "%" in the input stands for
            // it, or one character and then the directive's own letter.
            if (*input == '\0')
                return nullptr;
            if (*input == '%')
            {
                ++input;
                break;
            }
            ++input;
            if (*input != c)
                return nullptr;
            ++input;
            break;
        }
        // A nested ParseTimeText call may have returned null; the next round would read through
        // it.
        if (input == nullptr)
            return nullptr;
    }
    // Unread input is no failure: FromServiceText goes on from here to the fraction and the zone.
    return input;
}

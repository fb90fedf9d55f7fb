/*
 * Turns seconds since 1970 and milliseconds into local calendar fields. The current time and file
 * times both end in FillFromLocalTime, while FileTimeFromUnix goes the other way, from Unix time
 * to a file time.
 */
#include "CorePlatform/Posix/PosixTimeSystem.h"

#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/Output.h"

#include <ctime>

namespace
{
constexpr int64_t kSecondsFrom1601To1970 = 11644473600LL;
constexpr int64_t kFileTimeUnitsPerSecond = 10000000LL;

void FillFromLocalTime(int64_t seconds, int32_t milliseconds, SystemTime& out)
{
    out = SystemTime{};
    const time_t time = static_cast<time_t>(seconds);
    tm local{};
    if (!ASSERT(localtime_r(&time, &local) != nullptr))
        return;
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    out.year = static_cast<uint16_t>(local.tm_year + 1900);
    out.month = static_cast<uint16_t>(local.tm_mon + 1);
    out.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    out.day = static_cast<uint16_t>(local.tm_mday);
    out.hour = static_cast<uint16_t>(local.tm_hour);
    out.minute = static_cast<uint16_t>(local.tm_min);
    out.second = static_cast<uint16_t>(local.tm_sec);
    out.milliseconds = static_cast<uint16_t>(milliseconds);
}
}

PosixTimeSystem::PosixTimeSystem()
    : startTimeMs(GetMillisecondTime())
{
}

void PosixTimeSystem::GetLocalTime(SystemTime& out)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    FillFromLocalTime(now.tv_sec, static_cast<int32_t>(now.tv_nsec / 1000000), out);
}

void PosixTimeSystem::FileTimeToLocalTime(FileTime fileTime, SystemTime& out)
{
    // A file time of 116444736000000000 gives 11644473600 whole seconds, and so 0, the start of
    // 1970.
    const int64_t seconds = static_cast<int64_t>(fileTime / kFileTimeUnitsPerSecond) - kSecondsFrom1601To1970;
    // 10000 units make a millisecond; the remainder keeps only those within the current second.
    const int32_t milliseconds = static_cast<int32_t>((fileTime / 10000u) % 1000u);
    FillFromLocalTime(seconds, milliseconds, out);
}

TimeSystem::FileTime PosixTimeSystem::FileTimeFromUnix(int64_t seconds, int64_t nanoseconds)
{
    // The offset is added before scaling; nanoseconds short of a whole 100 are dropped.
    return static_cast<FileTime>((seconds + kSecondsFrom1601To1970) * kFileTimeUnitsPerSecond + nanoseconds / 100);
}

// Sets the process's time zone for a scope and puts the previous one back, so
// tests of local time do not depend on the machine they run on. POSIX zone
// texts ("EST5EDT,M3.2.0,M11.1.0") need no zone database.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        const char* previous = std::getenv("TZ");
        hadPrevious = previous != nullptr;
        if (hadPrevious)
            previousZone = previous;
        setenv("TZ", zone, 1);
        tzset();
    }

    ~ScopedTimeZone()
    {
        if (hadPrevious)
            setenv("TZ", previousZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool hadPrevious = false;
    std::string previousZone;
};

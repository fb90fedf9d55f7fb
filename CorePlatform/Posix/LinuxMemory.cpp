#include "CorePlatform/Posix/LinuxMemory.h"

#include "Core/Utility/Output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// The status text is about 1.5 KiB; anything past this holds no memory figures.
constexpr size_t kMemoryStatusCapacity = 8192;
constexpr uint64_t kBytesPerKilobyte = 1024;
}

void LinuxMemory::LogDebugHeapReport()
{
    OUTPUT_PRINT("%s", "");
    OUTPUT_PRINT("#define compileInDebugHeapTracking not found.");
    OUTPUT_PRINT("%s", "");
}

uint64_t LinuxMemory::GetHeapSize()
{
    return ReadStatusBytes("VmRSS");
}

uint64_t LinuxMemory::GetHeapPeakSize()
{
    return ReadStatusBytes("VmHWM");
}

uint64_t LinuxMemory::ParseStatusBytes(const char* statusText, const char* key)
{
    const size_t keyLength = std::strlen(key);
    for (const char* line = statusText; line != nullptr && *line != '\0';)
    {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':')
        {
            const char* number = line + keyLength + 1;
            while (*number == ' ' || *number == '\t')
                ++number;
            if (*number < '0' || *number > '9')
                return 0;
            errno = 0;
            const unsigned long long kilobytes = std::strtoull(number, nullptr, 10);
            if (errno != 0)
                return 0;
            return static_cast<uint64_t>(kilobytes) * kBytesPerKilobyte;
        }
        line = std::strchr(line, '\n');
        if (line != nullptr)
            ++line;
    }
    return 0;
}

uint64_t LinuxMemory::ReadStatusBytes(const char* key)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (file == nullptr)
        return 0;
    char text[kMemoryStatusCapacity];
    const size_t length = std::fread(text, 1, sizeof(text) - 1, file);
    std::fclose(file);
    text[length] = '\0';
    return ParseStatusBytes(text, key);
}

#include "CorePlatform/Posix/LinuxCoreApp.h"

#include "BuildInfo.h"
#include "Core/File/FileSystem.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/Debugger.h"
#include "CorePlatform/Sdl/SdlDesktopOpener.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace
{
constexpr int32_t kStatusCapacity = 8192;

struct ResourceString
{
    int32_t id;
    const char* text;
};

// The online service's addresses; settings may override each of them. The
// defaults reach a service run on this machine.
constexpr ResourceString kResourceStrings[] = {
    {LinuxCoreApp::kMessageEndpointString, "127.0.0.1:27015"},
    {LinuxCoreApp::kRestBaseAddressString, "http://127.0.0.1:27080/api/"},
    {LinuxCoreApp::kContentStoreAddressString, "http://127.0.0.1:27080/content/"},
};

// Reads the process's status file; false when it cannot be read.
bool ReadStatusText(char* text, int32_t capacity)
{
    text[0] = '\0';
    FILE* status = std::fopen("/proc/self/status", "re");
    if (status == nullptr)
        return false;
    const size_t length = std::fread(text, 1, static_cast<size_t>(capacity - 1), status);
    std::fclose(status);
    text[length] = '\0';
    return length > 0;
}

// The number after "key:" on its own line of a status text; 0 when absent.
// Sizes there are in kB and come back in bytes.
uint64_t FindStatusValue(const char* statusText, const char* key)
{
    const size_t keyLength = std::strlen(key);
    for (const char* line = statusText; line != nullptr && *line != '\0';)
    {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':')
        {
            char* end = nullptr;
            const uint64_t value = std::strtoull(line + keyLength + 1, &end, 10);
            while (end != nullptr && (*end == ' ' || *end == '\t'))
                ++end;
            const bool isKilobytes = end != nullptr && std::strncmp(end, "kB", 2) == 0;
            return isKilobytes ? value * 1024u : value;
        }
        line = std::strchr(line, '\n');
        if (line != nullptr)
            ++line;
    }
    return 0;
}
}

const char* LinuxCoreApp::GetTimeStamp()
{
    if (!isTimeStampMade)
    {
        SystemTime time;
        if (g_timeSystem != nullptr)
            g_timeSystem->GetLocalTime(time);
        timeStamp = MakeTimeStamp(time);
        isTimeStampMade = true;
    }
    return timeStamp.GetBuffer();
}

const ExeVersion& LinuxCoreApp::GetExeVersion()
{
    if (!isExeVersionRead)
    {
        exeVersion.majorVersion = KESTU_VERSION_MAJOR;
        exeVersion.minorVersion = KESTU_VERSION_MINOR;
        exeVersion.releaseVersion = KESTU_VERSION_RELEASE;
        exeVersion.buildVersion = KESTU_VERSION_BUILD;
        isExeVersionRead = true;
    }
    return exeVersion;
}

const char* LinuxCoreApp::GetProductName()
{
    if (!isProductNameRead)
    {
        productName = KESTU_PRODUCT_NAME;
        isProductNameRead = true;
    }
    return productName.GetBuffer();
}

int32_t LinuxCoreApp::GetDataVersion()
{
    return KESTU_DATA_VERSION;
}

FixedString<1025> LinuxCoreApp::FormatMemoryReport(const char* statusText, uint64_t pageFaultCount)
{
    return FixedString<1025>("{ PageFaultCount:%" PRIu64 " , PeakWorkingSetSize:%" PRIu64 " , WorkingSetSize:%" PRIu64
                             " , VirtualSize:%" PRIu64 " , PeakVirtualSize:%" PRIu64 " , DataSize:%" PRIu64
                             " , SwapSize:%" PRIu64 "  }",
                             pageFaultCount, FindStatusValue(statusText, "VmHWM"), FindStatusValue(statusText, "VmRSS"),
                             FindStatusValue(statusText, "VmSize"), FindStatusValue(statusText, "VmPeak"),
                             FindStatusValue(statusText, "VmData"), FindStatusValue(statusText, "VmSwap"));
}

FixedString<1025> LinuxCoreApp::GetProcessMemoryReport()
{
    char statusText[kStatusCapacity];
    if (!ReadStatusText(statusText, kStatusCapacity))
        return FixedString<1025>("/proc/self/status could not be read");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const uint64_t pageFaults = static_cast<uint64_t>(usage.ru_minflt) + static_cast<uint64_t>(usage.ru_majflt);
    return FormatMemoryReport(statusText, pageFaults);
}

const char* LinuxCoreApp::LoadResourceString(FixedString<256>& out, int32_t id)
{
    out.Clear();
    for (const ResourceString& entry : kResourceStrings)
    {
        if (entry.id == id)
        {
            out = entry.text;
            return out.GetBuffer();
        }
    }
    REPORT_ERROR("Failed to LoadString (%d). %s", id, "The string table has no such entry.");
    return out.GetBuffer();
}

bool LinuxCoreApp::IsDebuggerAttached()
{
    return ::IsDebuggerAttached();
}

void LinuxCoreApp::CloseMainWindow()
{
    if (!ASSERT_AS(window != nullptr, "hWnd != NULL"))
        return;
    window->Close();
}

void LinuxCoreApp::BringToFront()
{
    OUTPUT_PRINT("SetForegroundWindow");
    if (window != nullptr)
        window->BringToFront();
}

void LinuxCoreApp::OpenInShell(const char* text)
{
    if (!ASSERT(text != NULL) || text[0] == '\0')
        return;
    SdlDesktopOpener::OpenWebAddress(text);
}

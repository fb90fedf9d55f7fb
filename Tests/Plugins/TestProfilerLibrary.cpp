// A profiler library for the tests of the run-time loading: it keeps a log of
// every call, which the tests read through KestuTestProfilerLog. Opening a
// capture whose target is "refuse" fails with error code 7.
#include "Core/Debug/ProfilerApi.h"

#include <cstdio>
#include <string>

namespace
{
std::string g_log;
int g_context = 0;

void Note(const std::string& text)
{
    g_log += text;
    g_log += ';';
}

int32_t Startup()
{
    Note("Startup");
    return 0;
}

void Shutdown()
{
    Note("Shutdown");
}

void* CreateContext(void* arena, int32_t arenaSize)
{
    Note(std::string("CreateContext ") + (arena != nullptr ? "arena " : "null ") + std::to_string(arenaSize));
    return &g_context;
}

void DestroyContext(void*)
{
    Note("DestroyContext");
}

int32_t Open(void*, const char* applicationName, const char*, int32_t toFile, const char* target)
{
    Note(std::string("Open ") + applicationName + " " + std::to_string(toFile) + " " + target);
    return std::string(target) == "refuse" ? 7 : 0;
}

void Close(void*)
{
    Note("Close");
}
void EnterZone(void*, const char* name)
{
    Note(std::string("Enter ") + name);
}
void LeaveZone(void*)
{
    Note("Leave");
}
void Tick(void*)
{
    Note("Tick");
}

const ProfilerApi kApi = {&Startup,   &Shutdown,  &CreateContext, &DestroyContext, &Open, &Close,
                          &EnterZone, &LeaveZone, &Tick};
}

extern "C" __attribute__((visibility("default"))) const ProfilerApi* KestuGetProfilerApi(int32_t version)
{
    return version == kProfilerApiVersion ? &kApi : nullptr;
}

extern "C" __attribute__((visibility("default"))) const char* KestuTestProfilerLog()
{
    return g_log.c_str();
}

extern "C" __attribute__((visibility("default"))) void KestuTestProfilerClearLog()
{
    g_log.clear();
}

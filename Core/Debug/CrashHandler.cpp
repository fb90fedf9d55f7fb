/*
 * Passes a thread's setup and teardown on to the installed crash handler, and does nothing while
 * g_crashHandler is null.
 */
#include "Core/Debug/CrashHandler.h"

CrashHandler* g_crashHandler = nullptr;

void CrashHandler::SetupCallingThread()
{
    if (g_crashHandler != nullptr)
        g_crashHandler->SetupThread();
}

void CrashHandler::TeardownCallingThread()
{
    if (g_crashHandler != nullptr)
        g_crashHandler->TeardownThread();
}

// The program's crash handling as the rest of the code sees it. On a crash the platform
// writes a minidump into the user folder's "Diagnostics" folder and hands it to the crash
// dialog, which runs in a process of its own. Every thread the program starts calls
// SetupCallingThread first and TeardownCallingThread last, so that a crash on it is caught
// even when its stack is used up. The platform creates the one instance; code reaches it
// through g_crashHandler, null while there is none.
#pragma once

class CrashHandler
{
public:
    // Readies the calling thread: an alternate stack the crash is handled on.
    virtual void SetupThread() = 0;
    // Releases what SetupThread made for the calling thread.
    virtual void TeardownThread() = 0;

    // The two calls of a thread starter; nothing happens while no handler exists.
    static void SetupCallingThread();
    static void TeardownCallingThread();

protected:
    ~CrashHandler() = default;
};

extern CrashHandler* g_crashHandler;

// Readies the thread it is made on for the whole of its scope: the first line of every
// thread function the program starts.
class CrashHandlerThreadScope
{
public:
    CrashHandlerThreadScope() { CrashHandler::SetupCallingThread(); }
    ~CrashHandlerThreadScope() { CrashHandler::TeardownCallingThread(); }
    CrashHandlerThreadScope(const CrashHandlerThreadScope&) = delete;
    CrashHandlerThreadScope& operator=(const CrashHandlerThreadScope&) = delete;
};

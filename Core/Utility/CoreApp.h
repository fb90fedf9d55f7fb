// The running application as the platform sees it: its version and product
// name, the time stamp that names its log, memory and debugger state, its
// string resources and its main window. The platform creates the one
// instance; code reaches it through g_coreApp.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Utility/ExeVersion.h"

#include <cstdint>

class CoreApp
{
public:
    virtual ~CoreApp() = default;
    // "%s%d_%d_%d_%d" of the month's name, day, hour, minute and second of the
    // local time at the first call; the same text for the rest of the run.
    virtual const char* GetTimeStamp() = 0;
    virtual const ExeVersion& GetExeVersion() = 0;
    virtual const char* GetProductName() = 0;
    // The version of the game data the program was built for.
    virtual int32_t GetDataVersion() = 0;
    // One line of the process's memory figures.
    virtual FixedString<1025> GetProcessMemoryReport() = 0;
    // The string resource id; empty, with an error report, when there is none.
    virtual const char* LoadResourceString(FixedString<256>& out, int32_t id) = 0;
    virtual bool IsDebuggerAttached() = 0;
    // Sends the close message to the main window, as its close button does.
    virtual void CloseMainWindow() = 0;
    // Makes the main window the one in front and shows it.
    virtual void BringToFront() = 0;
    // Opens an http or https address with the desktop's default program for it; any
    // other text is refused with an error report (files go through FileSystem::ShellOpen).
    virtual void OpenInShell(const char* text) = 0;
};

extern CoreApp* g_coreApp;

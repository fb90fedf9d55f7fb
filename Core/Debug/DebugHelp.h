// The platform's debug-help library as the stack walker uses it: the symbol handler of
// this process, the modules it has loaded, the frames of the calling thread and the
// function, source line and module of an address. A stack walker loads one instance
// through g_loadDebugHelp and owns it; destroying it cleans its symbol state up and
// unloads it. Failing operations leave an error code behind for GetLastError.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

struct CallstackEntry;
struct DebugHelpModule;
template <typename T>
class DynamicVector;

class DebugHelp
{
public:
    // Symbol options the stack walker asks for.
    static constexpr uint32_t kOptionLoadLines = 0x10;
    static constexpr uint32_t kOptionFailCriticalErrors = 0x200;

    virtual ~DebugHelp() = default;

    // Readies the symbol handler of the process; the search path lists the folders
    // searched for separate debug information, separated by ':'.
    virtual bool Initialize(const char* searchPath) = 0;
    virtual uint32_t GetOptions() = 0;
    virtual void SetOptions(uint32_t options) = 0;
    // The search path in use.
    virtual bool GetSearchPath(FixedString<4096>& out) = 0;
    // The name of the user the process runs as; empty when unknown.
    virtual void GetUserName(FixedString<1024>& out) = 0;
    // The system's version and its text; false when it cannot be had.
    virtual bool GetSystemVersion(int32_t& major, int32_t& minor, int32_t& build, FixedString<256>& text) = 0;

    // Appends every module of the process, in load-address order.
    virtual void ListModules(DynamicVector<DebugHelpModule>& out) = 0;
    // Loads the module's symbols: 0, or the error that stopped it.
    virtual int32_t LoadModule(const DebugHelpModule& module) = 0;

    // The id of the calling thread, in the thread system's numbering.
    virtual int32_t CurrentThreadId() = 0;
    // Writes the calling thread's return addresses, innermost first, this call's own among
    // them; the count written, at most capacity; 0 when the stack cannot be walked.
    virtual int32_t CaptureStack(uint64_t* addresses, int32_t capacity) = 0;
    // The function holding a return address: the entry's name, its two undecorated forms
    // and the offset from the symbol.
    virtual bool GetSymbol(uint64_t address, CallstackEntry& entry) = 0;
    // The source file and line of the call that a return address follows.
    virtual bool GetLine(uint64_t address, CallstackEntry& entry) = 0;
    // The module holding an address.
    virtual bool GetModuleInfo(uint64_t address, DebugHelpModule& out) = 0;

    // The error code of the last operation that failed; 0 when none.
    virtual int32_t GetLastError() = 0;
};

// Loads the platform's debug-help library; null when there is none. The platform installs it
// at start-up; it stays null where no library exists, and stack walks then fail.
using DebugHelpLoader = DebugHelp* (*)();
extern DebugHelpLoader g_loadDebugHelp;

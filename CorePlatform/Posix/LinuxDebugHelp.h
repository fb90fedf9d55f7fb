// The debug-help library on Linux (stands in for the Windows debug-help library used by
// the stack walker): frames come from glibc's backtrace(), modules from the process's
// memory map, functions, source files and lines from each module's ELF symbols and DWARF
// data through libdw (elfutils), and readable names from abi::__cxa_demangle. Separate
// debug information is looked for along the search path, then beside each module, in its
// ".debug" folder and under /usr/lib/debug. Addresses handed in are return addresses:
// functions and lines are those of the call just before them.
#pragma once

#include "Core/Debug/DebugHelp.h"

#include <cstdint>

class LinuxDebugHelp : public DebugHelp
{
public:
    // The loader to install as g_loadDebugHelp.
    static DebugHelp* Load();

    LinuxDebugHelp();
    ~LinuxDebugHelp() override;
    LinuxDebugHelp(const LinuxDebugHelp&) = delete;
    LinuxDebugHelp& operator=(const LinuxDebugHelp&) = delete;

    bool Initialize(const char* searchPath) override;
    uint32_t GetOptions() override { return options; }
    void SetOptions(uint32_t value) override { options = value; }
    bool GetSearchPath(FixedString<4096>& out) override;
    void GetUserName(FixedString<1024>& out) override;
    bool GetSystemVersion(int32_t& major, int32_t& minor, int32_t& build, FixedString<256>& text) override;
    void ListModules(DynamicVector<DebugHelpModule>& out) override;
    int32_t LoadModule(const DebugHelpModule& module) override;
    int32_t CurrentThreadId() override;
    int32_t CaptureStack(uint64_t* addresses, int32_t capacity) override;
    bool GetSymbol(uint64_t address, CallstackEntry& entry) override;
    bool GetLine(uint64_t address, CallstackEntry& entry) override;
    bool GetModuleInfo(uint64_t address, DebugHelpModule& out) override;
    int32_t GetLastError() override { return lastError; }

    // The function's name without its parameter list, from a demangled full name:
    // "Game::Update(int) const" gives "Game::Update"; a name without parameters stays whole.
    static void MakeNameOnly(const char* fullName, char* out, int32_t capacity);

private:
    struct State;

    // The module holding the address; the module list is read again once when none does,
    // so that libraries loaded since are found.
    void* FindModule(uint64_t address);
    bool ReportModules(bool isRefresh);
    void TakeError();

    State* state = nullptr;
    uint32_t options = 0;
    int32_t lastError = 0;
};

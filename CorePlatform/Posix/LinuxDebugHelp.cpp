#include "CorePlatform/Posix/LinuxDebugHelp.h"

#include "Core/Debug/CallstackEntry.h"
#include "Core/Debug/DebugHelpModule.h"
#include "Core/String/StringLib.h"
#include "Core/Type/DynamicVector.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>

namespace
{
// Searched after the caller's path: the module's own folder (the empty entry), its ".debug"
// folder and the system's folder of separate debug information.
constexpr const char* kSystemDebugPath = ":.debug:/usr/lib/debug";

const char* FileNameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

// Copies silently cut at the capacity: the library's texts may be of any length.
void CopyClipped(char* out, int32_t capacity, const char* text)
{
    if (capacity <= 0)
        return;
    std::snprintf(out, static_cast<size_t>(capacity), "%s", text != nullptr ? text : "");
}

template <int N>
void CopyClipped(FixedString<N>& out, const char* text)
{
    CopyClipped(out.GetBuffer(), N, text);
}

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

int CollectModule(Dwfl_Module* module, void**, const char*, Dwarf_Addr, void* arg)
{
    static_cast<DynamicVector<Dwfl_Module*>*>(arg)->PushBack(module);
    return DWARF_CB_OK;
}

// The descriptive fields of a module.
void DescribeModule(Dwfl_Module* module, DebugHelpModule& out)
{
    Dwarf_Addr start = 0;
    Dwarf_Addr end = 0;
    const char* mainFile = nullptr;
    const char* debugFile = nullptr;
    const char* name = dwfl_module_info(module, nullptr, &start, &end, nullptr, nullptr, &mainFile, &debugFile);
    if (name == nullptr)
        name = "";
    CopyClipped(out.imageName, name);
    CopyClipped(out.moduleName, FileNameOf(name));
    out.baseAddress = start;
    out.size = end > start ? end - start : 0;
    CopyClipped(out.loadedImageName, mainFile != nullptr ? mainFile : name);
    CopyClipped(out.symbolFileName, debugFile);
}
}

struct LinuxDebugHelp::State
{
    Dwfl_Callbacks callbacks{};
    // The callbacks point at this text, so it stays put for the handle's life.
    char* debugInfoPath = nullptr;
    Dwfl* dwfl = nullptr;
};

DebugHelp* LinuxDebugHelp::Load()
{
    return new LinuxDebugHelp();
}

LinuxDebugHelp::LinuxDebugHelp()
    : state(new State())
{
}

LinuxDebugHelp::~LinuxDebugHelp()
{
    if (state->dwfl != nullptr)
        dwfl_end(state->dwfl);
    std::free(state->debugInfoPath);
    delete state;
}

void LinuxDebugHelp::TakeError()
{
    lastError = dwfl_errno();
    if (lastError == 0)
        lastError = -1;
}

bool LinuxDebugHelp::Initialize(const char* searchPath)
{
    if (state->dwfl != nullptr)
        return true;
    std::string path = searchPath != nullptr ? searchPath : "";
    while (!path.empty() && path.back() == ':')
        path.pop_back();
    path += kSystemDebugPath;
    state->debugInfoPath = strdup(path.c_str());
    state->callbacks.find_elf = dwfl_linux_proc_find_elf;
    state->callbacks.find_debuginfo = dwfl_standard_find_debuginfo;
    state->callbacks.debuginfo_path = &state->debugInfoPath;
    state->dwfl = dwfl_begin(&state->callbacks);
    if (state->dwfl == nullptr)
    {
        TakeError();
        return false;
    }
    if (!ReportModules(false))
    {
        dwfl_end(state->dwfl);
        state->dwfl = nullptr;
        return false;
    }
    return true;
}

bool LinuxDebugHelp::ReportModules(bool isRefresh)
{
    if (isRefresh)
        dwfl_report_begin_add(state->dwfl);
    else
        dwfl_report_begin(state->dwfl);
    const int reported = dwfl_linux_proc_report(state->dwfl, getpid());
    if (dwfl_report_end(state->dwfl, nullptr, nullptr) != 0 || reported != 0)
    {
        TakeError();
        return false;
    }
    return true;
}

bool LinuxDebugHelp::GetSearchPath(FixedString<4096>& out)
{
    out.Clear();
    if (state->debugInfoPath == nullptr)
    {
        lastError = -1;
        return false;
    }
    CopyClipped(out, state->debugInfoPath);
    return true;
}

void LinuxDebugHelp::GetUserName(FixedString<1024>& out)
{
    out.Clear();
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found != nullptr)
    {
        CopyClipped(out, found->pw_name);
        return;
    }
    const char* user = std::getenv("USER");
    CopyClipped(out, user);
}

bool LinuxDebugHelp::GetSystemVersion(int32_t& major, int32_t& minor, int32_t& build, FixedString<256>& text)
{
    utsname names{};
    if (uname(&names) != 0)
        return false;
    major = 0;
    minor = 0;
    build = 0;
    std::sscanf(names.release, "%d.%d.%d", &major, &minor, &build);
    CopyClipped(text, names.version);
    return true;
}

void LinuxDebugHelp::ListModules(DynamicVector<DebugHelpModule>& out)
{
    if (state->dwfl == nullptr)
        return;
    DynamicVector<Dwfl_Module*> modules;
    dwfl_getmodules(state->dwfl, CollectModule, &modules, 0);
    DynamicVector<DebugHelpModule> described;
    for (Dwfl_Module* module : modules)
        DescribeModule(module, described.PushBack());
    std::sort(described.begin(), described.end(),
              [](const DebugHelpModule& a, const DebugHelpModule& b) { return a.baseAddress < b.baseAddress; });
    for (const DebugHelpModule& module : described)
        out.PushBack(module);
}

int32_t LinuxDebugHelp::LoadModule(const DebugHelpModule& module)
{
    Dwfl_Module* found = static_cast<Dwfl_Module*>(FindModule(module.baseAddress));
    if (found == nullptr)
        return lastError;
    Dwarf_Addr bias = 0;
    if (dwfl_module_getelf(found, &bias) == nullptr)
    {
        TakeError();
        return lastError;
    }
    // The DWARF data is optional: without it functions are still named from the symbol table.
    dwfl_module_getdwarf(found, &bias);
    return 0;
}

int32_t LinuxDebugHelp::CurrentThreadId()
{
    return PosixThreadSystem::CallingThreadId();
}

__attribute__((noinline)) int32_t LinuxDebugHelp::CaptureStack(uint64_t* addresses, int32_t capacity)
{
    if (capacity <= 0)
        return 0;
    std::unique_ptr<void*[]> buffer(new void*[static_cast<size_t>(capacity)]);
    const int count = backtrace(buffer.get(), capacity);
    for (int i = 0; i < count; ++i)
        addresses[i] = reinterpret_cast<uintptr_t>(buffer[static_cast<size_t>(i)]);
    if (count <= 0)
        lastError = -1;
    return count > 0 ? count : 0;
}

void* LinuxDebugHelp::FindModule(uint64_t address)
{
    if (state->dwfl == nullptr)
    {
        lastError = -1;
        return nullptr;
    }
    Dwfl_Module* module = dwfl_addrmodule(state->dwfl, address);
    if (module == nullptr && ReportModules(true))
        module = dwfl_addrmodule(state->dwfl, address);
    if (module == nullptr)
        TakeError();
    return module;
}

bool LinuxDebugHelp::GetSymbol(uint64_t address, CallstackEntry& entry)
{
    // A return address follows the call: the call itself lies one byte before it.
    const uint64_t callAddress = address > 0 ? address - 1 : 0;
    Dwfl_Module* module = static_cast<Dwfl_Module*>(FindModule(callAddress));
    if (module == nullptr)
        return false;
    GElf_Off offset = 0;
    GElf_Sym symbol{};
    const char* name = dwfl_module_addrinfo(module, callAddress, &offset, &symbol, nullptr, nullptr, nullptr);
    if (name == nullptr)
    {
        TakeError();
        return false;
    }
    CopyClipped(entry.name, name);
    entry.offsetFromSymbol = offset + 1;
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    CopyClipped(entry.undecoratedFullName, status == 0 && demangled != nullptr ? demangled : name);
    std::free(demangled);
    MakeNameOnly(entry.undecoratedFullName, entry.undecoratedName.GetBuffer(), entry.undecoratedName.Capacity());
    return true;
}

bool LinuxDebugHelp::GetLine(uint64_t address, CallstackEntry& entry)
{
    if ((options & kOptionLoadLines) == 0)
    {
        lastError = -1;
        return false;
    }
    const uint64_t callAddress = address > 0 ? address - 1 : 0;
    Dwfl_Module* module = static_cast<Dwfl_Module*>(FindModule(callAddress));
    if (module == nullptr)
        return false;
    Dwfl_Line* line = dwfl_module_getsrc(module, callAddress);
    if (line == nullptr)
    {
        TakeError();
        return false;
    }
    Dwarf_Addr lineAddress = 0;
    int lineNumber = 0;
    const char* file = dwfl_lineinfo(line, &lineAddress, &lineNumber, nullptr, nullptr, nullptr);
    if (file == nullptr)
    {
        TakeError();
        return false;
    }
    CopyClipped(entry.lineFileName, file);
    entry.lineNumber = lineNumber > 0 ? static_cast<uint32_t>(lineNumber) : 0;
    return true;
}

bool LinuxDebugHelp::GetModuleInfo(uint64_t address, DebugHelpModule& out)
{
    Dwfl_Module* module = static_cast<Dwfl_Module*>(FindModule(address));
    if (module == nullptr)
        return false;
    Dwarf_Addr bias = 0;
    if (dwfl_module_getdwarf(module, &bias) != nullptr)
        out.symbolType = DebugSymbolType::Pdb;
    else if (dwfl_module_getsymtab(module) > 0)
        out.symbolType = DebugSymbolType::Export;
    else
        out.symbolType = DebugSymbolType::None;
    // Described after the lookups above, which find the debug information file.
    DescribeModule(module, out);
    return true;
}

void LinuxDebugHelp::MakeNameOnly(const char* fullName, char* out, int32_t capacity)
{
    static constexpr const char* kAnonymousNamespace = "(anonymous namespace)";
    static constexpr const char* kCallOperator = "operator()";
    int32_t angleDepth = 0;
    int32_t end = GetStringLength(fullName);
    for (int32_t i = 0; fullName[i] != '\0'; ++i)
    {
        const char* at = fullName + i;
        if (StartsWith(at, kAnonymousNamespace))
        {
            i += static_cast<int32_t>(std::strlen(kAnonymousNamespace)) - 1;
            continue;
        }
        if (StartsWith(at, kCallOperator))
        {
            i += static_cast<int32_t>(std::strlen(kCallOperator)) - 1;
            continue;
        }
        if (StartsWith(at, "operator<") || StartsWith(at, "operator>") || StartsWith(at, "operator-"))
        {
            // The comparison and shift operators' own angle brackets open no template.
            i += static_cast<int32_t>(std::strlen("operator"));
            while (fullName[i + 1] == '<' || fullName[i + 1] == '>' || fullName[i + 1] == '=')
                ++i;
            continue;
        }
        if (*at == '<')
            ++angleDepth;
        else if (*at == '>' && angleDepth > 0)
            --angleDepth;
        else if (*at == '(' && angleDepth == 0)
        {
            end = i;
            break;
        }
    }
    if (capacity <= 0)
        return;
    const int32_t length = std::min(end, capacity - 1);
    std::memcpy(out, fullName, static_cast<size_t>(length));
    out[length] = '\0';
}

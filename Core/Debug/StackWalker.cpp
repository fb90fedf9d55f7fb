/*
 * Turns the calling thread's stack into callbacks, one per frame. Both public entry points note
 * their return address and pass it to Walk, which has LoadModules prepare the debug-help library,
 * captures the raw addresses into a buffer owned by the walker, skips those inside its own calls,
 * and describes and reports the rest outward. Loading is done in stages that are remembered, so
 * later walks go straight to the capture. Failures go to OnDbgHelpErr; only a library that cannot
 * be loaded or initialized, or a foreign thread id, makes the answer false.
 */
#include "Core/Debug/StackWalker.h"

#include "Core/Debug/DebugHelp.h"
#include "Core/Debug/DebugHelpModule.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Type/DynamicVector.h"

#include <cstdarg>
#include <cstdio>

namespace
{
using OutputText = char[StackWalker::kTextCapacity];

// Formats silently clipped to the text capacity: a walker may report from inside a report,
// so a clipped line must not report in turn.
__attribute__((format(printf, 2, 3))) void FormatClipped(OutputText& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(out, sizeof(out), format, args);
    va_end(args);
}

void* AsPointer(uint64_t address)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(address));
}

// Each part is followed by a colon, and the test keeps room for that colon and the closing null.
// With a capacity of 4096 and 4090 characters in use, a part of 4 brings the length to 4095 and
// fits; a part of 5 would make 4096 and is left out.
void AppendPathPart(FixedString<StackWalker::kSearchPathCapacity>& path, const char* part)
{
    // A part that would not fit whole is left out rather than cut.
    if (path.Length() + GetStringLength(part) + 1 >= path.Capacity())
        return;
    StringAppend(path.GetBuffer(), static_cast<size_t>(path.Capacity()), part);
    StringAppend(path.GetBuffer(), static_cast<size_t>(path.Capacity()), ":");
}
}

StackWalker::StackWalker()
{
    // The whole capture buffer is made here, so a walk writes into existing memory and needs no
    // allocation for its addresses.
    frames.SetCount(kMaxFrameCount);
}

StackWalker::~StackWalker()
{
    // Destroying the library cleans its symbol state up and unloads it.
    delete debugHelp;
    debugHelp = nullptr;
}

// Must stay out of line: the return address names the place in the caller that Walk looks for
// among the captured addresses. Inlined, it would belong to a function further out, and the walk
// would begin too late.
__attribute__((noinline)) bool StackWalker::ShowCallstack()
{
    return Walk(reinterpret_cast<uintptr_t>(__builtin_return_address(0)));
}

__attribute__((noinline)) bool StackWalker::ShowCallstack(int32_t threadId)
{
    const uint64_t callerAddress = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    // Loading comes first because the current thread's id is asked of the library, which exists
    // only after a successful load.
    if (!LoadModules())
        return false;
    // Only the calling thread can be walked: another thread's stack moves under the walk.
    if (threadId != debugHelp->CurrentThreadId())
        return false;
    // Calls Walk itself rather than the other overload, whose return address would lie in this
    // function and put it at the head of the walk.
    return Walk(callerAddress);
}

void StackWalker::BuildSearchPath(FixedString<kSearchPathCapacity>& out) const
{
    // The order is the search order: the user's path, the current folder, then its full path and
    // the program's folder when there is a file system.
    out.Clear();
    if (!userSymbolPath.IsEmpty())
        AppendPathPart(out, userSymbolPath);
    AppendPathPart(out, ".");
    if (g_fileSystem != nullptr)
    {
        FilePath folder;
        AppendPathPart(out, g_fileSystem->GetFullPath(folder, "."));
        AppendPathPart(out, g_fileSystem->GetAppDirectory(folder));
    }
}

bool StackWalker::LoadModules()
{
    // Each stage below leaves its own mark, so a walk after a failure resumes at the stage that
    // failed instead of repeating the finished ones.
    if (modulesLoaded)
        return true;

    FixedString<kSearchPathCapacity> searchPath;
    if ((options & kSymBuildPath) != 0)
        BuildSearchPath(searchPath);

    if (debugHelp == nullptr)
    {
        // The walker owns the library from here on; it is kept even when initializing fails below,
        // and the destructor deletes it.
        debugHelp = g_loadDebugHelp != nullptr ? g_loadDebugHelp() : nullptr;
        if (debugHelp == nullptr)
        {
            OnDbgHelpErr("Error while initializing dbghelp.dll", 0, 0);
            return false;
        }
    }

    if (!isDebugHelpInitialized)
    {
        if (!debugHelp->Initialize(searchPath))
        {
            OnDbgHelpErr("SymInitialize", debugHelp->GetLastError(), 0);
            return false;
        }
        isDebugHelpInitialized = true;
    }
    const uint32_t symOptions =
        debugHelp->GetOptions() | DebugHelp::kOptionLoadLines | DebugHelp::kOptionFailCriticalErrors;
    debugHelp->SetOptions(symOptions);
    FixedString<kSearchPathCapacity> searchPathInUse;
    // From here on failures are only reported: a missing search path or a module whose symbols do
    // not load costs detail in the output, not the walk.
    if (!debugHelp->GetSearchPath(searchPathInUse))
        OnDbgHelpErr("SymGetSearchPath", debugHelp->GetLastError(), 0);
    FixedString<1024> userName;
    debugHelp->GetUserName(userName);
    OnSymInit(searchPathInUse, symOptions, userName);

    DynamicVector<DebugHelpModule> modules;
    debugHelp->ListModules(modules);
    for (const DebugHelpModule& module : modules)
    {
        const int32_t result = debugHelp->LoadModule(module);
        DebugHelpModule info;
        const bool hasInfo = debugHelp->GetModuleInfo(module.baseAddress, info);
        const char* symbolType = hasInfo ? GetDebugSymbolTypeText(info.symbolType) : "-unknown-";
        const char* pdbName = hasInfo ? info.symbolFileName.GetBuffer() : "";
        // Modules of this platform carry no file version.
        OnLoadModule(module.imageName, module.moduleName, module.baseAddress, static_cast<uint32_t>(module.size),
                     result, symbolType, pdbName, 0);
    }
    // Set last, so that a return further up leaves the next walk to try again.
    modulesLoaded = true;
    return true;
}

// Captured addresses run from the innermost frame outward, so the element after a frame's address
// is the address it returns to. True means that the walk ran, even if nothing was captured.
bool StackWalker::Walk(uint64_t callerAddress)
{
    if (!LoadModules())
        return false;

    uint64_t* const addresses = &frames[0];
    const int32_t count = debugHelp->CaptureStack(addresses, frames.Count());
    // The capture's own frames and the walker's are left out: the walk begins at its caller.
    int32_t first = 0;
    // If the caller's address is not among the captured ones, first stays 0 and the walker's own
    // frames are reported as well.
    for (int32_t i = 0; i < count; ++i)
    {
        if (addresses[i] == callerAddress)
        {
            first = i;
            break;
        }
    }

    CallstackEntry entry;
    int32_t recursionCount = 0;
    bool reachedEnd = false;
    // The frame number starts at 0 wherever the walk begins, so the caller's frame is the
    // FirstEntry. With 6 addresses and first at 2, elements 2 to 5 are reported; element 5 has no
    // successor, gets return address 0 and ends the walk.
    for (int32_t frameNumber = 0, i = first;; ++frameNumber, ++i)
    {
        // Reached only when the capture gave no addresses, since otherwise the last one ends the
        // loop below.
        if (i >= count)
        {
            OnDbgHelpErr("StackWalk64", debugHelp->GetLastError(), 0);
            break;
        }
        const uint64_t programCounter = addresses[i];
        const uint64_t returnAddress = i + 1 < count ? addresses[i + 1] : 0;

        // Equal neighbours mean a function calling itself from the same place. With the limit of
        // 1000, 1001 such frames in a row are reported and the next one stops the walk. Recursion
        // through two functions alternates addresses and resets the count, so there the size of
        // the capture is the bound.
        if (programCounter == returnAddress)
        {
            if (maxRecursionCount > 0 && recursionCount > maxRecursionCount)
            {
                OnDbgHelpErr("StackWalk64-Endless-Callstack!", 0, programCounter);
                break;
            }
            ++recursionCount;
        }
        else
        {
            recursionCount = 0;
        }

        // Starts from a blank entry, so that a lookup that fails cannot leave the previous frame's
        // names in this one.
        entry = CallstackEntry();
        entry.offset = programCounter;
        if (programCounter != 0)
            DescribeFrame(entry);

        OnCallstackEntry(frameNumber == 0 ? CallstackEntryType::FirstEntry : CallstackEntryType::NextEntry, entry);

        if (returnAddress == 0)
        {
            OnCallstackEntry(CallstackEntryType::LastEntry, entry);
            reachedEnd = true;
            break;
        }
    }
    // A walk cut short still gets its closing call, so subclasses see exactly one LastEntry per
    // walk. It carries the last entry filled, or a blank one when there were no frames.
    if (!reachedEnd)
        OnCallstackEntry(CallstackEntryType::LastEntry, entry);
    return true;
}

// The three lookups are independent: one that fails is reported with the frame's address, and the
// frame is still delivered with whatever the others found.
void StackWalker::DescribeFrame(CallstackEntry& entry)
{
    if ((options & kRetrieveSymbol) != 0 && !debugHelp->GetSymbol(entry.offset, entry))
        OnDbgHelpErr("SymGetSymFromAddr64", debugHelp->GetLastError(), entry.offset);
    if ((options & kRetrieveLine) != 0 && !debugHelp->GetLine(entry.offset, entry))
        OnDbgHelpErr("SymGetLineFromAddr64", debugHelp->GetLastError(), entry.offset);
    if ((options & kRetrieveModuleInfo) != 0)
    {
        DebugHelpModule module;
        if (debugHelp->GetModuleInfo(entry.offset, module))
        {
            entry.symbolType = module.symbolType;
            entry.symbolTypeText = GetDebugSymbolTypeText(module.symbolType);
            entry.moduleName = module.moduleName;
            entry.baseOfImage = module.baseAddress;
            entry.loadedImageName = module.loadedImageName;
        }
        else
        {
            OnDbgHelpErr("SymGetModuleInfo64", debugHelp->GetLastError(), entry.offset);
        }
    }
}

void StackWalker::OnSymInit(const char* searchPath, uint32_t symOptions, const char* userName)
{
    OutputText text;
    FormatClipped(text, "SymInit: Symbol-SearchPath: '%s', symOptions: %d, UserName: '%s'\n", searchPath,
                  static_cast<int32_t>(symOptions), userName);
    OnOutput(text);

    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = 0;
    FixedString<256> versionText;
    if (debugHelp != nullptr && debugHelp->GetSystemVersion(major, minor, build, versionText))
    {
        // This platform has neither a suite mask nor a product type.
        FormatClipped(text, "OS-Version: %d.%d.%d (%s) 0x%x-0x%x\n", major, minor, build, versionText.GetBuffer(), 0u,
                      0u);
        OnOutput(text);
    }
}

void StackWalker::OnLoadModule(const char* imageName, const char* moduleName, uint64_t baseAddress, uint32_t size,
                               int32_t result, const char* symbolType, const char* pdbName, uint64_t fileVersion)
{
    OutputText text;
    if (fileVersion == 0)
    {
        FormatClipped(text, "%s:%s (%p), size: %d (result: %d), SymType: '%s', PDB: '%s'\n", imageName, moduleName,
                      AsPointer(baseAddress), static_cast<int32_t>(size), result, symbolType, pdbName);
    }
    else
    {
        // The version packs four 16-bit parts, the highest first: 0x0001000200030004 is printed as
        // 1.2.3.4.
        const int32_t v1 = static_cast<int32_t>((fileVersion >> 48) & 0xFFFF);
        const int32_t v2 = static_cast<int32_t>((fileVersion >> 32) & 0xFFFF);
        const int32_t v3 = static_cast<int32_t>((fileVersion >> 16) & 0xFFFF);
        const int32_t v4 = static_cast<int32_t>(fileVersion & 0xFFFF);
        FormatClipped(text, "%s:%s (%p), size: %d (result: %d), SymType: '%s', PDB: '%s', fileVersion: %d.%d.%d.%d\n",
                      imageName, moduleName, AsPointer(baseAddress), static_cast<int32_t>(size), result, symbolType,
                      pdbName, v1, v2, v3, v4);
    }
    OnOutput(text);
}

void StackWalker::OnCallstackEntry(CallstackEntryType type, const CallstackEntry& entry)
{
    if (type == CallstackEntryType::LastEntry || entry.offset == 0)
        return;
    // The later assignment wins, so the full name is preferred, then the short one, then the
    // placeholder.
    const char* function = "(function-name not available)";
    if (!entry.undecoratedName.IsEmpty())
        function = entry.undecoratedName;
    if (!entry.undecoratedFullName.IsEmpty())
        function = entry.undecoratedFullName;

    OutputText text;
    // A frame with a known source file prints file, line and function; without one, the raw
    // address and the module are what is left to locate it by.
    if (!entry.lineFileName.IsEmpty())
    {
        FormatClipped(text, "%s (%d): %s\n", entry.lineFileName.GetBuffer(), static_cast<int32_t>(entry.lineNumber),
                      function);
    }
    else
    {
        const char* module = entry.moduleName.IsEmpty() ? "(module-name not available)" : entry.moduleName.GetBuffer();
        FormatClipped(text, "%p (%s): %s: %s\n", AsPointer(entry.offset), module, "(filename not available)", function);
    }
    OnOutput(text);
}

void StackWalker::OnDbgHelpErr(const char* functionName, int32_t lastError, uint64_t address)
{
    OutputText text;
    FormatClipped(text, "ERROR: %s, GetLastError: %d (Address: %p)\n", functionName, lastError, AsPointer(address));
    OnOutput(text);
}

void StackWalker::OnOutput(const char* text)
{
    // fputs adds no line break, so the formats above carry their own.
    std::fputs(text, stderr);
}

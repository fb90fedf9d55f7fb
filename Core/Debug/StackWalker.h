// A readable call stack of the calling thread: the walker loads the platform's debug-help
// library (DebugHelp) once, builds the search path for separate debug information, loads
// the symbols of every module of the process, walks the stack frame by frame and reports
// each frame's function, source file, line and module through virtual callbacks that
// subclasses override. The defaults format a line for each report and pass it to
// OnOutput, which writes it to the standard error, where a debugger or a terminal shows it.
// Another thread's stack cannot be walked: asking for it answers false.
// A walker serves one caller at a time.
#pragma once

#include "Core/Debug/CallstackEntry.h"
#include "Core/Debug/CallstackEntryType.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicArray.h"

#include <cstdint>

class DebugHelp;

class StackWalker
{
public:
    // Options, a bit set.
    static constexpr uint32_t kRetrieveSymbol = 0x01;
    static constexpr uint32_t kRetrieveLine = 0x02;
    static constexpr uint32_t kRetrieveModuleInfo = 0x04;
    static constexpr uint32_t kRetrieveFileVersion = 0x08;
    static constexpr uint32_t kSymBuildPath = 0x10;
    // Kept for the option set's sake: no symbol server is ever added.
    static constexpr uint32_t kSymUseSymSrv = 0x20;
    static constexpr uint32_t kOptionsAll = 0x3F;

    static constexpr int32_t kDefaultMaxRecursionCount = 1000;
    // Frames captured per walk, enough for the endless-stack guard to trip.
    static constexpr int32_t kMaxFrameCount = 4096;
    static constexpr int32_t kTextCapacity = 1024;
    static constexpr int32_t kSearchPathCapacity = 4096;

    // A walker over this process, with every option and nothing loaded yet.
    StackWalker();
    virtual ~StackWalker();
    StackWalker(const StackWalker&) = delete;
    StackWalker& operator=(const StackWalker&) = delete;

    // Walks the calling thread from the function that called this one outward, reporting
    // every frame; true when the walk ran, false when no debug-help library could be loaded.
    bool ShowCallstack();
    // The same for the thread with the id (the thread system's numbering); false for any
    // thread but the calling one.
    bool ShowCallstack(int32_t threadId);

    // A path searched first for debug information; set before the first walk.
    void SetSymbolPath(const char* path)
    {
        userSymbolPath.Clear();
        userSymbolPath.Append(path);
    }
    void SetOptions(uint32_t value) { options = value; }
    uint32_t GetOptions() const { return options; }
    // 0 or less turns the endless-stack guard off.
    void SetMaxRecursionCount(int32_t value) { maxRecursionCount = value; }
    bool AreModulesLoaded() const { return modulesLoaded; }

protected:
    virtual void OnSymInit(const char* searchPath, uint32_t symOptions, const char* userName);
    // fileVersion: the four 16-bit parts, most significant first; 0 when none is known.
    virtual void OnLoadModule(const char* imageName, const char* moduleName, uint64_t baseAddress, uint32_t size,
                              int32_t result, const char* symbolType, const char* pdbName, uint64_t fileVersion);
    virtual void OnCallstackEntry(CallstackEntryType type, const CallstackEntry& entry);
    virtual void OnDbgHelpErr(const char* functionName, int32_t lastError, uint64_t address);
    virtual void OnOutput(const char* text);

private:
    bool LoadModules();
    void BuildSearchPath(FixedString<kSearchPathCapacity>& out) const;
    bool Walk(uint64_t callerAddress);
    void DescribeFrame(CallstackEntry& entry);

    DebugHelp* debugHelp = nullptr;
    bool isDebugHelpInitialized = false;
    DynamicString userSymbolPath;
    bool modulesLoaded = false;
    uint32_t options = kOptionsAll;
    int32_t maxRecursionCount = kDefaultMaxRecursionCount;
    DynamicArray<uint64_t> frames;
};

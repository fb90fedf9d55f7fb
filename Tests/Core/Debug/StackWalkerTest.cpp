/*
 * Runs StackWalker against a scripted debug-help library, so that its reports can be compared as
 * exact text. The fixture installs FakeDebugHelp::Load as the global loader. A walk gets its
 * library through that loader, reads the scripted stack, symbols and modules from it, and hands
 * frames, errors and text to RecordingWalker, which keeps them for the assertions. The script is
 * static state shared by every fake, so a test fills it in before it starts the walk, and SetUp
 * resets it before each test.
 */
#include "Core/Debug/StackWalker.h"

#include "Core/Debug/DebugHelp.h"
#include "Core/Debug/DebugHelpModule.h"
#include "Core/Type/DynamicVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A debug-help library of the test's own: a made-up stack of addresses, symbols for some of
// them, lines for fewer, and two modules.
class FakeDebugHelp : public DebugHelp
{
public:
    // An entry answers for its exact address only: a frame at 0x1101 would not find a symbol
    // placed at 0x1100.
    struct Symbol
    {
        uint64_t address;
        const char* name;
        const char* file; // null: no line
        uint32_t line;
    };

    // Static because the walker gets its instance through Load, where a test has no pointer to it.
    // The values are read at the time of each call, so a change takes effect even after the
    // library was created.
    static std::vector<uint64_t> stack;
    static std::vector<Symbol> symbols;
    static bool failInitialize;
    static int32_t threadId;
    static int32_t loadCount;

    // The path is kept even when the call is told to fail, so GetSearchPath can hand back what the
    // walker composed.
    bool Initialize(const char* path) override
    {
        searchPath = path;
        return !failInitialize;
    }
    uint32_t GetOptions() override { return options; }
    void SetOptions(uint32_t value) override { options = value; }
    bool GetSearchPath(FixedString<4096>& out) override
    {
        out = searchPath.c_str();
        return true;
    }
    void GetUserName(FixedString<1024>& out) override { out = "tester"; }
    bool GetSystemVersion(int32_t& major, int32_t& minor, int32_t& build, FixedString<256>& text) override
    {
        major = 6;
        minor = 1;
        build = 7;
        text = "#1 SMP";
        return true;
    }
    // The modules cover 0x1000 to 0x1FFF and 0x8000 to 0x87FF. GetModuleInfo knows only the first,
    // so the second exercises the report for a module without symbol information.
    void ListModules(DynamicVector<DebugHelpModule>& out) override
    {
        DebugHelpModule& program = out.PushBack();
        program.imageName = "/opt/kestu/KestuClient";
        program.moduleName = "KestuClient";
        program.baseAddress = 0x1000;
        program.size = 0x1000;
        DebugHelpModule& library = out.PushBack();
        library.imageName = "/lib/libc.so.6";
        library.moduleName = "libc.so.6";
        library.baseAddress = 0x8000;
        library.size = 0x800;
    }
    // The two modules get different results, 0 and 2, so the report can be seen to carry each
    // module's own value.
    int32_t LoadModule(const DebugHelpModule& module) override { return module.baseAddress == 0x8000 ? 2 : 0; }
    int32_t CurrentThreadId() override { return threadId; }
    // Hands out the scripted addresses from the first on and stops at the capacity, so the
    // caller's array is never overrun. An empty script returns 0, which is how a test makes a
    // stack that cannot be walked.
    int32_t CaptureStack(uint64_t* addresses, int32_t capacity) override
    {
        int32_t count = 0;
        for (uint64_t address : stack)
        {
            if (count == capacity)
                break;
            addresses[count++] = address;
        }
        return count;
    }
    // A miss leaves the entry untouched and returns false. On a hit only the full name gets
    // "(int)" appended, so a test can tell which of the three names the walker printed.
    bool GetSymbol(uint64_t address, CallstackEntry& entry) override
    {
        const Symbol* symbol = Find(address);
        if (symbol == nullptr)
            return false;
        entry.name = symbol->name;
        entry.undecoratedName = symbol->name;
        // The temporary string lives until the end of this statement, so its pointer is valid only
        // for the assignment itself.
        entry.undecoratedFullName = (std::string(symbol->name) + "(int)").c_str();
        return true;
    }
    // Fails for an unknown address and also for a known symbol whose file is null. The second case
    // gives a frame that has a name but no source line.
    bool GetLine(uint64_t address, CallstackEntry& entry) override
    {
        const Symbol* symbol = Find(address);
        if (symbol == nullptr || symbol->file == nullptr)
            return false;
        entry.lineFileName = symbol->file;
        entry.lineNumber = symbol->line;
        return true;
    }
    // The range is half open: 0x1300 belongs to the module, 0x2000 does not. For a frame at 0x8100
    // the answer is false and the output stays as it was.
    bool GetModuleInfo(uint64_t address, DebugHelpModule& out) override
    {
        if (address >= 0x1000 && address < 0x2000)
        {
            out.moduleName = "KestuClient";
            out.baseAddress = 0x1000;
            out.symbolType = DebugSymbolType::Pdb;
            out.symbolFileName = "/usr/lib/debug/KestuClient.debug";
            return true;
        }
        return false;
    }
    // A fixed code, so that error texts can be compared whole, as in "GetLastError: 87".
    int32_t GetLastError() override { return 87; }

    // Has the form that g_loadDebugHelp expects. The counter shows whether repeated walks create
    // the library again.
    static DebugHelp* Load()
    {
        ++loadCount;
        return new FakeDebugHelp();
    }

private:
    // Returns the first match, or null. The pointer leads into the static vector, so it holds only
    // until a test changes the symbols.
    static const Symbol* Find(uint64_t address)
    {
        for (const Symbol& symbol : symbols)
        {
            if (symbol.address == address)
                return &symbol;
        }
        return nullptr;
    }

    std::string searchPath;
    // Starts with a bit already set, so the reported options show whether the walker adds to the
    // existing value or replaces it.
    uint32_t options = 0x4;
};

std::vector<uint64_t> FakeDebugHelp::stack;
std::vector<FakeDebugHelp::Symbol> FakeDebugHelp::symbols;
bool FakeDebugHelp::failInitialize = false;
int32_t FakeDebugHelp::threadId = 42;
int32_t FakeDebugHelp::loadCount = 0;

// Stores its own string copies, so the frames can be examined after the walk is over and the
// entries are gone.
class RecordingWalker : public StackWalker
{
public:
    struct Frame
    {
        CallstackEntryType type;
        uint64_t offset;
        std::string function;
        std::string file;
        uint32_t line;
        std::string module;
    };

    std::vector<Frame> frames;
    std::vector<std::string> outputs;
    std::vector<std::string> errors;

protected:
    // Records first, then lets the base class handle the entry as it would without this override.
    void OnCallstackEntry(CallstackEntryType type, const CallstackEntry& entry) override
    {
        frames.push_back({type, entry.offset, entry.undecoratedFullName.GetBuffer(), entry.lineFileName.GetBuffer(),
                          entry.lineNumber, entry.moduleName.GetBuffer()});
        StackWalker::OnCallstackEntry(type, entry);
    }
    void OnDbgHelpErr(const char* functionName, int32_t lastError, uint64_t address) override
    {
        errors.emplace_back(functionName);
        StackWalker::OnDbgHelpErr(functionName, lastError, address);
    }
    // Does not call the base class, so the text ends up in the list only.
    void OnOutput(const char* text) override { outputs.emplace_back(text); }
};

class StackWalkerTest : public testing::Test
{
protected:
    // The loader is saved before it is replaced, since TearDown puts back whatever is stored here.
    // The resets are needed because the script outlives each test.
    void SetUp() override
    {
        saved = g_loadDebugHelp;
        g_loadDebugHelp = FakeDebugHelp::Load;
        FakeDebugHelp::stack.clear();
        FakeDebugHelp::symbols.clear();
        FakeDebugHelp::failInitialize = false;
        FakeDebugHelp::threadId = 42;
        FakeDebugHelp::loadCount = 0;
    }
    void TearDown() override { g_loadDebugHelp = saved; }

    // Compares whole texts, including the trailing line break; a part of a line does not count as
    // found.
    static bool Contains(const std::vector<std::string>& texts, const std::string& text)
    {
        for (const std::string& candidate : texts)
        {
            if (candidate == text)
                return true;
        }
        return false;
    }

    DebugHelpLoader saved = nullptr;
};
} // namespace

// With no loader there is one error and no frame at all, not even the closing LastEntry that an
// empty stack produces.
TEST_F(StackWalkerTest, WithoutALibraryTheWalkReportsAndFails)
{
    g_loadDebugHelp = nullptr;
    RecordingWalker walker;
    EXPECT_FALSE(walker.ShowCallstack());
    EXPECT_TRUE(walker.frames.empty());
    ASSERT_EQ(walker.errors.size(), 1u);
    EXPECT_EQ(walker.errors[0], "Error while initializing dbghelp.dll");
    EXPECT_FALSE(walker.AreModulesLoaded());
}

TEST_F(StackWalkerTest, AFailedSymbolSetUpReportsAndFails)
{
    FakeDebugHelp::failInitialize = true;
    RecordingWalker walker;
    EXPECT_FALSE(walker.ShowCallstack());
    ASSERT_EQ(walker.errors.size(), 1u);
    EXPECT_EQ(walker.errors[0], "SymInitialize");
    // The error also reaches the text output, with the fake's code 87 and (nil) where an address
    // would stand.
    EXPECT_EQ(walker.outputs[0], "ERROR: SymInitialize, GetLastError: 87 (Address: (nil))\n");
}

TEST_F(StackWalkerTest, LoadsTheModulesOnceAndReportsEach)
{
    FakeDebugHelp::stack = {0x1100};
    RecordingWalker walker;
    walker.SetSymbolPath("/symbols");
    ASSERT_TRUE(walker.ShowCallstack());
    // The second walk must reuse the library and module list of the first, which the load count
    // and the final count of module lines confirm.
    ASSERT_TRUE(walker.ShowCallstack());
    EXPECT_EQ(FakeDebugHelp::loadCount, 1);

    ASSERT_GE(walker.outputs.size(), 4u);
    // The user's path comes first; the options gain line loading and silent critical errors.
    EXPECT_EQ(walker.outputs[0].rfind("SymInit: Symbol-SearchPath: '/symbols:.:", 0), 0u) << walker.outputs[0];
    // 532 is 4 + 16 + 512: the fake's initial 4 survives and two bits are added.
    EXPECT_NE(walker.outputs[0].find("', symOptions: 532, UserName: 'tester'\n"), std::string::npos)
        << walker.outputs[0];
    EXPECT_EQ(walker.outputs[1], "OS-Version: 6.1.7 (#1 SMP) 0x0-0x0\n");
    // The size 0x1000 is printed in decimal as 4096. GetModuleInfo knows this base address, so the
    // type and the symbol file are filled in.
    EXPECT_EQ(walker.outputs[2],
              "/opt/kestu/KestuClient:KestuClient (0x1000), size: 4096 (result: 0), SymType: 'PDB', PDB: "
              "'/usr/lib/debug/KestuClient.debug'\n");
    // 0x800 prints as 2048. GetModuleInfo returns false for 0x8000, which leaves the unknown type
    // and an empty PDB name.
    EXPECT_EQ(walker.outputs[3], "/lib/libc.so.6:libc.so.6 (0x8000), size: 2048 (result: 2), SymType: '-unknown-', "
                                 "PDB: ''\n");
    EXPECT_EQ(std::count(walker.outputs.begin(), walker.outputs.end(), walker.outputs[2]), 1);
}

TEST_F(StackWalkerTest, ReportsEveryFrameInOrderThenTheEnd)
{
    FakeDebugHelp::stack = {0x1100, 0x1200, 0x8100};
    FakeDebugHelp::symbols = {{0x1100, "Inner", "/src/Inner.cpp", 12},
                              {0x1200, "Outer", "/src/Outer.cpp", 40},
                              {0x8100, "__libc_start_main", nullptr, 0}};
    RecordingWalker walker;
    ASSERT_TRUE(walker.ShowCallstack());

    // Three addresses give four entries, because the end of the stack is reported as an entry of
    // its own.
    ASSERT_EQ(walker.frames.size(), 4u);
    EXPECT_EQ(walker.frames[0].type, CallstackEntryType::FirstEntry);
    EXPECT_EQ(walker.frames[0].function, "Inner(int)");
    EXPECT_EQ(walker.frames[0].module, "KestuClient");
    EXPECT_EQ(walker.frames[1].type, CallstackEntryType::NextEntry);
    EXPECT_EQ(walker.frames[2].type, CallstackEntryType::NextEntry);
    EXPECT_EQ(walker.frames[3].type, CallstackEntryType::LastEntry);

    EXPECT_TRUE(Contains(walker.outputs, "/src/Inner.cpp (12): Inner(int)\n"));
    EXPECT_TRUE(Contains(walker.outputs, "/src/Outer.cpp (40): Outer(int)\n"));
    // Without a line, the address, the module and the placeholders stand in.
    EXPECT_TRUE(Contains(walker.outputs,
                         "0x8100 ((module-name not available)): (filename not available): __libc_start_main(int)\n"));
    // Both errors come from the frame at 0x8100: its symbol has a null file, and its address lies
    // outside the one range GetModuleInfo accepts. Neither stops the walk.
    EXPECT_TRUE(Contains(walker.errors, "SymGetLineFromAddr64"));
    EXPECT_TRUE(Contains(walker.errors, "SymGetModuleInfo64"));
}

// 0x1300 lies inside the first module but has no symbol, so the module name is printed while file
// and function fall back to placeholders. The walk still counts as successful.
TEST_F(StackWalkerTest, AFrameWithoutSymbolIsNamedAsNotAvailable)
{
    FakeDebugHelp::stack = {0x1300};
    RecordingWalker walker;
    ASSERT_TRUE(walker.ShowCallstack());
    EXPECT_TRUE(
        Contains(walker.outputs, "0x1300 (KestuClient): (filename not available): (function-name not available)\n"));
    EXPECT_TRUE(Contains(walker.errors, "SymGetSymFromAddr64"));
}

TEST_F(StackWalkerTest, AnEndlessStackStopsAfterTheRepetitionLimit)
{
    FakeDebugHelp::stack.push_back(0x1100);
    for (int i = 0; i < 1500; ++i)
        FakeDebugHelp::stack.push_back(0x1200);
    // This different address lies behind the repetition, so it would be reported only if the walk
    // got past the limit.
    FakeDebugHelp::stack.push_back(0x1300);
    RecordingWalker walker;
    ASSERT_TRUE(walker.ShowCallstack());

    ASSERT_TRUE(Contains(walker.errors, "StackWalk64-Endless-Callstack!"));
    // Frame 0, then 1001 repeating frames, each counted; with more than 1000 counted the next
    // repetition stops the walk unreported.
    ASSERT_EQ(walker.frames.size(), 1u + 1001u + 1u);
    EXPECT_EQ(walker.frames.back().type, CallstackEntryType::LastEntry);
}

// A maximum of 0 switches the limit off. All 1 + 1500 + 1 addresses are reported, and LastEntry
// makes 1503.
TEST_F(StackWalkerTest, WithoutTheGuardTheRepeatingFramesAreAllReported)
{
    FakeDebugHelp::stack.push_back(0x1100);
    for (int i = 0; i < 1500; ++i)
        FakeDebugHelp::stack.push_back(0x1200);
    FakeDebugHelp::stack.push_back(0x1300);
    RecordingWalker walker;
    walker.SetMaxRecursionCount(0);
    ASSERT_TRUE(walker.ShowCallstack());
    EXPECT_FALSE(Contains(walker.errors, "StackWalk64-Endless-Callstack!"));
    EXPECT_EQ(walker.frames.size(), 1502u + 1u);
}

// SetUp left the stack empty, so CaptureStack returns 0. That is reported as an error, yet the
// walk returns true and closes with LastEntry.
TEST_F(StackWalkerTest, AStackThatCannotBeWalkedStillEnds)
{
    RecordingWalker walker;
    ASSERT_TRUE(walker.ShowCallstack());
    ASSERT_EQ(walker.frames.size(), 1u);
    EXPECT_EQ(walker.frames[0].type, CallstackEntryType::LastEntry);
    EXPECT_TRUE(Contains(walker.errors, "StackWalk64"));
}

// The fake's current thread is 42. Asking for 7 is turned down before any frame is reported, and
// the same walker can then walk 42, giving one frame and the end.
TEST_F(StackWalkerTest, OnlyTheCallingThreadCanBeWalked)
{
    FakeDebugHelp::stack = {0x1100};
    RecordingWalker walker;
    EXPECT_FALSE(walker.ShowCallstack(7));
    EXPECT_TRUE(walker.frames.empty());
    EXPECT_TRUE(walker.ShowCallstack(42));
    EXPECT_EQ(walker.frames.size(), 2u);
}

/*
 * Checks stack walks made through LinuxDebugHelp: function names, files, lines and modules of a
 * known call chain, the report of loaded modules, and the refusal to walk another thread. The
 * fixture installs LinuxDebugHelp::Load as the global loader that the walker relies on. A
 * recording walker then keeps both the structured frames and the text output of a walk. The three
 * WalkFrom functions call one another and note the lines of their calls, against which the frames
 * are compared.
 */
#include "CorePlatform/Posix/LinuxDebugHelp.h"

#include "Core/Debug/StackWalker.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// Records a walk in two forms, the entries as frames and the text as outputs. Both lists grow with
// each walk, so a test that walks twice must check the first result before the second walk.
class LinuxDebugHelpRecordingWalker : public StackWalker
{
public:
    struct Frame
    {
        std::string function;
        std::string nameOnly;
        std::string file;
        uint32_t line;
        std::string module;
    };

    std::vector<Frame> frames;
    std::vector<std::string> outputs;

protected:
    void OnCallstackEntry(CallstackEntryType type, const CallstackEntry& entry) override
    {
        // The last entry marks the end of the walk and is no frame, so recording it would add a
        // false one.
        if (type != CallstackEntryType::LastEntry)
        {
            frames.push_back({entry.undecoratedFullName.GetBuffer(), entry.undecoratedName.GetBuffer(),
                              entry.lineFileName.GetBuffer(), entry.lineNumber, entry.moduleName.GetBuffer()});
        }
        // The base class still has to see the entry, since it writes the frame's text line that
        // arrives in OnOutput.
        StackWalker::OnCallstackEntry(type, entry);
    }
    void OnOutput(const char* text) override { outputs.emplace_back(text); }
};

// The known call chain: each level records the line of its call and keeps its own frame.
int g_innerCallLine = 0;
int g_middleCallLine = 0;
int g_outerCallLine = 0;

// noinline gives each level a frame of its own. The empty asm after the call keeps the call from
// being the function's last action; otherwise the compiler could turn it into a jump and the frame
// would be missing from the walk.
__attribute__((noinline)) bool WalkFromInner(LinuxDebugHelpRecordingWalker& walker)
{
    // The recorded number is right only while the call stands on the very next line, so nothing
    // may be inserted between the two, not even a comment. The same holds for the other two
    // levels.
    g_innerCallLine = __LINE__ + 1; // the call on the next line
    const bool walked = walker.ShowCallstack();
    asm volatile("" ::: "memory");
    return walked;
}

__attribute__((noinline)) bool WalkFromMiddle(LinuxDebugHelpRecordingWalker& walker, int depth)
{
    g_middleCallLine = __LINE__ + 1; // the call on the next line
    const bool walked = WalkFromInner(walker);
    asm volatile("" ::: "memory");
    // Using depth keeps the int parameter alive; the test expects it in the function's full name.
    return walked && depth > 0;
}

__attribute__((noinline)) bool WalkFromOuter(LinuxDebugHelpRecordingWalker& walker)
{
    g_outerCallLine = __LINE__ + 1; // the call on the next line
    const bool walked = WalkFromMiddle(walker, 1);
    asm volatile("" ::: "memory");
    return walked;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size is compared first, as the subtraction would wrap around for a text shorter than the
    // ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class LinuxDebugHelpTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The loader is a global shared with other tests, so the previous one is saved here and
        // put back in TearDown.
        saved = g_loadDebugHelp;
        g_loadDebugHelp = LinuxDebugHelp::Load;
    }
    void TearDown() override { g_loadDebugHelp = saved; }

    DebugHelpLoader saved = nullptr;
};
} // namespace

TEST_F(LinuxDebugHelpTest, AWalkNamesTheFunctionsFilesAndLinesOfAKnownCallChain)
{
    LinuxDebugHelpRecordingWalker walker;
    ASSERT_TRUE(WalkFromOuter(walker));
    // Three known levels and at least one caller above them. The test must stop here if there are
    // fewer, because the frames are indexed below.
    ASSERT_GE(walker.frames.size(), 4u);

    struct Expected
    {
        const char* function;
        int line;
    };
    const Expected expected[] = {
        {"(anonymous namespace)::WalkFromInner(", g_innerCallLine},
        {"(anonymous namespace)::WalkFromMiddle(", g_middleCallLine},
        {"(anonymous namespace)::WalkFromOuter(", g_outerCallLine},
    };
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // Frame 0 is WalkFromInner, so the walker's own functions must not show up in the walk.
        const LinuxDebugHelpRecordingWalker::Frame& frame = walker.frames[i];
        EXPECT_EQ(frame.function.rfind(expected[i].function, 0), 0u) << frame.function;
        EXPECT_TRUE(EndsWith(frame.file, "Tests/CorePlatform/Posix/LinuxDebugHelpTest.cpp")) << frame.file;
        // The line must be that of the call. A return address lies behind the call and may already
        // belong to the next statement.
        EXPECT_EQ(frame.line, static_cast<uint32_t>(expected[i].line));
        EXPECT_EQ(frame.module, "KestuTests");
    }
    EXPECT_EQ(walker.frames[1].nameOnly, "(anonymous namespace)::WalkFromMiddle");
    // An optimising build may walk through a specialised copy, named with a " [clone .suffix]".
    std::string middle = walker.frames[1].function;
    // For example, "Walk(int) [clone .constprop.0]" is cut to "Walk(int)", so the same comparison
    // holds with and without optimisation.
    const size_t clone = middle.find(" [clone ");
    if (clone != std::string::npos && middle.back() == ']')
        middle.erase(clone);
    EXPECT_EQ(middle,
              "(anonymous namespace)::WalkFromMiddle((anonymous namespace)::LinuxDebugHelpRecordingWalker&, int)");

    // The frames' lines in the walker's text form: "file (line): function".
    const std::string line =
        walker.frames[0].file + " (" + std::to_string(g_innerCallLine) + "): " + walker.frames[0].function + "\n";
    bool found = false;
    // The outputs also contain the lines about the search path and the modules, so the frame's
    // line is looked for among them all.
    for (const std::string& output : walker.outputs)
        found = found || output == line;
    EXPECT_TRUE(found) << line;
}

TEST_F(LinuxDebugHelpTest, TheModulesOfTheProcessAreLoadedAndReported)
{
    LinuxDebugHelpRecordingWalker walker;
    ASSERT_TRUE(walker.ShowCallstack());
    bool programReported = false;
    for (const std::string& output : walker.outputs)
    {
        // The program's own module line is recognised by its name between ":" and " (", which
        // leaves out mere mentions of the name in paths.
        if (output.find(":KestuTests (") != std::string::npos)
        {
            programReported = true;
            EXPECT_NE(output.find("SymType: 'PDB'"), std::string::npos) << output;
        }
    }
    EXPECT_TRUE(programReported);
    ASSERT_FALSE(walker.outputs.empty());
    // The search path must be the very first output, ahead of the module lines.
    EXPECT_EQ(walker.outputs[0].rfind("SymInit: Symbol-SearchPath: '.:", 0), 0u) << walker.outputs[0];
}

TEST_F(LinuxDebugHelpTest, AnotherThreadIsNotWalked)
{
    LinuxDebugHelpRecordingWalker walker;
    int32_t otherThreadId = 0;
    // The id is taken inside the other thread, since CallingThreadId tells the caller's own.
    std::thread other([&otherThreadId] { otherThreadId = PosixThreadSystem::CallingThreadId(); });
    other.join();
    // The walk is refused and leaves no frames. Giving the calling thread's id explicitly works as
    // the default does.
    EXPECT_FALSE(walker.ShowCallstack(otherThreadId));
    EXPECT_TRUE(walker.frames.empty());
    EXPECT_TRUE(walker.ShowCallstack(PosixThreadSystem::CallingThreadId()));
    EXPECT_FALSE(walker.frames.empty());
}

// The name must be cut at the parenthesis that opens the parameters, which need not be the first
// one. "(anonymous namespace)", "operator()" and parentheses within template arguments belong to
// the name, and the "<" or ">" of an operator must not be counted as a template bracket.
TEST(LinuxDebugHelpNameTest, TheNameOnlyDropsTheParameters)
{
    struct Case
    {
        const char* full;
        const char* nameOnly;
    };
    const Case cases[] = {
        {"Game::Update(int) const", "Game::Update"},
        {"main", "main"},
        {"(anonymous namespace)::Walk(int)", "(anonymous namespace)::Walk"},
        {"std::vector<int, std::allocator<int> >::push_back(int const&)",
         "std::vector<int, std::allocator<int> >::push_back"},
        {"Foo::operator()(int)", "Foo::operator()"},
        {"Foo::operator<(Foo const&) const", "Foo::operator<"},
        {"Foo::operator->() const", "Foo::operator->"},
        {"void Apply<Functor<(anonymous namespace)::Tag> >(int)", "void Apply<Functor<(anonymous namespace)::Tag> >"},
    };
    for (const Case& c : cases)
    {
        char out[256];
        LinuxDebugHelp::MakeNameOnly(c.full, out, sizeof(out));
        EXPECT_STREQ(out, c.nameOnly) << c.full;
    }
    // Five bytes hold four characters and the closing null, so "Game::Update" is cut to "Game".
    char small[5];
    LinuxDebugHelp::MakeNameOnly("Game::Update(int)", small, sizeof(small));
    EXPECT_STREQ(small, "Game");
}

// Window definitions read from ".window" files of a temporary data folder in both archive forms:
// several definitions on one set, a missing file, a file changed on disk, finding a set by a file
// name.
#include "Core/Window/WindowDefSystem.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Data/FileWatcher.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowDefSet.h"
#include "Core/Window/WindowLayout.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// One Visit serves reading and writing, so both archive forms hold the same fields in the same
// order. The defaults differ from what the tests write, which shows whether a file was read.
class TestLayoutDef : public WindowDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Int("count", count);
    }
    void OnLoaded() override { ++loadedCount; }

    WindowLayout layout;
    int32_t count = -1;
    int32_t loadedCount = 0;
};

// Lays itself out from its definition, as the windows that own definitions do.
class LaidOutWindow : public RecordingWindow
{
public:
    LaidOutWindow(const char* name_, std::vector<std::string>& log_, const TestLayoutDef& def_)
        : RecordingWindow(name_, log_)
        , def(def_)
    {
    }
    void OnParentAreaChanged() override
    {
        // Recorded before the layout is applied, so the log keeps the order of the calls. Without
        // a parent ApplyLayout would report, hence the check. Until the definition is read its
        // layout is not valid, and the window keeps its area.
        RecordingWindow::OnParentAreaChanged();
        if (Parent() != nullptr)
            ApplyLayout(def.layout);
    }

private:
    // A reference, so values read again later are used at the next layout. The definition has to
    // outlive the window.
    const TestLayoutDef& def;
};

// The validity flag is set by hand because this layout does not come from an archive.
TestLayoutDef MakeDef(WindowAnchors::Sides sides, const Point& size, int32_t count)
{
    TestLayoutDef def;
    def.layout.isValid = true;
    def.layout.anchors = WindowAnchors(sides);
    def.layout.size = size;
    def.count = count;
    return def;
}

class WindowDefSystemTest : public ::testing::TestWithParam<ArchiveFormat>
{
protected:
    // The fixture's root and watcher stand in for the globals until the destructor. The root gets
    // its area before the window joins it, and the expected rectangles below are worked out from
    // 800 by 600.
    WindowDefSystemTest()
    {
        previousRoot = g_rootWindow;
        previousWatcher = g_fileWatcher;
        g_rootWindow = &root;
        g_fileWatcher = &watcher;
        root.SetArea(Rect(0, 0, 800, 600));
        root.AddChild(window);
    }
    // The definitions go before Teardown, which reports those still registered. The loop also
    // names definitions that a test never registered. The globals are put back last, so the
    // teardown still runs with the fixture's watcher.
    ~WindowDefSystemTest() override
    {
        root.RemoveChild(window);
        for (TestLayoutDef* def : {&first, &second, &other})
            defs.UnregisterDef(def);
        defs.Teardown();
        g_fileWatcher = previousWatcher;
        g_rootWindow = previousRoot;
    }

    // Writes one definition in the archive form under test and returns the path of its file. The
    // definition is taken by value because Visit needs non-const fields and MakeDef gives a
    // temporary.
    std::string WriteSet(const char* name, TestLayoutDef written)
    {
        const std::string path = data.Path(std::string("Window/") + name + ".window");
        std::filesystem::create_directories(data.Path("Window"));
        DataSystem& dataSystem = data.GetDataSystem();
        Archive* writer =
            dataSystem.OpenArchiveToWrite(dataSystem.OpenFileStreamToWrite(path.c_str()), GetParam(), false, 0);
        // An ASSERT cannot stand in a function that returns a value, so the failure is noted here
        // and the null writer is skipped below.
        EXPECT_NE(nullptr, writer);
        if (writer != nullptr)
        {
            written.Write(*writer);
            dataSystem.CloseArchive(writer);
        }
        return path;
    }

    // The order of the members matters: they are destroyed from last to first, so the window goes
    // before the log and the definition it refers to, and the capture outlives them all.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FileWatcher watcher;
    RootWindow* previousRoot = nullptr;
    FileWatcher* previousWatcher = nullptr;
    RootWindow root;
    std::vector<std::string> log;
    TestLayoutDef first;
    TestLayoutDef second;
    TestLayoutDef other;
    LaidOutWindow window{"window", log, first};
    WindowDefSystem defs;
};

// The file holds one definition and two are read from it. If the second read went on from where
// the first ended, it would find no values left.
TEST_P(WindowDefSystemTest, EveryDefinitionOfASetReadsItsFileFromTheBeginning)
{
    WriteSet("Hud", MakeDef(WindowAnchors::Sides::TopLeft, Point(100, 50), 7));
    defs.RegisterDef(&first, "Hud");
    defs.RegisterDef(&second, "Hud");
    log.clear();
    defs.LoadAllDefs();
    for (const TestLayoutDef* def : {&first, &second})
    {
        EXPECT_EQ(7, def->count);
        EXPECT_EQ(1, def->loadedCount);
        EXPECT_EQ(Point(100, 50), def->layout.size);
    }
    EXPECT_EQ(Rect(0, 0, 100, 50), window.Area()) << "the tree was laid out again";
    EXPECT_EQ((std::vector<std::string>{"window"}), RecordingWindow::WindowsThatGot(log, "OnDefsLoaded"));
    ASSERT_EQ(1, defs.SetCount());
    EXPECT_EQ(2, defs.GetSet(0).WindowDefCount());
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors()[0]);
    // Registration belongs before LoadAllDefs. This late call is reported, so it comes after the
    // check that the output is clean.
    defs.RegisterDef(&other, "Late");
    EXPECT_EQ((std::vector<std::string>{"!isSetup"}), output.Asserts());
}

TEST_P(WindowDefSystemTest, AMissingFileIsReportedAndLeavesTheDefaults)
{
    WriteSet("Hud", MakeDef(WindowAnchors::Sides::TopLeft, Point(100, 50), 7));
    defs.RegisterDef(&first, "Hud");
    defs.RegisterDef(&other, "Missing");
    defs.LoadAllDefs();
    // The count keeps its -1 and OnLoaded is not called, while the set registered before it still
    // loads. The one error names both the cause and the method.
    EXPECT_EQ(-1, other.count);
    EXPECT_EQ(0, other.loadedCount);
    EXPECT_EQ(7, first.count);
    ASSERT_EQ(1u, output.Errors().size());
    EXPECT_NE(std::string::npos, output.Errors()[0].find("File not found"));
    EXPECT_NE(std::string::npos, output.Errors()[0].find("WindowDefSystem::LoadAllDefs"));
}

TEST_P(WindowDefSystemTest, AFileChangedOnDiskIsReadAgainAndTheTreeLaidOut)
{
    const std::string path = WriteSet("Hud", MakeDef(WindowAnchors::Sides::TopLeft, Point(100, 50), 7));
    defs.RegisterDef(&first, "Hud");
    defs.LoadAllDefs();
    ASSERT_EQ(Rect(0, 0, 100, 50), window.Area());
    WriteSet("Hud", MakeDef(WindowAnchors::Sides::BottomRight, Point(30, 20), 8));
    // Both writes may fall within one tick of the file clock, so the time is moved on by three
    // seconds to make the change certain to show.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(3));
    log.clear();
    EXPECT_EQ(1, watcher.CheckForChanges());
    EXPECT_EQ(8, first.count);
    EXPECT_EQ(2, first.loadedCount);
    // The new size of 30 by 20 at the bottom right of 800 by 600 gives 800 - 30 = 770 and 600 - 20
    // = 580.
    EXPECT_EQ(Rect(770, 580, 800, 600), window.Area());
    EXPECT_EQ((std::vector<std::string>{"window"}), RecordingWindow::WindowsThatGot(log, "OnDefsLoaded"));
    EXPECT_TRUE(output.IsClean());
}

// Folders with either separator and the extension are left out of the comparison. The whole name
// must match: "Hud" does not find "Hud-Chat".
TEST_P(WindowDefSystemTest, FindSetByNameTakesTheFileNameOfAPathInAnyCase)
{
    defs.RegisterDef(&first, "Hud-Chat");
    defs.RegisterDef(&other, "MainView");
    EXPECT_EQ(&defs.GetSet(0), defs.FindSetByName("Data/Window/hud-CHAT.WINDOW"));
    EXPECT_EQ(&defs.GetSet(1), defs.FindSetByName("C:\\game\\Window\\MAINVIEW.window"));
    EXPECT_EQ(nullptr, defs.FindSetByName("Window/Hud.window"));
    defs.RegisterDef(&second, "hud-chat");
    EXPECT_EQ(3, defs.SetCount()) << "registration compares names exactly";
}

TEST_P(WindowDefSystemTest, TeardownReportsDefinitionsStillRegisteredAndStopsWatching)
{
    WriteSet("Hud", MakeDef(WindowAnchors::Sides::TopLeft, Point(100, 50), 7));
    defs.RegisterDef(&first, "Hud");
    defs.LoadAllDefs();
    EXPECT_EQ(1, watcher.Count());
    // The definition left in is reported, yet the sets and the watched file are dropped all the
    // same. The fixture's destructor then tears down a second time.
    defs.Teardown();
    EXPECT_EQ((std::vector<std::string>{"sets.At(i).WindowDefCount() == 0"}), output.Asserts());
    EXPECT_EQ(0, watcher.Count());
    EXPECT_EQ(0, defs.SetCount());
    EXPECT_FALSE(defs.IsSetup());
}

INSTANTIATE_TEST_SUITE_P(BothArchiveForms, WindowDefSystemTest,
                         ::testing::Values(ArchiveFormat::Text, ArchiveFormat::Binary),
                         [](const ::testing::TestParamInfo<ArchiveFormat>& info) {
                             return std::string(ToString(info.param));
                         });
} // namespace

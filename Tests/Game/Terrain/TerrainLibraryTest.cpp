/*
 * Takes TerrainLibrary through its life on files written to a scoped data folder: Setup reads the
 * items and sorts them by name, lookups and edits follow, and Teardown empties it. LibraryFile
 * builds the input from the records' own text form, NamesOf shows the order the library holds, and
 * RecordingCallback logs the changes it is told of. An OutputCapture sees only what happens after
 * it is declared, so its place in a test matters. The last test loads the shipped data instead.
 */
#include "Game/Terrain/TerrainLibrary.h"

#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainLibraryCallback.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A library file of the given "nextItemUid" and default items, each given its (uid, name).
template <typename T>
std::string LibraryFile(int32_t nextItemUid, const std::vector<std::pair<int32_t, std::string>>& items)
{
    std::string text = "TXT\r\nversionNumber 0\r\nnextItemUid " + std::to_string(nextItemUid) + "\r\n" +
                       T::kLibraryCountLabel + " " + std::to_string(items.size()) + "\r\n";
    for (const auto& [uid, name] : items)
    {
        T item;
        item.uid = uid;
        item.name = name.c_str();
        // The fields come from the record's own writer, so the file keeps up when a record gains a
        // key.
        std::istringstream fields(RoundTrip::Write(RoundTrip::Form::Text, item));
        text += std::string(T::kLibraryItemLabel) + "\r\n";
        std::string line;
        // getline drops the line feed but leaves a carriage return before it, so adding the line
        // feed restores the ending as written. The tab puts the field inside its item.
        while (std::getline(fields, line))
            text += "\t" + line + "\n";
    }
    return text;
}

Strings NamesOf(const TerrainLibraryBase& library)
{
    Strings names;
    for (int32_t i = 0; i < library.GetItemCount(); ++i)
        names.emplace_back(library.GetItemName(i));
    return names;
}

// Keeps the order in which it and its siblings were told, and what the library held then.
class RecordingCallback final : public TerrainLibraryCallback
{
public:
    RecordingCallback(Strings& calls, const char* name)
        : calls(calls)
        , name(name)
    {
    }
    void OnLibraryChanged(TerrainLibraryBase& library) override
    {
        // The count is taken during the call, so first:Light:5 shows that all five items were in
        // place when the callback ran.
        calls.push_back(std::string(name) + ":" + library.GetTypeName() + ":" + std::to_string(library.GetItemCount()));
    }

private:
    // Callbacks given the same list log into one sequence, which shows their order. The list must
    // outlive them.
    Strings& calls;
    const char* name;
};

class TerrainLibraryTest : public testing::Test
{
protected:
    PoolRegistryScope pools;
    ScopedDataFolder data;
};
}

TEST_F(TerrainLibraryTest, AFileIsReadIntoItemsSortedByNameAndEveryCallbackIsToldInOrder)
{
    data.Write("Terrain/Light.terrainLibrary",
               LibraryFile<TerrainLightDef>(12, {{4, "dusk"}, {2, "Noon"}, {9, "dawn"}, {3, "dusk"}, {5, "Night"}}));
    TerrainLibrary<TerrainLightDef> library;
    Strings calls;
    RecordingCallback first(calls, "first");
    RecordingCallback second(calls, "second");
    library.AddCallback(&first);
    library.AddCallback(&second);
    OutputCapture capture;
    library.Setup();
    EXPECT_EQ(Strings{"Setup:TerrainLibrary-Light\n"}, capture.Prints());
    EXPECT_TRUE(capture.Errors().empty());
    // Byte order: capitals first; equal names keep the file's order.
    EXPECT_EQ(Strings({"Night", "Noon", "dawn", "dusk", "dusk"}), NamesOf(library));
    // Two items are called dusk; the lookup gives uid 4, which came before uid 3 in the file.
    EXPECT_EQ(4, library.GetItem("dusk")->uid);
    // Taken from the file, not worked out from the uids, whose highest is 9.
    EXPECT_EQ(12, library.GetNextItemUid());
    EXPECT_EQ(Strings({"first:Light:5", "second:Light:5"}), calls);

    // A new item goes at the end, whatever its name, and the callbacks hear of it.
    calls.clear();
    EXPECT_EQ(5, library.NewItem());
    EXPECT_EQ(Strings({"Night", "Noon", "dawn", "dusk", "dusk", "newitem"}), NamesOf(library));
    EXPECT_EQ(Strings({"first:Light:6", "second:Light:6"}), calls);

    // A registered callback is not registered again; removing one keeps the other's place.
    library.AddCallback(&first);
    EXPECT_EQ(Strings{"Find(newElement) == End()"}, capture.Asserts());
    EXPECT_EQ(2, library.GetCallbackCount());
    library.RemoveCallback(&first);
    library.RemoveCallback(&first);
    EXPECT_EQ(1, library.GetCallbackCount());
    // The callbacks are declared after the library and so destroyed before it; none may stay
    // registered.
    library.RemoveCallback(&second);
    library.Teardown();
    EXPECT_EQ(0, library.GetItemCount());
}

TEST_F(TerrainLibraryTest, LookupsByNameAndUidReportWhatTheyCannotFind)
{
    data.Write("Terrain/Light.terrainLibrary", LibraryFile<TerrainLightDef>(3, {{0, "Noon"}, {1, "Dusk"}}));
    data.Write("Terrain/Prop.terrainLibrary", LibraryFile<TerrainPropDef>(3, {{2, "Rock"}, {1, "Tree"}}));
    TerrainLibrary<TerrainLightDef> lights;
    TerrainLibrary<TerrainPropDef> props;
    {
        // A capture of its own keeps the output of Setup out of the checks on the later one.
        OutputCapture setupCapture;
        lights.Setup();
        props.Setup();
        EXPECT_EQ(Strings(), setupCapture.Errors());
    }

    OutputCapture capture;
    // An empty name and a failed FindItem are silent, and case counts: noon does not find Noon.
    // GetItem, further down, does report a missing name.
    EXPECT_EQ(nullptr, lights.GetItem(""));
    EXPECT_EQ(nullptr, lights.FindItem("Swamp"));
    EXPECT_EQ(nullptr, lights.FindItem("noon"));
    EXPECT_TRUE(capture.IsClean());
    ASSERT_NE(nullptr, lights.FindItem("Dusk"));
    EXPECT_EQ(1, lights.FindItem("Dusk")->uid);
    EXPECT_EQ(nullptr, lights.GetItem("Swamp"));
    EXPECT_EQ(Strings{"Terrain-Light failed to FindItem: Swamp"}, capture.Errors());

    // By uid, not by index: after sorting, Rock has uid 2 and index 0.
    ASSERT_NE(nullptr, props.GetItemByUid(2));
    EXPECT_STREQ("Rock", props.GetItemByUid(2)->name);
    EXPECT_EQ(nullptr, props.GetItemByUid(-1));
    EXPECT_EQ(Strings({"Terrain-Light failed to FindItem: Swamp", "Terrain-Prop failed to FindItem. Uid = -1"}),
              capture.Errors());
    lights.Teardown();
    props.Teardown();
}

TEST_F(TerrainLibraryTest, EditsTakeTheNextUidKeepTheOrderAndSaveIntoTheDataFolder)
{
    data.Write("Terrain/Prop.terrainLibrary",
               LibraryFile<TerrainPropDef>(7, {{1, "Rock"}, {4, "Bridge"}, {6, "Tree"}}));
    TerrainLibrary<TerrainPropDef> library;
    library.Setup();
    ASSERT_EQ(Strings({"Bridge", "Rock", "Tree"}), NamesOf(library));

    // The new item gets index 3 and uid 7, the next uid from the file, which then moves on to 8.
    EXPECT_EQ(3, library.NewItem());
    EXPECT_EQ(7, library.GetItemAt(3).uid);
    EXPECT_STREQ("newitem", library.GetItemAt(3).name);
    EXPECT_EQ(8, library.GetNextItemUid());

    EXPECT_EQ(4, library.CopyItem(1));
    EXPECT_STREQ("Rock (copy)", library.GetItemAt(4).name);
    EXPECT_EQ(8, library.GetItemAt(4).uid);
    EXPECT_EQ(9, library.GetNextItemUid());

    // Bridge goes and the rest move down one. Its uid 4 is not handed out again: the next uid is
    // still 9 after the reload below.
    library.RemoveItem(0);
    EXPECT_EQ(Strings({"Rock", "Tree", "newitem", "Rock (copy)"}), NamesOf(library));

    OutputCapture capture;
    // Four items are left, so 4 is the first index past the end. Both bad calls assert and change
    // nothing, and the failed copy returns -1.
    library.RemoveItem(4);
    EXPECT_EQ(-1, library.CopyItem(-1));
    EXPECT_EQ(Strings({"IsIndexValid(i)", "IsIndexValid(i)"}), capture.Asserts());

    // Every edit saved the library where the data system reads it: a fresh library loads it back,
    // sorted again.
    TerrainLibrary<TerrainPropDef> reloaded;
    reloaded.Setup();
    EXPECT_TRUE(capture.Errors().empty());
    // Sorting moves Rock (copy) up behind Rock, as a name comes before a longer one that starts
    // with it; newitem stays last because lower case follows capitals.
    EXPECT_EQ(Strings({"Rock", "Rock (copy)", "Tree", "newitem"}), NamesOf(reloaded));
    EXPECT_EQ(9, reloaded.GetNextItemUid());
    EXPECT_EQ(8, reloaded.FindItem("Rock (copy)")->uid);
    // Nothing of the save was left beside the file.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path("Terrain")))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(Strings{"Prop.terrainLibrary"}, files);
    library.Teardown();
    reloaded.Teardown();
}

TEST_F(TerrainLibraryTest, AnEmptyOrMissingOrDamagedFileLeavesTheLibraryEmpty)
{
    struct Case
    {
        const char* name;
        const char* file;
        // The header is read before the items, so its next uid survives when they fail; with no
        // file it is 0.
        int32_t nextItemUid;
        bool isReported;
    };
    const Case cases[] = {
        {"no items", "TXT\r\nversionNumber 0\r\nnextItemUid 40\r\nlightCount 0\r\n", 40, false},
        {"no file", nullptr, 0, true},
        {"count beyond the bytes", "TXT\r\nversionNumber 0\r\nnextItemUid 3\r\nlightCount 2000000000\r\nlight\r\n", 3,
         true},
        {"cut inside an item",
         "TXT\r\nversionNumber 0\r\nnextItemUid 3\r\nlightCount 2\r\nlight\r\n\tuid 1\r\n\tname "
         "\"Noon\"\r\nlight\r\n\tuid 2\r\n",
         3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so an earlier case's file must go, or "no file" would still
        // find one. Removing a missing file is not an error.
        std::filesystem::remove(data.Path("Terrain/Light.terrainLibrary"));
        if (c.file != nullptr)
            data.Write("Terrain/Light.terrainLibrary", c.file);
        OutputCapture capture;
        TerrainLibrary<TerrainLightDef> library;
        library.Setup();
        EXPECT_EQ(0, library.GetItemCount());
        EXPECT_EQ(c.nextItemUid, library.GetNextItemUid());
        // Checked both ways: the file with no items must load without an error, and the other
        // cases must report at least one.
        EXPECT_EQ(c.isReported, !capture.Errors().empty());
        library.Teardown();
    }
}

TEST(TerrainLibraryDataTest, TheShippedLibrariesLoadWithoutAReport)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    TerrainLibrary<TerrainMaterialDef> materials;
    TerrainLibrary<TerrainPropDef> props;
    TerrainLibrary<TerrainLightDef> lights;
    TerrainLibrary<TerrainDecalDef> decals;
    TerrainLibrary<TerrainWaterDef> waters;
    TerrainLibrary<TerrainSkyDef> skies;
    // The order here is that of the printed lines expected below, so the two change together.
    TerrainLibraryBase* const libraries[] = {&decals, &lights, &waters, &skies, &props, &materials};
    // Started after the file system is set up, so the checks cover the libraries' output alone.
    OutputCapture capture;
    for (TerrainLibraryBase* library : libraries)
        library->Setup();
    EXPECT_EQ(Strings(), capture.Errors());
    EXPECT_EQ(Strings(), capture.Asserts());
    EXPECT_EQ(Strings({"Setup:TerrainLibrary-Decal", "Setup:TerrainLibrary-Light", "Setup:TerrainLibrary-Water",
                       "Setup:TerrainLibrary-Sky", "Setup:TerrainLibrary-Prop", "Setup:TerrainLibrary-Material"}),
              capture.PrintedLines());
    for (TerrainLibraryBase* library : libraries)
        library->Teardown();
}

/*
 * Checks how CursorIcons reads its archive, loads one icon per CursorIconType through the
 * installed cursor and gives the icons back. A test fills a scoped data folder, either with the
 * shipped cursors or with an archive built as text, and calls Setup. The requests arrive at a
 * RecordingCursor installed in g_cursor, which notes them and looks the images up in that same
 * folder. The tests then compare handles, recorded loads and captured output, and end with a
 * Teardown that has to return the icons.
 */
#include "Game/UserInterface/CursorIcons.h"

#include "Core/Data/DataSystem.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/CursorIcon.h"
#include "Game/Core/GameMetaData.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A cursor that finds its icons' files as the device cursor does ("<folder>/<name>.tga" in the data)
// and keeps every load and release.
class RecordingCursor final : public Cursor
{
public:
    struct Load
    {
        std::string name;
        std::string folder;
        Point hotSpot;
    };

    void SetUseDeviceCursor(bool) override {}
    void GetPosition(int32_t& x, int32_t& y) const override { x = y = 0; }
    void GetPositionWithHotSpot(int32_t& x, int32_t& y) const override { x = y = 0; }
    void SetPosition(int32_t, int32_t) override {}
    CursorIcon* LoadIcon(const char* name, const Point& hotSpot, const char* folder, const char* requester) override
    {
        // Recorded before the lookup, so a request for a missing image counts as a load too. A
        // name that CursorIcons refuses by itself leaves no entry here.
        loads.push_back({name, folder, hotSpot});
        if (!g_dataSystem->GetAddress(folder, ".tga", name, requester, true).IsValid())
            return nullptr;
        // The icons are held by pointer, so the handles given out stay valid when the vector grows
        // or an earlier icon is erased.
        icons.push_back(std::make_unique<CursorIcon>(hotSpot));
        return icons.back().get();
    }
    void DestroyIcon(CursorIcon* icon) override
    {
        const auto found =
            std::find_if(icons.begin(), icons.end(), [icon](const auto& each) { return each.get() == icon; });
        // The assertion leaves the method on failure, which keeps erase from being called with
        // end(). An icon released twice fails here as well, because the first release removed it.
        ASSERT_NE(found, icons.end()) << "an icon this cursor never loaded";
        icons.erase(found);
        ++destroyCount;
    }
    void SelectIcon(CursorIcon*) override {}
    void Setup() override {}
    void Teardown() override {}

    std::vector<Load> loads;
    std::vector<std::unique_ptr<CursorIcon>> icons;
    int32_t destroyCount = 0;
};

// One record in the text form of the archive: the type's name, then its tab-indented fields. The
// file name goes between the quotes as given, so a caller has to write any escapes itself.
std::string CursorIconRecord(const char* type, const std::string& fileName, int32_t x = 0, int32_t y = 0)
{
    return std::string(type) + "\r\n\tfileName \"" + fileName + "\"\r\n\thotSpot " + std::to_string(x) + ", " +
           std::to_string(y) + "\r\n";
}

// An archive with a record for every type: fileNames gives the first ones, the rest name "icon.tga".
std::string CursorIconArchive(const std::vector<std::string>& fileNames)
{
    // The text starts with the UTF-8 byte order mark, followed by the TXT tag and the version
    // line.
    std::string text = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
    {
        const size_t at = static_cast<size_t>(i);
        // The hot spot is derived from the index, so each record has its own: type 3 gets 3, 6.
        // With seven names given, types 0 to 6 take them and type 7 is the first to name icon.tga.
        text += CursorIconRecord(ToString(static_cast<CursorIconType>(i)),
                                 at < fileNames.size() ? fileNames[at] : "icon.tga", i, 2 * i);
    }
    return text;
}

// The handles in type order, null where a type has no icon, so that two states of the icons can be
// compared as whole vectors.
std::vector<CursorIcon*> Handles(const CursorIcons& icons)
{
    std::vector<CursorIcon*> handles;
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
        handles.push_back(icons.GetIconHandle(static_cast<CursorIconType>(i)));
    return handles;
}

class CursorIconsTest : public ::testing::Test
{
protected:
    std::string ArchivePath() const { return data.Path("Cursor/cursorIcons.cursorIcons"); }
    void CopyShippedCursors() const
    {
        fs::copy(fs::path(TestPaths::DataDir()) / "Cursor", data.Path("Cursor"), fs::copy_options::recursive);
    }
    // Checks both sides of the release: CursorIcons has dropped its handles, and the cursor has
    // got back each icon it still owned. The handles alone would not show a leaked icon.
    void ExpectAllNullAfterTeardown()
    {
        icons.Teardown();
        EXPECT_EQ(Handles(icons), std::vector<CursorIcon*>(kCursorIconTypeCount, nullptr));
        EXPECT_TRUE(cursor.icons.empty());
    }

    // The order of these members matters. They are destroyed in reverse, so each global is
    // released before the object it points to goes away, and the cursor outlives the CursorIcons
    // that holds its icons.
    PoolRegistryScope pools;
    OutputCapture output;
    ScopedDataFolder data;
    RecordingCursor cursor;
    ScopedGlobal<Cursor> installedCursor{g_cursor, &cursor};
    CursorIcons icons;
    ScopedGlobal<CursorIcons> installedIcons{g_cursorIcons, &icons};
};
} // namespace

TEST_F(CursorIconsTest, TheShippedArchiveGivesEveryTypeItsOwnIconFromTheCursorFolder)
{
    CopyShippedCursors();
    icons.Setup();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
    // The printed text spells out 18, so it has to change together with the number of cursor icon
    // types.
    EXPECT_TRUE(HasCapturedPrint(output, "CursorIcons::Setup loaded 18 of 18 icons"));
    EXPECT_EQ(icons.GetLoadedIconCount(), kCursorIconTypeCount);
    const std::vector<CursorIcon*> handles = Handles(icons);
    // A set drops duplicates, so the full size means that no two types share a handle.
    EXPECT_EQ(std::set<CursorIcon*>(handles.begin(), handles.end()).size(), size_t(kCursorIconTypeCount));
    // Fatal on a mismatch, because the loop below indexes the loads by type. It relies on Setup
    // loading in type order, one request per type.
    ASSERT_EQ(cursor.loads.size(), size_t(kCursorIconTypeCount));
    std::set<std::string> files;
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
    {
        const CursorIconType type = static_cast<CursorIconType>(i);
        SCOPED_TRACE(ToString(type));
        const CursorIconDef& def = icons.GetIconDef(type);
        EXPECT_EQ(cursor.loads[static_cast<size_t>(i)].folder, CursorIcons::kFolder);
        EXPECT_EQ(cursor.loads[static_cast<size_t>(i)].name, def.fileName.GetBuffer());
        EXPECT_EQ(handles[static_cast<size_t>(i)]->GetHotSpot(), def.hotSpot);
        // The click point lies on the 32 x 32 image.
        EXPECT_TRUE(def.hotSpot.x >= 0 && def.hotSpot.x < 32 && def.hotSpot.y >= 0 && def.hotSpot.y < 32);
        files.insert(def.fileName.GetBuffer());
    }
    EXPECT_EQ(files.size(), size_t(kCursorIconTypeCount)) << "two types share an image";

    ExpectAllNullAfterTeardown();
    EXPECT_EQ(cursor.destroyCount, kCursorIconTypeCount);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(CursorIconsTest, TheMetaDataDumpWritesEveryRecordUnderItsTypeName)
{
    CopyShippedCursors();
    icons.Setup();
    const ScopedTempFolder outputFolder;
    GameMetaData metaData;
    EXPECT_TRUE(metaData.DumpFile(outputFolder.Path().c_str(), ArchivePath().c_str()));
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
    {
        const CursorIconType type = static_cast<CursorIconType>(i);
        SCOPED_TRACE(ToString(type));
        // The dump names a file after the item type and the record, as in CursorIcon.<type
        // name>.meta, and the text in it has to name the archive it came from.
        const std::string text = ReadWholeFile(outputFolder / (std::string("CursorIcon.") + ToString(type) + ".meta"));
        EXPECT_NE(text.find("SourceFileName," + ArchivePath() + "\r\nItemType,CursorIcon\r\nItemId," + ToString(type) +
                            "\r\n"),
                  std::string::npos)
            << text;
    }
    // Counts the directory entries, so an extra file fails the test even when each expected one is
    // there.
    EXPECT_EQ(std::distance(fs::directory_iterator(outputFolder.Path()), fs::directory_iterator()),
              kCursorIconTypeCount);
    icons.Teardown();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(CursorIconsTest, WithoutTheArchiveNoIconLoadsAndTheTeardownReleasesNothing)
{
    icons.Setup();
    // Fatal, since the next line reads the first error. A missing archive is one error for the
    // whole Setup, not one per type.
    ASSERT_EQ(output.Errors().size(), 1u) << CapturedReportsText(output);
    EXPECT_NE(output.Errors()[0].find("cursorIcons.cursorIcons"), std::string::npos) << output.Errors()[0];
    EXPECT_TRUE(output.Asserts().empty()) << CapturedReportsText(output);
    EXPECT_TRUE(cursor.loads.empty());
    EXPECT_TRUE(HasCapturedPrint(output, "CursorIcons::Setup loaded 0 of 18 icons"));
    ExpectAllNullAfterTeardown();
    EXPECT_EQ(cursor.destroyCount, 0);
}

TEST_F(CursorIconsTest, AFileNameReachingOutOfTheFolderIsRefusedAndTheOthersStillLoad)
{
    // Images exist at the places the first three names point to, so those names are refused for
    // their form and not because a file is missing.
    data.Write("Texture/icon.tga", std::string("an image"));
    data.Write("Cursor/icon.tga", std::string("an image"));
    data.Write("Cursor/Sub/icon.tga", std::string("an image"));
    const std::vector<std::string> refused = {
        "../Texture/icon.tga", "Sub/icon.tga", "Sub\\\\icon.tga", "/etc/passwd", "C:icon.tga", "..", "*.tga"};
    // The seven refused names take the first seven types. The other types name icon.tga, which
    // exists in the cursor folder.
    data.Write("Cursor/cursorIcons.cursorIcons", CursorIconArchive(refused));
    icons.Setup();

    std::vector<std::string> reported;
    // Keeps what follows the last colon and space of a report, which is the refused name.
    // C:icon.tga survives whole, as its colon has no space after it.
    for (const std::string& error : output.Errors())
        reported.push_back(error.substr(error.rfind(": ") + 2));
    std::vector<std::string> expected = refused;
    // The archive text holds two backslashes, an escape that reads back as one, so the report
    // shows the name with a single backslash.
    expected[2] = "Sub\\icon.tga";
    EXPECT_EQ(reported, expected) << CapturedReportsText(output);
    EXPECT_TRUE(output.Asserts().empty()) << CapturedReportsText(output);
    // A refused name must not reach the cursor at all, so the recorded loads hold only the good
    // name.
    for (const RecordingCursor::Load& load : cursor.loads)
        EXPECT_EQ(load.name, "icon.tga");
    for (size_t i = 0; i < refused.size(); ++i)
        EXPECT_EQ(icons.GetIconHandle(static_cast<CursorIconType>(i)), nullptr) << refused[i];
    // With 18 types and 7 refused names, 11 icons are left.
    EXPECT_EQ(icons.GetLoadedIconCount(), kCursorIconTypeCount - static_cast<int32_t>(refused.size()));
    ExpectAllNullAfterTeardown();
}

TEST_F(CursorIconsTest, ASecondSetupWithoutATeardownKeepsTheIconsLoadedFirst)
{
    data.Write("Cursor/icon.tga", std::string("an image"));
    data.Write("Cursor/cursorIcons.cursorIcons", CursorIconArchive({}));
    icons.Setup();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
    const std::vector<CursorIcon*> first = Handles(icons);
    EXPECT_EQ(std::count(first.begin(), first.end(), nullptr), 0);

    icons.Setup();
    // The second Setup reports once for each type whose slot is already filled.
    EXPECT_EQ(output.Asserts(), std::vector<std::string>(kCursorIconTypeCount, "cursorIcons.At(iconType) == NULL"));
    EXPECT_EQ(Handles(icons), first);
    // Still one load per type: the second Setup stops before it asks the cursor, so no icon is
    // loaded that nobody would hold.
    EXPECT_EQ(cursor.loads.size(), size_t(kCursorIconTypeCount));
    ExpectAllNullAfterTeardown();
}

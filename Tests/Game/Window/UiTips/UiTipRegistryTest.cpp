/*
 * Checks how the set of already shown tips is loaded from a local file or a cloud copy and saved
 * back to both. The fixture swaps in a file system whose rename can be made to fail and an online
 * platform that keeps its files in memory, so each test can plant either file and read back what
 * was written. One test runs a table of file contents through Load. The others follow Load,
 * MarkShown and Save in that order and compare the resulting files byte for byte.
 */
#include "Game/Window/UiTips/UiTipRegistry.h"

#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Logged when the version is not the expected one, and also when it could not be read because the
// root is not an object.
constexpr const char* kMismatch = "UiTipRegistry found mismatched version. Not loading old state...";

// The file as the program writes it: version 2, the names in enumeration order, four spaces a level.
std::string FileOf(const std::vector<std::string>& names, int32_t version = 2)
{
    std::string text = "{\n    \"version\": " + std::to_string(version) + ",\n    \"shownTips\": [";
    // The separator goes before each name, so no comma follows the last one. For two names A and B
    // the list reads newline, "A", comma, newline, "B".
    for (size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "\n" : ",\n") + "        \"" + names[i] + "\"";
    // An empty list closes on the line that opened it, as []. Otherwise the bracket gets its own
    // line, indented by four spaces.
    text += names.empty() ? "]\n}" : "\n    ]\n}";
    return text;
}

// Asks for each enumeration value in turn, so the result is in enumeration order whatever the
// order in the file. Expected lists must be written in that order too.
std::vector<UiTipType> ShownTips(const UiTipRegistry& registry)
{
    std::vector<UiTipType> tips;
    for (int32_t i = 0; i < kUiTipTypeCount; ++i)
    {
        if (registry.IsShown(static_cast<UiTipType>(i)))
            tips.push_back(static_cast<UiTipType>(i));
    }
    return tips;
}

// What the registry logs of the files it reads: the JSON reader's errors, the version and the names.
std::vector<std::string> RegistryLines(const OutputCapture& output)
{
    std::vector<std::string> lines;
    for (const std::string& line : output.PrintedLines())
    {
        // Each test is for the start of the line, so a line that merely mentions the registry
        // further on is not counted.
        if (line.rfind("JSON Error (UiTipRegistry)", 0) == 0 || line.rfind("UiTipRegistry", 0) == 0 ||
            line.rfind("WARNING : found unknown UiTipType", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

// The platform's file system, but a rename can be made to fail as a crash between the write and
// the rename would leave things: the new text only in the temporary file.
class InterruptibleFileSystem final : public PosixFileSystem
{
public:
    // Returns before touching the disk when interrupted, so both the old file and the temporary
    // one are as the write left them.
    int32_t Rename(const char* oldPath, const char* newPath) override
    {
        if (isRenameInterrupted)
            return -1;
        return PosixFileSystem::Rename(oldPath, newPath);
    }

    bool isRenameInterrupted = false;
};

struct LoadCase
{
    const char* name;
    // No value means that there is no file, while an empty string means a file of zero length. The
    // cases tell the two apart.
    std::optional<std::string> local;
    std::optional<std::string> cloud;
    std::vector<UiTipType> shown;
    std::vector<std::string> lines;
    // Whether the next save writes the files.
    bool isDirty;
};

class UiTipRegistryTest : public ::testing::Test
{
protected:
    // Asked of the registry itself, so the tests read and write the very file that Load and Save
    // use.
    std::string LocalPath() const { return UiTipRegistry::LocalPath().GetBuffer(); }
    // Binary mode keeps line ends as given, which the exact comparisons need. The temporary stream
    // is closed at the end of the statement, so the text is in the file before a Load follows.
    void WriteLocal(const std::string& text) const { std::ofstream(LocalPath(), std::ios::binary) << text; }
    std::optional<std::string> Local() const
    {
        if (!fs::exists(LocalPath()))
            return std::nullopt;
        return ReadWholeFile(LocalPath());
    }
    // The cloud copy is looked up by kFileName, without a directory.
    std::optional<std::string> Cloud() const
    {
        const auto file = platform.files.find(UiTipRegistry::kFileName);
        if (file == platform.files.end())
            return std::nullopt;
        return file->second;
    }

    OutputCapture output;
    ScopedPlatformSystems systems;
    // Declared before the global that is pointed at it, so it is constructed earlier and destroyed
    // later. The same holds for platform and steam below.
    InterruptibleFileSystem fileSystem;
    ScopedGlobal<FileSystem> installedFileSystem{g_fileSystem, &fileSystem};
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
};
} // namespace

TEST_F(UiTipRegistryTest, TheLocalFileWinsTheCloudFileStandsInForAMissingOneAndBadEntriesAreSkipped)
{
    const std::string duelAndShop = FileOf({"HudDuelTopBar", "HudOpenShopButton"});
    const std::vector<UiTipType> duelAndShopTips = {UiTipType::HudDuelTopBar, UiTipType::HudOpenShopButton};
    // A registry is dirty after Load when the local file is missing or empty, even if there is no
    // cloud copy. A local file with any content decides alone: with version 1 or broken JSON the
    // cloud copy is not consulted and no tip counts as shown. A list element that is not a string
    // gives two lines, the reader's error and an unknown tip with an empty name, so 7 and null
    // together give four.
    const std::vector<LoadCase> cases = {
        {"neither file", std::nullopt, std::nullopt, {}, {}, true},
        {"cloud only", std::nullopt, duelAndShop, duelAndShopTips, {}, true},
        {"both: the local one wins", FileOf({"HudRecall"}), duelAndShop, {UiTipType::HudRecall}, {}, false},
        {"an empty local file counts as none", "", duelAndShop, duelAndShopTips, {}, true},
        {"version 1", FileOf({"HudRecall"}, 1), duelAndShop, {}, {kMismatch}, false},
        {"no version", "{\"shownTips\": [\"HudRecall\"]}", std::nullopt, {}, {kMismatch}, false},
        {"an unknown name",
         FileOf({"HudRecall", "HudSelfDestructButton", "HudNightIndicator"}),
         std::nullopt,
         {UiTipType::HudRecall, UiTipType::HudNightIndicator},
         {"WARNING : found unknown UiTipType : HudSelfDestructButton"},
         false},
        {"a non-string element",
         "{\"version\": 2, \"shownTips\": [7, \"HudRecall\", null]}",
         std::nullopt,
         {UiTipType::HudRecall},
         {"JSON Error (UiTipRegistry) : array element is not a String", "WARNING : found unknown UiTipType : ",
          "JSON Error (UiTipRegistry) : array element is not a String", "WARNING : found unknown UiTipType : "},
         false},
        {"no list",
         "{\"version\": 2, \"shownTips\": \"HudRecall\"}",
         std::nullopt,
         {},
         {"JSON Error (UiTipRegistry) : 'shownTips' is not an Array"},
         false},
        {"malformed JSON",
         "{\"version\": 2, \"shownTips\": [\"HudRecall\"",
         duelAndShop,
         {},
         {"JSON Error (UiTipRegistry) : Root element is not an object", kMismatch},
         false},
    };
    for (const LoadCase& loadCase : cases)
    {
        SCOPED_TRACE(loadCase.name);
        std::error_code error;
        // The overload with an error code does not throw.
        fs::remove(LocalPath(), error);
        platform.files.clear();
        if (loadCase.local)
            WriteLocal(*loadCase.local);
        if (loadCase.cloud)
            platform.files[UiTipRegistry::kFileName] = *loadCase.cloud;
        // Drops what earlier cases printed, so that the lines compared below belong to this Load
        // alone.
        output.Clear();

        UiTipRegistry registry;
        registry.Load();
        EXPECT_EQ(ShownTips(registry), loadCase.shown);
        EXPECT_EQ(RegistryLines(output), loadCase.lines);
        EXPECT_EQ(registry.IsDirty(), loadCase.isDirty);
        EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
    }
}

TEST_F(UiTipRegistryTest, WithNeitherFileATipShownIsSavedToBothInTheFormOfTheFile)
{
    UiTipRegistry registry;
    registry.Load();
    EXPECT_FALSE(registry.IsShown(UiTipType::HudRecall));
    registry.MarkShown(UiTipType::HudRecall);
    // Marked after HudRecall but expected before it in the file, since the names are written in
    // enumeration order and not in the order of marking.
    registry.MarkShown(UiTipType::FrontEndTopBarPlayButton);
    registry.Save();

    const std::string expected = FileOf({"FrontEndTopBarPlayButton", "HudRecall"});
    EXPECT_EQ(Local(), expected);
    EXPECT_EQ(Cloud(), expected);
    // The text goes to this temporary file first. After a successful rename nothing of that name
    // is left.
    EXPECT_FALSE(fs::exists(LocalPath() + ".tmp"));
    EXPECT_FALSE(registry.IsDirty());

    // Nothing changed since: the next save writes nothing.
    const int32_t cloudWrites = platform.writeCount;
    registry.Save();
    EXPECT_EQ(platform.writeCount, cloudWrites);

    // A second registry stands for the next start of the program and knows only what the files
    // hold.
    UiTipRegistry nextRun;
    nextRun.Load();
    EXPECT_EQ(ShownTips(nextRun), ShownTips(registry));
    EXPECT_FALSE(nextRun.IsDirty());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(UiTipRegistryTest, ACloudFileAloneIsCopiedToANewLocalFileAtTheSaveThoughNoTipWasShown)
{
    platform.files[UiTipRegistry::kFileName] = FileOf({"HudSiegeTopBar"});
    UiTipRegistry registry;
    registry.Load();
    // Writes without any MarkShown, because taking the tips from the cloud left the registry
    // dirty.
    registry.Save();
    EXPECT_EQ(Local(), FileOf({"HudSiegeTopBar"}));
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(UiTipRegistryTest, AnOldVersionIsReplacedByTheTipsShownSinceAndUnknownNamesAreDroppedAtTheSave)
{
    WriteLocal(FileOf({"HudRecall"}, 1));
    UiTipRegistry registry;
    registry.Load();
    // HudRecall from the version 1 file was not taken over, so this is the only tip in the set at
    // the save.
    registry.MarkShown(UiTipType::HudNightIndicator);
    registry.Save();
    EXPECT_EQ(Local(), FileOf({"HudNightIndicator"}));

    WriteLocal(FileOf({"HudNightIndicator", "HudSelfDestructButton"}));
    UiTipRegistry nextRun;
    nextRun.Load();
    // The load with an unknown name leaves the registry clean, so a newly shown tip is needed to
    // make the save write.
    nextRun.MarkShown(UiTipType::HudRecall);
    nextRun.Save();
    EXPECT_EQ(Local(), FileOf({"HudRecall", "HudNightIndicator"}));
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(UiTipRegistryTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFileWhole)
{
    const std::string before = FileOf({"HudDuelTopBar", "HudOpenShopButton"});
    WriteLocal(before);
    UiTipRegistry registry;
    registry.Load();
    registry.MarkShown(UiTipType::HudRecall);

    // Set only now, so that the load ran with a working file system and just the save meets the
    // failure.
    fileSystem.isRenameInterrupted = true;
    registry.Save();
    EXPECT_EQ(Local(), before);
    EXPECT_FALSE(fs::exists(LocalPath() + ".tmp"));
    // Stops the test if there is no error, since the next check reads element 0.
    ASSERT_EQ(output.Errors().size(), 1u) << CapturedReportsText(output);
    EXPECT_NE(output.Errors()[0].find("Failed to replace file: " + LocalPath()), std::string::npos)
        << output.Errors()[0];
    // The cloud copy is written all the same: it is replaced whole by its own store.
    EXPECT_EQ(Cloud(), FileOf({"HudDuelTopBar", "HudRecall", "HudOpenShopButton"}));
}

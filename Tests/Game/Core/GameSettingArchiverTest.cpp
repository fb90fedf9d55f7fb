/*
 * Runs the settings archiver against files on disk and checks both what it stores and what it
 * tells. A group goes to one of two stores: a file of its own in the Setting folder or, for the
 * name Input, a file in the Cloud folder. The usual path is to save one group object, let it go,
 * perhaps change the file by hand, and load a fresh object of the same name, so that a value other
 * than the default can only have come through the file. One output capture gathers the prints and
 * errors of all steps, so a test that judges a single step clears it first.
 */
#include "Game/Core/GameSettingArchiver.h"

#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingGroup.h"
#include "CorePlatform/Posix/LocalOnlinePlatform.h"
#include "Game/Core/GameSettings.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A group of one or two integer settings, as a part of the program would make it.
class ArchiverTestGroup
{
public:
    // Two layouts can be made under one group name: height is constructed in both but joins the
    // group only on request. The version test counts on the two layouts having different
    // checksums.
    explicit ArchiverTestGroup(const char* name, bool withSecondSetting = false)
        : group(name)
        , width("width", name, 1280)
        , height("height", name, 720)
        , hasSecondSetting(withSecondSetting)
    {
        group.AddSetting(&width);
        if (hasSecondSetting)
            group.AddSetting(&height);
    }
    ~ArchiverTestGroup()
    {
        // Members are destroyed in reverse order of declaration, so the settings go before the
        // group. Taking them out here keeps the group from holding the address of a destroyed
        // setting.
        group.RemoveSetting(&width);
        if (hasSecondSetting)
            group.RemoveSetting(&height);
    }
    // The group was given the addresses of this object's own settings, so a copy is ruled out.
    ArchiverTestGroup(const ArchiverTestGroup&) = delete;
    ArchiverTestGroup& operator=(const ArchiverTestGroup&) = delete;

    int32_t Checksum() const
    {
        // GetChecksum gives its result through the argument. It starts from 0 here as in the
        // first-start test, so both ask in the same way.
        int32_t checksum = 0;
        group.GetChecksum(checksum);
        return checksum;
    }

    SettingGroup group;
    Setting<int32_t> width;
    Setting<int32_t> height;

private:
    // Kept so that the destructor takes out exactly what the constructor put in.
    bool hasSecondSetting;
};

// Built anew for each test. The members are made in the order written and go in reverse, so the
// platform exists before Steam is set up on it and until after Steam is gone.
class GameSettingArchiverTest : public ::testing::Test
{
protected:
    // The group's name is used with its case kept: Display gives Display.setting in the Setting
    // folder.
    std::string SettingPath(const std::string& groupName)
    {
        return systems.UserFolder("Setting") + "/" + groupName + ".setting";
    }
    // Takes the whole file name, ending included, unlike SettingPath.
    std::string CloudPath(const std::string& name) { return systems.UserFolder("Cloud") + "/" + name; }
    // Binary mode keeps each line end as stored, which the searches for whole version lines need.
    // A file that cannot be opened reads as an empty string, so its absence shows in the caller's
    // comparison.
    static std::string ReadStoredSettings(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Compares whole prints, line end included, so a print that merely contains the line does not
    // count.
    bool HasArchiverPrint(const std::string& line) const
    {
        return std::find(output.Prints().begin(), output.Prints().end(), line + "\n") != output.Prints().end();
    }

    ScopedPlatformSystems systems;
    ScopedDataFolder data;
    OutputCapture output;
    LocalOnlinePlatform platform;
    // Held by pointer so that a test can end this Steam setup before the fixture goes.
    std::unique_ptr<ScopedSteam> steam = std::make_unique<ScopedSteam>(platform);
    GameSettingArchiver archiver;
};
}

// No file exists yet, so loading is what writes them: each group is reported as not found and
// stored with its checksum as the version.
TEST_F(GameSettingArchiverTest, AFirstStartWritesEveryGroupWithItsChecksumAsItsVersion)
{
    ScopedSettingSystem settingSystem;
    // The archiver and the groups must both be in place before LoadSettings, which works on what
    // is registered at that moment.
    settingSystem->SetArchiver(&archiver);
    GameSettings settings;
    settings.RegisterSettingGroups();
    settingSystem->LoadSettings();

    for (int32_t i = 0; i < settingSystem->GroupCount(); ++i)
    {
        const SettingGroup& group = *settingSystem->GetGroup(i);
        SCOPED_TRACE(group.GetName());
        int32_t checksum = 0;
        group.GetChecksum(checksum);
        // A checksum of 1234 would be looked for as "versionNumber 1234" with its line end, so a
        // longer number that starts with the same digits does not match.
        const std::string versionLine = "versionNumber " + std::to_string(checksum) + "\r\n";
        const bool isCloud = std::string(group.GetName()) == "Input";
        const std::string path = isCloud ? CloudPath("setting_Input.json") : SettingPath(group.GetName());
        const std::string text = ReadStoredSettings(path);
        // The print names a local file by its full path but the cloud file by its bare name.
        EXPECT_TRUE(HasArchiverPrint("AutoVersionedArchive : " + (isCloud ? std::string("setting_Input.json") : path) +
                                     " not found... New Version being created."));
        // The cloud file has no header: it begins with its version.
        if (isCloud)
            EXPECT_EQ(text.rfind(versionLine, 0), 0u) << text;
        else
            EXPECT_NE(text.find(versionLine), std::string::npos) << text;
    }
    // One file per locally stored group, the LAN settings' among them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(systems.UserFolder("Setting")),
                            std::filesystem::directory_iterator()),
              settingSystem->GroupCount() - 1);
    EXPECT_TRUE(std::filesystem::exists(SettingPath("Lan")));
    EXPECT_TRUE(output.IsClean());
    // Undone while the settings, the system and the archiver all still exist; the first two go out
    // of scope right after.
    settings.UnregisterSettingGroups();
    settingSystem->SetArchiver(nullptr);
}

// The choice of store depends on case: "input" is an ordinary local group, and only "Input"
// becomes the cloud file.
TEST_F(GameSettingArchiverTest, OnlyTheExactNameInputGoesToTheCloud)
{
    struct StoreCase
    {
        const char* groupName;
        std::string expectedPath;
    };
    const std::vector<StoreCase> cases = {
        {"Display", SettingPath("Display")},
        {"input", SettingPath("input")},
        {"Input", CloudPath("setting_Input.json")},
    };
    for (const StoreCase& each : cases)
    {
        SCOPED_TRACE(each.groupName);
        ArchiverTestGroup stored(each.groupName);
        archiver.SaveGroup(stored.group);
        EXPECT_TRUE(std::filesystem::exists(each.expectedPath));
    }
    // Each group must also be absent from the other store. This needs a file system that tells
    // case apart, as input.setting was written just above.
    EXPECT_FALSE(std::filesystem::exists(SettingPath("Input")));
    EXPECT_FALSE(std::filesystem::exists(CloudPath("setting_input.json")));
    EXPECT_FALSE(std::filesystem::exists(CloudPath("setting_Display.json")));
}

TEST_F(GameSettingArchiverTest, AChangedValueIsSavedAndReadStoredSettingsInEitherStore)
{
    for (const char* groupName : {"Display", "Input"})
    {
        SCOPED_TRACE(groupName);
        {
            ArchiverTestGroup first(groupName);
            // There is no file yet, so this load creates one with the default 1280; the save below
            // then replaces it with 1920.
            archiver.LoadGroup(first.group);
            first.width.SetValue(1920);
            archiver.SaveGroup(first.group);
        }
        ArchiverTestGroup next(groupName);
        // Drops the first load's "not found" print, so that the check below judges the second load
        // alone.
        output.Clear();
        archiver.LoadGroup(next.group);
        EXPECT_EQ(next.width.GetValue(), 1920);
        // Searching backwards from position 0 can only match at the start, so this looks for any
        // print that begins with the archiver's prefix and expects none.
        EXPECT_EQ(output.Prints().end(),
                  std::find_if(output.Prints().begin(), output.Prints().end(),
                               [](const std::string& line) { return line.rfind("AutoVersionedArchive : ", 0) == 0; }));
        EXPECT_TRUE(output.IsClean());
    }
}

// The version is the checksum of the group's layout, so a file saved before a setting was added no
// longer matches and is replaced instead of being read in part.
TEST_F(GameSettingArchiverTest, ASettingAddedToAGroupRewritesItsFileWithTheDefaults)
{
    int32_t oldChecksum = 0;
    {
        ArchiverTestGroup before("Display");
        before.width.SetValue(1920);
        archiver.SaveGroup(before.group);
        oldChecksum = before.Checksum();
    }
    ArchiverTestGroup after("Display", true);
    // Without different checksums the stored file would count as current and the rest would prove
    // nothing, so the test stops here.
    ASSERT_NE(after.Checksum(), oldChecksum);
    archiver.LoadGroup(after.group);
    EXPECT_TRUE(HasArchiverPrint("AutoVersionedArchive : " + SettingPath("Display") +
                                 " is an older version... New version being created."));
    // The stored 1920 is given up with the old version, although width itself is in both layouts.
    EXPECT_EQ(after.width.GetValue(), 1280);
    EXPECT_NE(
        ReadStoredSettings(SettingPath("Display")).find("versionNumber " + std::to_string(after.Checksum()) + "\r\n"),
        std::string::npos);
}

TEST_F(GameSettingArchiverTest, ACorruptFileCostsOnlyItsOwnGroup)
{
    for (const char* groupName : {"Display", "HudScale"})
    {
        ArchiverTestGroup stored(groupName);
        stored.width.SetValue(1600);
        archiver.SaveGroup(stored.group);
    }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the loads below open it.
    std::ofstream(SettingPath("Display"), std::ios::binary | std::ios::trunc) << "\x01\x02 not an archive";

    ArchiverTestGroup display("Display");
    ArchiverTestGroup hudScale("HudScale");
    archiver.LoadGroup(display.group);
    archiver.LoadGroup(hudScale.group);
    EXPECT_TRUE(HasArchiverPrint("AutoVersionedArchive : " + SettingPath("Display") +
                                 " is a corrupt archive file... New Version being created."));
    // 1280 is the default, as the stored 1600 was lost with the file; the other group still gets
    // its 1600.
    EXPECT_EQ(display.width.GetValue(), 1280);
    EXPECT_EQ(hudScale.width.GetValue(), 1600);
    // Rewritten whole: the next start reads it without a word.
    output.Clear();
    ArchiverTestGroup again("Display");
    archiver.LoadGroup(again.group);
    EXPECT_EQ(again.width.GetValue(), 1280);
    EXPECT_EQ(output.Prints(), std::vector<std::string>{});
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameSettingArchiverTest, WithoutSteamInputIsNeitherLoadedNorSavedAndKeepsItsDefaults)
{
    // The running setup must be gone before another is made on the same platform. The clear that
    // follows drops whatever the change printed.
    steam.reset();
    ScopedSteam unstarted(platform, false);
    output.Clear();
    ArchiverTestGroup input("Input");
    // Neither the default 1280 nor a stored value, so it shows below that the skipped load changes
    // nothing.
    input.width.SetValue(2560);
    archiver.SaveGroup(input.group);
    archiver.LoadGroup(input.group);
    // The whole list is compared, so the two warnings must be the only prints and come in the
    // order of the calls, save first.
    EXPECT_EQ(output.Prints(), (std::vector<std::string>{
                                   "WARNING *** Not Saving Setting group as Steam is not properly setup. 'Input'\n",
                                   "WARNING *** Not Loading SettingGroup as Steam is not properly setup. 'Input'\n"}));
    EXPECT_FALSE(std::filesystem::exists(CloudPath("setting_Input.json")));
    EXPECT_EQ(input.width.GetValue(), 2560);

    // Local groups do not depend on Steam: loading one without a file still creates it.
    ArchiverTestGroup display("Display");
    archiver.LoadGroup(display.group);
    EXPECT_TRUE(std::filesystem::exists(SettingPath("Display")));
}

namespace
{
// A group with a number of each kind, one of them ranged, as the damaged files below hold it.
class DamagedFileTestGroup
{
public:
    explicit DamagedFileTestGroup(const char* name)
        : group(name)
        , width("width", name, 1280)
        , scale("scale", name, 1.0f)
        , count("count", name, 3)
        , title("title", name, SettingString("Kestu"))
    {
        // The default 3 lies inside the range, while the 0 written by one of the damage cases lies
        // outside it.
        count.SetRange(1, 100);
        for (SettingBase* setting : Settings())
            group.AddSetting(setting);
    }
    ~DamagedFileTestGroup()
    {
        for (SettingBase* setting : Settings())
            group.RemoveSetting(setting);
    }
    DamagedFileTestGroup(const DamagedFileTestGroup&) = delete;
    DamagedFileTestGroup& operator=(const DamagedFileTestGroup&) = delete;

    // One list serves both constructor and destructor, so they cannot disagree. Its order is also
    // the order of the lines in the file, on which the damage cases rely.
    std::vector<SettingBase*> Settings() { return {&width, &scale, &count, &title}; }

    SettingGroup group;
    Setting<int32_t> width;
    Setting<float> scale;
    Setting<int32_t> count;
    Setting<SettingString> title;
};
} // namespace

TEST_F(GameSettingArchiverTest, ADamagedFileIsToldOnceKeepsTheDefaultsOfWhatItLacksAndIsRewritten)
{
    // One way to spoil the file and the values a load should then give. A bad value costs only its
    // own setting: after "count seven" the title "Saved" is still read. A cut costs all that
    // follows: cutting at scale leaves width 1920 and gives scale, count and title their defaults.
    struct DamageCase
    {
        const char* what;
        // The stored text from the start of the field line to the end, replaced by this.
        const char* field;
        // Since everything from the field to the end is replaced, lines meant to survive must be
        // written out again here.
        const char* replacement;
        int32_t width;
        float scale;
        int32_t count;
        const char* title;
    };
    // The stored file holds width 1920, scale 1.5, count 7, title "Saved".
    const std::vector<DamageCase> cases = {
        {"cut after a field", "scale", "", 1920, 1.0f, 3, "Kestu"},
        {"cut inside a value", "scale", "scale 1", 1920, 1.0f, 3, "Kestu"},
        {"cut inside the last line", "title", "title \"Sav", 1920, 1.5f, 7, "Kestu"},
        {"a value that is no number", "count", "count seven\r\ntitle \"Saved\"\r\n", 1920, 1.5f, 3, "Saved"},
        {"a float of 1e30", "scale", "scale 1e30\r\ncount 7\r\ntitle \"Saved\"\r\n", 1920, 1.0f, 7, "Saved"},
        {"an int of INT_MIN", "width", "width -2147483648\r\nscale 1.5\r\ncount 7\r\ntitle \"Saved\"\r\n", 1280, 1.5f,
         7, "Saved"},
        {"an int outside its range", "count", "count 0\r\ntitle \"Saved\"\r\n", 1920, 1.5f, 3, "Saved"},
        {"a NaN", "scale", "scale nan\r\ncount 7\r\ntitle \"Saved\"\r\n", 1920, 1.0f, 7, "Saved"},
    };
    for (const char* groupName : {"Display", "Input"})
    {
        const bool isCloud = std::string(groupName) == "Input";
        const std::string path = isCloud ? CloudPath("setting_Input.json") : SettingPath(groupName);
        const std::string shownName = isCloud ? "setting_Input.json" : path;
        for (const DamageCase& each : cases)
        {
            SCOPED_TRACE(std::string(groupName) + ": " + each.what);
            {
                // Saved afresh for each case, because the load of the case before has rewritten
                // the file.
                DamagedFileTestGroup stored(groupName);
                stored.width.SetValue(1920);
                stored.scale.SetValue(1.5f);
                stored.count.SetValue(7);
                stored.title.SetValue(SettingString("Saved"));
                archiver.SaveGroup(stored.group);
            }
            std::string text = ReadStoredSettings(path);
            // The line end before the name ties the match to the start of a line, and the space
            // after it to the whole name.
            const size_t field = text.find(std::string("\r\n") + each.field + " ");
            // A failed search must stop the test: adding 2 to npos wraps round to 1, and the cut
            // would silently leave one character.
            ASSERT_NE(field, std::string::npos) << text;
            // The 2 keeps the line end before the field. For title the kept text ends after the
            // line "count 7", and the replacement starts a new line.
            text = text.substr(0, field + 2) + each.replacement;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

            output.Clear();
            DamagedFileTestGroup damaged(groupName);
            archiver.LoadGroup(damaged.group);
            EXPECT_EQ(damaged.width.GetValue(), each.width);
            EXPECT_EQ(damaged.scale.GetValue(), each.scale);
            EXPECT_EQ(damaged.count.GetValue(), each.count);
            EXPECT_STREQ(damaged.title.GetValue().GetBuffer(), each.title);
            // One error per file, however many settings are lost: the first case lacks three. The
            // check is fatal because the first entry is read next.
            ASSERT_EQ(output.Errors().size(), 1u) << ::testing::PrintToString(output.Errors());
            EXPECT_EQ(output.Errors()[0].rfind("AutoVersionedArchive : " + shownName + " is damaged", 0), 0u)
                << output.Errors()[0];
            EXPECT_TRUE(output.Asserts().empty());

            // Rewritten with what was kept: the next start reads it without a word.
            output.Clear();
            // Starts from the defaults again, so matching values show that the rewritten file
            // holds what the damaged load kept.
            DamagedFileTestGroup again(groupName);
            archiver.LoadGroup(again.group);
            EXPECT_EQ(again.width.GetValue(), each.width);
            EXPECT_EQ(again.scale.GetValue(), each.scale);
            EXPECT_EQ(again.count.GetValue(), each.count);
            EXPECT_STREQ(again.title.GetValue().GetBuffer(), each.title);
            EXPECT_EQ(output.Prints().end(),
                      std::find_if(output.Prints().begin(), output.Prints().end(), [](const std::string& line) {
                          return line.rfind("AutoVersionedArchive : ", 0) == 0;
                      }));
            EXPECT_TRUE(output.IsClean());
        }
    }
}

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
        group.RemoveSetting(&width);
        if (hasSecondSetting)
            group.RemoveSetting(&height);
    }
    ArchiverTestGroup(const ArchiverTestGroup&) = delete;
    ArchiverTestGroup& operator=(const ArchiverTestGroup&) = delete;

    int32_t Checksum() const
    {
        int32_t checksum = 0;
        group.GetChecksum(checksum);
        return checksum;
    }

    SettingGroup group;
    Setting<int32_t> width;
    Setting<int32_t> height;

private:
    bool hasSecondSetting;
};

class GameSettingArchiverTest : public ::testing::Test
{
protected:
    std::string SettingPath(const std::string& groupName)
    {
        return systems.UserFolder("Setting") + "/" + groupName + ".setting";
    }
    std::string CloudPath(const std::string& name) { return systems.UserFolder("Cloud") + "/" + name; }
    static std::string ReadStoredSettings(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    bool HasArchiverPrint(const std::string& line) const
    {
        return std::find(output.Prints().begin(), output.Prints().end(), line + "\n") != output.Prints().end();
    }

    ScopedPlatformSystems systems;
    ScopedDataFolder data;
    OutputCapture output;
    LocalOnlinePlatform platform;
    std::unique_ptr<ScopedSteam> steam = std::make_unique<ScopedSteam>(platform);
    GameSettingArchiver archiver;
};
}

TEST_F(GameSettingArchiverTest, AFirstStartWritesEveryGroupWithItsChecksumAsItsVersion)
{
    ScopedSettingSystem settingSystem;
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
        const std::string versionLine = "versionNumber " + std::to_string(checksum) + "\r\n";
        const bool isCloud = std::string(group.GetName()) == "Input";
        const std::string path = isCloud ? CloudPath("setting_Input.json") : SettingPath(group.GetName());
        const std::string text = ReadStoredSettings(path);
        EXPECT_TRUE(HasArchiverPrint("AutoVersionedArchive : " + (isCloud ? std::string("setting_Input.json") : path) +
                                     " not found... New Version being created."));
        // The cloud file has no header: it begins with its version.
        if (isCloud)
            EXPECT_EQ(text.rfind(versionLine, 0), 0u) << text;
        else
            EXPECT_NE(text.find(versionLine), std::string::npos) << text;
    }
    // One file per locally stored group, and none for the settings that are never stored.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(systems.UserFolder("Setting")),
                            std::filesystem::directory_iterator()),
              settingSystem->GroupCount() - 1);
    EXPECT_FALSE(std::filesystem::exists(SettingPath("Lan")));
    EXPECT_TRUE(output.IsClean());
    settings.UnregisterSettingGroups();
    settingSystem->SetArchiver(nullptr);
}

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
            archiver.LoadGroup(first.group);
            first.width.SetValue(1920);
            archiver.SaveGroup(first.group);
        }
        ArchiverTestGroup next(groupName);
        output.Clear();
        archiver.LoadGroup(next.group);
        EXPECT_EQ(next.width.GetValue(), 1920);
        EXPECT_EQ(output.Prints().end(),
                  std::find_if(output.Prints().begin(), output.Prints().end(),
                               [](const std::string& line) { return line.rfind("AutoVersionedArchive : ", 0) == 0; }));
        EXPECT_TRUE(output.IsClean());
    }
}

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
    ASSERT_NE(after.Checksum(), oldChecksum);
    archiver.LoadGroup(after.group);
    EXPECT_TRUE(HasArchiverPrint("AutoVersionedArchive : " + SettingPath("Display") +
                                 " is an older version... New version being created."));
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
    std::ofstream(SettingPath("Display"), std::ios::binary | std::ios::trunc) << "\x01\x02 not an archive";

    ArchiverTestGroup display("Display");
    ArchiverTestGroup hudScale("HudScale");
    archiver.LoadGroup(display.group);
    archiver.LoadGroup(hudScale.group);
    EXPECT_TRUE(HasArchiverPrint("AutoVersionedArchive : " + SettingPath("Display") +
                                 " is a corrupt archive file... New Version being created."));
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
    steam.reset();
    ScopedSteam unstarted(platform, false);
    output.Clear();
    ArchiverTestGroup input("Input");
    input.width.SetValue(2560);
    archiver.SaveGroup(input.group);
    archiver.LoadGroup(input.group);
    EXPECT_EQ(output.Prints(), (std::vector<std::string>{
                                   "WARNING *** Not Saving Setting group as Steam is not properly setup. 'Input'\n",
                                   "WARNING *** Not Loading SettingGroup as Steam is not properly setup. 'Input'\n"}));
    EXPECT_FALSE(std::filesystem::exists(CloudPath("setting_Input.json")));
    EXPECT_EQ(input.width.GetValue(), 2560);

    ArchiverTestGroup display("Display");
    archiver.LoadGroup(display.group);
    EXPECT_TRUE(std::filesystem::exists(SettingPath("Display")));
}

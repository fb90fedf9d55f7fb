/*
 * Drives the setting system through a run: settings join groups by name, the system loads the
 * groups through an archiver, and changed groups are saved again. A store whose version number
 * matches the group's checksum has its entries read; otherwise it is recreated from the values in
 * memory. A changed value must be announced with NotifyChanged, which marks the group that
 * SaveChangedGroups later writes and unmarks. Settings join before the first load, and the
 * listener is cleared before the system goes, as breaking either order raises an assert.
 */
#include "Core/Utility/SettingSystem.h"

#include "Core/Data/DataSystem.h"
#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingGroup.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct NameRecorder : SettingChangedCallback
{
    void OnSettingChanged(SettingBase& setting) override { names.emplace_back(setting.GetName()); }
    Strings names;
};

// Members are destroyed in reverse order, so the archiver goes first and the capture outlives the
// system, still there for an assert from its destructor.
class SettingSystemTest : public ::testing::Test
{
protected:
    OutputCapture capture;
    ScopedSettingSystem settingSystem;
    RecordingSettingArchiver archiver;
};
}

TEST_F(SettingSystemTest, GroupsAreCreatedOnFirstUseAndFoundIgnoringCase)
{
    Setting<Point> topLeft("WindowTopLeft", "Render-Device", Point());
    Setting<Size> size("WindowSize", "render-device", Size(1280, 800));
    Setting<Size> dialog("SelectStringDialogSize", "User", Size(400, 200));
    // The order of joining fixes the order of the groups. Being declared after the settings, the
    // memberships end before the settings are destroyed.
    ScopedSettingMembership a(topLeft), b(size), c(dialog);

    // Three settings give two groups, since "render-device" matches "Render-Device"; the group
    // keeps the spelling of the setting that created it.
    ASSERT_EQ(2, settingSystem->GroupCount());
    SettingGroup* renderDevice = settingSystem->FindGroup("RENDER-DEVICE");
    ASSERT_NE(nullptr, renderDevice);
    EXPECT_STREQ("Render-Device", renderDevice->GetName());
    EXPECT_EQ(2, renderDevice->SettingCount());
    EXPECT_EQ(renderDevice, size.GetGroup());
    EXPECT_EQ(&size, renderDevice->GetSetting(1));
    EXPECT_EQ(settingSystem->GetGroup(1), dialog.GetGroup());
    EXPECT_EQ(nullptr, settingSystem->FindGroup("Sound"));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingSystemTest, LoadingReadsEveryGroupSilentlyThroughTheArchiver)
{
    Setting<int32_t> volume("Volume", "Sound", 5);
    Setting<bool> mute("Mute", "Sound", false);
    Setting<float> gamma("Gamma", "Render-Device", 1.0f);
    ScopedSettingMembership a(volume), b(mute), c(gamma);

    // A store of the current layout, as an earlier run left it.
    int32_t soundChecksum = 0;
    // The checksum is taken once both Sound settings have joined, because each one adds to it.
    volume.GetGroup()->GetChecksum(soundChecksum);
    RecordingArchive& store = archiver.StoreOf("Sound");
    // The matching version number is what lets the entries be read; Render-Device has no such
    // store and is recreated.
    store.SetVersionNumber(soundChecksum);
    store.AddEntry("Volume", "9");
    store.AddEntry("Mute", "true");

    NameRecorder listener;
    settingSystem->SetSettingChangedCallback(&listener);
    settingSystem->SetArchiver(&archiver);
    settingSystem->LoadSettings();

    EXPECT_EQ((Strings{"Sound", "Render-Device"}), archiver.loadedGroups);
    EXPECT_EQ(Strings{"Render-Device"}, archiver.recreatedGroups);
    EXPECT_TRUE(settingSystem->HaveSettingsBeenLoadedOnce());
    EXPECT_EQ(9, volume.GetValue());
    EXPECT_TRUE(mute.GetValue());
    EXPECT_EQ(1.0f, gamma.GetValue());
    // The loaded 9 becomes the saved value too, which is why the setting does not count as
    // changed.
    EXPECT_FALSE(volume.IsChanged());
    EXPECT_EQ(9, volume.GetSavedValue());
    // Gamma is announced as well, although its store was just recreated and its value stayed at
    // 1.0.
    EXPECT_EQ((Strings{"Volume", "Mute", "Gamma"}), listener.names);
    EXPECT_FALSE(volume.GetGroup()->HasChanged());
    EXPECT_TRUE(capture.Prints().empty());

    settingSystem->ClearSettingChangedCallback(&listener);
    settingSystem->SetArchiver(nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingSystemTest, AStoreOfAnotherLayoutIsRecreatedFromTheCurrentValues)
{
    {
        // An earlier run stored the group with a setting since renamed.
        Setting<int32_t> oldVolume("OldVolume", "Sound", 5);
        ScopedSettingMembership membership(oldVolume);
        settingSystem->SetArchiver(&archiver);
        oldVolume.SetValue(9);
        // The mark set here makes SaveChangedGroups write the group, under a checksum that
        // includes the name OldVolume.
        oldVolume.NotifyChanged(false);
        settingSystem->SaveChangedGroups();
    }
    // A second system plays the next start of the program, while the shared archiver carries the
    // store from one to the other.
    ScopedSettingSystem nextRun;
    Setting<int32_t> volume("Volume", "Sound", 5);
    ScopedSettingMembership membership(volume);
    nextRun->SetArchiver(&archiver);
    nextRun->LoadSettings();

    EXPECT_EQ(Strings{"Sound"}, archiver.recreatedGroups);
    // The stored 9 belonged to OldVolume, so Volume keeps its default of 5, and the rewritten
    // store holds just the new label.
    EXPECT_EQ(5, volume.GetValue());
    RecordingArchive& store = archiver.StoreOf("Sound");
    int32_t checksum = 0;
    volume.GetGroup()->GetChecksum(checksum);
    EXPECT_EQ(checksum, store.GetVersionNumber());
    EXPECT_EQ(Strings{"Volume"}, store.Labels());
    nextRun->SetArchiver(nullptr);
}

TEST_F(SettingSystemTest, AddingASettingAfterTheFirstLoadIsReportedAndStillDone)
{
    settingSystem->SetArchiver(&archiver);
    // Loading with no groups at all still counts as the first load.
    settingSystem->LoadSettings();
    Setting<int32_t> late("Late", "Debug", 0);
    ScopedSettingMembership membership(late);
    EXPECT_EQ(Strings{"!haveSettingsBeenLoadedOnce"}, capture.Asserts());
    EXPECT_NE(nullptr, late.GetGroup());
    settingSystem->SetArchiver(nullptr);
}

TEST_F(SettingSystemTest, LoadingWithoutAnArchiverIsReportedAndLoadsNothing)
{
    settingSystem->LoadSettings();
    EXPECT_EQ(Strings{"archiver != NULL"}, capture.Asserts());
    // The flag stays false, so a later load with an archiver still counts as the first.
    EXPECT_FALSE(settingSystem->HaveSettingsBeenLoadedOnce());
}

TEST_F(SettingSystemTest, OnlyChangedGroupsAreSavedAndTheirMarksCleared)
{
    Setting<int32_t> volume("Volume", "Sound", 5);
    Setting<float> gamma("Gamma", "Render-Device", 1.0f);
    Setting<bool> debug("ShowFps", "Debug", false);
    ScopedSettingMembership a(volume), b(gamma), c(debug);
    settingSystem->SetArchiver(&archiver);
    settingSystem->LoadSettings();
    // Drops anything the load recorded, so the list shows just the saves below.
    archiver.savedGroups.clear();

    debug.SetValue(true);
    debug.NotifyChanged(false);
    volume.SetValue(2);
    volume.NotifyChanged(false);
    settingSystem->SaveChangedGroups();

    // Debug was changed first but Sound is saved first: saving follows the order of the groups,
    // not of the changes. Gamma did not change, so its group is left out.
    EXPECT_EQ((Strings{"Sound", "Debug"}), archiver.savedGroups);
    EXPECT_FALSE(volume.GetGroup()->HasChanged());
    EXPECT_FALSE(debug.GetGroup()->HasChanged());
    ASSERT_EQ(1u, archiver.StoreOf("Debug").Entries().size());
    EXPECT_EQ("true", archiver.StoreOf("Debug").Entries()[0].value);

    archiver.savedGroups.clear();
    settingSystem->SaveChangedGroups();
    EXPECT_TRUE(archiver.savedGroups.empty());
    settingSystem->SetArchiver(nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingSystemTest, AGroupThatCannotBeSavedKeepsItsMark)
{
    Setting<int32_t> volume("Volume", "Sound", 5);
    ScopedSettingMembership membership(volume);
    volume.SetValue(2);
    volume.NotifyChanged(false);
    settingSystem->SaveChangedGroups();
    EXPECT_EQ(Strings{"archiver != NULL"}, capture.Asserts());
    // Keeping the mark lets a later save, once an archiver is set, still write the change.
    EXPECT_TRUE(volume.GetGroup()->HasChanged());
}

TEST_F(SettingSystemTest, WriteAllSettingsWritesEachGroupAsAnObject)
{
    Setting<int32_t> volume("Volume", "Sound", 5);
    Setting<float> gamma("Gamma", "Render-Device", 1.5f);
    ScopedSettingMembership a(volume), b(gamma);

    RecordingArchive archive;
    settingSystem->WriteAllSettings(archive);
    // Each group's name appears twice, as its opening and its closing entry, with the settings
    // between. Gamma is entry 4 because entries 0 to 2 belong to Sound and entry 3 opens
    // Render-Device.
    EXPECT_EQ((Strings{"Sound", "Volume", "Sound", "Render-Device", "Gamma", "Render-Device"}), archive.Labels());
    EXPECT_EQ("{", archive.Entries()[0].value);
    EXPECT_EQ("5", archive.Entries()[1].value);
    EXPECT_EQ("}", archive.Entries()[2].value);
    EXPECT_EQ("1.5", archive.Entries()[4].value);
}

TEST_F(SettingSystemTest, WriteAllSettingsToAPathWritesATextArchiveOfVersion0)
{
    ScopedTempFolder folder;
    PosixFileSystem fileSystem;
    // The path overload reaches files through these globals. Each guard is declared after the
    // object it installs, so it ends before that object is destroyed.
    const ScopedGlobal<FileSystem> fileSystemGlobal(g_fileSystem, &fileSystem);
    DataSystem dataSystem;
    const ScopedGlobal<DataSystem> dataSystemGlobal(g_dataSystem, &dataSystem);

    Setting<int32_t> volume("Volume", "Sound", 5);
    Setting<SettingString> name("Name", "User", "Guest");
    ScopedSettingMembership a(volume), b(name);
    const std::string path = folder / "settings.txt";
    settingSystem->WriteAllSettings(path.c_str());

    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string written = text.str();
    // An offset of 0 means the header stands at the very start of the file; text in front of it
    // would give a larger one.
    EXPECT_EQ(0u, written.find("\xEF\xBB\xBFTXT\r\n")) << written;
    const std::string expectedInOrder[] = {"versionNumber", "0", "Sound", "Volume", "5", "User", "Name", "\"Guest\""};
    size_t position = 0;
    for (const std::string& part : expectedInOrder)
    {
        // Searching from the last match makes the order count: the "5" must come after "Volume",
        // and an earlier 5 cannot satisfy it.
        position = written.find(part, position);
        ASSERT_NE(std::string::npos, position) << part << " in " << written;
    }

    // A path that does not open writes nothing and leaves the data system ready for the next file.
    settingSystem->WriteAllSettings((folder / "missing/settings.txt").c_str());
    EXPECT_FALSE(std::ifstream(folder / "missing/settings.txt").good());
    // Discards whatever the failed open reported, so the last check covers the second good write
    // alone.
    capture.Clear();
    settingSystem->WriteAllSettings(path.c_str());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingSystemTest, RemovingMisuseIsReported)
{
    settingSystem->RemoveSetting(nullptr);
    EXPECT_EQ(Strings{"setting != NULL"}, capture.Asserts());

    capture.Clear();
    Setting<int32_t> stranger("Stranger", "Nowhere", 0);
    settingSystem->RemoveSetting(&stranger);
    EXPECT_EQ(Strings{"group != NULL"}, capture.Asserts());
}

TEST_F(SettingSystemTest, TheListenerIsSetOnceAndClearedByItsOwner)
{
    NameRecorder first, second;
    settingSystem->SetSettingChangedCallback(&first);
    // The second listener takes the place despite the report, which is why clearing with the first
    // one fails the identity check below. The slot is emptied all the same.
    settingSystem->SetSettingChangedCallback(&second);
    EXPECT_EQ(Strings{"settingChangedCallback == NULL"}, capture.Asserts());

    capture.Clear();
    settingSystem->ClearSettingChangedCallback(&first);
    EXPECT_EQ(Strings{"settingChangedCallback == callback"}, capture.Asserts());
    EXPECT_EQ(nullptr, settingSystem->GetSettingChangedCallback());
}

TEST_F(SettingSystemTest, DestroyingTheSystemWithAListenerOrSettingsLeftIsReported)
{
    NameRecorder listener;
    Setting<int32_t> volume("Volume", "Sound", 5);
    {
        SettingSystem system;
        system.AddSetting(&volume);
        system.SetSettingChangedCallback(&listener);
    }
    // The listener check comes first, then the group's check for leftover settings. The group lets
    // volume go, so its own destructor later finds no group.
    EXPECT_EQ((Strings{"settingChangedCallback == NULL", "settings.Count() == 0"}), capture.Asserts());
    EXPECT_EQ(nullptr, volume.GetGroup());
}

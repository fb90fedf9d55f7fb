/*
 * Pins down how a group of settings computes its checksum, stores and loads its members, and
 * guards who belongs to it. The settings are locals that the group refers to by pointer, so a test
 * takes them out of the group before they go out of scope, or checks the report when it does not.
 * A recording archive serves as the store, and the capture collects asserts, whose exact list
 * shows which check fired.
 */
#include "Core/Utility/SettingGroup.h"

#include "Core/Utility/Setting.h"
#include "Support/ChecksumOf.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Removes every setting the group still holds, so the settings can go quietly.
void Empty(SettingGroup& group)
{
    // Index 0 is read anew on each pass because the group shrinks with every removal. A setting
    // destroyed while still in a group raises an assert.
    while (group.SettingCount() > 0)
        group.RemoveSetting(group.GetSetting(0));
}
}

TEST(SettingGroupTest, ChecksumWeighsEachSettingByItsPosition)
{
    OutputCapture capture;
    SettingGroup group("Sound");
    EXPECT_EQ(0, ChecksumOf(group));

    Setting<int32_t> volume("Volume", "Sound", 5);
    group.AddSetting(&volume);
    const int32_t volumeChecksum = ChecksumOf(volume);
    EXPECT_EQ(volumeChecksum, ChecksumOf(group));

    Setting<bool> mute("Mute", "Sound", false);
    group.AddSetting(&mute);
    // The second setting counts twice plus one, so swapping two settings with different checksums
    // changes the sum. Unsigned arithmetic lets the total wrap without undefined behaviour before
    // it is cast back.
    const uint32_t expected = static_cast<uint32_t>(volumeChecksum) + 2u * static_cast<uint32_t>(ChecksumOf(mute)) + 1u;
    EXPECT_EQ(static_cast<int32_t>(expected), ChecksumOf(group));

    Empty(group);
    EXPECT_TRUE(capture.IsClean());
}

TEST(SettingGroupTest, ChecksumChangesWithEveryChangeOfTheStoredLayout)
{
    OutputCapture capture;
    struct Layout
    {
        const char* firstName;
        int32_t firstDefault;
        const char* secondName;
        bool swap;
    };
    const Layout base = {"Volume", 5, "Music", false};
    const Layout changes[] = {
        {"Volumes", 5, "Music", false}, // renamed
        {"Volume", 6, "Music", false},  // another default
        {"Volume", 5, "Music", true},   // reordered
    };
    // Each call builds its own group and settings, so the result depends on the layout alone. The
    // base adds Volume, then Music; swap adds them the other way round.
    auto checksumOf = [](const Layout& layout) {
        SettingGroup group("Sound");
        Setting<int32_t> first(layout.firstName, "Sound", layout.firstDefault);
        Setting<int32_t> second(layout.secondName, "Sound", 3);
        group.AddSetting(layout.swap ? &second : &first);
        group.AddSetting(layout.swap ? &first : &second);
        const int32_t checksum = ChecksumOf(group);
        Empty(group);
        return checksum;
    };
    const int32_t baseChecksum = checksumOf(base);
    // Two builds of one layout must agree, or a store would look outdated on the next run.
    EXPECT_EQ(baseChecksum, checksumOf(base));
    for (const Layout& layout : changes)
        EXPECT_NE(baseChecksum, checksumOf(layout)) << layout.firstName << layout.firstDefault << layout.swap;
    EXPECT_TRUE(capture.IsClean());
}

TEST(SettingGroupTest, WriteAndReadVisitTheSettingsInOrderUnderTheirNames)
{
    OutputCapture capture;
    SettingGroup group("User");
    Setting<int32_t> width("Width", "User", 400);
    Setting<SettingString> title("Title", "User", "none");
    Setting<float> scale("Scale", "User", 1.0f);
    group.AddSetting(&width);
    group.AddSetting(&title);
    group.AddSetting(&scale);

    RecordingArchive archive;
    group.Write(archive);
    EXPECT_EQ((Strings{"Width", "Title", "Scale"}), archive.Labels());

    // Every value is moved off what was stored, so the checks below pass only if Read brings it
    // back.
    width.SetValue(0);
    title.SetValue("changed");
    scale.SetValue(0.0f);
    archive.Rewind();
    group.Read(archive);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_EQ(400, width.GetValue());
    EXPECT_STREQ("none", title.GetValue());
    EXPECT_EQ(1.0f, scale.GetValue());

    Empty(group);
    EXPECT_TRUE(capture.IsClean());
}

TEST(SettingGroupTest, ALabelMissingFromTheStoreKeepsTheSettingsValue)
{
    OutputCapture capture;
    SettingGroup group("User");
    Setting<int32_t> width("Width", "User", 400);
    Setting<int32_t> height("Height", "User", 200);
    group.AddSetting(&width);
    group.AddSetting(&height);

    RecordingArchive archive;
    // Width has no entry here and keeps its 400, while Height, found by its label, moves from 200
    // to 300.
    archive.AddEntry("Height", "300");
    group.Read(archive);
    EXPECT_EQ(400, width.GetValue());
    EXPECT_EQ(300, height.GetValue());

    Empty(group);
}

TEST(SettingGroupTest, ASettingJoinsOneGroupOnce)
{
    OutputCapture capture;
    SettingGroup group("Sound");
    SettingGroup other("Other");
    Setting<int32_t> volume("Volume", "Sound", 5);

    group.AddSetting(&volume);
    group.AddSetting(&volume);
    EXPECT_EQ(Strings{"!settings.Contains(setting)"}, capture.Asserts());
    EXPECT_EQ(1, group.SettingCount());

    // Clearing keeps the earlier assert out of the next exact comparison.
    capture.Clear();
    other.AddSetting(&volume);
    EXPECT_EQ(Strings{"group == NULL"}, capture.Asserts());
    EXPECT_EQ(0, other.SettingCount());
    EXPECT_EQ(&group, volume.GetGroup());

    capture.Clear();
    // The wrong group refuses the removal: volume still belongs to group, whose count stays 1.
    other.RemoveSetting(&volume);
    EXPECT_EQ(Strings{"group == _group"}, capture.Asserts());
    EXPECT_EQ(&group, volume.GetGroup());
    EXPECT_EQ(1, group.SettingCount());

    capture.Clear();
    group.RemoveSetting(&volume);
    EXPECT_EQ(nullptr, volume.GetGroup());
    EXPECT_EQ(0, group.SettingCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST(SettingGroupTest, AGroupDestroyedWhileHoldingSettingsReportsAndLetsThemGo)
{
    OutputCapture capture;
    // Declared before the group pointer, volume outlives the group. The group's destructor sets
    // the setting's group to null, so volume's own destructor finds none.
    Setting<int32_t> volume("Volume", "Sound", 5);
    auto group = std::make_unique<SettingGroup>("Sound");
    group->AddSetting(&volume);
    group.reset();
    EXPECT_EQ(Strings{"settings.Count() == 0"}, capture.Asserts());
    EXPECT_EQ(nullptr, volume.GetGroup());
}

/*
 * Checks the sound settings as a registered group, as saved and reloaded values, as a mapping from
 * category to toggle and volume, and as a source of change notices. Registration ties the settings
 * to a group of the setting system, so tests that register also unregister before the settings go
 * out of scope. The category and receiver tests use unregistered settings, since neither feature
 * needs the group. Changing a value and announcing it are two separate calls throughout.
 */
#include "Core/Sound/SoundSettings.h"

#include "Core/Utility/SettingGroup.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Keeps the name of each changed setting in the order the calls arrive, so a test can compare the
// whole sequence at once.
class RecordingReceiver : public SettingChangedCallback
{
public:
    void OnSettingChanged(SettingBase& setting) override { names.emplace_back(setting.GetName()); }
    std::vector<std::string> names;
};

TEST(SoundSettingsTest, GroupHoldsTheNineteenSettingsInOrderWithTheirDefaults)
{
    OutputCapture capture;
    ScopedSettingSystem settingSystem;
    // Declared after the setting system and so destroyed before it; the group must have let go of
    // these settings by then.
    SoundSettings settings;
    settings.RegisterSettings();

    SettingGroup* group = settingSystem->FindGroup("Sound");
    ASSERT_NE(group, nullptr);
    struct Expected
    {
        const char* name;
        bool isToggle;
        float value;
    };
    // Rows are matched by index because the name masterVolume occurs twice, second and last. In
    // toggle rows the number is not compared; those are expected to be true.
    const Expected expected[] = {
        {"masterVolumeToggle", true, 1.0f}, {"masterVolume", false, 1.0f},     {"musicToggle", true, 1.0f},
        {"musicVolume", false, 0.35f},      {"gameToggle", true, 1.0f},        {"gameVolume", false, 1.0f},
        {"ambientToggle", true, 1.0f},      {"ambientVolume", false, 0.65f},   {"effectsToggle", true, 1.0f},
        {"effectsVolume", false, 0.7f},     {"voiceToggle", true, 1.0f},       {"voiceVolume", false, 0.85f},
        {"chroniclerToggle", true, 1.0f},   {"chroniclerVolume", false, 1.0f}, {"interfaceToggle", true, 1.0f},
        {"interfaceVolume", false, 1.0f},   {"voiceChatToggle", true, 1.0f},   {"voiceChatVolume", false, 1.0f},
        {"masterVolume", false, 1.0f},
    };
    // Has to hold before the loop, which uses the same index for the group, the settings and the
    // table.
    ASSERT_EQ(group->SettingCount(), SoundSettings::kSettingCount);
    for (int32_t i = 0; i < SoundSettings::kSettingCount; ++i)
    {
        SCOPED_TRACE(i);
        SettingBase* setting = group->GetSetting(i);
        // The group hands out the very objects of the settings, not copies, so a change through
        // either is seen by both.
        EXPECT_EQ(setting, settings.GetSetting(i));
        EXPECT_STREQ(setting->GetName(), expected[i].name);
        EXPECT_STREQ(setting->GetGroupName(), "Sound");
        if (expected[i].isToggle)
        {
            // Asserted rather than expected, since the cast on the next line is valid only for
            // this type.
            ASSERT_EQ(setting->GetTypeId(), Setting<bool>::kTypeId);
            EXPECT_TRUE(static_cast<Setting<bool>*>(setting)->GetValue());
        }
        else
        {
            ASSERT_EQ(setting->GetTypeId(), Setting<float>::kTypeId);
            EXPECT_EQ(static_cast<Setting<float>*>(setting)->GetValue(), expected[i].value);
        }
    }

    settings.UnregisterSettings();
    // The group itself outlives its settings: the pointer found earlier still answers, now with a
    // count of 0.
    EXPECT_EQ(group->SettingCount(), 0);
    EXPECT_TRUE(capture.IsClean());
}

TEST(SoundSettingsTest, ChangedValuesAreSavedAndLoadedWithTheGroup)
{
    OutputCapture capture;
    ScopedSettingSystem settingSystem;
    // Stands in for the store on disk. It is declared outside the inner block so that what the
    // first settings save is still there for the second system to load.
    RecordingSettingArchiver archiver;
    settingSystem->SetArchiver(&archiver);
    {
        SoundSettings settings;
        settings.RegisterSettings();
        // Loaded before the changes, so that stored values cannot overwrite them. Nothing is saved
        // yet at this point.
        settingSystem->LoadSettings();
        settings.musicVolume.SetValue(0.5f);
        // The notice follows the new value; both changes are announced before the changed groups
        // are saved.
        settings.musicVolume.NotifyChanged(false);
        settings.voiceChatToggle.SetValue(false);
        settings.voiceChatToggle.NotifyChanged(false);
        settingSystem->SaveChangedGroups();
        // Taken out of the group before the block ends and destroys them.
        settings.UnregisterSettings();
    }
    // Two settings changed, but they share a group, and the group is saved once.
    EXPECT_EQ(archiver.savedGroups, (std::vector<std::string>{"Sound"}));

    // A second system with fresh settings: 0.5 differs from the default of 0.35, so it can only
    // have come through the archiver.
    ScopedSettingSystem reloaded;
    reloaded->SetArchiver(&archiver);
    SoundSettings settings;
    settings.RegisterSettings();
    reloaded->LoadSettings();
    EXPECT_EQ(settings.musicVolume.GetValue(), 0.5f);
    EXPECT_FALSE(settings.voiceChatToggle.GetValue());
    // Never changed, so it comes back with its default.
    EXPECT_EQ(settings.effectsVolume.GetValue(), 0.7f);
    // The one entry stems from the first load, when nothing was stored; the second load adds none.
    EXPECT_TRUE(archiver.recreatedGroups.size() == 1u) << "the stored group's version matched on the second load";
    settings.UnregisterSettings();
    EXPECT_TRUE(capture.IsClean());
}

TEST(SoundSettingsTest, CategoriesNameTheirToggleAndVolume)
{
    OutputCapture capture;
    SoundSettings settings;
    struct Case
    {
        SoundVolumeCategory category;
        Setting<bool>* toggle;
        Setting<float>* volume;
    };
    // Pairs each category with the addresses of two members, so a category that returned another
    // one's setting would fail even where the values are equal.
    const Case cases[] = {
        {SoundVolumeCategory::Ambient, &settings.ambientToggle, &settings.ambientVolume},
        {SoundVolumeCategory::Effects, &settings.effectsToggle, &settings.effectsVolume},
        {SoundVolumeCategory::Voice, &settings.voiceToggle, &settings.voiceVolume},
        {SoundVolumeCategory::Chronicler, &settings.chroniclerToggle, &settings.chroniclerVolume},
        {SoundVolumeCategory::Interface, &settings.interfaceToggle, &settings.interfaceVolume},
        {SoundVolumeCategory::Music, &settings.musicToggle, &settings.musicVolume},
        {SoundVolumeCategory::Game, &settings.gameToggle, &settings.gameVolume},
        {SoundVolumeCategory::Master, &settings.masterVolumeToggle, &settings.masterVolume},
        {SoundVolumeCategory::VoiceChat, &settings.voiceChatToggle, &settings.voiceChatVolume},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.category));
        EXPECT_EQ(settings.GetToggleSetting(c.category), c.toggle);
        EXPECT_EQ(settings.GetVolumeSetting(c.category), c.volume);
    }
    // Checked before the two calls below, which are meant to assert.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(settings.GetToggleSetting(SoundVolumeCategory::Invalid), nullptr);
    // A number past the nine categories listed above is treated like Invalid: one assert for each
    // call and a null result.
    EXPECT_EQ(settings.GetVolumeSetting(static_cast<SoundVolumeCategory>(9)), nullptr);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
}

TEST(SoundSettingsTest, OneReceiverHearsOfEveryChange)
{
    OutputCapture capture;
    SoundSettings settings;
    RecordingReceiver receiver;
    // Announcing a change with no receiver set is allowed and does nothing.
    settings.effectsVolume.NotifyChanged(true);
    EXPECT_TRUE(receiver.names.empty()) << "no receiver yet";

    settings.SetCallback(&receiver);
    settings.effectsVolume.SetValue(0.2f);
    settings.effectsVolume.NotifyChanged(false);
    // A notice goes out even though the value was not touched, whereas the SetValue above added no
    // entry of its own.
    settings.masterVolumeToggle.NotifyChanged(false);
    EXPECT_EQ(receiver.names, (std::vector<std::string>{"effectsVolume", "masterVolumeToggle"}));

    RecordingReceiver other;
    // There is one slot for a receiver. Setting a second one while it is taken asserts, and the
    // new receiver replaces the old.
    settings.SetCallback(&other);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"callBack == NULL"}));
    capture.Clear();
    // The slot now holds the other receiver, so this asserts too, yet it still empties the slot,
    // as the null below shows.
    settings.RemoveCallback(&receiver);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"callBack == _callback"}));
    EXPECT_EQ(settings.GetCallback(), nullptr);
    settings.RemoveCallback(&receiver);
    // The capture was cleared before the previous removal, so the 1 is that removal's assert and
    // this one added none.
    EXPECT_EQ(capture.Asserts().size(), 1u) << "removing without a receiver does nothing";
}
} // namespace

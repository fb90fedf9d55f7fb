// The settings group "Sound": a toggle and a volume for each volume category.
// The options pages read and change them; the sound system turns them into
// whether a sound plays and at what volume. One instance, g_soundSettings,
// lives with the game systems; its settings are registered before the first
// settings load and removed at teardown.
#pragma once

#include "Core/Sound/SoundVolumeCategory.h"
#include "Core/Utility/Setting.h"

#include <cstdint>

class SoundSettings : public SettingChangedCallback
{
public:
    static constexpr int32_t kSettingCount = 19;

    // Creates the settings at their defaults and listens to each.
    SoundSettings();
    virtual ~SoundSettings();
    SoundSettings(const SoundSettings&) = delete;
    SoundSettings& operator=(const SoundSettings&) = delete;

    // Adds the settings, in table order, to the group "Sound" of g_settingSystem.
    void RegisterSettings();
    void UnregisterSettings();

    // The toggle of the category (Master: masterVolumeToggle); other categories assert
    // "false" and give null.
    Setting<bool>* GetToggleSetting(SoundVolumeCategory category);
    // The volume of the category (Master: the first masterVolume); other categories
    // assert "false" and give null.
    Setting<float>* GetVolumeSetting(SoundVolumeCategory category);

    // One receiver (the sound options page) told of every change of these settings.
    void SetCallback(SettingChangedCallback* receiver);
    void RemoveCallback(SettingChangedCallback* receiver);
    SettingChangedCallback* GetCallback() const { return callback; }
    void OnSettingChanged(SettingBase& setting) override;

    // The settings in table order, as written in the group's file.
    SettingBase* GetSetting(int32_t i) const;

    Setting<bool> masterVolumeToggle;
    Setting<float> masterVolume;
    Setting<bool> musicToggle;
    Setting<float> musicVolume;
    Setting<bool> gameToggle;
    Setting<float> gameVolume;
    Setting<bool> ambientToggle;
    Setting<float> ambientVolume;
    Setting<bool> effectsToggle;
    Setting<float> effectsVolume;
    Setting<bool> voiceToggle;
    Setting<float> voiceVolume;
    Setting<bool> chroniclerToggle;
    Setting<float> chroniclerVolume;
    Setting<bool> interfaceToggle;
    Setting<float> interfaceVolume;
    Setting<bool> voiceChatToggle;
    Setting<float> voiceChatVolume;
    // A second setting named "masterVolume": stored with the group, used by nothing.
    Setting<float> secondMasterVolume;

private:
    SettingChangedCallback* callback = nullptr;
    SettingBase* settings[kSettingCount] = {};
};

extern SoundSettings* g_soundSettings;

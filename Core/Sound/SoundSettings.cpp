/*
 * Creates the sound settings, gathers them in one table and passes their changes on. Construction,
 * destruction and registration all walk that table, so a setting left out of it would be neither
 * listened to nor registered. A change to any of them arrives at OnSettingChanged, which forwards
 * it to the single receiver, if one is set.
 */
#include "Core/Sound/SoundSettings.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

SoundSettings* g_soundSettings = nullptr;

namespace
{
constexpr const char* kGroupName = "Sound";
}

SoundSettings::SoundSettings()
    : masterVolumeToggle("masterVolumeToggle", kGroupName, true)
    , masterVolume("masterVolume", kGroupName, 1.0f)
    , musicToggle("musicToggle", kGroupName, true)
    , musicVolume("musicVolume", kGroupName, 0.35f)
    , gameToggle("gameToggle", kGroupName, true)
    , gameVolume("gameVolume", kGroupName, 1.0f)
    , ambientToggle("ambientToggle", kGroupName, true)
    , ambientVolume("ambientVolume", kGroupName, 0.65f)
    , effectsToggle("effectsToggle", kGroupName, true)
    , effectsVolume("effectsVolume", kGroupName, 0.7f)
    , voiceToggle("voiceToggle", kGroupName, true)
    , voiceVolume("voiceVolume", kGroupName, 0.85f)
    , chroniclerToggle("chroniclerToggle", kGroupName, true)
    , chroniclerVolume("chroniclerVolume", kGroupName, 1.0f)
    , interfaceToggle("interfaceToggle", kGroupName, true)
    , interfaceVolume("interfaceVolume", kGroupName, 1.0f)
    , voiceChatToggle("voiceChatToggle", kGroupName, true)
    , voiceChatVolume("voiceChatVolume", kGroupName, 1.0f)
    , secondMasterVolume("masterVolume", kGroupName, 1.0f)
    , settings{&masterVolumeToggle, &masterVolume,    &musicToggle,      &musicVolume,       &gameToggle,
               &gameVolume,         &ambientToggle,   &ambientVolume,    &effectsToggle,     &effectsVolume,
               &voiceToggle,        &voiceVolume,     &chroniclerToggle, &chroniclerVolume,  &interfaceToggle,
               &interfaceVolume,    &voiceChatToggle, &voiceChatVolume,  &secondMasterVolume}
{
    // The list above must fill all kSettingCount slots: a larger count would leave null pointers
    // at the end for this loop to call through.
    for (SettingBase* setting : settings)
        setting->AddChangedCallback(this);
}

SoundSettings::~SoundSettings()
{
    // The settings are still alive here, since members are destroyed only after the destructor's
    // body.
    for (SettingBase* setting : settings)
        setting->RemoveChangedCallback(this);
}

void SoundSettings::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    for (SettingBase* setting : settings)
        g_settingSystem->AddSetting(setting);
}

// The destructor does not do this, so the owner has to call it while both this object and the
// setting system exist.
void SoundSettings::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    for (SettingBase* setting : settings)
        g_settingSystem->RemoveSetting(setting);
}

// A caller whose category may have no toggle must test the result for null, as
// SoundSystem::IsCategoryEnabled does.
Setting<bool>* SoundSettings::GetToggleSetting(SoundVolumeCategory category)
{
    switch (category)
    {
    case SoundVolumeCategory::Ambient:
        return &ambientToggle;
    case SoundVolumeCategory::Effects:
        return &effectsToggle;
    case SoundVolumeCategory::Voice:
        return &voiceToggle;
    case SoundVolumeCategory::Chronicler:
        return &chroniclerToggle;
    case SoundVolumeCategory::Interface:
        return &interfaceToggle;
    case SoundVolumeCategory::Music:
        return &musicToggle;
    case SoundVolumeCategory::Game:
        return &gameToggle;
    case SoundVolumeCategory::Master:
        return &masterVolumeToggle;
    case SoundVolumeCategory::VoiceChat:
        return &voiceChatToggle;
    default:
        ASSERT(false);
        return nullptr;
    }
}

// Gives the category's own setting, not the volume heard: the game and master volumes are
// multiplied in by SoundSystem::GetVolumeScalar, and the toggles are separate.
Setting<float>* SoundSettings::GetVolumeSetting(SoundVolumeCategory category)
{
    switch (category)
    {
    case SoundVolumeCategory::Ambient:
        return &ambientVolume;
    case SoundVolumeCategory::Effects:
        return &effectsVolume;
    case SoundVolumeCategory::Voice:
        return &voiceVolume;
    case SoundVolumeCategory::Chronicler:
        return &chroniclerVolume;
    case SoundVolumeCategory::Interface:
        return &interfaceVolume;
    case SoundVolumeCategory::Music:
        return &musicVolume;
    case SoundVolumeCategory::Game:
        return &gameVolume;
    case SoundVolumeCategory::Master:
        return &masterVolume;
    case SoundVolumeCategory::VoiceChat:
        return &voiceChatVolume;
    default:
        ASSERT(false);
        return nullptr;
    }
}

void SoundSettings::SetCallback(SettingChangedCallback* receiver)
{
    // There is a single slot. The assertion reports a second receiver but does not keep it out: it
    // replaces the first, which then hears of no more changes.
    ASSERT_AS(callback == nullptr, "callBack == NULL");
    callback = receiver;
}

void SoundSettings::RemoveCallback(SettingChangedCallback* receiver)
{
    // Removing when no receiver is set is allowed and does nothing.
    if (callback == nullptr)
        return;
    ASSERT_AS(callback == receiver, "callBack == _callback");
    callback = nullptr;
}

void SoundSettings::OnSettingChanged(SettingBase& setting)
{
    // Having no receiver is normal. The change is then not forwarded, and nothing is replayed to a
    // receiver set later, which has to read the current values itself.
    if (callback != nullptr)
        callback->OnSettingChanged(setting);
}

SettingBase* SoundSettings::GetSetting(int32_t i) const
{
    // Index 0 is masterVolumeToggle and 18 the second "masterVolume"; 19 is already refused.
    if (!ASSERT(i >= 0 && i < kSettingCount))
        return nullptr;
    return settings[i];
}

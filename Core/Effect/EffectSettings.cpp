/*
 * Holds the effect settings with their defaults and adds them to the setting system, or removes
 * them, as one list. The setting system is handed pointers to the members, and the destructor
 * takes them back if that has not been done. Code that reads the values goes through Get, which
 * works with or without the global instance.
 */
#include "Core/Effect/EffectSettings.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

EffectSettings* g_effectSettings = nullptr;

namespace
{
constexpr const char* kEffectSettingsGroup = "Effects";
}

EffectSettings::EffectSettings()
    : particleEmitterDetail("ParticleEmitterDetail", kEffectSettingsGroup, 2)
    , particleEmitterQuality("ParticleEmitterQuality", kEffectSettingsGroup, 3)
    , particleEmitterRateMinimum("ParticleEmitterRateMinimum", kEffectSettingsGroup, 5)
    , particleEmitterMaxParticleCountMinimum("ParticleEmitterMaxParticleCountMinimum", kEffectSettingsGroup, 8)
    , maxParticleEffectCount("MaxParticleEffectCount", kEffectSettingsGroup, 2000)
    , maxEmitterCount("MaxEmitterCount", kEffectSettingsGroup, 4000)
    , maxModifierCount("MaxModifierCount", kEffectSettingsGroup, 4000)
    , maxParticleCount("MaxParticleCount", kEffectSettingsGroup, 10000)
    , maxRenderBucketCount("MaxRenderBucketCount", kEffectSettingsGroup, 200)
    , trailStepCount("TrailStepCount", kEffectSettingsGroup, 3)
{
}

EffectSettings::~EffectSettings()
{
    UnregisterSettings();
}

void EffectSettings::RegisterSettings()
{
    // The flag is set only after the settings were added, so a call made without a setting system
    // leaves it false and a later call can still register.
    if (isRegistered || !ASSERT(g_settingSystem != NULL))
        return;
    SettingList settings;
    GetSettings(settings);
    for (Setting<int32_t>* setting : settings)
        g_settingSystem->AddSetting(setting);
    isRegistered = true;
}

void EffectSettings::UnregisterSettings()
{
    // The flag is tested first, so that an object that was never registered, such as the defaults
    // in Get at program exit, does not trip the check on the setting system.
    if (!isRegistered || !ASSERT(g_settingSystem != NULL))
        return;
    isRegistered = false;
    SettingList settings;
    GetSettings(settings);
    for (Setting<int32_t>* setting : settings)
        g_settingSystem->RemoveSetting(setting);
}

const EffectSettings& EffectSettings::Get()
{
    if (g_effectSettings != nullptr)
        return *g_effectSettings;
    // Built at the first call that finds no global instance. A caller that keeps this reference
    // stays on the defaults even after g_effectSettings is made, so ask Get again instead of
    // holding it.
    static const EffectSettings kDefaults;
    return kDefaults;
}

void EffectSettings::GetSettings(SettingList& out)
{
    // A new setting needs its member, its constructor entry, a place here and a higher
    // kSettingCount. Too low a count does not compile; too high a one leaves null pointers at the
    // end, which would be passed to the setting system.
    Setting<int32_t>* const settings[kSettingCount] = {
        &particleEmitterDetail,      &particleEmitterQuality,
        &particleEmitterRateMinimum, &particleEmitterMaxParticleCountMinimum,
        &maxParticleEffectCount,     &maxEmitterCount,
        &maxModifierCount,           &maxParticleCount,
        &maxRenderBucketCount,       &trailStepCount};
    for (int32_t i = 0; i < kSettingCount; ++i)
        out[i] = settings[i];
}

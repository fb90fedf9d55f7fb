// The settings group "Effects": the detail and quality every emitter reads at each update, the
// floors of the quality reduction, and the pool sizes a particle effect system takes when it is
// set up. One instance, g_effectSettings, made with the core singletons; its settings join the
// setting system between RegisterSettings and UnregisterSettings.
#pragma once

#include "Core/Utility/Setting.h"

#include <cstdint>

class EffectSettings
{
public:
    // The ten settings at their defaults.
    EffectSettings();
    // Unregisters what is still registered.
    ~EffectSettings();
    EffectSettings(const EffectSettings&) = delete;
    EffectSettings& operator=(const EffectSettings&) = delete;

    // g_effectSettings, or a set at the defaults for a process that made none (a host, a tool).
    static const EffectSettings& Get();

    // The group "Effects" with g_settingSystem, in the order of the settings below.
    void RegisterSettings();
    void UnregisterSettings();

    // An emitter emits only while its least detail is below this (High).
    Setting<int32_t> particleEmitterDetail;
    // A ParticleEmitterQuality (Ultra).
    Setting<int32_t> particleEmitterQuality;
    // A reduced rate never goes below this, nor a reduced particle limit below the other.
    Setting<int32_t> particleEmitterRateMinimum;
    Setting<int32_t> particleEmitterMaxParticleCountMinimum;
    // Pool sizes of a particle effect system and its renderer.
    Setting<int32_t> maxParticleEffectCount;
    Setting<int32_t> maxEmitterCount;
    Setting<int32_t> maxModifierCount;
    Setting<int32_t> maxParticleCount;
    Setting<int32_t> maxRenderBucketCount;
    // Samples per trail segment.
    Setting<int32_t> trailStepCount;

private:
    static constexpr int32_t kSettingCount = 10;
    using SettingList = Setting<int32_t>* [kSettingCount];
    void GetSettings(SettingList& out);

    bool isRegistered = false;
};

extern EffectSettings* g_effectSettings;

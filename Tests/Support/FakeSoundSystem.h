// A sound system without a device: it records the calls the shared part of the
// sound system makes, so the loading, lookups and rules can be tested alone. Its
// voice-chat players keep the bytes they are fed; each one created stays listed
// (with its sample rate and whether it was destroyed) until the system goes.
// With handOutInstances it answers every play with an instance that plays until the
// test finishes it (FinishInstance), which tells the instance's callback as the
// real system does; AddSoundDefs gives it definitions without a data folder.
#pragma once

#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundDefSet.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundInstanceCallback.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Sound/VoiceChatPlayer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FakeVoiceChatPlayer : public VoiceChatPlayer
{
public:
    explicit FakeVoiceChatPlayer(int32_t sampleRate_)
        : sampleRate(sampleRate_)
    {
    }
    bool IsPlaying() override { return !bytes.empty(); }
    void AddData(const uint8_t* data, int32_t size) override { bytes.insert(bytes.end(), data, data + size); }

    int32_t sampleRate;
    bool isDestroyed = false;
    std::vector<uint8_t> bytes;
};

// Plays until finished; keeps the fades it was asked for.
class FakeSoundInstance : public SoundInstance
{
public:
    void Update() override {}
    float GetVolume() override { return isPlaying ? 1.0f : -1.0f; }
    void SetVolume(float) override {}
    void OnVolumeChanged(SoundVolumeCategory) override {}
    bool IsPlaying() override { return isPlaying; }
    bool IsFading() override { return !fades.empty(); }
    void StartFade(float targetFraction, float duration) override { fades.push_back({targetFraction, duration}); }
    void Set3DAttributes(const Vector3&, const Vector3&) override {}

    struct Fade
    {
        float targetFraction;
        float duration;
    };
    PlaySoundParams params;
    bool is3d = false;
    bool isPlaying = true;
    std::vector<Fade> fades;
};

class FakeSoundSystem : public SoundSystem
{
public:
    // The added definitions go with the system, as read ones go at Teardown.
    ~FakeSoundSystem() override
    {
        for (SoundDefSet* set : soundDefSets)
            delete set;
        soundDefSets.Clear();
    }

    struct NewSoundDef
    {
        std::string id;
        SoundType type;
        bool is3d;
    };
    // One more set holding the definitions, found by FindSound like read ones.
    void AddSoundDefs(const std::vector<NewSoundDef>& defs)
    {
        SoundDefSet* set = new SoundDefSet();
        set->soundDefs.SetCount(static_cast<int32_t>(defs.size()));
        for (size_t i = 0; i < defs.size(); ++i)
        {
            SoundDef& def = set->soundDefs[static_cast<int32_t>(i)];
            def.id = defs[i].id.c_str();
            def.type = defs[i].type;
            def.is3d = defs[i].is3d;
            def.startVolume = 1.0f;
            def.maxInstances = 1;
            def.minRestartTime = 0.0f;
        }
        soundDefSets.PushBack(set);
        generation += 1;
    }

    // The instance's sound ended: its callback hears of it and the instance is let go.
    void FinishInstance(SoundInstance* instance)
    {
        for (const std::unique_ptr<FakeSoundInstance>& each : instances)
        {
            if (each.get() != instance || !each->isPlaying)
                continue;
            each->isPlaying = false;
            if (each->callback != nullptr)
                each->callback->OnSoundFinished(each.get());
        }
    }

    void SetupDevice() override { calls.emplace_back("SetupDevice"); }
    void TeardownDevice() override { calls.emplace_back("TeardownDevice"); }
    void Update(const Vector3&, const Matrix33&) override { calls.emplace_back("Update"); }
    SoundInstance* PlaySound2d(const PlaySoundParams& params) override
    {
        calls.emplace_back("PlaySound2d");
        playedDefs.push_back(params.def);
        return HandOut(params, false);
    }
    SoundInstance* PlaySound3d(const PlaySoundParams& params) override
    {
        calls.emplace_back("PlaySound3d");
        playedDefs.push_back(params.def);
        return HandOut(params, true);
    }
    void StopSound(SoundInstance*) override { calls.emplace_back("StopSound"); }
    void StopAllSounds() override { calls.emplace_back("StopAllSounds"); }
    void StopSoundsOfType(SoundType) override { calls.emplace_back("StopSoundsOfType"); }
    void StopSoundsOfCategory(SoundVolumeCategory category) override
    {
        calls.emplace_back("StopSoundsOfCategory");
        stoppedCategories.push_back(category);
    }
    void StopAllButMusic() override { calls.emplace_back("StopAllButMusic"); }
    bool IsPlaying(SoundInstance*) override { return false; }
    void OnVolumeChanged(SoundVolumeCategory category) override
    {
        calls.emplace_back("OnVolumeChanged");
        volumeChangedCategories.push_back(category);
    }
    void GetMemoryStats(int64_t& current, int64_t& peak) override { current = peak = 0; }
    void RenderDebug() override {}
    void ValidateSoundFile(const char*, SoundDef*) override {}
    VoiceChatPlayer* CreateVoiceChatPlayer(int32_t sampleRate) override
    {
        voicePlayers.push_back(std::make_unique<FakeVoiceChatPlayer>(sampleRate));
        return voicePlayers.back().get();
    }
    void DestroyVoiceChatPlayer(VoiceChatPlayer* player) override
    {
        for (const std::unique_ptr<FakeVoiceChatPlayer>& each : voicePlayers)
            if (each.get() == player)
                each->isDestroyed = true;
    }
    int32_t LiveVoicePlayerCount() const
    {
        return static_cast<int32_t>(std::count_if(voicePlayers.begin(), voicePlayers.end(),
                                                  [](const auto& each) { return !each->isDestroyed; }));
    }

    std::vector<std::string> calls;
    // The categories of the stops and volume changes asked for, in order.
    std::vector<SoundVolumeCategory> stoppedCategories;
    std::vector<SoundVolumeCategory> volumeChangedCategories;
    std::vector<SoundDef*> playedDefs;
    std::vector<std::unique_ptr<FakeVoiceChatPlayer>> voicePlayers;
    bool handOutInstances = false;
    std::vector<std::unique_ptr<FakeSoundInstance>> instances;

private:
    SoundInstance* HandOut(const PlaySoundParams& params, bool is3d)
    {
        if (!handOutInstances || params.def == nullptr)
            return nullptr;
        instances.push_back(std::make_unique<FakeSoundInstance>());
        instances.back()->params = params;
        instances.back()->is3d = is3d;
        return instances.back().get();
    }
};

// A sound system without a device: it records the calls the shared part of the
// sound system makes, so the loading, lookups and rules can be tested alone. Its
// voice-chat players keep the bytes they are fed; each one created stays listed
// (with its sample rate and whether it was destroyed) until the system goes.
#pragma once

#include "Core/Sound/PlaySoundParams.h"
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

class FakeSoundSystem : public SoundSystem
{
public:
    ~FakeSoundSystem() override = default;

    void SetupDevice() override { calls.emplace_back("SetupDevice"); }
    void TeardownDevice() override { calls.emplace_back("TeardownDevice"); }
    void Update(const Vector3&, const Matrix33&) override { calls.emplace_back("Update"); }
    SoundInstance* PlaySound2d(const PlaySoundParams& params) override
    {
        calls.emplace_back("PlaySound2d");
        playedDefs.push_back(params.def);
        return nullptr;
    }
    SoundInstance* PlaySound3d(const PlaySoundParams& params) override
    {
        calls.emplace_back("PlaySound3d");
        playedDefs.push_back(params.def);
        return nullptr;
    }
    void StopSound(SoundInstance*) override { calls.emplace_back("StopSound"); }
    void StopAllSounds() override { calls.emplace_back("StopAllSounds"); }
    void StopSoundsOfType(SoundType) override { calls.emplace_back("StopSoundsOfType"); }
    void StopSoundsOfCategory(SoundVolumeCategory) override { calls.emplace_back("StopSoundsOfCategory"); }
    void StopAllButMusic() override { calls.emplace_back("StopAllButMusic"); }
    bool IsPlaying(SoundInstance*) override { return false; }
    void OnVolumeChanged(SoundVolumeCategory) override { calls.emplace_back("OnVolumeChanged"); }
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
    std::vector<SoundDef*> playedDefs;
    std::vector<std::unique_ptr<FakeVoiceChatPlayer>> voicePlayers;
};

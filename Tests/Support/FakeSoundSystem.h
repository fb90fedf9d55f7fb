// A sound system without a device: it records the calls the shared part of the
// sound system makes, so the loading, lookups and rules can be tested alone.
#pragma once

#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundSystem.h"

#include <string>
#include <vector>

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
    VoiceChatPlayer* CreateVoiceChatPlayer(int32_t) override { return nullptr; }
    void DestroyVoiceChatPlayer(VoiceChatPlayer*) override {}

    std::vector<std::string> calls;
    std::vector<SoundDef*> playedDefs;
};

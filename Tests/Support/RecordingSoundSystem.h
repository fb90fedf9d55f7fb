// A sound system without a device whose plays, 2D and 3D, succeed with recording instances: each
// keeps the fades it was asked for and, for a 3D sound, the positions it was moved to, and plays
// until the test lets it go (Release), which tells the instance's callback as the real system does.
#pragma once

#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundInstanceCallback.h"
#include "Support/FakeSoundSystem.h"

#include <memory>
#include <vector>

class RecordingSoundInstance : public SoundInstance
{
public:
    struct Fade
    {
        float targetFraction;
        float duration;
    };

    void Update() override {}
    float GetVolume() override { return 1.0f; }
    void SetVolume(float) override {}
    void OnVolumeChanged(SoundVolumeCategory) override {}
    bool IsPlaying() override { return true; }
    bool IsFading() override { return isFading; }
    void StartFade(float targetFraction, float duration) override
    {
        fades.push_back({targetFraction, duration});
        isFading = true;
    }
    void Set3DAttributes(const Vector3& position, const Vector3&) override { positions.push_back(position); }

    std::vector<Fade> fades;
    std::vector<Vector3> positions;
    bool isFading = false;
};

class RecordingSoundSystem : public FakeSoundSystem
{
public:
    SoundInstance* PlaySound2d(const PlaySoundParams& params) override
    {
        FakeSoundSystem::PlaySound2d(params);
        return Record(params);
    }
    SoundInstance* PlaySound3d(const PlaySoundParams& params) override
    {
        FakeSoundSystem::PlaySound3d(params);
        return Record(params);
    }
    void StopSound(SoundInstance* instance) override
    {
        FakeSoundSystem::StopSound(instance);
        stopped.push_back(instance);
    }

    void Release(SoundInstance* instance)
    {
        if (instance->callback != nullptr)
            instance->callback->OnSoundFinished(instance);
    }
    const char* PlayedName(size_t i) const { return played[i].def != nullptr ? played[i].def->id.GetBuffer() : ""; }

    std::vector<PlaySoundParams> played;
    std::vector<SoundInstance*> stopped;
    std::vector<std::unique_ptr<RecordingSoundInstance>> instances;

private:
    SoundInstance* Record(const PlaySoundParams& params)
    {
        played.push_back(params);
        instances.push_back(std::make_unique<RecordingSoundInstance>());
        // Played with a fade-in: it fades until the fade is done.
        instances.back()->isFading = params.fadeIn;
        return instances.back().get();
    }
};

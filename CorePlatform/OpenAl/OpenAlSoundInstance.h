// A 2D sound requested from or playing on the OpenAL sound system. It holds one
// reference on its sound data and, once playing, one of the device's channels.
// Its volume is the start volume times its fade fraction; the channel plays it
// scaled by the type's volume settings and the request's multiplier.
#pragma once

#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundInstance.h"

#include <cstdint>

class OpenAlChannel;
struct OpenAlSoundData;

class OpenAlSoundInstance : public SoundInstance
{
public:
    explicit OpenAlSoundInstance(const PlaySoundParams& params);
    ~OpenAlSoundInstance() override = default;

    void Update() override;
    float GetVolume() override;
    void SetVolume(float newVolume) override;
    void OnVolumeChanged(SoundVolumeCategory category) override;
    bool IsPlaying() override;
    bool IsFading() override { return fading; }
    // A zero duration reaches the target at the next update; a zero start volume
    // fades from silence.
    void StartFade(float targetFraction, float duration) override;
    virtual void SetVolumeMultiplier(float value);

    // Takes the channel the system started for this instance.
    void AttachChannel(OpenAlChannel* newChannel, uint32_t serial);
    // The channel while this instance still owns it (no other sound took it over).
    OpenAlChannel* GetChannel() const;
    // Stops the channel when this instance still owns it and lets go of it.
    void StopChannel();
    // Applies the position and velocity to the channel (3D instances).
    virtual void Apply3DAttributes() {}

    PlaySoundParams params;
    OpenAlSoundData* soundData = nullptr;
    // Start volume x fade fraction last set; -1 until set.
    float volume = -1.0f;
    float volumeMultiplier = 1.0f;
    bool stopped = false;
    bool fading = false;
    float fadeStartTime = -1.0f;
    float fadeStartFraction = -1.0f;
    float fadeTargetFraction = -1.0f;
    float fadeDuration = -1.0f;
    float fadeFraction = 1.0f;

private:
    float GetStartVolume() const;

    OpenAlChannel* channel = nullptr;
    uint32_t channelSerial = 0;
};

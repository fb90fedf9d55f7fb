/*
 * Drives the volume and fades of one sound and passes them to the channel it was given. The
 * unscaled volume is kept in the instance; SetVolume applies type volume and multiplier only on
 * the way to the channel. StartFade records where a fade begins, and each Update computes the
 * current fraction from the clock until the target is reached.
 */
#include "CorePlatform/OpenAl/OpenAlSoundInstance.h"

#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenAl/OpenAlChannel.h"

namespace
{
float ClampFraction(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}
} // namespace

OpenAlSoundInstance::OpenAlSoundInstance(const PlaySoundParams& params)
    : params(params)
{
}

float OpenAlSoundInstance::GetStartVolume() const
{
    return params.def != nullptr ? params.def->startVolume : 0.0f;
}

void OpenAlSoundInstance::AttachChannel(OpenAlChannel* newChannel, uint32_t serial)
{
    channel = newChannel;
    channelSerial = serial;
}

OpenAlChannel* OpenAlSoundInstance::GetChannel() const
{
    // A serial that no longer matches means the channel has moved on to another sound, which this
    // instance must not stop or change.
    if (channel == nullptr || channel->Serial() != channelSerial)
        return nullptr;
    return channel;
}

void OpenAlSoundInstance::StopChannel()
{
    if (OpenAlChannel* owned = GetChannel())
        owned->Stop();
    channel = nullptr;
}

void OpenAlSoundInstance::Update()
{
    if (!fading)
        return;
    const float now = RealTime::GetSeconds();
    ASSERT_AS(now >= fadeStartTime, "realTime >= startFadeTime");

    // A fade without duration is at its target at once.
    float fraction = fadeTargetFraction;
    // A fade from 1 to 0 over 2 seconds is at 1 + (0 - 1) x 0.5 / 2 = 0.75 after half a second; a
    // start volume of 0.8 then gives 0.6.
    if (fadeDuration > 0.0f)
        fraction = fadeStartFraction + (fadeTargetFraction - fadeStartFraction) * (now - fadeStartTime) / fadeDuration;
    fraction = ClampFraction(fraction);
    fadeFraction = fraction;
    SetVolume(fraction * GetStartVolume());

    const bool fadingDown = fadeTargetFraction <= fadeStartFraction;
    const bool reached = fadingDown ? fraction <= fadeTargetFraction : fraction >= fadeTargetFraction;
    if (!reached)
        return;
    OpenAlChannel* owned = GetChannel();
    // Only a fade that ends in silence stops the channel; one that ends at 0.3 plays on.
    if (owned != nullptr && owned->GetVolume() <= 0.0f && owned->IsPlaying())
        owned->Stop();
    fading = false;
}

float OpenAlSoundInstance::GetVolume()
{
    OpenAlChannel* owned = GetChannel();
    if (owned == nullptr || !owned->IsPlaying())
        return -1.0f;
    return owned->GetVolume();
}

void OpenAlSoundInstance::SetVolume(float newVolume)
{
    // Stored even when no channel is playing, and without the scalar, so OnVolumeChanged can apply
    // new settings to it without scaling twice.
    volume = newVolume;
    OpenAlChannel* owned = GetChannel();
    if (owned == nullptr || !owned->IsPlaying() || params.def == nullptr)
        return;
    const float scalar = SoundSystem::GetVolumeScalar(params.def->type) * volumeMultiplier;
    owned->SetVolume(volume * scalar);
}

void OpenAlSoundInstance::OnVolumeChanged(SoundVolumeCategory category)
{
    if (params.def != nullptr && IsSoundTypeInCategory(params.def->type, category))
        SetVolume(volume);
}

bool OpenAlSoundInstance::IsPlaying()
{
    OpenAlChannel* owned = GetChannel();
    return owned != nullptr && owned->IsPlaying();
}

void OpenAlSoundInstance::StartFade(float targetFraction, float duration)
{
    fading = true;
    fadeStartTime = RealTime::GetSeconds();
    // A definition that starts silent has nothing to divide by: the fade starts from silence.
    const float startVolume = GetStartVolume();
    // Starts from the volume last set, so a new fade continues from where a running one stands:
    // 0.4 of a start volume of 0.8 gives 0.5. The unset volume of -1 is clamped to 0.
    fadeStartFraction = startVolume > 0.0f ? ClampFraction(volume / startVolume) : 0.0f;
    fadeTargetFraction = targetFraction;
    fadeDuration = duration;
}

void OpenAlSoundInstance::SetVolumeMultiplier(float value)
{
    // Reaches the channel with the next SetVolume.
    volumeMultiplier = value;
}

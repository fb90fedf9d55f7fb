// One requested or playing sound, owned by the sound system. A new instance is
// only requested; it plays from the update in which its data is ready, and is
// released in the first update after it stopped playing or was stopped.
#pragma once

#include "Core/Sound/SoundVolumeCategory.h"

class SoundInstanceCallback;
struct Vector3;

class SoundInstance
{
public:
    virtual ~SoundInstance() = default;

    // Per-frame work: fades and 3D attributes.
    virtual void Update() = 0;
    // The volume the device plays at now; -1 when not playing.
    virtual float GetVolume() = 0;
    // The volume before the category and multiplier scaling.
    virtual void SetVolume(float volume) = 0;
    // Re-applies the volume when the category concerns this sound.
    virtual void OnVolumeChanged(SoundVolumeCategory category) = 0;
    virtual bool IsPlaying() = 0;
    virtual bool IsFading() = 0;
    // Fades to targetFraction of the start volume over duration seconds.
    virtual void StartFade(float targetFraction, float duration) = 0;
    // Only 3D instances take a position (game coordinates) and a velocity; the
    // others assert "false".
    virtual void Set3DAttributes(const Vector3& position, const Vector3& velocity);

    // Set by the caller right after the play call to learn of the release; may stay null.
    SoundInstanceCallback* callback = nullptr;
};

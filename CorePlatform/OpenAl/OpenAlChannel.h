// One of the device's playback channels: an OpenAL source that plays one sound
// at a time. A channel keeps its own volume, loop and 3D settings; 3D sounds
// fade with the linear-square rolloff between their minimum and maximum
// distance, which the channel computes itself (OpenAL's distance model is off).
//
// Positions arrive in game coordinates (left-handed: x right, y up, z forward)
// and are handed to OpenAL, which is right-handed, with z negated.
//
// Each start gives the channel a new serial, so an instance whose channel was
// taken over by another sound can tell that it lost it.
#pragma once

#include "Core/Math/Vector3.h"
#include "CorePlatform/OpenAl/OpenAlSound.h"

#include <cstdint>

class OpenAlChannel
{
public:
    // Creates the source in the current context; false after the report when it cannot.
    bool Create();
    void Destroy();
    bool IsCreated() const { return source != 0; }

    // Plays the sound from its start, or holds it paused until SetPaused(false); any
    // sound the channel played before is stopped. Looping is known before a stream's
    // first blocks are decoded, so a stream shorter than its queued blocks loops too.
    // Returns the new serial.
    uint32_t Start(OpenAlSound* newSound, bool startPaused, bool startLooping, uint64_t newStartOrder);
    // Stops and lets go of the sound; the channel is free.
    void Stop();
    // Started, and neither stopped nor at the end of its sound.
    bool IsPlaying();
    bool IsFree() { return !IsPlaying(); }

    void SetPaused(bool newPaused);
    bool IsPaused() const { return paused; }
    // A stream whose end was already decoded goes on from its start at the next refill.
    void SetLoop(bool newLoop);
    bool IsLooping() const { return loop; }
    // The channel's volume, 0 to 1, before the 3D rolloff.
    void SetVolume(float newVolume);
    float GetVolume() const { return volume; }
    // A 3D sound plays at full volume up to minDistance and is silent from maxDistance on.
    void Set3DMinMaxDistance(float newMinDistance, float newMaxDistance);
    // Game coordinates.
    void Set3DAttributes(const Vector3& newPosition, const Vector3& newVelocity);
    // The rolloff factor, 0 to 1, of a 3D sound at the last listener position; 1 for 2D.
    float GetAttenuation() const { return attenuation; }

    // Per frame: the 3D rolloff for the listener (game coordinates) and the refill of a stream.
    void Update(const Vector3& listenerPosition);

    uint32_t Serial() const { return serial; }
    uint64_t StartOrder() const { return startOrder; }
    OpenAlSound* Sound() const { return sound; }

private:
    void ApplyGain();
    void UpdateAttenuation();
    void RefillStream();
    // Decodes the stream's next block into the buffer and queues it; past the end the
    // buffer is kept aside.
    void QueueStreamBuffer(uint32_t buffer);

    uint32_t source = 0;
    uint32_t serial = 0;
    uint64_t startOrder = 0;
    OpenAlSound* sound = nullptr;
    bool active = false;
    bool paused = false;
    bool loop = false;
    bool is3d = false;
    bool streamEnded = false;
    // Stream buffers out of the queue because the stream had ended.
    uint32_t spareBuffers[OpenAlSound::kStreamBufferCount] = {};
    int32_t spareBufferCount = 0;
    float volume = 1.0f;
    float attenuation = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 10000.0f;
    Vector3 position = Vector3(0.0f, 0.0f, 0.0f);
    Vector3 velocity = Vector3(0.0f, 0.0f, 0.0f);
    Vector3 listener = Vector3(0.0f, 0.0f, 0.0f);
};

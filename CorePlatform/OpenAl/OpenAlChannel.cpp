#include "CorePlatform/OpenAl/OpenAlChannel.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenAl/OpenAlResult.h"
#include "CorePlatform/OpenAl/OpenAlSound.h"
#include "CorePlatform/OpenAl/OpenAlSoundMode.h"

#include <AL/al.h>
#include <cmath>

bool OpenAlChannel::Create()
{
    ALuint newSource = 0;
    alGenSources(1, &newSource);
    if (!CheckOpenAlError(__FILE__, __LINE__, "alGenSources(1, &newSource)"))
        return false;
    source = newSource;
    return true;
}

void OpenAlChannel::Destroy()
{
    if (source == 0)
        return;
    Stop();
    ALuint oldSource = source;
    AL_CALL(alDeleteSources(1, &oldSource));
    source = 0;
}

uint32_t OpenAlChannel::Start(OpenAlSound* newSound, bool startPaused, bool startLooping, uint64_t newStartOrder)
{
    Stop();
    ++serial;
    startOrder = newStartOrder;
    if (source == 0 || !ASSERT(newSound != nullptr))
        return serial;

    sound = newSound;
    active = true;
    paused = startPaused;
    loop = startLooping;
    streamEnded = false;
    volume = 1.0f;
    attenuation = 1.0f;
    is3d = OpenAlSoundMode::Is3d(sound->GetMode());
    position = Vector3(0.0f, 0.0f, 0.0f);
    velocity = Vector3(0.0f, 0.0f, 0.0f);

    // A 2D sound sits on the listener; a 3D one is placed in the world.
    AL_CALL(alSourcei(source, AL_SOURCE_RELATIVE, is3d ? AL_FALSE : AL_TRUE));
    AL_CALL(alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f));
    AL_CALL(alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f));
    // A stream loops by starting its decoder over; only a sound in memory loops in the source.
    AL_CALL(alSourcei(source, AL_LOOPING, loop && !sound->IsStream() ? AL_TRUE : AL_FALSE));
    AL_CALL(alSourcef(source, AL_PITCH, 1.0f));

    if (sound->IsStream())
    {
        sound->RewindStream();
        spareBufferCount = 0;
        for (int32_t i = 0; i < OpenAlSound::kStreamBufferCount; ++i)
            QueueStreamBuffer(sound->GetStreamBuffer(i));
    }
    else
    {
        AL_CALL(alSourcei(source, AL_BUFFER, static_cast<ALint>(sound->GetBuffer())));
    }
    // A source that played before stays stopped until rewound: a paused start must read as playing.
    AL_CALL(alSourceRewind(source));
    UpdateAttenuation();
    ApplyGain();
    if (!paused)
        AL_CALL(alSourcePlay(source));
    return serial;
}

void OpenAlChannel::Stop()
{
    if (source != 0 && sound != nullptr)
    {
        AL_CALL(alSourceStop(source));
        // Detaching the buffer also empties a stream's queue.
        AL_CALL(alSourcei(source, AL_BUFFER, 0));
    }
    sound = nullptr;
    active = false;
    paused = false;
}

bool OpenAlChannel::IsPlaying()
{
    if (!active || source == 0 || sound == nullptr)
        return false;
    ALint state = AL_STOPPED;
    AL_CALL(alGetSourcei(source, AL_SOURCE_STATE, &state));
    if (sound->IsStream())
    {
        // A stream that ran dry between two refills is stopped but not finished.
        ALint queued = 0;
        AL_CALL(alGetSourcei(source, AL_BUFFERS_QUEUED, &queued));
        ALint processed = 0;
        AL_CALL(alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed));
        if (streamEnded && state == AL_STOPPED && processed >= queued)
            Stop();
    }
    else if (state == AL_STOPPED)
    {
        Stop();
    }
    return active;
}

void OpenAlChannel::SetPaused(bool newPaused)
{
    if (!active || source == 0)
        return;
    paused = newPaused;
    if (paused)
    {
        AL_CALL(alSourcePause(source));
        return;
    }
    ALint state = AL_STOPPED;
    AL_CALL(alGetSourcei(source, AL_SOURCE_STATE, &state));
    if (state != AL_PLAYING)
        AL_CALL(alSourcePlay(source));
}

void OpenAlChannel::SetLoop(bool newLoop)
{
    loop = newLoop;
    if (!active || source == 0 || sound == nullptr)
        return;
    if (!sound->IsStream())
        AL_CALL(alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE));
    else if (loop)
        streamEnded = false; // the decoder at its end starts over when looping
}

void OpenAlChannel::SetVolume(float newVolume)
{
    volume = newVolume < 0.0f ? 0.0f : newVolume;
    ApplyGain();
}

void OpenAlChannel::Set3DMinMaxDistance(float newMinDistance, float newMaxDistance)
{
    minDistance = newMinDistance;
    maxDistance = newMaxDistance;
    UpdateAttenuation();
    ApplyGain();
}

void OpenAlChannel::Set3DAttributes(const Vector3& newPosition, const Vector3& newVelocity)
{
    position = newPosition;
    velocity = newVelocity;
    if (active && source != 0 && is3d)
    {
        AL_CALL(alSource3f(source, AL_POSITION, position.x, position.y, -position.z));
        AL_CALL(alSource3f(source, AL_VELOCITY, velocity.x, velocity.y, -velocity.z));
    }
    UpdateAttenuation();
    ApplyGain();
}

void OpenAlChannel::Update(const Vector3& listenerPosition)
{
    listener = listenerPosition;
    if (!active || source == 0)
        return;
    UpdateAttenuation();
    ApplyGain();
    if (sound != nullptr && sound->IsStream())
        RefillStream();
}

void OpenAlChannel::UpdateAttenuation()
{
    if (!is3d)
    {
        attenuation = 1.0f;
        return;
    }
    const float dx = position.x - listener.x;
    const float dy = position.y - listener.y;
    const float dz = position.z - listener.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (distance <= minDistance)
        attenuation = 1.0f;
    else if (distance >= maxDistance || maxDistance <= minDistance)
        attenuation = 0.0f;
    else
    {
        const float remaining = 1.0f - (distance - minDistance) / (maxDistance - minDistance);
        attenuation = remaining * remaining;
    }
}

void OpenAlChannel::ApplyGain()
{
    if (active && source != 0)
        AL_CALL(alSourcef(source, AL_GAIN, volume * attenuation));
}

void OpenAlChannel::RefillStream()
{
    ALint processed = 0;
    AL_CALL(alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed));
    for (; processed > 0; --processed)
    {
        ALuint buffer = 0;
        if (!AL_CALL(alSourceUnqueueBuffers(source, 1, &buffer)))
            break;
        QueueStreamBuffer(buffer);
    }
    // Looping was switched on after the end was decoded: the buffers kept aside play the start again.
    while (!streamEnded && spareBufferCount > 0)
        QueueStreamBuffer(spareBuffers[--spareBufferCount]);

    ALint queued = 0;
    AL_CALL(alGetSourcei(source, AL_BUFFERS_QUEUED, &queued));
    ALint state = AL_STOPPED;
    AL_CALL(alGetSourcei(source, AL_SOURCE_STATE, &state));
    // Ran dry before this refill: go on with what was queued now.
    if (queued > 0 && !paused && state == AL_STOPPED)
        AL_CALL(alSourcePlay(source));
}

void OpenAlChannel::QueueStreamBuffer(uint32_t buffer)
{
    if (streamEnded || !sound->FillStreamBuffer(buffer, loop))
    {
        streamEnded = true;
        if (ASSERT(spareBufferCount < OpenAlSound::kStreamBufferCount))
            spareBuffers[spareBufferCount++] = buffer;
        return;
    }
    ALuint queued = buffer;
    AL_CALL(alSourceQueueBuffers(source, 1, &queued));
}

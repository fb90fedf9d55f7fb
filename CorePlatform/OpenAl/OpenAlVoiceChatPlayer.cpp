/*
 * Streams one speaker's voice through an OpenAL source whose four buffers go round in a ring:
 * filled, queued, played, taken back and filled again. AddData puts received bytes into the sample
 * buffer, and ReadSamples takes them out a block at a time, padding with silence, so the ring
 * always has something to play. Start builds the ring, Update keeps it turning and Stop takes it
 * down, and all three need the OpenAL context in which the source was made to be current. The
 * sample buffer is the state shared between the feeding and the playing side, and the lock covers
 * only that.
 */
#include "CorePlatform/OpenAl/OpenAlVoiceChatPlayer.h"

#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenAl/OpenAlResult.h"

#include <AL/al.h>
#include <cstring>

// A block is a twentieth of a second of two-byte samples: at 16000 Hz that is 800 samples, or 1600
// bytes. A rate below 20 would divide down to zero, so one sample is the least.
OpenAlVoiceChatPlayer::OpenAlVoiceChatPlayer(int32_t sampleRate)
    : sampleRate(sampleRate)
    , blockSize(2 * (sampleRate / 20 > 0 ? sampleRate / 20 : 1))
    , block(new uint8_t[static_cast<size_t>(blockSize)])
    , samples(kInitialCapacity)
{
}

OpenAlVoiceChatPlayer::~OpenAlVoiceChatPlayer()
{
    ASSERT(!hasBuffers);
    ASSERT(source == 0);
    delete[] block;
}

void OpenAlVoiceChatPlayer::Start()
{
    if (source != 0)
        return;
    alGenBuffers(kStreamBufferCount, buffers);
    if (!CheckOpenAlError(__FILE__, __LINE__, "alGenBuffers(kStreamBufferCount, buffers)"))
        return;
    // Noted before the source is made, so that Stop frees the buffers even when no source could be
    // had.
    hasBuffers = true;
    ALuint newSource = 0;
    alGenSources(1, &newSource);
    if (!CheckOpenAlError(__FILE__, __LINE__, "alGenSources(1, &newSource)"))
        return;
    source = newSource;
    // A source placed at the origin relative to the listener is heard the same wherever the
    // listener stands or looks.
    AL_CALL(alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE));
    AL_CALL(alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f));
    // All four buffers are queued before playing starts, with silence where no samples wait yet; a
    // source with an empty queue would stop at once.
    for (uint32_t buffer : buffers)
        QueueBlock(buffer);
    AL_CALL(alSourcePlay(source));
    UpdateVolume();
}

void OpenAlVoiceChatPlayer::Stop()
{
    if (source != 0)
    {
        AL_CALL(alSourceStop(source));
        // OpenAL refuses to delete a buffer that is still queued on a source, so the queue is
        // detached and the source deleted before the buffers go.
        AL_CALL(alSourcei(source, AL_BUFFER, 0));
        ALuint oldSource = source;
        AL_CALL(alDeleteSources(1, &oldSource));
        source = 0;
    }
    if (hasBuffers)
    {
        AL_CALL(alDeleteBuffers(kStreamBufferCount, buffers));
        hasBuffers = false;
    }
}

bool OpenAlVoiceChatPlayer::IsPlaying()
{
    if (source == 0)
        return false;
    ALint state = AL_STOPPED;
    if (!AL_CALL(alGetSourcei(source, AL_SOURCE_STATE, &state)))
        return false;
    // A stream that ran dry between two updates is restarted by the next one.
    return state == AL_PLAYING || state == AL_STOPPED;
}

void OpenAlVoiceChatPlayer::UpdateVolume()
{
    if (source == 0)
        return;
    const float scalar = SoundSystem::GetVolumeScalar(SoundType::VoiceChat);
    const float volume = 1.0f;
    AL_CALL(alSourcef(source, AL_GAIN, volume * scalar));
}

void OpenAlVoiceChatPlayer::Update()
{
    if (source == 0)
        return;
    ALint processed = 0;
    AL_CALL(alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed));
    for (; processed > 0; --processed)
    {
        ALuint buffer = 0;
        if (!AL_CALL(alSourceUnqueueBuffers(source, 1, &buffer)))
            break;
        QueueBlock(buffer);
    }
    ALint state = AL_STOPPED;
    AL_CALL(alGetSourcei(source, AL_SOURCE_STATE, &state));
    // The source stops by itself once it has played its whole queue. The loop above has refilled
    // those blocks, so playing can go on from them.
    if (state != AL_PLAYING)
        AL_CALL(alSourcePlay(source));
}

void OpenAlVoiceChatPlayer::QueueBlock(uint32_t buffer)
{
    ReadSamples(block, blockSize);
    AL_CALL(alBufferData(buffer, AL_FORMAT_MONO16, block, blockSize, sampleRate));
    AL_CALL(alSourceQueueBuffers(source, 1, &buffer));
}

void OpenAlVoiceChatPlayer::AddData(const uint8_t* bytes, int32_t size)
{
    if (!ASSERT(bytes != nullptr || size == 0) || size <= 0)
        return;
    std::lock_guard<std::mutex> guard(lock);
    // Nothing may be draining the buffer: only the newest samples are kept, whole ones.
    const int32_t maxBytes = MaxBufferedBytes();
    if (size > maxBytes)
    {
        // Rounded up to an even count so that the rest still starts on a whole 16-bit sample: 3
        // bytes too many skip 4.
        const int32_t skipped = (size - maxBytes + 1) & ~1;
        bytes += skipped;
        size -= skipped;
    }
    int32_t overflow = samples.RawSize() + size - maxBytes;
    if (overflow > 0)
    {
        // Room is made at the old end, again in whole samples. At 16000 Hz the limit is 160000
        // bytes, so 159000 waiting and 1600 arriving drop the oldest 600. The removal is capped at
        // what is waiting.
        overflow = (overflow + 1) & ~1;
        samples.Consume(overflow < samples.RawSize() ? overflow : samples.RawSize());
    }
    samples.Append(bytes, size, true);
}

void OpenAlVoiceChatPlayer::ReadSamples(uint8_t* destination, int32_t length)
{
    if (length <= 0)
        return;
    std::lock_guard<std::mutex> guard(lock);
    const int32_t available = samples.RawSize();
    const int32_t n = length < available ? length : available;
    const bool audible = g_soundSettings != nullptr && g_soundSettings->masterVolumeToggle.GetValue() &&
                         g_soundSettings->voiceChatToggle.GetValue();
    if (audible)
    {
        if (n > 0)
            memcpy(destination, samples.RawBegin(), static_cast<size_t>(n));
        memset(destination + n, 0, static_cast<size_t>(length - n));
    }
    else
    {
        memset(destination, 0, static_cast<size_t>(length));
    }
    // Muted voice is dropped, not kept for later.
    if (n > 0)
        samples.Consume(n);
}

int32_t OpenAlVoiceChatPlayer::BufferedByteCount()
{
    std::lock_guard<std::mutex> guard(lock);
    return samples.RawSize();
}

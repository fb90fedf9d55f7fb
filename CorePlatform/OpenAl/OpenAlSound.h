// One sound the device can play: a bank decoded whole into one sample buffer,
// or a stream that decodes a file block by block into a few queued buffers as
// it plays. Banks hold one sound each, in any format the decoder reads (WAV,
// Ogg Vorbis); samples are kept as 16-bit PCM, mono or stereo. The bytes a
// sound holds are counted in the device's memory accounting.
//
// An OpenAL context must be current while sounds are created and released.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

class File;
class OpenAlSoundMemory;

class OpenAlSound
{
public:
    static constexpr int32_t kStreamBufferCount = 4;
    // Frames decoded into each stream buffer.
    static constexpr int32_t kStreamBufferFrames = 8192;

    using ErrorText = FixedString<256>;

    // Decodes the bank of size bytes at bytes, which the caller keeps. Null with the
    // reason in error when it does not decode, holds more than two channels, or the
    // memory accounting refuses its samples.
    static OpenAlSound* CreateFromMemory(const void* bytes, int32_t size, uint32_t mode, OpenAlSoundMemory& memory,
                                         ErrorText& error);
    // Opens a stream on the file at path through g_fileSystem; null with the reason in
    // error as above. The file stays open until the sound is released.
    static OpenAlSound* CreateStream(const char* path, uint32_t mode, OpenAlSoundMemory& memory, ErrorText& error);

    // Frees the buffers and the decoder and deletes the sound. No channel may hold it.
    void Release();

    uint32_t GetMode() const { return mode; }
    bool IsStream() const;
    int32_t GetChannelCount() const { return channelCount; }
    int32_t GetSampleRate() const { return sampleRate; }
    int64_t GetFrameCount() const { return frameCount; }
    // Bytes counted in the memory accounting.
    int64_t GetMemorySize() const { return memorySize; }

    // The sample buffer of a sound in memory.
    uint32_t GetBuffer() const { return buffers[0]; }
    uint32_t GetStreamBuffer(int32_t i) const { return buffers[i]; }
    // Decodes the next block of a stream into the buffer; with loop the stream starts
    // over at its end. False, leaving the buffer alone, when nothing is left.
    bool FillStreamBuffer(uint32_t buffer, bool loop);
    // Starts the stream over from its first frame.
    void RewindStream();

private:
    OpenAlSound(uint32_t mode, OpenAlSoundMemory& memory);
    ~OpenAlSound();
    OpenAlSound(const OpenAlSound&) = delete;
    OpenAlSound& operator=(const OpenAlSound&) = delete;

    int32_t GetBufferFormat() const;

    uint32_t mode;
    OpenAlSoundMemory& memory;
    int32_t channelCount = 0;
    int32_t sampleRate = 0;
    int64_t frameCount = 0;
    int64_t memorySize = 0;
    uint32_t buffers[kStreamBufferCount] = {};
    int32_t bufferCount = 0;
    // The decoder of a stream (SNDFILE), kept opaque so no library header reaches callers.
    void* decoder = nullptr;
    File* diskFile = nullptr;
    int16_t* streamBlock = nullptr;
};

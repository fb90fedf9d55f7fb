// Plays the voice of one remote team member: an endless stream of 16-bit mono
// samples at the player's rate. Received samples wait in a byte buffer; the
// stream pulls them block by block through the read callback (ReadSamples),
// which the sound system's update runs for each buffer the device has played,
// and plays silence while none are waiting. When nothing drains the buffer
// (sound switched off, no device) it keeps only the newest five seconds.
//
// A lock guards the sample buffer, so samples may arrive on another thread.
#pragma once

#include "Core/Network/SocketDataBuffer.h"
#include "Core/Sound/VoiceChatPlayer.h"

#include <cstdint>
#include <mutex>

class OpenAlVoiceChatPlayer : public VoiceChatPlayer
{
public:
    static constexpr int32_t kInitialCapacity = 1000;
    static constexpr int32_t kStreamBufferCount = 4;

    explicit OpenAlVoiceChatPlayer(int32_t sampleRate);
    // The stream must have been stopped.
    ~OpenAlVoiceChatPlayer() override;
    OpenAlVoiceChatPlayer(const OpenAlVoiceChatPlayer&) = delete;
    OpenAlVoiceChatPlayer& operator=(const OpenAlVoiceChatPlayer&) = delete;

    bool IsPlaying() override;
    // Appends raw samples; the oldest are dropped beyond MaxBufferedBytes.
    void AddData(const uint8_t* bytes, int32_t size) override;

    // Creates the stream in the current context and plays it.
    void Start();
    // Stops the stream and frees it.
    void Stop();
    // The stream's volume: voiceChatVolume x masterVolume.
    void UpdateVolume();
    // Refills the blocks the device has played; restarts a stream that ran dry.
    void Update();

    // The read callback: the first waiting bytes, up to length, then zeros; with sound
    // or voice chat switched off only zeros. The bytes delivered are consumed either way.
    void ReadSamples(uint8_t* block, int32_t length);

    int32_t GetSampleRate() const { return sampleRate; }
    // Bytes in one block of the stream: a twentieth of a second.
    int32_t GetBlockSize() const { return blockSize; }
    // Five seconds of samples: the length of the stream.
    int32_t MaxBufferedBytes() const { return 10 * sampleRate; }
    int32_t BufferedByteCount();

private:
    void QueueBlock(uint32_t buffer);

    int32_t sampleRate;
    int32_t blockSize;
    uint32_t source = 0;
    uint32_t buffers[kStreamBufferCount] = {};
    bool hasBuffers = false;
    uint8_t* block = nullptr;
    std::mutex lock;
    SocketDataBuffer samples;
};

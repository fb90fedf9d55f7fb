// The four Steam steps of team voice: record and compress the microphone, decompress it to raw
// 16-bit mono samples at 11,025 Hz, send those to a team mate as peer-to-peer packets (at most
// 1200 bytes each, channel 0, unreliable without delay), and receive the packets that wait. The
// match client's voice chat decides when to record, whom to send to and whom to hear. A byte run
// handed out stays valid until the next call of the same step. Every step without its Steam
// service yields nothing. The buffers only grow, and never past kMaxBufferSize: a peer's packet
// or a decompression that needs more is dropped. Main thread only.
#pragma once

#include "Core/Network/OnlinePlatformListener.h"
#include "Core/Type/DynamicArray.h"

#include <cstdint>

struct SteamVoiceBytes
{
    const uint8_t* data = nullptr;
    int32_t size = 0;

    bool IsEmpty() const { return size <= 0; }
};

class SteamVoiceChat : public OnlinePlatformListener
{
public:
    static constexpr int32_t kSampleRate = 11025;
    static constexpr int32_t kCaptureBufferSize = 1024;
    static constexpr int32_t kMaxPacketSize = 1200;
    static constexpr int32_t kDecompressBufferSize = 22000;
    static constexpr int32_t kMaxBufferSize = 64 * 1024;
    static constexpr int32_t kChannel = 0;

    SteamVoiceChat();

    // Starts or stops recording as wanted (with updateSpeakingFlag the user's in-game speaking
    // state follows) and hands out the compressed voice that is ready, or an empty run.
    virtual SteamVoiceBytes GetVoice(bool isRecordingWanted, bool updateSpeakingFlag);
    // The samples of the compressed run, or an empty run.
    virtual SteamVoiceBytes DecompressVoice(const SteamVoiceBytes& compressed);
    // The samples to one user, cut into packets of at most kMaxPacketSize bytes.
    virtual void SendP2PPacket(uint64_t steamId, const SteamVoiceBytes& samples);
    // One waiting packet with its sender; false when none waits. The caller loops until false.
    virtual bool ReceiveP2PPacket(uint64_t& senderSteamId, SteamVoiceBytes& samples);

    void OnP2PSessionConnectFail(uint64_t userId, int32_t error) override;

    int32_t DecompressBufferSize() const { return decompressBuffer.Count(); }
    int32_t ReceiveBufferSize() const { return receiveBuffer.Count(); }

private:
    // Grows buffer to size when smaller; false, leaving it, past kMaxBufferSize.
    static bool Grow(DynamicArray<uint8_t>& buffer, uint32_t size);

    uint8_t captureBuffer[kCaptureBufferSize] = {};
    DynamicArray<uint8_t> decompressBuffer;
    DynamicArray<uint8_t> receiveBuffer;
    bool isOversizedPacketSaid = false;
};

/*
 * Moves voice between the microphone, the speaker side and the peer-to-peer channel, with one
 * fixed capture buffer and two growing ones behind the steps. GetVoice yields compressed bytes and
 * DecompressVoice turns them into samples; SendP2PPacket cuts samples into packets, and
 * ReceiveP2PPacket hands them out one at a time. The runs returned point into the object's own
 * buffers, so a caller must use or copy a run before repeating the step that made it.
 */
#include "Game/Steam/SteamVoiceChat.h"

#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/Network/OnlinePlatformNetworking.h"
#include "Core/Network/OnlinePlatformUser.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamInterfaces.h"

#include <algorithm>

namespace
{
// Samples are 16-bit: a run with an odd byte count loses its last byte rather than shift every
// later sample.
int32_t WholeSamples(uint32_t bytes)
{
    // Clearing the lowest bit turns 1201 bytes into 1200 and a single byte into 0, which
    // ReceiveP2PPacket passes over.
    return static_cast<int32_t>(bytes & ~1u);
}
} // namespace

SteamVoiceChat::SteamVoiceChat()
{
    // Both buffers have elements from here on and never shrink, so taking the address of element 0
    // is valid in every step. The 22000 bytes hold 11000 samples, just under one second at 11025
    // Hz.
    decompressBuffer.SetCount(kDecompressBufferSize);
    receiveBuffer.SetCount(kMaxPacketSize);
}

SteamVoiceBytes SteamVoiceChat::GetVoice(bool isRecordingWanted, bool updateSpeakingFlag)
{
    OnlinePlatformUser* user = SteamUser();
    if (user == nullptr)
        return {};
    if (updateSpeakingFlag)
        if (OnlinePlatformFriends* friends = SteamFriends())
            friends->SetInGameVoiceSpeaking(user->GetUserId(), isRecordingWanted);
    if (isRecordingWanted)
        user->StartVoiceRecording();
    else
        user->StopVoiceRecording();
    uint32_t available = 0;
    // isRecordingWanted plays no part from here on: voice still waiting after a stop is handed out
    // too, so the end of a sentence is not lost.
    if (user->GetAvailableVoice(available) != OnlinePlatformUser::kVoiceResultOk || available == 0)
        return {};
    uint32_t written = 0;
    const int32_t result = user->GetVoice(captureBuffer, kCaptureBufferSize, written);
    if (result != OnlinePlatformUser::kVoiceResultOk)
    {
        OUTPUT_PRINT("WARNING *** SteamUser()->GetVoice failed. { result:%d , bufferSize:%d , bytesAvailable:%d }",
                     result, kCaptureBufferSize, static_cast<int32_t>(available));
        return {};
    }
    // The clamp keeps the run inside captureBuffer whatever size was reported.
    return {captureBuffer, static_cast<int32_t>(std::min<uint32_t>(written, kCaptureBufferSize))};
}

SteamVoiceBytes SteamVoiceChat::DecompressVoice(const SteamVoiceBytes& compressed)
{
    OnlinePlatformUser* user = SteamUser();
    if (user == nullptr || compressed.IsEmpty())
        return {};
    const uint32_t compressedSize = static_cast<uint32_t>(compressed.size);
    uint32_t written = 0;
    int32_t result = user->DecompressVoice(compressed.data, compressedSize, &decompressBuffer[0],
                                           static_cast<uint32_t>(decompressBuffer.Count()), written, kSampleRate);
    // In this case written holds the size needed, not a size produced. If 30000 bytes are needed,
    // the buffer grows from 22000 to 30000 and the same input is decompressed once more; a need
    // above kMaxBufferSize gives an empty run. There is one retry, and a second failure falls
    // through to the check below.
    if (result == OnlinePlatformUser::kVoiceResultBufferTooSmall)
    {
        // The needed size is capped before the cast so that a huge value is not logged as a
        // negative number.
        OUTPUT_PRINT("*** WARNING : SteamUser()->DecompressVoice buffer is too small. CurrentSize:%d , NeededSize:%d",
                     decompressBuffer.Count(), static_cast<int32_t>(std::min<uint32_t>(written, INT32_MAX)));
        if (!Grow(decompressBuffer, written))
            return {};
        written = 0;
        // The buffer's address and count are taken anew, because growing may have moved it and has
        // changed its size.
        result = user->DecompressVoice(compressed.data, compressedSize, &decompressBuffer[0],
                                       static_cast<uint32_t>(decompressBuffer.Count()), written, kSampleRate);
    }
    if (result != OnlinePlatformUser::kVoiceResultOk)
    {
        OUTPUT_PRINT("SteamUser()->DecompressVoiceData failed. { result:%d , compressedDataSize:%d }", result,
                     compressed.size);
        return {};
    }
    const uint32_t held = std::min(written, static_cast<uint32_t>(decompressBuffer.Count()));
    return {&decompressBuffer[0], WholeSamples(held)};
}

void SteamVoiceChat::SendP2PPacket(uint64_t steamId, const SteamVoiceBytes& samples)
{
    // Without g_steam the local id counts as 0, so a destination of 0 is refused then.
    const uint64_t localUserId = g_steam != nullptr ? g_steam->GetUserId() : 0;
    if (!ASSERT_AS(steamId != localUserId, "destinationId != g_steam->GetUserId().ToInt64()"))
        return;
    OnlinePlatformNetworking* networking = SteamNetworking();
    if (networking == nullptr || samples.IsEmpty())
        return;
    // A run of 3000 bytes goes out as packets of 1200, 1200 and 600. kMaxPacketSize must stay
    // even, or a 16-bit sample would be split between two packets.
    for (int32_t offset = 0; offset < samples.size; offset += kMaxPacketSize)
    {
        const int32_t count = std::min(kMaxPacketSize, samples.size - offset);
        // A failed packet is logged and the loop goes on, as the packets are independent. The size
        // logged is that of the whole run, not of this packet.
        if (!networking->SendP2PPacket(steamId, samples.data + offset, static_cast<uint32_t>(count),
                                       OnlinePlatformNetworking::kSendUnreliableNoDelay, kChannel))
        {
            FixedString<256> idText;
            Int64ToString(idText, static_cast<int64_t>(steamId));
            OUTPUT_PRINT("SteamVoiceChat::SendP2PPacket failed { userId:%s , dataSize:%d }", idText.GetBuffer(),
                         samples.size);
        }
    }
}

bool SteamVoiceChat::ReceiveP2PPacket(uint64_t& senderSteamId, SteamVoiceBytes& samples)
{
    OnlinePlatformNetworking* networking = SteamNetworking();
    if (networking == nullptr)
        return false;
    uint32_t waiting = 0;
    // Each read takes one packet off the queue, so the loop ends with the packets that wait.
    while (networking->IsP2PPacketAvailable(waiting, kChannel))
    {
        // The buffer is fitted to the waiting packet before reading. A refusal is only remembered
        // here: the packet must still be read to leave the queue, or the loop would meet it again
        // forever.
        const bool isKept = Grow(receiveBuffer, waiting);
        uint32_t read = 0;
        uint64_t sender = 0;
        if (!networking->ReadP2PPacket(&receiveBuffer[0], static_cast<uint32_t>(receiveBuffer.Count()), read, sender,
                                       kChannel))
            return false;
        if (!isKept)
        {
            // Said once per object, so a peer that keeps sending oversized packets cannot fill the
            // log.
            if (!isOversizedPacketSaid)
            {
                isOversizedPacketSaid = true;
                OUTPUT_PRINT("SteamVoiceChat : dropped a voice packet of %u bytes (at most %d are read)", waiting,
                             kMaxBufferSize);
            }
            continue;
        }
        const int32_t size = WholeSamples(std::min(read, static_cast<uint32_t>(receiveBuffer.Count())));
        // An empty run is not handed out as a packet; the next waiting one is tried instead.
        if (size == 0)
            continue;
        // The outputs are set only when true is returned; otherwise they keep the caller's values.
        senderSteamId = sender;
        samples = {&receiveBuffer[0], size};
        return true;
    }
    return false;
}

void SteamVoiceChat::OnP2PSessionConnectFail(uint64_t userId, int32_t error)
{
    FixedString<256> idText;
    Int64ToString(idText, static_cast<int64_t>(userId));
    OUTPUT_PRINT("SteamVoiceChat::OnP2PSessionConnectFail { userId:%s , error:%d }", idText.GetBuffer(), error);
}

bool SteamVoiceChat::Grow(DynamicArray<uint8_t>& buffer, uint32_t size)
{
    // Checked while still unsigned, so the casts to int32_t below cannot go negative. A size of
    // 65536 is accepted and 65537 is refused.
    if (size > static_cast<uint32_t>(kMaxBufferSize))
        return false;
    if (static_cast<int32_t>(size) > buffer.Count())
        buffer.SetCount(static_cast<int32_t>(size));
    return true;
}

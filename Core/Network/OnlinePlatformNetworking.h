// The online platform's peer-to-peer packets between users, addressed by the platform's 64-bit
// user ids. Main thread only.
#pragma once

#include <cstdint>

class OnlinePlatformNetworking
{
public:
    // The send type of a packet sent at once, unreliably.
    static constexpr int32_t kSendUnreliableNoDelay = 1;

    // False when the platform refused the packet.
    virtual bool SendP2PPacket(uint64_t userId, const uint8_t* data, uint32_t size, int32_t sendType,
                               int32_t channel) = 0;
    // True, with the size of the next waiting packet of that channel, when one waits.
    virtual bool IsP2PPacketAvailable(uint32_t& size, int32_t channel) = 0;
    // Takes the next waiting packet of the channel into buffer (a longer one is cut to capacity);
    // false when none waits.
    virtual bool ReadP2PPacket(uint8_t* buffer, uint32_t capacity, uint32_t& size, uint64_t& senderId,
                               int32_t channel) = 0;

protected:
    ~OnlinePlatformNetworking() = default;
};

// The frame of a compressed packet: the kind's byte, then the body's length before compression
// as 4 bytes little-endian, then the body as one LZ4 block.
#pragma once

#include "Game/Network/WorldPacketId.h"

#include <cstdint>

class PacketFrame
{
public:
    static constexpr int32_t kHeaderSize = 5;
    // Far above the largest body of any packet (a world state); a length above it is a peer's
    // lie and no buffer is taken for it.
    static constexpr uint32_t kMaxPacketBodySize = 16u * 1024u * 1024u;
    // LZ4's best ratio: no block of n bytes decompresses to more than 255 n.
    static constexpr uint32_t kMaxCompressionRatio = 255;

    // Writes the header into the first kHeaderSize bytes of frame.
    static void WriteHeader(uint8_t* frame, WorldPacketId id, uint32_t bodySize);
    // The body length of a frame of at least kHeaderSize bytes.
    static uint32_t ReadBodySize(const uint8_t* frame);
};

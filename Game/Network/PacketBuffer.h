// A heap byte array of a network end: the starting buffer of the packet writer, the target of
// compression or of decompression. Its owner frees it explicitly before destroying it.
#pragma once

#include <cstdint>

// Large enough that ordinary packets are written, compressed and read without a heap allocation.
constexpr int32_t kPacketBufferSize = 14000;

class PacketBuffer
{
public:
    PacketBuffer() = default;
    // Reports bytes still held (and frees them).
    ~PacketBuffer();
    PacketBuffer(const PacketBuffer&) = delete;
    PacketBuffer& operator=(const PacketBuffer&) = delete;

    // Replaces what is held with capacity bytes (0 or less: none).
    void Allocate(int32_t capacity);
    void Free();

    uint8_t* Bytes() { return bytes; }
    // 0 while nothing is held.
    int32_t Capacity() const { return capacity; }

private:
    uint8_t* bytes = nullptr;
    int32_t capacity = 0;
};

// A growable byte buffer with a read position. Owners append at the end and
// consume from the front; bytes move only when an append would overrun the
// block (first by compaction, then by doubling), so a buffer drained as fast
// as it is filled never grows. It also writes and reads the 5-byte frame of
// the message connection: a marker byte, then the 32-bit little-endian length
// of the payload that follows.
#pragma once

#include <cstdint>

class SocketDataBuffer
{
public:
    static constexpr int32_t kFrameHeaderSize = 5;

    // capacity: initial size of the block in bytes.
    explicit SocketDataBuffer(int32_t capacity);
    ~SocketDataBuffer();
    SocketDataBuffer(const SocketDataBuffer&) = delete;
    SocketDataBuffer& operator=(const SocketDataBuffer&) = delete;

    // raw: the bytes unchanged; otherwise one framed record of dataSize + 5 bytes.
    void Append(const void* data, int32_t dataSize, bool raw);
    // True when a whole framed record is unread.
    bool HasData() const;
    // Yields the payload of the first framed record and consumes it; the
    // pointer stays valid until the next Append.
    void Extract(const uint8_t*& data, int32_t& size);

    // The unread bytes, for owners that consume raw bytes themselves.
    uint8_t* RawBegin() const { return rawData + rawBegin; }
    int32_t RawSize() const { return rawEnd - rawBegin; }
    // Marks count unread bytes as consumed.
    void Consume(int32_t count);
    int32_t Capacity() const { return rawMaxDataSize; }
    int32_t ReadOffset() const { return rawBegin; }

private:
    void Compact();

    uint8_t* rawData = nullptr;
    int32_t rawMaxDataSize = 0;
    int32_t rawBegin = 0;
    int32_t rawEnd = 0;
};

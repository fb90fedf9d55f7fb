#include "Core/Network/SocketDataBuffer.h"

#include "Core/Utility/Output.h"

#include <cstring>

SocketDataBuffer::SocketDataBuffer(int32_t capacity)
    : rawData(new uint8_t[capacity > 0 ? capacity : 1])
    , rawMaxDataSize(capacity > 0 ? capacity : 1)
{
}

SocketDataBuffer::~SocketDataBuffer()
{
    delete[] rawData;
}

void SocketDataBuffer::Compact()
{
    std::memmove(rawData, RawBegin(), static_cast<size_t>(RawSize()));
    rawEnd -= rawBegin;
    rawBegin = 0;
}

void SocketDataBuffer::Append(const void* data, int32_t dataSize, bool raw)
{
    if (!ASSERT(dataSize >= 0))
        return;
    const int64_t needed = raw ? dataSize : static_cast<int64_t>(dataSize) + kFrameHeaderSize;
    while (rawEnd + needed > rawMaxDataSize)
    {
        Compact();
        if (rawEnd + needed <= rawMaxDataSize)
            break;
        const int32_t newSize = rawMaxDataSize * 2;
        uint8_t* newData = new uint8_t[newSize];
        std::memcpy(newData, RawBegin(), static_cast<size_t>(RawSize()));
        delete[] rawData;
        rawData = newData;
        rawMaxDataSize = newSize;
        rawEnd -= rawBegin;
        rawBegin = 0;
    }
    uint8_t* out = rawData + rawEnd;
    if (!raw)
    {
        const uint32_t length = static_cast<uint32_t>(dataSize);
        out[0] = 0;
        out[1] = static_cast<uint8_t>(length & 0xFFu);
        out[2] = static_cast<uint8_t>((length >> 8) & 0xFFu);
        out[3] = static_cast<uint8_t>((length >> 16) & 0xFFu);
        out[4] = static_cast<uint8_t>((length >> 24) & 0xFFu);
        out += kFrameHeaderSize;
    }
    if (dataSize > 0)
        std::memcpy(out, data, static_cast<size_t>(dataSize));
    rawEnd += static_cast<int32_t>(needed);
}

namespace
{
uint32_t ReadLittleEndian32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}
}

bool SocketDataBuffer::HasData() const
{
    if (RawSize() < kFrameHeaderSize)
        return false;
    const uint32_t length = ReadLittleEndian32(RawBegin() + 1);
    return static_cast<int64_t>(RawSize()) >= static_cast<int64_t>(length) + kFrameHeaderSize;
}

void SocketDataBuffer::Extract(const uint8_t*& data, int32_t& size)
{
    data = nullptr;
    size = 0;
    // Without a whole record there is nothing safe to yield.
    if (!ASSERT(HasData()))
        return;
    size = static_cast<int32_t>(ReadLittleEndian32(RawBegin() + 1));
    data = RawBegin() + kFrameHeaderSize;
    rawBegin += size + kFrameHeaderSize;
    ASSERT(rawBegin <= rawEnd);
}

void SocketDataBuffer::Consume(int32_t count)
{
    if (!ASSERT(count >= 0 && count <= RawSize()))
        return;
    rawBegin += count;
}

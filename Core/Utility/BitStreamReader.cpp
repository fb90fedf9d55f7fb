/*
 * Takes values out of a byte block bit by bit, the lowest bit of each byte first, at a single
 * cursor, dataBitPos. ReadBits does the bounds check and the copying for the integer, the length
 * and the strings; only a heap string that starts on a byte boundary is copied straight from the
 * data, after a check of its own. A read made of several parts that fails after the first part
 * sets the cursor back itself. Nothing in the stream names a field, so calls must follow the order
 * and the ranges of the writes.
 */
#include "Core/Utility/BitStreamReader.h"

#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/BitStreamCalculator.h"
#include "Core/Utility/Output.h"

#include <cstdarg>
#include <cstring>
#include <memory>

namespace
{
// The 16-bit length field's largest value, which a heap string does not take.
constexpr uint32_t kUInt16MaxValue = 65535;
// Unaligned string bytes are gathered here before they are assigned, or on the heap when longer.
constexpr uint32_t kStackStringCapacity = 256;
// The position and the size are counted in bits in 32 bits.
constexpr uint32_t kMaxDataSize = 0xFFFFFFFFu / 8;
}

BitStreamReader::BitStreamReader(const void* streamData, uint32_t streamDataSize)
    : data(static_cast<const uint8_t*>(streamData))
    , dataSize(streamDataSize)
{
    // With the size at 0 a read of one bit or more fails in the ordinary way, so bad arguments
    // need no test later. The size in bits has to be computed after this, from the member and not
    // from the parameter.
    if (!ASSERT(streamDataSize <= kMaxDataSize) || !ASSERT(streamData != nullptr || streamDataSize == 0))
        dataSize = 0;
    dataSizeInBits = dataSize * 8u;
}

void BitStreamReader::ReportReadError(const char* format, ...)
{
    if (errorHandler == nullptr)
        return;
    // The text lives only as long as this call: a handler that wants to keep it must copy it.
    FixedString<256> message;
    va_list args;
    va_start(args, format);
    message.FormatWithVaList(format, args);
    va_end(args);
    errorHandler->OnReadError(message);
}

bool BitStreamReader::ReadBool(bool& value)
{
    if (dataBitPos >= dataSizeInBits)
    {
        ReportReadError("No more bits remaining.");
        return false;
    }
    // Bit position 13, for example, is bit 5 of byte 1.
    value = ((data[dataBitPos / 8] >> (dataBitPos % 8)) & 1u) != 0;
    ++dataBitPos;
    return true;
}

bool BitStreamReader::ReadBits(void* destination, uint32_t bitCount)
{
    // Added in 64 bits: in 32 bits a large bitCount could wrap the sum to a small number and pass
    // the check.
    if (static_cast<uint64_t>(dataBitPos) + bitCount > dataSizeInBits)
    {
        ReportReadError("No more bits remaining.");
        return false;
    }
    if (bitCount == 0)
        return true;
    uint8_t* target = static_cast<uint8_t*>(destination);
    const uint8_t* source = data + dataBitPos / 8;
    // Stays the same through the loop below, since a full round moves both the stream and the
    // destination by 8 bits. A read of 6 bits at position 5 takes the top 3 bits of the first
    // byte, puts the low 3 bits of the next byte above them, and the mask 0x3F clears the rest.
    const uint32_t shift = dataBitPos % 8;
    if (shift == 0 && bitCount % 8 == 0)
    {
        std::memcpy(target, source, bitCount / 8);
        dataBitPos += bitCount;
        return true;
    }

    uint32_t remaining = bitCount;
    while (remaining > 0)
    {
        uint32_t byte = static_cast<uint32_t>(*source) >> shift;
        // The next stream byte is touched only when this destination byte needs bits of it,
        // which the size check above guarantees are inside the data.
        if (shift != 0 && remaining > 8 - shift)
            byte |= static_cast<uint32_t>(source[1]) << (8 - shift);
        if (remaining < 8)
        {
            byte &= (1u << remaining) - 1u;
            dataBitPos += remaining;
            remaining = 0;
        }
        else
        {
            dataBitPos += 8;
            remaining -= 8;
        }
        *target++ = static_cast<uint8_t>(byte);
        ++source;
    }
    return true;
}

bool BitStreamReader::ReadIntX(int32_t& value, int32_t minValue, int32_t maxValue)
{
    value = minValue;
    // Zeroed because ReadBits fills only the bytes the range needs; the others must count as 0 in
    // the offset.
    uint8_t bytes[4] = {};
    if (!ReadBits(bytes, BitStreamCalculator::BitsRequired(minValue, maxValue)))
        return false;
    const uint32_t offset = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                            (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    // The range 0 .. 5 has width 5 and takes 3 bits, so the codes 6 and 7 are refused. The offset
    // is compared, not the decoded value, because adding minValue may wrap past the largest int32.
    const uint32_t width = static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue);
    const int32_t readValue = static_cast<int32_t>(static_cast<uint32_t>(minValue) + offset);
    // A range that is not a power of two leaves codes that no writer produces.
    if (offset > width)
    {
        // ReadBits has already moved the cursor by this many bits, so the same count takes it back
        // to the start of the field.
        dataBitPos -= BitStreamCalculator::BitsRequired(minValue, maxValue);
        ReportReadError("Value out of range. ReadValue=%d , MinValue=%d , MaxValue=%d", readValue, minValue, maxValue);
        return false;
    }
    value = readValue;
    return true;
}

bool BitStreamReader::ReadLength(uint32_t& length)
{
    uint8_t bytes[2];
    if (!ReadBits(bytes, 16))
        return false;
    length = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8);
    return true;
}

bool BitStreamReader::ReadString(char* buffer, int32_t bufferSize)
{
    if (!ASSERT(buffer != nullptr || bufferSize <= 0))
        return false;
    if (bufferSize > 0)
        buffer[0] = '\0';
    // Taken before the length is read, so that a failure in the text gives back the 16 bits of the
    // length too.
    const uint32_t startBitPos = dataBitPos;
    uint32_t length = 0;
    if (!ReadLength(length))
        return false;
    // A length equal to bufferSize fails as well, for the terminator needs a byte: 16 bytes hold
    // at most 15 characters. The test for a size of 0 or less comes first, as the cast would turn
    // a negative size into a huge one.
    if (bufferSize <= 0 || length >= static_cast<uint32_t>(bufferSize))
    {
        dataBitPos = startBitPos;
        ReportReadError("String length exceeds buffer size. ReadLength=%d , BufferSize=%d", static_cast<int>(length),
                        bufferSize);
        return false;
    }
    if (!ReadBits(buffer, length * 8u))
    {
        dataBitPos = startBitPos;
        buffer[0] = '\0';
        return false;
    }
    buffer[length] = '\0';
    return true;
}

bool BitStreamReader::ReadString(DynamicString& value)
{
    value.Clear();
    const uint32_t startBitPos = dataBitPos;
    uint32_t length = 0;
    if (!ReadLength(length))
        return false;
    if (length >= kUInt16MaxValue)
    {
        dataBitPos = startBitPos;
        ReportReadError("String length is too large. ReadLength=%d", static_cast<int>(length));
        return false;
    }
    // Checked before anything is allocated, so a length the data cannot back costs no heap block.
    // It also covers the direct copy below, and is why the result of the later ReadBits needs no
    // test.
    if (static_cast<uint64_t>(dataBitPos) + static_cast<uint64_t>(length) * 8u > dataSizeInBits)
    {
        dataBitPos = startBitPos;
        ReportReadError("No more bits remaining.");
        return false;
    }
    if (length == 0)
        return true;
    if (dataBitPos % 8 == 0)
    {
        // Aligned: the bytes lie in the stream as they are.
        value.AssignCount(reinterpret_cast<const char*>(data + dataBitPos / 8), static_cast<int32_t>(length));
        dataBitPos += length * 8u;
        return true;
    }
    char stackBytes[kStackStringCapacity];
    std::unique_ptr<char[]> heapBytes;
    char* bytes = stackBytes;
    if (length > kStackStringCapacity)
    {
        heapBytes.reset(new char[length]);
        bytes = heapBytes.get();
    }
    ReadBits(bytes, length * 8u);
    value.AssignCount(bytes, static_cast<int32_t>(length));
    return true;
}

bool BitStreamReader::IsFullyRead() const
{
    ASSERT(dataBitPos <= dataSizeInBits);
    // Rounds the cursor up to whole bytes: of 3 bytes, 17 bits read count as 3 and give true, 16
    // bits count as 2 and give false.
    return (dataBitPos + 7) / 8 == dataSize;
}

uint32_t BitStreamReader::GetBitPosition() const
{
    ASSERT(dataBitPos <= dataSizeInBits);
    return dataBitPos;
}

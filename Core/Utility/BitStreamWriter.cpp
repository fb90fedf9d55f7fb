/*
 * Packs values into a growing byte buffer, the lowest bit of each byte first, at the cursor
 * dataBitPos. Numbers are laid out as little-endian bytes and go through WriteBits, which, like
 * WriteBit, asks Reserve for room before it touches the buffer; without room it writes nothing and
 * the cursor stays. Each typed write stands between BeginTypedWrite and EndTypedWrite, which
 * measure by the cursor how many bits it added and tell the hook. The storage is the caller's
 * buffer until that is outgrown, then a heap block; data == buffer tells which of the two is in
 * use.
 */
#include "Core/Utility/BitStreamWriter.h"

#include "Core/Debug/Memory.h"
#include "Core/Utility/BitStreamCalculator.h"
#include "Core/Utility/Output.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Growth doubles what is needed, but never adds more than this at once (128 KiB).
constexpr uint32_t kMaxGrowthInBits = 1048576;
// Keeps the capacity, which is counted in 32 bits, from wrapping.
constexpr uint64_t kMaxBitCount = 0xFFFFFFFFull - kMaxGrowthInBits;
// A byte count up to this can be multiplied by 8 in 32 bits without wrapping.
constexpr int32_t kMaxByteCount = static_cast<int32_t>(kMaxBitCount / 8);

// Shifts the value instead of copying its memory, so the stream has the same byte order on any
// host: 300 in two bytes is 0x2C, 0x01.
void StoreLittleEndian(uint8_t* bytes, uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}
}

BitStreamWriter::BitStreamWriter(void* initialBuffer, int32_t initialBufferSize)
    : buffer(static_cast<uint8_t*>(initialBuffer))
    , bufferSize(initialBufferSize)
    , data(static_cast<uint8_t*>(initialBuffer))
    , dataCapacityInBits(0)
{
    // A size the buffer cannot have is taken as no room at all: the first write then allocates.
    const bool isBufferValid = ASSERT(initialBufferSize >= 0 && initialBufferSize <= kMaxByteCount) &&
                               ASSERT(initialBuffer != nullptr || initialBufferSize == 0);
    if (isBufferValid)
        dataCapacityInBits = static_cast<uint32_t>(initialBufferSize) * 8u;
}

BitStreamWriter::~BitStreamWriter()
{
    ASSERT(hookWriteDepth == 0);
    // Only a block made by Reserve is freed; the initial buffer stays the caller's.
    if (data != buffer)
        std::free(data);
}

bool BitStreamWriter::Reserve(uint32_t bitCount)
{
    const uint64_t needed = static_cast<uint64_t>(dataBitPos) + bitCount;
    if (needed <= dataCapacityInBits)
        return true;
    if (!ASSERT(needed <= kMaxBitCount))
        return false;

    // 100 bits needed give a capacity of 200, in 25 bytes; 3000000 needed give 4048576, the growth
    // being capped.
    const uint64_t capacity = needed + (needed < kMaxGrowthInBits ? needed : kMaxGrowthInBits);
    const size_t byteSize = static_cast<size_t>((capacity + 7) / 8);
    uint8_t* grown;
    if (data == buffer)
    {
        grown = static_cast<uint8_t*>(std::malloc(byteSize));
        // The caller's buffer must not go to realloc, so its content is copied by hand. It is null
        // when the writer started without one, and then there is nothing to copy.
        if (grown != nullptr && data != nullptr)
            std::memcpy(grown, data, (dataCapacityInBits + 7) / 8);
    }
    else
    {
        grown = static_cast<uint8_t*>(std::realloc(data, byteSize));
    }
    // A failed realloc leaves the old block allocated. As data is replaced only after this test,
    // the bits written so far stay in place and the destructor still frees the block.
    if (!ASSERT(grown != nullptr))
        return false;
    if (g_memory != nullptr)
        g_memory->CountAllocation(static_cast<uint32_t>(byteSize));
    data = grown;
    dataCapacityInBits = static_cast<uint32_t>(capacity);
    return true;
}

void BitStreamWriter::WriteBit(bool value)
{
    if (!Reserve(1))
        return;
    uint8_t& target = data[dataBitPos / 8];
    const uint32_t shift = dataBitPos % 8;
    // The first write that reaches a byte assigns it, so a reused buffer's old content never leaks.
    if (shift == 0)
        target = value ? 1 : 0;
    else if (value)
        target = static_cast<uint8_t>(target | (1u << shift));
    ++dataBitPos;
}

void BitStreamWriter::WriteBits(const void* source, uint32_t bitCount)
{
    if (bitCount == 0 || !Reserve(bitCount))
        return;
    const uint8_t* from = static_cast<const uint8_t*>(source);
    uint8_t* target = data + dataBitPos / 8;
    // Unchanged through the loop, since a full round moves the cursor by 8 bits. Six bits 101101
    // written at position 5 put their low 101 into bits 5 to 7 of the first byte and their high
    // 101 into bits 0 to 2 of the next.
    const uint32_t shift = dataBitPos % 8;
    if (shift == 0 && bitCount % 8 == 0)
    {
        std::memcpy(target, from, bitCount / 8);
        dataBitPos += bitCount;
        return;
    }

    uint32_t remaining = bitCount;
    while (remaining > 0)
    {
        uint8_t byte = *from++;
        // Bits of the source beyond bitCount must not reach the stream, where the
        // next field would be OR-ed onto them.
        if (remaining < 8)
            byte = static_cast<uint8_t>(byte & ((1u << remaining) - 1u));
        if (shift == 0)
        {
            *target = byte;
        }
        else
        {
            *target = static_cast<uint8_t>(*target | (byte << shift));
            // The next byte is assigned, not OR-ed, because no earlier write has reached it, and
            // old content of the buffer is so replaced. It is touched only when bits are left over
            // for it, which keeps the write inside the reserved room.
            if (remaining > 8 - shift)
                target[1] = static_cast<uint8_t>(byte >> (8 - shift));
        }
        ++target;
        const uint32_t step = remaining < 8 ? remaining : 8;
        remaining -= step;
        dataBitPos += step;
    }
}

// Typed writes may nest: WriteString calls WriteUInt16. Only the outermost one records the start,
// so the hook hears of one string and not of its length as well. Each call needs its
// EndTypedWrite, which is why the typed writes have no return in between.
void BitStreamWriter::BeginTypedWrite()
{
    if (hookWriteDepth == 0)
    {
        ASSERT(hookWriteDataBitPos == 0);
        hookWriteDataBitPos = static_cast<int32_t>(dataBitPos);
    }
    ++hookWriteDepth;
}

void BitStreamWriter::EndTypedWrite(const char* typeName)
{
    --hookWriteDepth;
    if (hookWriteDepth != 0)
        return;
    // The start was kept as a signed number; cast back, the unsigned difference is right for
    // positions above the int32 range too. A string of 5 bytes gives 16 + 40 = 56 bits.
    const uint32_t bits = dataBitPos - static_cast<uint32_t>(hookWriteDataBitPos);
    hookWriteDataBitPos = 0;
    if (hook != nullptr)
        hook->OnWriteData(typeName, bits);
}

void BitStreamWriter::WriteBool(bool value)
{
    BeginTypedWrite();
    WriteBit(value);
    EndTypedWrite("bool");
}

void BitStreamWriter::WriteInt32(int32_t value)
{
    BeginTypedWrite();
    uint8_t bytes[4];
    StoreLittleEndian(bytes, static_cast<uint32_t>(value), 4);
    WriteBits(bytes, 32);
    EndTypedWrite("int32");
}

void BitStreamWriter::WriteInt64(int64_t value)
{
    BeginTypedWrite();
    uint8_t bytes[8];
    StoreLittleEndian(bytes, static_cast<uint64_t>(value), 8);
    WriteBits(bytes, 64);
    EndTypedWrite("int64");
}

// Only the low 16 bits of value are stored: 65541 goes out as 5.
void BitStreamWriter::WriteUInt16(int32_t value)
{
    BeginTypedWrite();
    uint8_t bytes[2];
    StoreLittleEndian(bytes, static_cast<uint32_t>(value), 2);
    WriteBits(bytes, 16);
    EndTypedWrite("uint16");
}

void BitStreamWriter::WriteFloat32(float value)
{
    BeginTypedWrite();
    uint32_t bits;
    // The bit pattern is copied, not converted, so -0 and the bits of a NaN survive.
    std::memcpy(&bits, &value, sizeof(bits));
    uint8_t bytes[4];
    StoreLittleEndian(bytes, bits, 4);
    WriteBits(bytes, 32);
    EndTypedWrite("float32");
}

void BitStreamWriter::WriteChar(char value)
{
    BeginTypedWrite();
    const uint8_t byte = static_cast<uint8_t>(value);
    WriteBits(&byte, 8);
    EndTypedWrite("char");
}

void BitStreamWriter::WriteIntX(int32_t value, int32_t minValue, int32_t maxValue)
{
    BeginTypedWrite();
    // Written as is, an out-of-range value would need more bits than the field
    // has and the reader would take them for the next field.
    if (!ASSERT(value >= minValue))
        value = minValue;
    else if (!ASSERT(value <= maxValue))
        value = maxValue;
    // For the range -10 .. 10, 7 becomes the offset 17 and takes 5 bits. Unsigned subtraction
    // gives the right offset even across the full int32 range. When minValue equals maxValue no
    // bit is written.
    const uint32_t offset = static_cast<uint32_t>(value) - static_cast<uint32_t>(minValue);
    uint8_t bytes[4];
    StoreLittleEndian(bytes, offset, 4);
    WriteBits(bytes, BitStreamCalculator::BitsRequired(minValue, maxValue));
    EndTypedWrite("intX");
}

void BitStreamWriter::WriteString(const char* text)
{
    BeginTypedWrite();
    if (!ASSERT(text != nullptr))
        text = "";
    size_t stringLength = std::strlen(text);
    // Cut before the length goes out, so that the length and the bytes that follow agree. The
    // terminator is not written.
    if (!ASSERT(stringLength <= kMaxStringLength))
        stringLength = kMaxStringLength;
    WriteUInt16(static_cast<int32_t>(stringLength));
    // The bytes as chars, one after another: the same bits as one block.
    WriteBits(text, static_cast<uint32_t>(stringLength) * 8u);
    EndTypedWrite("string");
}

void BitStreamWriter::WriteBytes(const void* bytes, int32_t count)
{
    BeginTypedWrite();
    // The order of the tests lets a count of 0 come with a null pointer without a report; a count
    // out of range is reported and writes nothing.
    if (ASSERT(count >= 0 && count <= kMaxByteCount) && count > 0 && ASSERT(bytes != nullptr))
        WriteBits(bytes, static_cast<uint32_t>(count) * 8u);
    EndTypedWrite("bytes");
}

// Packs values into bytes bit by bit: the wire format of the match packets.
// Stream bit k is bit (k mod 8) of byte (k div 8); each value goes least
// significant bit first, with no alignment, tags or gaps between values.
// Both ends of a match must produce and consume exactly these bits.
#pragma once

#include <cstdint>

// Told the size of each field as it is written (the packet log shows it).
class BitStreamWriterHook
{
public:
    // typeName is the kind's label ("bool", "int32", "intX", "int64", "uint16",
    // "float32", "char", "string", "bytes"); bitCount the bits the write produced.
    virtual void OnWriteData(const char* typeName, uint32_t bitCount) = 0;

protected:
    ~BitStreamWriterHook() = default;
};

class BitStreamWriter
{
public:
    // The longest string a reader of any kind accepts: the 16-bit length field
    // holds 65535, but a reader into a heap string refuses that length.
    static constexpr int32_t kMaxStringLength = 65534;

    // Starts on a caller-owned buffer of bufferSize bytes (may be null and 0);
    // storage moves to a heap block of the writer's own when it overflows.
    BitStreamWriter(void* buffer, int32_t bufferSize);
    ~BitStreamWriter();
    BitStreamWriter(const BitStreamWriter&) = delete;
    BitStreamWriter& operator=(const BitStreamWriter&) = delete;

    // Not owned; null for none.
    void SetHook(BitStreamWriterHook* writeHook) { hook = writeHook; }

    void WriteBool(bool value);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    // The low 16 bits of value.
    void WriteUInt16(int32_t value);
    void WriteFloat32(float value);
    void WriteChar(char value);
    // value - minValue in BitStreamCalculator::BitsRequired(minValue, maxValue) bits;
    // the range is inclusive. A value outside it is reported and the nearest
    // bound is written instead, so the field keeps its width.
    void WriteIntX(int32_t value, int32_t minValue, int32_t maxValue);
    // A 16-bit length and the bytes before the terminating zero, no terminator.
    // A string longer than kMaxStringLength is reported and cut to it.
    void WriteString(const char* text);
    // count bytes, no length.
    void WriteBytes(const void* bytes, int32_t count);

    // Raw writes without the hook bookkeeping. WriteBits takes bitCount bits of
    // source, from its first byte, least significant bit first.
    void WriteBit(bool value);
    void WriteBits(const void* source, uint32_t bitCount);

    uint32_t GetBitCount() const { return dataBitPos; }
    // The written bytes: the first GetByteCount() bytes of GetData(). The spare
    // high bits of the last byte are zero.
    int32_t GetByteCount() const { return static_cast<int32_t>((dataBitPos + 7) / 8); }
    const uint8_t* GetData() const { return data; }
    uint32_t GetCapacityInBits() const { return dataCapacityInBits; }

private:
    bool Reserve(uint32_t bitCount);
    void BeginTypedWrite();
    void EndTypedWrite(const char* typeName);

    uint8_t* buffer;
    int32_t bufferSize;
    uint8_t* data;
    uint32_t dataBitPos = 0;
    uint32_t dataCapacityInBits;
    BitStreamWriterHook* hook = nullptr;
    int32_t hookWriteDataBitPos = 0;
    int32_t hookWriteDepth = 0;
};

// Unpacks what BitStreamWriter packed. The bytes come from a peer, so every
// read is checked against the end of the data and against its declared range;
// a failed read answers false, reports to the error handler and leaves the
// position where it was.
#pragma once

#include <cstdint>

class DynamicString;

class BitStreamReaderErrorHandler
{
public:
    virtual void OnReadError(const char* message) = 0;

protected:
    ~BitStreamReaderErrorHandler() = default;
};

class BitStreamReader
{
public:
    // Reads dataSize bytes at data, which the caller keeps alive.
    BitStreamReader(const void* data, uint32_t dataSize);

    // Not owned; null makes failures silent (the reads still answer false).
    void SetErrorHandler(BitStreamReaderErrorHandler* handler) { errorHandler = handler; }

    bool ReadBool(bool& value);
    // bitCount bits into destination, filling it from its first byte, least
    // significant bit first; the spare high bits of the last byte are cleared.
    // Integers, floats and byte blocks are read with it.
    bool ReadBits(void* destination, uint32_t bitCount);
    // A value written by BitStreamWriter::WriteIntX over the same range. On
    // failure value is minValue; bits that decode to a value above maxValue fail.
    bool ReadIntX(int32_t& value, int32_t minValue, int32_t maxValue);
    // Into bufferSize bytes, terminated; a length that does not fit fails.
    // On failure the buffer holds the empty string.
    bool ReadString(char* buffer, int32_t bufferSize);
    // Into a heap string grown to exactly the length read; a length of 65535 is
    // refused. On failure the string is emptied.
    bool ReadString(DynamicString& value);

    // Whether every byte has been consumed (the spare bits of the last byte need not be).
    bool IsFullyRead() const;
    uint32_t GetBitPosition() const;
    uint32_t GetRemainingBitCount() const { return dataSizeInBits - dataBitPos; }

private:
    void ReportReadError(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool ReadLength(uint32_t& length);

    const uint8_t* data;
    uint32_t dataSize;
    uint32_t dataSizeInBits;
    uint32_t dataBitPos = 0;
    BitStreamReaderErrorHandler* errorHandler = nullptr;
};

// The byte source or sink under a stream archive. Reading streams hold their
// whole content in memory before the first read, so reads, peeks and line
// reads are copies out of one buffer; writing streams pass bytes on at once.
#pragma once

#include <cstdint>

constexpr int kStreamNameCapacity = 256;
constexpr int kStreamPrintCapacity = 2049;

class Stream
{
public:
    virtual ~Stream() = default;

    // The file name, or "MemoryStream"; out holds kStreamNameCapacity characters.
    virtual const char* GetName(char* out) = 0;
    virtual bool CanRead() = 0;
    virtual bool CanWrite() = 0;
    virtual const uint8_t* GetReadBuffer() = 0;
    virtual uint32_t GetReadBufferSize() = 0;
    // Copies count bytes at the read position without moving it; false, and nothing copied, when fewer remain.
    virtual bool Peek(void* dst, uint32_t count) = 0;
    // Copies up to count bytes and advances by the number copied; true only when all count bytes were there.
    virtual bool Read(void* dst, uint32_t count) = 0;
    virtual void Write(const void* data, uint32_t count) = 0;
    // Called when a reader is done: reports content other than white space left unread.
    virtual void FinishRead() = 0;
    // Offset of the next byte to read, and the number of bytes left after it. Readers of untrusted
    // data bound counts and lengths by what is left, so no field can make them allocate beyond it.
    virtual uint32_t GetReadPosition() = 0;
    virtual uint32_t GetReadRemaining() = 0;

    // The millisecond clock (GetMillisecondTime) when the stream was opened; 0 for memory streams.
    uint32_t GetOpenTime() const { return openTime; }

    // Reads one text line of at most bufferSize - 1 characters whose end must be "\r\n"; reports every
    // broken line end and overflow. True when nothing was reported.
    static bool ReadLine(Stream& stream, char* buffer, int32_t bufferSize);
    // Formats into kStreamPrintCapacity characters and writes the text followed by "\r\n".
    static void Print(Stream& stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

protected:
    static bool PeekFromBuffer(const uint8_t* readBuffer, uint32_t readBufferSize, uint32_t readPosition,
                               void* dstBuffer, uint32_t count);
    static bool ReadFromBuffer(const uint8_t* readBuffer, uint32_t readBufferSize, uint32_t& readPosition,
                               void* dstBuffer, uint32_t count);
    // The count bytes of readBuffer at readPosition, which moves past them; nullptr, and the position
    // kept, when fewer remain. Inline: binary readers take each field this way.
    static const uint8_t* TakeFromBuffer(const uint8_t* readBuffer, uint32_t readBufferSize, uint32_t& readPosition,
                                         uint32_t count)
    {
        const uint8_t* taken = PointIntoBuffer(readBuffer, readBufferSize, readPosition, count);
        if (taken != nullptr)
            readPosition += count;
        return taken;
    }
    // The count bytes of readBuffer at readPosition, left to be read; nullptr when fewer remain.
    static const uint8_t* PointIntoBuffer(const uint8_t* readBuffer, uint32_t readBufferSize, uint32_t readPosition,
                                          uint32_t count)
    {
        if (readBuffer == nullptr || readPosition > readBufferSize || count > readBufferSize - readPosition)
            return nullptr;
        return readBuffer + readPosition;
    }

    uint32_t openTime = 0;
};

// A stream over memory: it reads a block that the caller owns and keeps alive,
// or writes into a buffer of its own that grows as needed.
#pragma once

#include "Core/File/Stream.h"
#include "Core/Network/SocketDataBuffer.h"

// Final, so that a reader holding one calls its reads directly.
class MemoryStream final : public Stream
{
public:
    // A writing stream.
    MemoryStream();
    // A reading stream over size bytes at readBytes.
    MemoryStream(const void* readBytes, uint32_t readSize);
    ~MemoryStream() override = default;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    const char* GetName(char* out) override;
    bool CanRead() override { return readBytes != nullptr; }
    bool CanWrite() override { return readBytes == nullptr; }
    const uint8_t* GetReadBuffer() override;
    uint32_t GetReadBufferSize() override;
    bool Peek(void* dst, uint32_t count) override;
    bool Read(void* dst, uint32_t count) override;
    void Write(const void* data, uint32_t count) override;
    void FinishRead() override {}
    uint32_t GetReadPosition() override { return readPosition; }
    uint32_t GetReadRemaining() override { return readPosition < readSize ? readSize - readPosition : 0; }
    // The next count bytes to read, read by taking them: nullptr, and nothing read, when fewer remain.
    // They stay valid as long as the block read.
    const uint8_t* TakeBytes(uint32_t count) { return TakeFromBuffer(readBytes, readSize, readPosition, count); }
    // The next count bytes to read, left to be read: nullptr when fewer remain.
    const uint8_t* PeekBytes(uint32_t count) const { return PointIntoBuffer(readBytes, readSize, readPosition, count); }

    // What a writing stream holds so far.
    const uint8_t* GetWrittenBytes() const { return writeBuffer.RawBegin(); }
    uint32_t GetWrittenSize() const { return static_cast<uint32_t>(writeBuffer.RawSize()); }
    // A writing stream starts again empty, keeping the room it grew to for the next bytes.
    void ClearWritten() { writeBuffer.Consume(writeBuffer.RawSize()); }

private:
    static constexpr int32_t kWriteBufferCapacity = 1000;

    SocketDataBuffer writeBuffer;
    const uint8_t* readBytes = nullptr;
    uint32_t readSize = 0;
    uint32_t readPosition = 0;
};

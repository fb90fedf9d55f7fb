// One entry of a zip archive as a stream (the Windows build's WinZipFileStream): a read
// stream holds the whole uncompressed entry; a write stream gathers bytes in memory, which
// the archive adds as the entry when the stream is closed.
#pragma once

#include "Core/File/Stream.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class LibZip;

class LibZipFileStream : public Stream
{
public:
    static constexpr int32_t kNameCapacity = kStreamNameCapacity;
    // Characters of the entry name field, its terminator included.
    static constexpr int32_t kEntryNameCapacity = 261;
    static constexpr uint32_t kInitialWriteCapacity = 1000;
    // The first block an entry is read into; it doubles as more of the entry arrives.
    static constexpr uint32_t kFirstReadCapacity = 1024 * 1024;

    ~LibZipFileStream() override;
    LibZipFileStream(const LibZipFileStream&) = delete;
    LibZipFileStream& operator=(const LibZipFileStream&) = delete;

    // "<archive> : <entry>" into out, which holds kNameCapacity characters.
    const char* GetName(char* out) override;
    bool CanRead() override;
    bool CanWrite() override;
    const uint8_t* GetReadBuffer() override;
    uint32_t GetReadBufferSize() override;
    // Copies count bytes at the read position without moving it; false, and nothing copied, when fewer remain.
    bool Peek(void* dst, uint32_t count) override;
    // Copies up to count bytes and advances by the number copied; true only when all count bytes were there.
    bool Read(void* dst, uint32_t count) override;
    void Write(const void* data, uint32_t count) override;
    void FinishRead() override;
    uint32_t GetReadPosition() override;
    uint32_t GetReadRemaining() override;

    const char* GetEntryName() const { return _entryName; }
    const uint8_t* GetWrittenBytes() const { return _writeBuffer; }
    uint32_t GetWrittenSize() const { return _writeSize; }

private:
    friend class LibZip;

    LibZipFileStream(LibZip& zip, const char* entryName);
    bool LoadEntry();
    void CreateWriteBuffer();

    LibZip& _zip;
    FixedString<kEntryNameCapacity> _entryName;
    uint32_t _readSize = 0;
    uint8_t* _readBuffer = nullptr;
    uint32_t _readPosition = 0;
    uint8_t* _writeBuffer = nullptr;
    uint32_t _writeSize = 0;
    uint32_t _writeCapacity = 0;
};

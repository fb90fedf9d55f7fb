// A stream over one cloud file. A read stream holds the whole file, read when it is opened; a
// write stream keeps everything written in memory until its manager closes it, when the bytes go
// to the cloud in one piece, so the cloud file is never left half written. A stream is one or the
// other, never both. Streams are made, opened and destroyed by SteamRemoteStorageManager.
#pragma once

#include "Core/File/Stream.h"
#include "Core/Network/SocketDataBuffer.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class SteamRemoteStorageFileStream : public Stream
{
public:
    static constexpr int32_t kWriteBufferCapacity = 1000;

    SteamRemoteStorageFileStream();
    // The read buffer must have been freed (FreeReadBuffer) by now.
    ~SteamRemoteStorageFileStream() override;
    SteamRemoteStorageFileStream(const SteamRemoteStorageFileStream&) = delete;
    SteamRemoteStorageFileStream& operator=(const SteamRemoteStorageFileStream&) = delete;

    // "SteamRemoteStorageFileStream(%s)" with the file name.
    const char* GetName(char* out) override;
    bool CanRead() override { return _readBuffer != nullptr; }
    bool CanWrite() override { return _readBuffer == nullptr; }
    const uint8_t* GetReadBuffer() override { return _readBuffer; }
    uint32_t GetReadBufferSize() override { return static_cast<uint32_t>(_readBufferSize); }
    bool Peek(void* dst, uint32_t count) override;
    bool Read(void* dst, uint32_t count) override;
    // Appends the bytes as they are.
    void Write(const void* data, uint32_t count) override;
    void FinishRead() override {}
    uint32_t GetReadPosition() override { return static_cast<uint32_t>(_readPosition); }
    uint32_t GetReadRemaining() override { return static_cast<uint32_t>(_readBufferSize - _readPosition); }

    // Reads the whole cloud file; false, with nothing held, when it is missing, empty or short.
    bool OpenToRead(const char* name);
    void OpenToWrite(const char* name);
    void FreeReadBuffer();
    // Hands what was written to the cloud in one write; a stream with nothing written writes nothing.
    void SaveToRemoteStorage();

    const char* GetFileName() const { return fileName; }
    int32_t GetWrittenSize() const { return _writeBuffer.RawSize(); }
    int32_t GetWriteBufferCapacity() const { return _writeBuffer.Capacity(); }

private:
    // Into a read buffer of exactly the file's size.
    bool ReadWholeFile();

    FixedString<256> fileName;
    int32_t _readBufferSize = 0;
    uint8_t* _readBuffer = nullptr;
    int32_t _readPosition = 0;
    SocketDataBuffer _writeBuffer{kWriteBufferCapacity};
};

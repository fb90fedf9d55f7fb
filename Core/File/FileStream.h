// A stream over one file of the file system. A reading stream loads the whole
// file into a buffer locked from a StreamBuffer when it opens; a writing stream
// writes into a temporary file beside the target and replaces the target with
// it only when the stream closes after every write succeeded, so a crash or a
// full disk in the middle of a write never loses the previous file.
#pragma once

#include "Core/File/Stream.h"

class File;
class StreamBuffer;

constexpr int kFileStreamPathCapacity = 261;

class FileStream final : public Stream
{
public:
    // Files larger than this are not loaded: a whole-file read must not allocate without bound.
    static constexpr uint32_t kMaxReadFileSize = 128u * 1024u * 1024u;

    FileStream() = default;
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Opens path for writing, or for reading through a buffer locked from streamBuffer. A file that does
    // not open leaves the stream without a file: CanRead and CanWrite are then false.
    void OpenFile(StreamBuffer* streamBuffer, bool forWrite, const char* path);
    // False when a written file could not be completed and put in place (reported; the target is unchanged).
    bool Close();
    bool IsOpen() const { return _file != nullptr; }
    // A writing stream goes back to the file's start: what is written next overwrites the bytes there
    // and leaves the rest, so a fixed header can be completed once the data after it is known.
    void RewindToWrite();
    // Some write of a writing stream failed: closing it will not put the file in place.
    bool HasWriteFailed() const { return isWriteFailed; }

    const char* GetName(char* out) override;
    bool CanRead() override;
    bool CanWrite() override;
    const uint8_t* GetReadBuffer() override;
    uint32_t GetReadBufferSize() override { return _readBufferSize; }
    bool Peek(void* dst, uint32_t count) override;
    bool Read(void* dst, uint32_t count) override;
    void Write(const void* data, uint32_t count) override;
    void FinishRead() override;
    uint32_t GetReadPosition() override { return _readPosition; }
    uint32_t GetReadRemaining() override;
    // The next count bytes to read, read by taking them: nullptr, and nothing read, when fewer remain.
    // They stay valid while the stream is open.
    const uint8_t* TakeBytes(uint32_t count)
    {
        return TakeFromBuffer(_readBuffer, _readBufferSize, _readPosition, count);
    }
    // The next count bytes to read, left to be read: nullptr when fewer remain.
    const uint8_t* PeekBytes(uint32_t count) const
    {
        return PointIntoBuffer(_readBuffer, _readBufferSize, _readPosition, count);
    }

private:
    void OpenToRead(StreamBuffer* streamBuffer, const char* path);
    void OpenToWrite(const char* path);
    void ReleaseReadBuffer();

    File* _file = nullptr;
    StreamBuffer* _streamBuffer = nullptr;
    uint8_t* _readBuffer = nullptr;
    uint32_t _readBufferSize = 0;
    uint32_t _readPosition = 0;
    bool isWriteFailed = false;
    char targetPath[kFileStreamPathCapacity] = {};
    char temporaryPath[kFileStreamPathCapacity] = {};
};

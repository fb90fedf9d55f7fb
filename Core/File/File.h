// One open file on disk. The file system opens and closes files; everything
// that reads or writes a file (streams, the log, zips, settings) does it here.
#pragma once

#include <cstdint>

enum class FileAccess : int32_t
{
    Read = 0,
    Write = 1,
    Append = 2,
};

enum class FileTranslation : int32_t
{
    Text = 0,
    Binary = 1,
};

class File
{
public:
    virtual ~File() = default;

    virtual void Rewind() = 0;
    // 3 when the stream began with the UTF-8 byte-order mark (now skipped), else 0.
    virtual int32_t ReadUtf8Bom() = 0;
    virtual void WriteUtf8Bom() = 0;
    // Size in bytes of a binary file whose position is at its start.
    virtual int32_t GetSize() = 0;
    virtual bool Read(void* buffer, int32_t elementSize, int32_t count) = 0;
    virtual bool ReadBytes(void* buffer, int32_t size) = 0;
    virtual bool Write(const void* data, int32_t elementSize, int32_t count) = 0;
    virtual bool WriteBytes(const void* data, int32_t size) = 0;
    // Reads one line of at most bufferSize - 1 characters; a line feed that ends it is removed.
    virtual bool ReadLine(char* buffer, int32_t bufferSize) = 0;
    virtual bool WriteText(const char* text) = 0;
    virtual bool Print(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
    virtual void Flush() = 0;

    virtual const char* Name() const = 0;
    virtual FileAccess Access() const = 0;
    virtual FileTranslation Translation() const = 0;
};

// One open file on disk. The file system opens and closes files; everything
// that reads or writes a file (streams, the log, zips, settings) does it here.
// Text files are written and read byte for byte: line ends are whatever the
// writer writes (the formats use CR LF), and a line read loses its LF or CR LF.
#pragma once

#include "Core/String/FixedString.h"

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
    static constexpr int32_t kUtf8BomSize = 3;

    virtual ~File() = default;

    virtual void Rewind() = 0;
    // 3 when the stream began with the UTF-8 byte-order mark (now skipped), else 0
    // with the position back at the start.
    virtual int32_t ReadUtf8Bom() = 0;
    virtual void WriteUtf8Bom() = 0;
    // Size in bytes of a binary file whose position is at its start.
    virtual int32_t GetSize() = 0;
    // True when all count elements were read.
    virtual bool Read(void* buffer, int32_t elementSize, int32_t count) = 0;
    virtual bool ReadBytes(void* buffer, int32_t size) = 0;
    // True when all count elements were written.
    virtual bool Write(const void* data, int32_t elementSize, int32_t count) = 0;
    virtual bool WriteBytes(const void* data, int32_t size) = 0;
    // Reads one line of at most bufferSize - 1 characters; the LF or CR LF that
    // ends it is removed. False at the end of the file or on an error.
    virtual bool ReadLine(char* buffer, int32_t bufferSize) = 0;
    // Writes the text unchanged; no line end is added.
    virtual bool WriteText(const char* text) = 0;
    virtual bool Print(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
    // Hands the buffered bytes to the system, where they outlive a crash of the program; text
    // files opened for writing or appending reach the disk when the file system closes them.
    virtual void Flush() = 0;
    // MD5 of the bytes from the position to the end, each digest byte as "%x".
    virtual FixedString<33> ComputeMd5() = 0;

    virtual const char* Name() const = 0;
    virtual FileAccess Access() const = 0;
    virtual FileTranslation Translation() const = 0;
};

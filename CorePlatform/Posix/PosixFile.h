// One open file over a C stdio stream (stands in for the Windows runtime's
// file streams). There is no newline translation on Linux: text files hold
// exactly the bytes written, so the CR LF line ends of the formats survive, and
// a line read drops its LF or CR LF as a Windows text-mode read would.
#pragma once

#include "Core/File/File.h"

#include <cstdio>

class PosixFile : public File
{
public:
    // Takes ownership of the open stream; the file system closes it.
    PosixFile(const char* path, FileAccess access, FileTranslation translation, FILE* handle);
    ~PosixFile() override = default;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    void Rewind() override;
    int32_t ReadUtf8Bom() override;
    void WriteUtf8Bom() override;
    int32_t GetSize() override;
    bool Read(void* buffer, int32_t elementSize, int32_t count) override;
    bool ReadBytes(void* buffer, int32_t size) override;
    bool Write(const void* data, int32_t elementSize, int32_t count) override;
    bool WriteBytes(const void* data, int32_t size) override;
    bool ReadLine(char* buffer, int32_t bufferSize) override;
    bool WriteText(const char* text) override;
    bool Print(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void Flush() override;
    // Flushes, then waits until the written bytes are on the disk.
    void Commit();
    FixedString<33> ComputeMd5() override;

    const char* Name() const override { return path.GetBuffer(); }
    FileAccess Access() const override { return access; }
    FileTranslation Translation() const override { return translation; }
    FILE* Handle() const { return handle; }

private:
    bool AssertBinary() const;
    bool AssertText() const;

    FixedString<261> path;
    FileAccess access;
    FileTranslation translation;
    FILE* handle;
};

// One zip archive on disk, read or written through libzip (the Windows build's WinZip over
// miniz); its entries are read and written as whole-entry streams (LibZipFileStream). The
// crash-report bundle is built with it. Entry names are always relative and never climb
// out of their folder: absolute names and ".." parts are refused, in both directions, and so
// are names longer than an entry stream's name field holds.
#pragma once

#include "Core/File/File.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class LibZipFileStream;

class LibZip
{
public:
    // Opens the archive at path for Read or Write (a write creates or replaces the file).
    // Null, after the failure has been reported, when it cannot be opened.
    static LibZip* Create(const char* path, FileAccess access);
    // Closes (a written archive is finished here) and destroys; null is ignored.
    static void Destroy(LibZip* zip);

    virtual ~LibZip();
    LibZip(const LibZip&) = delete;
    LibZip& operator=(const LibZip&) = delete;

    virtual const char* GetName() const;
    // Write archives only: stores the file at sourcePath, read now, under archiveName.
    virtual bool AddFile(const char* archiveName, const char* sourcePath);
    // A read stream holding the whole entry, or an empty write stream whose bytes become the
    // entry when the stream is closed; null, after a report, on failure.
    virtual LibZipFileStream* OpenStream(const char* entryName);
    // Adds a write stream's bytes as its entry, then destroys the stream.
    virtual void CloseStream(LibZipFileStream* stream);

    FileAccess GetAccess() const { return _access; }

    // True for a relative name without ".." parts and without a drive; either slash separates parts.
    static bool IsSafeEntryName(const char* name);

private:
    friend class LibZipFileStream;

    LibZip(const char* path, FileAccess access);
    bool Open();
    void Close();
    // What libzip leaves out: the file of an archive finished without entries.
    void WriteEmptyArchive();
    // Copies the library's last error text and clears the error.
    void TakeErrorText(FixedString<256>& text);
    bool CheckEntryName(const char* entryName);

    FixedString<261> _path;
    FileAccess _access;
    // The libzip archive; kept opaque so that no library header reaches the callers.
    void* _archive = nullptr;
};

#include "CorePlatform/Zip/LibZip.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Zip/LibZipFileStream.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <zip.h>

namespace
{
zip_t* ToArchive(void* archive)
{
    return static_cast<zip_t*>(archive);
}

// A source over a heap block that the source owns from now on, also when it cannot be made.
zip_source_t* MakeBufferSource(zip_t* archive, void* data, size_t size)
{
    if (size == 0)
    {
        // The library keeps no empty block, so it would never free this one.
        std::free(data);
        return zip_source_buffer(archive, nullptr, 0, 0);
    }
    zip_source_t* source = zip_source_buffer(archive, data, size, 1);
    if (source == nullptr)
        std::free(data);
    return source;
}

// Reads a whole file into a heap block that libzip may take over (freed with free()).
bool ReadWholeFile(const char* path, void*& data, size_t& size, FixedString<256>& errorText)
{
    data = nullptr;
    size = 0;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
    {
        errorText = std::strerror(errno);
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(file) : -1;
    ok = ok && length >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok)
    {
        size = static_cast<size_t>(length);
        data = std::malloc(size > 0 ? size : 1);
        ok = data != nullptr && std::fread(data, 1, size, file) == size;
    }
    if (!ok)
    {
        errorText = errno != 0 ? std::strerror(errno) : "Read error";
        std::free(data);
        data = nullptr;
        size = 0;
    }
    std::fclose(file);
    return ok;
}
} // namespace

LibZip* LibZip::Create(const char* path, FileAccess access)
{
    LibZip* zip = new (std::nothrow) LibZip(path, access);
    if (zip == nullptr)
        return nullptr;
    if (!zip->Open())
    {
        zip->Close();
        delete zip;
        return nullptr;
    }
    return zip;
}

void LibZip::Destroy(LibZip* zip)
{
    if (zip == nullptr)
        return;
    zip->Close();
    delete zip;
}

LibZip::LibZip(const char* path, FileAccess access)
    : _path(path)
    , _access(access)
{
}

LibZip::~LibZip()
{
    // Destroy closes first; this only covers an archive deleted directly.
    if (_archive != nullptr)
        zip_discard(ToArchive(_archive));
}

bool LibZip::Open()
{
    int errorCode = 0;
    switch (_access)
    {
    case FileAccess::Read:
        OUTPUT_PRINT("Opening Zip (Read) : %s", _path.GetBuffer());
        errno = 0;
        _archive = zip_open(_path, ZIP_RDONLY, &errorCode);
        if (_archive == nullptr)
        {
            const int runtimeError = errno;
            zip_error_t error;
            zip_error_init_with_code(&error, errorCode);
            REPORT_ERROR("mz_zip_reader_init_file failed\n\nfile: %s\nerror: %s\nerrno: %d (%d)", _path.GetBuffer(),
                         zip_error_strerror(&error), runtimeError, zip_error_code_system(&error));
            zip_error_fini(&error);
            return false;
        }
        return true;
    case FileAccess::Write:
    {
        OUTPUT_PRINT("Opening Zip (Write) : %s", _path.GetBuffer());
        // libzip writes the file only when the archive is finished; make sure now that it can be
        // created, as the owner learns of a failure only here.
        errno = 0;
        FILE* file = std::fopen(_path, "wb");
        const int runtimeError = errno;
        if (file != nullptr)
        {
            std::fclose(file);
            _archive = zip_open(_path, ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
        }
        else
        {
            errorCode = ZIP_ER_OPEN;
        }
        if (_archive == nullptr)
        {
            zip_error_t error;
            zip_error_init_with_code(&error, errorCode);
            REPORT_ERROR("mz_zip_writer_init_file failed\n\nfile: %s\nerror: %s\nerrno: %d (%d)", _path.GetBuffer(),
                         zip_error_strerror(&error), runtimeError, runtimeError);
            zip_error_fini(&error);
            return false;
        }
        return true;
    }
    default:
        ASSERT(false);
        return false;
    }
}

void LibZip::Close()
{
    switch (_access)
    {
    case FileAccess::Read:
        if (_archive != nullptr)
            zip_discard(ToArchive(_archive));
        _archive = nullptr;
        break;
    case FileAccess::Write:
        if (_archive != nullptr)
        {
            const bool isEmpty = zip_get_num_entries(ToArchive(_archive), 0) == 0;
            if (zip_close(ToArchive(_archive)) != 0)
            {
                FixedString<256> errorText;
                TakeErrorText(errorText);
                REPORT_ERROR("Zip finalize failed\nzip: %s\nerror: %s", _path.GetBuffer(), errorText.GetBuffer());
                zip_discard(ToArchive(_archive));
            }
            else if (isEmpty)
            {
                // libzip removes an archive without entries; the owner asked for an archive.
                WriteEmptyArchive();
            }
        }
        _archive = nullptr;
        break;
    default:
        ASSERT(false);
        break;
    }
}

void LibZip::WriteEmptyArchive()
{
    // Only the end of the central directory: no entries, no comment.
    static const uint8_t kEndOfCentralDirectory[22] = {'P', 'K', 5, 6};
    errno = 0;
    FILE* file = std::fopen(_path, "wb");
    bool written = file != nullptr && std::fwrite(kEndOfCentralDirectory, sizeof(kEndOfCentralDirectory), 1, file) == 1;
    if (file != nullptr)
        written = std::fclose(file) == 0 && written;
    if (!written)
        REPORT_ERROR("Zip finalize failed\nzip: %s\nerror: %s", _path.GetBuffer(),
                     errno != 0 ? std::strerror(errno) : "Write error");
}

const char* LibZip::GetName() const
{
    return _path;
}

void LibZip::TakeErrorText(FixedString<256>& text)
{
    if (_archive == nullptr)
    {
        text.Clear();
        return;
    }
    zip_error_t* error = zip_get_error(ToArchive(_archive));
    text = zip_error_strerror(error);
    zip_error_clear(ToArchive(_archive));
}

bool LibZip::IsSafeEntryName(const char* name)
{
    if (name == nullptr || name[0] == '\0' || name[0] == '/' || name[0] == '\\')
        return false;
    // A drive ("C:") makes a name absolute on the system the archive may be unpacked on.
    if (std::strchr(name, ':') != nullptr)
        return false;
    const char* part = name;
    for (;;)
    {
        const char* end = part;
        while (*end != '\0' && *end != '/' && *end != '\\')
            ++end;
        if (end - part == 2 && part[0] == '.' && part[1] == '.')
            return false;
        if (*end == '\0')
            return true;
        part = end + 1;
    }
}

bool LibZip::CheckEntryName(const char* entryName)
{
    if (!IsSafeEntryName(entryName))
    {
        REPORT_ERROR("Unsafe zip entry name refused\nzip: %s\nfile: %s", _path.GetBuffer(),
                     entryName != nullptr ? entryName : "");
        return false;
    }
    // A longer name would be cut to fit the stream's name field, and the cut name may be another entry's.
    if (std::strlen(entryName) >= static_cast<size_t>(LibZipFileStream::kEntryNameCapacity))
    {
        REPORT_ERROR("Zip entry name too long refused (at most %d characters)\nzip: %s\nfile: %s",
                     LibZipFileStream::kEntryNameCapacity - 1, _path.GetBuffer(), entryName);
        return false;
    }
    return true;
}

bool LibZip::AddFile(const char* archiveName, const char* sourcePath)
{
    if (!ASSERT(_access == FileAccess::Write) || _archive == nullptr || !CheckEntryName(archiveName))
        return false;
    void* data = nullptr;
    size_t size = 0;
    FixedString<256> errorText;
    if (ReadWholeFile(sourcePath, data, size, errorText))
    {
        zip_source_t* source = MakeBufferSource(ToArchive(_archive), data, size);
        if (source != nullptr)
        {
            if (zip_file_add(ToArchive(_archive), archiveName, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >= 0)
                return true;
            zip_source_free(source);
        }
        TakeErrorText(errorText);
    }
    REPORT_ERROR("mz_zip_writer_add_file failed\nzip: %s\nfile: %s\nerror: %s", _path.GetBuffer(), archiveName,
                 errorText.GetBuffer());
    return false;
}

LibZipFileStream* LibZip::OpenStream(const char* entryName)
{
    if (!CheckEntryName(entryName))
        return nullptr;
    LibZipFileStream* stream = new (std::nothrow) LibZipFileStream(*this, entryName);
    if (stream == nullptr)
        return nullptr;
    bool ok = false;
    switch (_access)
    {
    case FileAccess::Read:
        ok = stream->LoadEntry();
        break;
    case FileAccess::Write:
        stream->CreateWriteBuffer();
        ok = stream->CanWrite();
        break;
    default:
        ASSERT(false);
        break;
    }
    if (!ok)
    {
        delete stream;
        return nullptr;
    }
    return stream;
}

void LibZip::CloseStream(LibZipFileStream* stream)
{
    if (!ASSERT(stream != NULL))
        return;
    if (_access == FileAccess::Write && _archive != nullptr && stream->CanWrite())
    {
        const uint32_t size = stream->GetWrittenSize();
        OUTPUT_PRINT("Finalize writing to zip file stream { ArchivePath:%s , FileName:%s , SizeInMb:%.2f }",
                     _path.GetBuffer(), stream->GetEntryName(), static_cast<double>(size) / 1048576.0);
        // The archive reads the bytes when it is finished, long after the stream is gone: it gets its own copy.
        void* copy = std::malloc(size > 0 ? size : 1);
        zip_source_t* source = nullptr;
        if (copy != nullptr)
        {
            if (size > 0)
                std::memcpy(copy, stream->GetWrittenBytes(), size);
            // The source frees the copy, or MakeBufferSource does when there is none; the analyser
            // cannot see libzip taking a block through a const pointer.
            // NOLINTNEXTLINE(clang-analyzer-unix.Malloc)
            source = MakeBufferSource(ToArchive(_archive), copy, size);
        }
        if (source == nullptr ||
            zip_file_add(ToArchive(_archive), stream->GetEntryName(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0)
        {
            if (source != nullptr)
                zip_source_free(source);
            FixedString<256> errorText;
            TakeErrorText(errorText);
            REPORT_ERROR("mz_zip_writer_add_mem failed\nzip: %s\nfile: %s\nerror: %s", _path.GetBuffer(),
                         stream->GetEntryName(), errorText.GetBuffer());
        }
    }
    delete stream;
}

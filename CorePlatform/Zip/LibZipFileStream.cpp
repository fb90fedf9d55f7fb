/*
 * Moves one zip entry between a libzip archive and memory as a whole. For reading, LoadEntry finds
 * the entry, checks its claimed size and unpacks it into _readBuffer; after that, Peek and Read
 * only copy from memory, and Read moves _readPosition. For writing, CreateWriteBuffer makes the
 * first block and Write appends to it, growing it by doubling. Which of the two buffers exists
 * decides what CanRead and CanWrite answer, so one of these two setup steps has to succeed before
 * the stream can carry data.
 */
#include "CorePlatform/Zip/LibZipFileStream.h"

#include "Core/File/FileStream.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Zip/LibZip.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <zip.h>

namespace
{
// libzip checks an entry's data only as far as it is asked to read: where the directory's
// size and the data disagree, the text is the one libzip gives an inconsistent archive.
void TakeInconsistencyText(FixedString<256>& text)
{
    zip_error_t error;
    zip_error_init_with_code(&error, ZIP_ER_INCONS);
    // The text has to be taken before zip_error_fini, which releases what the error object owns.
    text = zip_error_strerror(&error);
    zip_error_fini(&error);
}
} // namespace

// Leaves both buffers null, so a new stream can neither read nor write yet. The archive is held by
// reference and is used again by GetName and LoadEntry, so it has to outlive the stream.
LibZipFileStream::LibZipFileStream(LibZip& zip, const char* entryName)
    : _zip(zip)
    , _entryName(entryName)
{
}

LibZipFileStream::~LibZipFileStream()
{
    std::free(_readBuffer);
    std::free(_writeBuffer);
}

const char* LibZipFileStream::GetName(char* out)
{
    StringPrint(out, kNameCapacity, "%s : %s", _zip.GetName(), _entryName.GetBuffer());
    return out;
}

bool LibZipFileStream::CanRead()
{
    return _readBuffer != nullptr;
}

bool LibZipFileStream::CanWrite()
{
    return _writeBuffer != nullptr;
}

const uint8_t* LibZipFileStream::GetReadBuffer()
{
    // The pointer stays owned by the stream and dies with it.
    ASSERT(_readBuffer != NULL);
    return _readBuffer;
}

uint32_t LibZipFileStream::GetReadBufferSize()
{
    return _readSize;
}

bool LibZipFileStream::Peek(void* dst, uint32_t count)
{
    if (!ASSERT(_readBuffer != NULL) || !ASSERT(dst != NULL))
        return false;
    // _readPosition never passes _readSize, so the unsigned subtraction cannot wrap; adding count
    // to the position instead could.
    if (count > _readSize - _readPosition)
        return false;
    std::memcpy(dst, _readBuffer + _readPosition, count);
    return true;
}

bool LibZipFileStream::Read(void* dst, uint32_t count)
{
    if (!ASSERT(_readBuffer != NULL) || !ASSERT(dst != NULL))
        return false;
    // A short read still hands over what is left: with 3 bytes remaining and a count of 8, 3 are
    // copied, the position reaches the end and the result is false.
    const uint32_t remaining = _readSize - _readPosition;
    const uint32_t copied = count < remaining ? count : remaining;
    std::memcpy(dst, _readBuffer + _readPosition, copied);
    _readPosition += copied;
    return copied == count;
}

void LibZipFileStream::Write(const void* data, uint32_t count)
{
    if (!ASSERT(_writeBuffer != NULL) || count == 0)
        return;
    if (count > _writeCapacity - _writeSize)
    {
        // Doubling in 64 bits cannot wrap before the cap below is applied. With 900 of 1000 bytes
        // used and 1500 more to come, the capacity goes 1000, 2000, 4000. A write buffer exists
        // only with a capacity above zero, so the loop ends.
        uint64_t capacity = _writeCapacity;
        while (capacity - _writeSize < count)
            capacity *= 2;
        if (capacity > std::numeric_limits<uint32_t>::max())
            capacity = std::numeric_limits<uint32_t>::max();
        uint8_t* grown = static_cast<uint8_t*>(std::realloc(_writeBuffer, static_cast<size_t>(capacity)));
        if (!ASSERT(grown != NULL))
            return;
        // realloc may have moved the block even when it still cannot take count more bytes.
        _writeBuffer = grown;
        _writeCapacity = static_cast<uint32_t>(capacity);
        if (capacity - _writeSize < count)
            return;
    }
    std::memcpy(_writeBuffer + _writeSize, data, count);
    _writeSize += count;
}

void LibZipFileStream::FinishRead()
{
}

uint32_t LibZipFileStream::GetReadPosition()
{
    return _readPosition;
}

uint32_t LibZipFileStream::GetReadRemaining()
{
    return _readSize - _readPosition;
}

void LibZipFileStream::CreateWriteBuffer()
{
    ASSERT(_writeBuffer == NULL);
    std::free(_writeBuffer);
    _writeBuffer = static_cast<uint8_t*>(std::malloc(kInitialWriteCapacity));
    _writeSize = 0;
    // A failed allocation leaves a capacity of zero and a null buffer, so CanWrite then answers
    // false.
    _writeCapacity = _writeBuffer != nullptr ? kInitialWriteCapacity : 0;
}

bool LibZipFileStream::LoadEntry()
{
    ASSERT(_readBuffer == NULL);
    zip_t* archive = static_cast<zip_t*>(_zip._archive);
    FixedString<256> errorText;
    if (archive == nullptr)
        return false;

    const zip_int64_t index = zip_name_locate(archive, _entryName, 0);
    if (index < 0)
    {
        _zip.TakeErrorText(errorText);
        REPORT_ERROR("mz_zip_locate_file failed\nzip: %s\nfile: %s\nerror: %s", _zip.GetName(), _entryName.GetBuffer(),
                     errorText.GetBuffer());
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool statFailed = zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0;
    // libzip marks in valid which fields it filled in; stat.size means nothing without its bit,
    // even when the call succeeded.
    if (statFailed || (stat.valid & ZIP_STAT_SIZE) == 0)
    {
        if (statFailed)
            _zip.TakeErrorText(errorText);
        else
            TakeInconsistencyText(errorText);
        REPORT_ERROR("mz_zip_file_stat failed\nzip: %s\nfile: %s\nerror: %s", _zip.GetName(), _entryName.GetBuffer(),
                     errorText.GetBuffer());
        return false;
    }

    OUTPUT_PRINT("Allocating memory to read zip file stream { ArchivePath:%s , FileName:%s , SizeInMb:%.2f }",
                 _zip.GetName(), _entryName.GetBuffer(), static_cast<double>(stat.size) / 1048576.0);
    // The size is the archive directory's claim. An entry is held to the limit of any whole-file
    // read, and its buffer grows with the bytes that actually arrive, so a directory that claims
    // more than the entry holds costs no memory.
    bool ok = stat.size <= FileStream::kMaxReadFileSize;
    if (!ok)
        errorText.Format("Entry too large (at most %u bytes)", FileStream::kMaxReadFileSize);
    if (ok)
    {
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
        ok = file != nullptr;
        if (ok)
        {
            const uint32_t size = static_cast<uint32_t>(stat.size);
            uint32_t capacity = size < kFirstReadCapacity ? size : kFirstReadCapacity;
            // An empty entry still gets one byte, because malloc(0) may return null, which would
            // look like a failed allocation and make CanRead false.
            _readBuffer = static_cast<uint8_t*>(std::malloc(capacity > 0 ? capacity : 1));
            ok = _readBuffer != nullptr;
            uint32_t got = 0;
            while (ok && got < size)
            {
                if (got == capacity)
                {
                    // Doubles, but never past size, and without 32-bit overflow. An entry of 2.5
                    // MiB is read into 1 MiB, then 2 MiB, then 2.5 MiB.
                    capacity = size - capacity < capacity ? size : capacity * 2;
                    uint8_t* grown = static_cast<uint8_t*>(std::realloc(_readBuffer, capacity));
                    ok = grown != nullptr;
                    if (!ok)
                        break;
                    _readBuffer = grown;
                }
                const zip_int64_t count = zip_fread(file, _readBuffer + got, capacity - got);
                if (count <= 0)
                {
                    ok = false;
                    if (count == 0) // the data ends before the size
                        TakeInconsistencyText(errorText);
                    else
                        errorText = zip_error_strerror(zip_file_get_error(file));
                }
                else
                {
                    got += static_cast<uint32_t>(count);
                }
            }
            // One read more: libzip checks the checksum when it reaches the end, and data beyond
            // the size means the size is not the entry's.
            uint8_t extra = 0;
            const zip_int64_t extraCount = ok ? zip_fread(file, &extra, 1) : 0;
            if (extraCount < 0)
                errorText = zip_error_strerror(zip_file_get_error(file));
            else if (extraCount > 0)
                TakeInconsistencyText(errorText);
            ok = ok && extraCount == 0;
            // The size becomes visible only once the whole entry has arrived and passed its
            // checks.
            if (ok)
                _readSize = size;
            zip_fclose(file);
        }
        else
        {
            _zip.TakeErrorText(errorText);
        }
    }
    if (!ok)
    {
        // The allocation failures are the steps above that set no text of their own, hence this
        // default.
        if (errorText.IsEmpty())
            errorText = "Malloc failure";
        REPORT_ERROR("mz_zip_extract_to_mem failed\nzip: %s\nfile: %s\nerror: %s", _zip.GetName(),
                     _entryName.GetBuffer(), errorText.GetBuffer());
        // Dropping the partly filled buffer keeps CanRead false, so a broken entry is never seen
        // as data.
        std::free(_readBuffer);
        _readBuffer = nullptr;
        _readSize = 0;
        return false;
    }
    return true;
}

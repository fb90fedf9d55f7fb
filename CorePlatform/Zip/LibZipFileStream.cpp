#include "CorePlatform/Zip/LibZipFileStream.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Zip/LibZip.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <zip.h>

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
    if (count > _readSize - _readPosition)
        return false;
    std::memcpy(dst, _readBuffer + _readPosition, count);
    return true;
}

bool LibZipFileStream::Read(void* dst, uint32_t count)
{
    if (!ASSERT(_readBuffer != NULL) || !ASSERT(dst != NULL))
        return false;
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
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
    {
        _zip.TakeErrorText(errorText);
        REPORT_ERROR("mz_zip_file_stat failed\nzip: %s\nfile: %s\nerror: %s", _zip.GetName(), _entryName.GetBuffer(),
                     errorText.GetBuffer());
        return false;
    }

    OUTPUT_PRINT("Allocating memory to read zip file stream { ArchivePath:%s , FileName:%s , SizeInMb:%.2f }",
                 _zip.GetName(), _entryName.GetBuffer(), static_cast<double>(stat.size) / 1048576.0);
    // Sizes and positions are 32-bit: a larger entry cannot be held.
    bool ok = stat.size < std::numeric_limits<uint32_t>::max();
    if (ok)
    {
        _readSize = static_cast<uint32_t>(stat.size);
        _readBuffer = static_cast<uint8_t*>(std::malloc(_readSize > 0 ? _readSize : 1));
        ok = _readBuffer != nullptr;
    }
    if (ok)
    {
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
        ok = file != nullptr;
        if (ok)
        {
            // The whole entry, then one read more: libzip checks the checksum when it reaches the end.
            const zip_int64_t got = zip_fread(file, _readBuffer, _readSize);
            uint8_t extra = 0;
            ok = got == static_cast<zip_int64_t>(_readSize) && zip_fread(file, &extra, 1) == 0;
            if (!ok)
                errorText = zip_error_strerror(zip_file_get_error(file));
            zip_fclose(file);
        }
        else
        {
            _zip.TakeErrorText(errorText);
        }
    }
    if (!ok)
    {
        if (errorText.IsEmpty())
            errorText = "Malloc failure";
        REPORT_ERROR("mz_zip_extract_to_mem failed\nzip: %s\nfile: %s\nerror: %s", _zip.GetName(),
                     _entryName.GetBuffer(), errorText.GetBuffer());
        std::free(_readBuffer);
        _readBuffer = nullptr;
        _readSize = 0;
        return false;
    }
    return true;
}

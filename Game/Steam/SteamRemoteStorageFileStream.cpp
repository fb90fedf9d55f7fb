/*
 * Keeps a cloud file in memory while it is read or written. OpenToRead fetches the whole file into
 * a heap buffer that Peek and Read then serve, while Write gathers bytes that SaveToRemoteStorage
 * hands over in one piece. The read buffer must be released with FreeReadBuffer before the stream
 * is destroyed.
 */
#include "Game/Steam/SteamRemoteStorageFileStream.h"

#include "Core/Network/OnlinePlatformRemoteStorage.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamInterfaces.h"

#include <cstdio>

SteamRemoteStorageFileStream::SteamRemoteStorageFileStream() = default;

SteamRemoteStorageFileStream::~SteamRemoteStorageFileStream()
{
    ASSERT(_readBuffer == NULL);
}

const char* SteamRemoteStorageFileStream::GetName(char* out)
{
    // The name is only shown: a long file name is cut to what fits beside the wrapping text.
    constexpr int kWrappingLength = static_cast<int>(sizeof("SteamRemoteStorageFileStream()"));
    // The wrapping text takes 31 characters with its terminator, which leaves kStreamNameCapacity
    // - 31 for the name. out must have room for kStreamNameCapacity characters.
    std::snprintf(out, kStreamNameCapacity, "SteamRemoteStorageFileStream(%.*s)", kStreamNameCapacity - kWrappingLength,
                  fileName.GetBuffer());
    return out;
}

bool SteamRemoteStorageFileStream::Peek(void* dst, uint32_t count)
{
    return PeekFromBuffer(_readBuffer, static_cast<uint32_t>(_readBufferSize), static_cast<uint32_t>(_readPosition),
                          dst, count);
}

bool SteamRemoteStorageFileStream::Read(void* dst, uint32_t count)
{
    // The helper advances this unsigned copy, which is then stored back; Peek passes the position
    // without storing it, so it stays put.
    uint32_t position = static_cast<uint32_t>(_readPosition);
    const bool isRead = ReadFromBuffer(_readBuffer, static_cast<uint32_t>(_readBufferSize), position, dst, count);
    _readPosition = static_cast<int32_t>(position);
    return isRead;
}

void SteamRemoteStorageFileStream::Write(const void* data, uint32_t count)
{
    if (count == 0)
        return;
    // Subtracting keeps the test itself from overflowing: with 2147483000 bytes held, 647 more fit
    // and 648 are refused whole.
    if (!ASSERT(CanWrite()) || !ASSERT(count <= static_cast<uint32_t>(INT32_MAX - _writeBuffer.RawSize())))
        return;
    _writeBuffer.Append(data, static_cast<int32_t>(count), true);
}

bool SteamRemoteStorageFileStream::OpenToRead(const char* name)
{
    OUTPUT_PRINT("Opening SteamRemoteStorageFileStream (to read) : %s", name);
    fileName = name;
    ASSERT(_readBuffer == NULL);
    ASSERT(_readBufferSize == 0);
    ASSERT(_readPosition == 0);
    const bool isOpen = ReadWholeFile();
    // A failed read may already have allocated the buffer; freeing it here lets the caller destroy
    // the stream without the destructor's assert.
    if (!isOpen)
        FreeReadBuffer();
    return isOpen;
}

bool SteamRemoteStorageFileStream::ReadWholeFile()
{
    OnlinePlatformRemoteStorage* storage = SteamRemoteStorage();
    if (storage == nullptr)
        return false;
    if (!storage->CloudFileExists(fileName))
    {
        OUTPUT_PRINT("SteamRemoteStorage file does not exist : %s", fileName.GetBuffer());
        return false;
    }
    const int32_t size = storage->GetCloudFileSize(fileName);
    // An empty file is treated like a missing one, so an open stream has at least one byte.
    if (size <= 0)
    {
        OUTPUT_PRINT("SteamRemoteStorage file size is 0 : %s", fileName.GetBuffer());
        return false;
    }
    _readBuffer = new uint8_t[static_cast<uint32_t>(size)];
    _readBufferSize = size;
    // A short read is a failure too: 90 bytes of 100 are not passed on as a file.
    if (storage->ReadCloudFile(fileName, _readBuffer, size) != size)
    {
        REPORT_ERROR("SteamRemoteStorage failed to read file : %s", fileName.GetBuffer());
        return false;
    }
    return true;
}

void SteamRemoteStorageFileStream::OpenToWrite(const char* name)
{
    OUTPUT_PRINT("Opening SteamRemoteStorageFileStream (to write) : %s", name);
    fileName = name;
    // Bytes left from earlier use would be saved under the new name.
    ASSERT(_writeBuffer.RawSize() == 0);
}

void SteamRemoteStorageFileStream::FreeReadBuffer()
{
    delete[] _readBuffer;
    _readBuffer = nullptr;
    _readBufferSize = 0;
    _readPosition = 0;
}

void SteamRemoteStorageFileStream::SaveToRemoteStorage()
{
    const int32_t size = _writeBuffer.RawSize();
    // With nothing written the cloud is not touched, so an existing file of that name keeps its
    // content. This also makes the call harmless for a stream that was only read.
    if (size == 0)
        return;
    OUTPUT_PRINT("Saving %d bytes to SteamRemoteStorage : %s", size, fileName.GetBuffer());
    OnlinePlatformRemoteStorage* storage = SteamRemoteStorage();
    if (storage != nullptr && !storage->WriteCloudFile(fileName, _writeBuffer.RawBegin(), size))
        OUTPUT_PRINT("SteamRemoteStorage failed to write to file : %s", fileName.GetBuffer());
}

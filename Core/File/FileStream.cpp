#include "Core/File/FileStream.h"

#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/File/StreamBuffer.h"
#include "Core/String/StringLib.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/Output.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

FileStream::~FileStream()
{
    ASSERT(_file == NULL);
    ASSERT(_streamBuffer == NULL);
}

void FileStream::OpenFile(StreamBuffer* streamBuffer, bool forWrite, const char* path)
{
    // An open stream stays on its file: the owner must close it first.
    const bool isFileClosed = ASSERT(_file == NULL);
    const bool isBufferFree = ASSERT(_streamBuffer == NULL);
    if (!isFileClosed || !isBufferFree)
        return;
    if (forWrite)
    {
        ASSERT(streamBuffer == NULL);
        OpenToWrite(path);
    }
    else
    {
        OpenToRead(streamBuffer, path);
    }
    openTime = GetMillisecondTime();
}

void FileStream::OpenToRead(StreamBuffer* streamBuffer, const char* path)
{
    if (!ASSERT(g_fileSystem != NULL))
        return;
    _file = g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Binary);
    if (_file == nullptr)
        return;
    if (!ASSERT(streamBuffer != NULL))
    {
        Close();
        return;
    }
    const int32_t size = _file->GetSize();
    if (size < 0 || static_cast<uint32_t>(size) > kMaxReadFileSize)
    {
        REPORT_ERROR("File is too large to read: %s (%d bytes, at most %u)", path, size, kMaxReadFileSize);
        Close();
        return;
    }
    _streamBuffer = streamBuffer;
    _readBufferSize = static_cast<uint32_t>(size);
    _readBuffer = _streamBuffer->Lock(_file->Name(), _readBufferSize);
    _readPosition = 0;
    // The buffer may hold what an earlier file left in it: never hand that out as this file's content.
    const bool isRead = _readBufferSize == 0 || _file->Read(_readBuffer, 1, static_cast<int32_t>(_readBufferSize));
    if (!ASSERT_AS(isRead, "_file->Read(_readBuffer, _readBufferSize)"))
        Close();
}

void FileStream::OpenToWrite(const char* path)
{
    if (!ASSERT(g_fileSystem != NULL))
        return;
    const int targetLength = std::snprintf(targetPath, sizeof(targetPath), "%s", path);
    const int temporaryLength = std::snprintf(temporaryPath, sizeof(temporaryPath), "%s.tmp", path);
    if (targetLength < 0 || temporaryLength < 0 || temporaryLength >= static_cast<int>(sizeof(temporaryPath)))
    {
        REPORT_ERROR("File path is too long to write: %s", path);
        targetPath[0] = '\0';
        temporaryPath[0] = '\0';
        return;
    }
    isWriteFailed = false;
    _file = g_fileSystem->OpenFile(temporaryPath, FileAccess::Write, FileTranslation::Binary);
}

void FileStream::ReleaseReadBuffer()
{
    if (_streamBuffer != nullptr)
    {
        ASSERT(_streamBuffer->IsLocked());
        _streamBuffer->Unlock(_readBuffer);
    }
    _streamBuffer = nullptr;
    _readBuffer = nullptr;
    _readBufferSize = 0;
    _readPosition = 0;
}

bool FileStream::Close()
{
    // Without the file system (gone at teardown) the finished file cannot be moved into place either.
    const bool wasWriting = _file != nullptr && _file->Access() == FileAccess::Write && g_fileSystem != nullptr;
    if (_file != nullptr && g_fileSystem != nullptr)
        g_fileSystem->CloseFile(_file);
    _file = nullptr;
    ReleaseReadBuffer();
    if (!wasWriting)
        return true;
    // Replace the target only with a complete file; a failed one is dropped and the old file stays.
    bool isPlaced = false;
    if (isWriteFailed)
    {
        REPORT_ERROR("Failed to write file: %s", targetPath);
        g_fileSystem->DeleteFile(temporaryPath, false);
    }
    else if (g_fileSystem->Rename(temporaryPath, targetPath) != 0)
    {
        REPORT_ERROR("Failed to replace file: %s", targetPath);
        g_fileSystem->DeleteFile(temporaryPath, false);
    }
    else
    {
        isPlaced = true;
    }
    targetPath[0] = '\0';
    temporaryPath[0] = '\0';
    isWriteFailed = false;
    return isPlaced;
}

const char* FileStream::GetName(char* out)
{
    out[0] = '\0';
    if (!ASSERT(_file != NULL))
        return out;
    const char* name = _file->Access() == FileAccess::Write ? targetPath : _file->Name();
    StringCopy(out, kStreamNameCapacity, name);
    return out;
}

bool FileStream::CanRead()
{
    return _file != nullptr && _file->Access() == FileAccess::Read;
}

bool FileStream::CanWrite()
{
    return _file != nullptr && _file->Access() == FileAccess::Write;
}

const uint8_t* FileStream::GetReadBuffer()
{
    ASSERT(_readBuffer != NULL);
    return _readBuffer;
}

bool FileStream::Peek(void* dst, uint32_t count)
{
    if (_readBuffer == nullptr)
        return false;
    return PeekFromBuffer(_readBuffer, _readBufferSize, _readPosition, dst, count);
}

bool FileStream::Read(void* dst, uint32_t count)
{
    if (_readBuffer == nullptr)
        return false;
    return ReadFromBuffer(_readBuffer, _readBufferSize, _readPosition, dst, count);
}

uint32_t FileStream::GetReadRemaining()
{
    return _readPosition < _readBufferSize ? _readBufferSize - _readPosition : 0;
}

void FileStream::Write(const void* data, uint32_t count)
{
    if (!ASSERT(_file != NULL))
        return;
    if (count == 0)
        return;
    if (!_file->WriteBytes(data, static_cast<int32_t>(count)))
        isWriteFailed = true;
}

void FileStream::RewindToWrite()
{
    if (!ASSERT(_file != NULL && _file->Access() == FileAccess::Write))
        return;
    _file->Rewind();
}

void FileStream::FinishRead()
{
    if (!ASSERT(_file != NULL && _file->Access() == FileAccess::Read &&
                _file->Translation() == FileTranslation::Binary))
        return;
    while (_readPosition < _readBufferSize)
    {
        const uint8_t c = _readBuffer[_readPosition];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
        {
            REPORT_ERROR("Not all content in file was read: %s", _file->Name());
            return;
        }
        ++_readPosition;
    }
}

/*
 * Serves reads from the caller's block or collects writes in a growing buffer; a stream without a
 * block is a writing one. Reads and peeks hand the block, its size and readPosition to the helpers
 * in Stream, and Read moves the position where Peek leaves it.
 */
#include "Core/File/MemoryStream.h"

#include "Core/Utility/Output.h"

#include <cstddef>
#include <cstdio>

MemoryStream::MemoryStream()
    : writeBuffer(kWriteBufferCapacity)
{
}

MemoryStream::MemoryStream(const void* _readBytes, uint32_t _readSize)
    : writeBuffer(kWriteBufferCapacity)
    , readBytes(static_cast<const uint8_t*>(_readBytes))
    , readSize(_readSize)
{
    ASSERT(_readBytes != NULL);
}

const char* MemoryStream::GetName(char* out)
{
    std::snprintf(out, kStreamNameCapacity, "%s", "MemoryStream");
    return out;
}

const uint8_t* MemoryStream::GetReadBuffer()
{
    ASSERT(false);
    return nullptr;
}

uint32_t MemoryStream::GetReadBufferSize()
{
    ASSERT(false);
    return 0;
}

bool MemoryStream::Peek(void* dst, uint32_t count)
{
    // A writing stream answers false here, before the helper would assert on the null block.
    if (readBytes == nullptr)
        return false;
    return PeekFromBuffer(readBytes, readSize, readPosition, dst, count);
}

bool MemoryStream::Read(void* dst, uint32_t count)
{
    if (readBytes == nullptr)
        return false;
    return ReadFromBuffer(readBytes, readSize, readPosition, dst, count);
}

void MemoryStream::Write(const void* data, uint32_t count)
{
    if (!ASSERT(CanWrite()))
        return;
    writeBuffer.Append(data, static_cast<int32_t>(count), true);
}

#include "Core/File/StreamBuffer.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstddef>

StreamBuffer::~StreamBuffer()
{
    ASSERT(fixedBuffer == NULL);
    ASSERT(fixedBufferSize == 0);
    ASSERT(!isLocked);
    delete[] fixedBuffer;
}

void StreamBuffer::Setup(uint32_t _fixedBufferSize)
{
    ASSERT(_fixedBufferSize > 0);
    ASSERT(fixedBufferSize == 0);
    if (!ASSERT(fixedBuffer == NULL))
        return;
    fixedBuffer = new uint8_t[_fixedBufferSize];
    fixedBufferSize = _fixedBufferSize;
}

void StreamBuffer::Teardown()
{
    // A stream still reads from the buffer: it stays until the destructor.
    if (!ASSERT(!isLocked))
        return;
    delete[] fixedBuffer;
    fixedBuffer = nullptr;
    fixedBufferSize = 0;
}

uint8_t* StreamBuffer::Lock(const char* streamName, uint32_t size)
{
    if (isLocked)
        REPORT_ERROR("StreamBuffer already locked by '%s'", lockedBy);
    isLocked = true;
    StringCopy(lockedBy, sizeof(lockedBy), streamName != nullptr ? streamName : "");
    if (fixedBuffer == nullptr || size > fixedBufferSize)
    {
        OUTPUT_PRINT("Shared StreamBuffer not large enough for '%s'. Allocating custom buffer of %d bytes.", streamName,
                     static_cast<int>(size));
        // At least one byte, so an empty file still gets a buffer of its own to point at.
        return new uint8_t[size > 0 ? size : 1];
    }
    return fixedBuffer;
}

void StreamBuffer::Unlock(uint8_t* buffer)
{
    ASSERT(isLocked);
    isLocked = false;
    lockedBy[0] = '\0';
    if (buffer != nullptr && buffer != fixedBuffer)
        delete[] buffer;
}

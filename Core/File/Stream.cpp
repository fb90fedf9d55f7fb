#include "Core/File/Stream.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstdarg>
#include <cstddef>
#include <cstring>

bool Stream::PeekFromBuffer(const uint8_t* readBuffer, uint32_t readBufferSize, uint32_t readPosition, void* dstBuffer,
                            uint32_t count)
{
    if (!ASSERT(readBuffer != NULL) || !ASSERT(dstBuffer != NULL))
        return false;
    if (readPosition > readBufferSize || count > readBufferSize - readPosition)
        return false;
    std::memcpy(dstBuffer, readBuffer + readPosition, count);
    return true;
}

bool Stream::ReadFromBuffer(const uint8_t* readBuffer, uint32_t readBufferSize, uint32_t& readPosition, void* dstBuffer,
                            uint32_t count)
{
    if (!ASSERT(readBuffer != NULL) || !ASSERT(dstBuffer != NULL))
        return false;
    const uint32_t remaining = readPosition < readBufferSize ? readBufferSize - readPosition : 0;
    const uint32_t copied = count < remaining ? count : remaining;
    std::memcpy(dstBuffer, readBuffer + readPosition, copied);
    readPosition += copied;
    return copied == count;
}

bool Stream::ReadLine(Stream& stream, char* buffer, int32_t bufferSize)
{
    if (!ASSERT(buffer != NULL) || !ASSERT(bufferSize > 1))
        return false;
    char name[kStreamNameCapacity];
    bool isClean = true;
    int32_t length = 0;
    char c = 0;
    while (stream.Read(&c, 1))
    {
        if (c == '\r')
        {
            char next = 0;
            if (!stream.Read(&next, 1))
            {
                REPORT_ERROR("Bad data in text file. \\r not followed by \\n. Instead found EOF : %s",
                             stream.GetName(name));
                isClean = false;
            }
            else if (next != '\n')
            {
                REPORT_ERROR("Bad data in text file. '\\r' not followed by '\\n'. Instead found '%c' : %s", next,
                             stream.GetName(name));
                isClean = false;
            }
            break;
        }
        if (c == '\n')
        {
            REPORT_ERROR("Bad data in text file. \\n not preceded by \\r. %s", stream.GetName(name));
            isClean = false;
            break;
        }
        buffer[length++] = c;
        if (length >= bufferSize - 1)
        {
            REPORT_ERROR("Buffer overflow reading text file. %d chars is not enough to contain a line : %s", bufferSize,
                         stream.GetName(name));
            isClean = false;
            break;
        }
    }
    buffer[length] = '\0';
    return isClean;
}

void Stream::Print(Stream& stream, const char* format, ...)
{
    char text[kStreamPrintCapacity];
    va_list args;
    va_start(args, format);
    StringPrintWithVaList(text, sizeof(text), format, args);
    va_end(args);
    stream.Write(text, static_cast<uint32_t>(std::strlen(text)));
    stream.Write("\r\n", 2);
}

/*
 * Gives streams bounded copies out of a memory block, and line reading and printing built on the
 * virtual Peek, Read and Write. ReadLine peeks runs straight into the caller's buffer, then reads
 * only the part that belongs to the line, so the stream's position stays exact. A line end not
 * found whole inside a run is checked character by character afterwards.
 */
#include "Core/File/Stream.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstdarg>
#include <cstddef>
#include <cstring>

namespace
{
// The characters a line read peeks at once.
constexpr uint32_t kLineRunBytes = 64;
}

bool Stream::PeekFromBuffer(const uint8_t* readBuffer, uint32_t readBufferSize, uint32_t readPosition, void* dstBuffer,
                            uint32_t count)
{
    if (!ASSERT(readBuffer != NULL) || !ASSERT(dstBuffer != NULL))
        return false;
    // The position is tested first so that the unsigned subtraction cannot wrap. With size 10 and
    // position 8, a count of 3 is refused because 3 > 2.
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
    // A short read takes what is left: with 2 bytes remaining and a count of 5, 2 are copied, the
    // position reaches the end and the answer is false.
    const uint32_t copied = count < remaining ? count : remaining;
    std::memcpy(dstBuffer, readBuffer + readPosition, copied);
    readPosition += copied;
    return copied == count;
}

bool Stream::ReadLine(Stream& stream, char* buffer, int32_t bufferSize)
{
    if (!ASSERT(buffer != NULL) || !ASSERT(bufferSize > 1))
        return false;
    // The characters before the line end are taken a run at a time: a run is peeked and the part of
    // it before a line end read at once, instead of a virtual read per character.
    const uint32_t capacity = static_cast<uint32_t>(bufferSize - 1);
    uint32_t length = 0;
    while (length < capacity)
    {
        const uint32_t remaining = stream.GetReadRemaining();
        const uint32_t room = capacity - length;
        uint32_t run = remaining < kLineRunBytes ? remaining : kLineRunBytes;
        run = run < room ? run : room;
        if (run == 0 || !stream.Peek(buffer + length, run))
            break;
        uint32_t plain = 0;
        while (plain < run && buffer[length + plain] != '\r' && buffer[length + plain] != '\n')
            ++plain;
        // A sound line end in the run is read with the line.
        if (plain + 1 < run && buffer[length + plain] == '\r' && buffer[length + plain + 1] == '\n')
        {
            stream.Read(buffer + length, plain + 2);
            // Clears the peeked characters past the line, and these zeros also terminate the text,
            // as this return skips the terminator below. For "ab\r\ncd" run is 6 and plain 2: 4
            // bytes are read, and buffer[2] to buffer[5] become zero.
            std::memset(buffer + length + plain, 0, run - plain);
            return true;
        }
        stream.Read(buffer + length, plain);
        std::memset(buffer + length + plain, 0, run - plain);
        length += plain;
        // The run held a bare '\n', or a '\r' that was its last character or had no '\n' behind
        // it; the code below reads and judges it.
        if (plain < run)
            break;
    }
    char name[kStreamNameCapacity];
    // Data that ends without a line end is no error: the read of c fails and the line still counts
    // as clean.
    bool isClean = true;
    char c = 0;
    // Nothing more is read here, so the rest of the line stays in the stream for the next call.
    if (length >= capacity)
    {
        REPORT_ERROR("Buffer overflow reading text file. %d chars is not enough to contain a line : %s", bufferSize,
                     stream.GetName(name));
        isClean = false;
    }
    else if (stream.Read(&c, 1))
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
        }
        else
        {
            REPORT_ERROR("Bad data in text file. \\n not preceded by \\r. %s", stream.GetName(name));
            isClean = false;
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
    // Written separately, the line end takes no room in text.
    stream.Write("\r\n", 2);
}

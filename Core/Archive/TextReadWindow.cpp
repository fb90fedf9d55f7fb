#include "Core/Archive/TextReadWindow.h"

#include "Core/File/Stream.h"

const char* TextReadWindow::Ahead(Stream& stream, uint32_t& available, uint32_t& remaining)
{
    // A stream read from does not change its bytes, so where it ends is known from the last peek.
    const uint32_t position = stream.GetReadPosition();
    if (isPeeked && position >= base && position - base <= size)
    {
        const uint32_t offset = position - base;
        available = size - offset;
        remaining = end - position;
        // What is left of the window is enough, or is all the stream has left.
        if (available >= kLineBytes || available == remaining)
            return bytes + offset;
    }
    remaining = stream.GetReadRemaining();
    const uint32_t count = remaining < kCapacity ? remaining : kCapacity;
    isPeeked = false;
    available = 0;
    if (!stream.Peek(bytes, count))
        return nullptr;
    isPeeked = true;
    base = position;
    size = count;
    end = position + remaining;
    available = count;
    return bytes;
}

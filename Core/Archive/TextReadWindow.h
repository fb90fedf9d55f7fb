// The bytes just ahead of a text archive's read position, peeked a block at a
// time. A line read finds the line's end and checks its label in place here,
// and moves the stream once for the whole line, instead of peeking each run of
// characters through the stream. The block is kept inside the archive, so
// reading allocates nothing. It is only ever a copy: the stream keeps the read
// position, and a window the stream has moved away from is peeked again.
#pragma once

#include <cstdint>

class Stream;

class TextReadWindow
{
public:
    // A whole line of the archive's line reader (its buffer, less the terminator, and a line end)
    // always fits in what Ahead shows, unless the stream ends sooner.
    static constexpr uint32_t kLineBytes = 2050;
    static constexpr uint32_t kCapacity = 3 * kLineBytes;

    // The bytes from the stream's read position: available of them, which is at least
    // min(remaining, kLineBytes), remaining being what the stream has left. Null when the stream
    // could not be peeked.
    const char* Ahead(Stream& stream, uint32_t& available, uint32_t& remaining);

private:
    char bytes[kCapacity] = {};
    uint32_t size = 0;
    uint32_t base = 0; // the read position of bytes[0]
    uint32_t end = 0;  // the read position where the stream ends
    bool isPeeked = false;
};

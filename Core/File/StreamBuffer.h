// The large shared buffer into which file streams load whole files, so that
// loading thousands of data files does not allocate a buffer for each. One
// reading stream holds it at a time; the lock is a guard against nested use
// on the main thread, not a thread lock.
#pragma once

#include <cstdint>

constexpr uint32_t kStreamBufferNameCapacity = 256;

class StreamBuffer
{
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    void Setup(uint32_t _fixedBufferSize);
    void Teardown();

    // A buffer of at least size bytes for the named stream: the shared one when it is large enough,
    // else a private one that Unlock frees.
    uint8_t* Lock(const char* streamName, uint32_t size);
    void Unlock(uint8_t* buffer);

    bool IsLocked() const { return isLocked; }
    uint32_t GetSize() const { return fixedBufferSize; }

private:
    uint8_t* fixedBuffer = nullptr;
    uint32_t fixedBufferSize = 0;
    bool isLocked = false;
    char lockedBy[kStreamBufferNameCapacity] = {};
};

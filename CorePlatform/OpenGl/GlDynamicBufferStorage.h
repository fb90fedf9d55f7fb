// The OpenGL buffer object under a dynamic vertex or index ring: made at a fixed size, its ranges
// mapped for writing one at a time. A discarding map orphans the storage first, so draws still
// pending on the old storage keep it; every other map is unsynchronised, since its owner writes
// only behind what it has drawn. Buffers are bound through the copy-write target, which no vertex
// array or draw reads.
#pragma once

#include <cstdint>

class GlDynamicBufferStorage
{
public:
    GlDynamicBufferStorage() = default;
    ~GlDynamicBufferStorage();
    GlDynamicBufferStorage(const GlDynamicBufferStorage&) = delete;
    GlDynamicBufferStorage& operator=(const GlDynamicBufferStorage&) = delete;

    // byteSize bytes, contents undefined; failures reported with createCallText.
    void Create(uint64_t byteSize, const char* createCallText);
    // Unmaps first when mapped.
    void Release();

    // Where byteCount bytes at byteOffset are written, or null (reported with mapCallText) when the
    // map fails. The caller keeps the range inside the buffer.
    void* Map(uint64_t byteOffset, uint64_t byteCount, bool discard, const char* mapCallText);
    void Unmap(const char* unmapCallText);

    uint32_t Name() const { return name; }
    bool IsCreated() const { return name != 0; }
    bool IsMapped() const { return isMapped; }

private:
    uint32_t name = 0;
    uint64_t byteSize = 0;
    bool isMapped = false;
};

/*
 * Owns one OpenGL buffer and hands out write-only mappings of its ranges, one at a time. Create
 * comes first, then pairs of Map and Unmap, then Release.
 */
#include "CorePlatform/OpenGl/GlDynamicBufferStorage.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <epoxy/gl.h>

// Frees nothing itself: Release must have run before.
GlDynamicBufferStorage::~GlDynamicBufferStorage()
{
    ASSERT(!isMapped);
}

void GlDynamicBufferStorage::Create(uint64_t size, const char* createCallText)
{
    if (!ASSERT(name == 0))
        return;
    glGenBuffers(1, &name);
    glBindBuffer(GL_COPY_WRITE_BUFFER, name);
    glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(size), nullptr, GL_DYNAMIC_DRAW);
    const uint32_t error = GlTakeError();
    // The error is taken first, so it belongs to the creation.
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    if (error != 0)
    {
        ReportFailedResult(createCallText, error, __FILE__, __LINE__);
        glDeleteBuffers(1, &name);
        name = 0;
        return;
    }
    byteSize = size;
}

void GlDynamicBufferStorage::Release()
{
    // Ends an open mapping before the buffer goes; a second Release does nothing.
    if (isMapped)
        Unmap("glUnmapBuffer");
    if (name != 0)
        glDeleteBuffers(1, &name);
    name = 0;
    byteSize = 0;
}

void* GlDynamicBufferStorage::Map(uint64_t byteOffset, uint64_t byteCount, bool discard, const char* mapCallText)
{
    if (!ASSERT(name != 0) || !ASSERT(!isMapped) || !ASSERT(byteOffset + byteCount <= byteSize))
        return nullptr;
    glBindBuffer(GL_COPY_WRITE_BUFFER, name);
    // Gives the buffer fresh storage, while draws already issued keep reading the old one.
    if (discard)
        GL_CHECK(glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(byteSize), nullptr, GL_DYNAMIC_DRAW));
    // Unsynchronized mapping does not wait for the GPU, so without discard the caller must pass a
    // range no pending draw reads.
    const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
    void* bytes = glMapBufferRange(GL_COPY_WRITE_BUFFER, GLintptr(byteOffset), GLsizeiptr(byteCount), flags);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    if (bytes == nullptr)
    {
        ReportFailedResult(mapCallText, GlTakeError(), __FILE__, __LINE__);
        return nullptr;
    }
    isMapped = true;
    return bytes;
}

void GlDynamicBufferStorage::Unmap(const char* unmapCallText)
{
    if (!ASSERT(isMapped))
        return;
    // Cleared first, so a failed unmap still allows the next Map.
    isMapped = false;
    glBindBuffer(GL_COPY_WRITE_BUFFER, name);
    if (glUnmapBuffer(GL_COPY_WRITE_BUFFER) == GL_FALSE)
        ReportFailedResult(unmapCallText, GlTakeError(), __FILE__, __LINE__);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

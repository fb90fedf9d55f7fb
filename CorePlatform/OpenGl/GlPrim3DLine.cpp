/*
 * Lines go from the batch into a vertex ring and are drawn in the same call. RenderBuffers makes
 * room, locks, fills and unlocks, and DrawPending then issues the draw and moves the ring's start
 * past what was drawn. The ring is made on a device reset and released on a device loss, which
 * arrive only between Setup and Teardown.
 */
#include "CorePlatform/OpenGl/GlPrim3DLine.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "CorePlatform/OpenGl/GlResult.h"

GlPrim3DLine::GlPrim3DLine(Gl& gl_)
    : gl(gl_)
    , vertexBuffer(kGlPrim3DLineVertexLayout, kGlPrim3DLineVertexLayoutCount)
{
}

GlPrim3DLine::~GlPrim3DLine()
{
    ASSERT_AS(!isRegistered, "!isRegistered");
}

void GlPrim3DLine::Setup()
{
    // The flag keeps the callback registered at most once, however often Setup is called.
    if (isRegistered)
        return;
    isRegistered = true;
    gl.AddDeviceChangeCallback(this);
}

void GlPrim3DLine::Teardown()
{
    if (!isRegistered)
        return;
    isRegistered = false;
    gl.RemoveDeviceChangeCallback(this);
}

void GlPrim3DLine::ResetDeviceObjects(Gl&)
{
    vertexBuffer.Create();
    // A new buffer holds nothing, so offsets left from the one before must not carry over.
    vertexBuffer.vertexStartOffset = 0;
    vertexBuffer.verticesUsedCount = 0;
    vertexBuffer.discardOnNextLock = false;
}

void GlPrim3DLine::LoseDeviceObjects(Gl&)
{
    vertexBuffer.Release();
}

void GlPrim3DLine::RenderBuffersIfNeeded(int32_t verticesNeededCount)
{
    ProfilerScope scope("RenderBuffersIfNeeded");
    if (vertexBuffer.VerticesAvailableCount() < verticesNeededCount)
    {
        // Pending vertices are drawn before the offset returns to 0, as the draw still needs the
        // old offset. With 19,990 of 20,000 vertices behind it, a flush of 20 does not fit and
        // restarts here.
        DrawPending();
        vertexBuffer.vertexStartOffset = 0;
        vertexBuffer.discardOnNextLock = true;
    }
    ASSERT(verticesNeededCount <= vertexBuffer.VerticesAvailableCount());
}

void GlPrim3DLine::DrawPending()
{
    if (vertexBuffer.verticesUsedCount > 0)
    {
        vertexBuffer.Bind();
        GL_CHECK(glDrawArrays(GL_LINES, vertexBuffer.vertexStartOffset, vertexBuffer.verticesUsedCount));
        GlDrawCounts::CountDraw();
        glBindVertexArray(0);
    }
    // The next lines land behind the drawn ones, leaving alone vertices the device may still be
    // reading.
    vertexBuffer.vertexStartOffset += vertexBuffer.verticesUsedCount;
    vertexBuffer.verticesUsedCount = 0;
}

void GlPrim3DLine::RenderBuffers(const Lines& lines)
{
    const int32_t verticesNeededCount = lines.Count() * 2;
    if (verticesNeededCount == 0 || !vertexBuffer.IsCreated())
        return;
    RenderBuffersIfNeeded(verticesNeededCount);
    {
        ProfilerScope scope("FillBuffers");
        GlPrim3DLineVertex* vertices = vertexBuffer.Lock(verticesNeededCount);
        if (vertices == nullptr)
            return;
        for (int32_t i = 0; i < lines.Count(); ++i)
        {
            const Line& line = lines[i];
            vertices[i * 2] =
                GlPrim3DLineVertex{line.start.x, line.start.y, line.start.z, Color::ToArgb32(line.startColor)};
            vertices[i * 2 + 1] =
                GlPrim3DLineVertex{line.end.x, line.end.y, line.end.z, Color::ToArgb32(line.endColor)};
        }
        vertexBuffer.Unlock();
    }
    // The draw comes after Unlock, since a mapped buffer may not be drawn from.
    DrawPending();
}

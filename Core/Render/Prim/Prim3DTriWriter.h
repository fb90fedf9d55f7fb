// One indexed triangle list of the world-space triangle batcher as its device side draws it: the
// vertices and 16-bit indices it needs, and how they are written into the device's buffers. Indices
// count from the list's first vertex.
#pragma once

#include "Core/Render/Prim/Prim3DTriVertex.h"

#include <cstdint>

class Prim3DTriWriter
{
public:
    Prim3DTriWriter(int32_t vertexCount, int32_t indexCount)
        : vertexCount(vertexCount)
        , indexCount(indexCount)
    {
    }

    int32_t VertexCount() const { return vertexCount; }
    int32_t IndexCount() const { return indexCount; }
    // Writes exactly VertexCount vertices and IndexCount indices.
    virtual void Write(Prim3DTriVertex* vertices, uint16_t* indices) const = 0;

protected:
    ~Prim3DTriWriter() = default;

private:
    int32_t vertexCount;
    int32_t indexCount;
};

/*
 * Creates, stores and destroys prop surface triangles, whose memory comes from one shared pool.
 * That pool must be in g_propSurfaceTrianglePool before Create is called and stay there until the
 * last Destroy.
 */
#include "Game/Terrain/PropSurfaceTriangle.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"

#include <new>

Pool* g_propSurfaceTrianglePool = nullptr;

Pool* CreatePropSurfaceTrianglePool()
{
    // The pool is only returned; the caller has to put it in g_propSurfaceTrianglePool.
    auto* pool = new Pool(PropSurfaceTriangle::kPoolName, true);
    pool->Setup(sizeof(PropSurfaceTriangle), PropSurfaceTriangle::kPoolCapacity);
    return pool;
}

DEFINE_READ_WRITE_THROUGH_VISIT(PropSurfaceTriangle)

template <typename Io>
void PropSurfaceTriangle::Visit(Io& io)
{
    // Just the nine vectors are stored; decalBuildStamp is working state and is left out.
    io.Vector3("p0", p0);
    io.Vector3("p1", p1);
    io.Vector3("p2", p2);
    io.Vector3("n0", n0);
    io.Vector3("n1", n1);
    io.Vector3("n2", n2);
    io.Vector3("t0", t0);
    io.Vector3("t1", t1);
    io.Vector3("t2", t2);
}

const Vector3& PropSurfaceTriangle::GetVector(int32_t i) const
{
    // Positions come first, then normals, then tangents, so index 4 gives n1. An index out of
    // range is reported and gives p0.
    const Vector3* const vectors[kVectorCount] = {&p0, &p1, &p2, &n0, &n1, &n2, &t0, &t1, &t2};
    if (!ASSERT(i >= 0 && i < kVectorCount))
        return p0;
    return *vectors[i];
}

PropSurfaceTriangle* PropSurfaceTriangle::Create()
{
    if (!ASSERT(g_propSurfaceTrianglePool != NULL))
        return nullptr;
    void* memory = g_propSurfaceTrianglePool->Allocate(sizeof(PropSurfaceTriangle));
    if (!ASSERT(memory != NULL))
        return nullptr;
    // Built in pool memory, so it must end in Destroy, never in delete.
    return new (memory) PropSurfaceTriangle();
}

void PropSurfaceTriangle::Destroy(PropSurfaceTriangle* triangle)
{
    if (triangle == nullptr)
        return;
    // The destructor is called by hand because Release only takes back the memory.
    triangle->~PropSurfaceTriangle();
    if (ASSERT(g_propSurfaceTrianglePool != NULL))
        g_propSurfaceTrianglePool->Release(triangle);
}

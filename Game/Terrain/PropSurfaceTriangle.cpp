#include "Game/Terrain/PropSurfaceTriangle.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"

#include <new>

Pool* g_propSurfaceTrianglePool = nullptr;

namespace
{
template <typename Fields>
void VisitPropSurfaceTriangleFields(Fields fields, PropSurfaceTriangle& triangle)
{
    fields.Vector3("p0", triangle.p0);
    fields.Vector3("p1", triangle.p1);
    fields.Vector3("p2", triangle.p2);
    fields.Vector3("n0", triangle.n0);
    fields.Vector3("n1", triangle.n1);
    fields.Vector3("n2", triangle.n2);
    fields.Vector3("t0", triangle.t0);
    fields.Vector3("t1", triangle.t1);
    fields.Vector3("t2", triangle.t2);
}
}

Pool* CreatePropSurfaceTrianglePool()
{
    auto* pool = new Pool(PropSurfaceTriangle::kPoolName, true);
    pool->Setup(sizeof(PropSurfaceTriangle), PropSurfaceTriangle::kPoolCapacity);
    return pool;
}

void PropSurfaceTriangle::Read(Archive& archive)
{
    VisitPropSurfaceTriangleFields(FieldReader{archive}, *this);
}

void PropSurfaceTriangle::Write(Archive& archive)
{
    VisitPropSurfaceTriangleFields(FieldWriter{archive}, *this);
}

const Vector3& PropSurfaceTriangle::GetVector(int32_t i) const
{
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
    return new (memory) PropSurfaceTriangle();
}

void PropSurfaceTriangle::Destroy(PropSurfaceTriangle* triangle)
{
    if (triangle == nullptr)
        return;
    triangle->~PropSurfaceTriangle();
    if (ASSERT(g_propSurfaceTrianglePool != NULL))
        g_propSurfaceTrianglePool->Release(triangle);
}

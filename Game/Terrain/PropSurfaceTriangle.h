// One world-space triangle of a walkable prop (a bridge deck, a ramp, a rock) as the map bakes it:
// its corners, a normal and a decal vector per corner. The records come from one pool shared by
// every prop surface, since a map holds thousands of them and loads them all at once.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"

#include <cstdint>

class Pool;

class PropSurfaceTriangle : public Archivable
{
public:
    static constexpr const char* kPoolName = "TerrainPropSurfaceTrianglePool";
    // Records held in the pool's block; more come from the heap.
    static constexpr uint32_t kPoolCapacity = 35000;

    PropSurfaceTriangle() = default;
    PropSurfaceTriangle(const PropSurfaceTriangle&) = default;
    PropSurfaceTriangle& operator=(const PropSurfaceTriangle&) = default;
    virtual ~PropSurfaceTriangle() = default;

    // "p0", "p1", "p2", "n0", "n1", "n2", "t0", "t1", "t2", one Vector3 each; the index is not archived.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The nine vectors in their archive order.
    static constexpr int32_t kVectorCount = 9;
    const Vector3& GetVector(int32_t i) const;

    // A record taken from g_propSurfaceTrianglePool (the heap past its capacity), default-made; null,
    // reported, without the pool.
    static PropSurfaceTriangle* Create();
    // Back to the pool (or the heap) it came from; null is ignored.
    static void Destroy(PropSurfaceTriangle* triangle);

    Vector3 p0;
    Vector3 p1;
    Vector3 p2;
    Vector3 n0;
    Vector3 n1;
    Vector3 n2;
    Vector3 t0;
    Vector3 t1;
    Vector3 t2;
    int32_t index = -1;
    // The decal build of the surface that last added the triangle to a decal mesh, so that a
    // triangle listed in several cells joins a mesh once; not archived, not in any checksum.
    uint32_t decalBuildStamp = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The pool of the triangle records, made with the game's systems and set up at once.
Pool* CreatePropSurfaceTrianglePool();
extern Pool* g_propSurfaceTrianglePool;

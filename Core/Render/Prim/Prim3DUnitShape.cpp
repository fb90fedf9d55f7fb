/*
 * Builds the unit shapes as vertex positions and 16-bit triangle lists on the CPU. Build picks one
 * builder by shape, and the result is returned by value, so no state is shared between calls. The
 * sphere starts as an octahedron whose triangles are split pass by pass and become indices only
 * after the last pass. Cylinder and cone share one ring-based builder, while the box is a fixed
 * table.
 */
#include "Core/Render/Prim/Prim3DUnitShape.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

namespace
{
// Tied to kSphereVertexCount and kSphereTriCount. Each pass turns one triangle into four and adds
// three vertices per old triangle: triangles go 8, 32, 128, 512 and vertices 6, 30, 126, 510.
constexpr int32_t kUnitSpherePassCount = 3;
// 2 pi as the round shapes have always been built with it.
constexpr float kUnitRoundTwoPi = 6.2831855f;

// Normalizing pushes the midpoint of the chord out to radius 1: between (1,0,0) and (0,1,0) the
// average (0.5,0.5,0) has length 0.707 and becomes (0.707,0.707,0).
Vector3 UnitSphereMidpoint(const Vector3& a, const Vector3& b)
{
    Vector3 midpoint = (a + b) * 0.5f;
    return midpoint.Normalize();
}
}

Prim3DUnitShape Prim3DUnitShape::Build(Prim3DShape shape)
{
    switch (shape)
    {
    case Prim3DShape::Sphere:
        return BuildSphere();
    case Prim3DShape::Cylinder:
        return BuildRound(false);
    case Prim3DShape::Cone:
        return BuildRound(true);
    case Prim3DShape::Box:
        return BuildBox();
    case Prim3DShape::Invalid:
        break;
    }
    // Reached by Invalid through its break and by a number with no case, which skips the switch
    // body.
    ASSERT(false);
    return Prim3DUnitShape();
}

void Prim3DUnitShape::AddTriangle(int32_t a, int32_t b, int32_t c)
{
    // The narrowing to 16 bits loses nothing here: the largest index is 509, the sphere's last
    // vertex.
    indices.push_back(static_cast<uint16_t>(a));
    indices.push_back(static_cast<uint16_t>(b));
    indices.push_back(static_cast<uint16_t>(c));
}

Prim3DUnitShape Prim3DUnitShape::BuildSphere()
{
    Prim3DUnitShape shape;
    shape.positions = {Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f),
                       Vector3(0.0f, 0.0f, 1.0f), Vector3(-1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)};
    struct Tri
    {
        int32_t a, b, c;
    };
    std::vector<Tri> tris = {{0, 2, 5}, {0, 3, 2}, {0, 4, 3}, {0, 5, 4}, {1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 2}};
    for (int32_t pass = 0; pass < kUnitSpherePassCount; ++pass)
    {
        // The count is fixed before the loop because the loop appends to tris; the new triangles
        // wait for the next pass.
        const size_t passTriCount = tris.size();
        for (size_t i = 0; i < passTriCount; ++i)
        {
            // A copy, since tris[i] is overwritten below and push_back may move the vector's
            // storage.
            const Tri tri = tris[i];
            // Midpoints are not shared between triangles: each triangle adds three vertices.
            const int32_t ab = static_cast<int32_t>(shape.positions.size());
            const int32_t bc = ab + 1;
            const int32_t ca = ab + 2;
            shape.positions.push_back(UnitSphereMidpoint(shape.positions[tri.a], shape.positions[tri.b]));
            shape.positions.push_back(UnitSphereMidpoint(shape.positions[tri.b], shape.positions[tri.c]));
            shape.positions.push_back(UnitSphereMidpoint(shape.positions[tri.c], shape.positions[tri.a]));
            // The child at corner a takes the parent's slot and the other three are appended. All
            // four keep the parent's winding, so the facing survives each pass.
            tris[i] = Tri{tri.a, ab, ca};
            tris.push_back(Tri{ca, bc, tri.c});
            tris.push_back(Tri{ca, ab, bc});
            tris.push_back(Tri{ab, tri.b, bc});
        }
    }
    ASSERT_AS(static_cast<int32_t>(shape.positions.size()) == kSphereVertexCount,
              "currentVertexCount == finalVertexCount");
    ASSERT_AS(static_cast<int32_t>(tris.size()) == kSphereTriCount, "currentTriCount == finalTriCount");
    for (const Tri& tri : tris)
        shape.AddTriangle(tri.a, tri.b, tri.c);
    return shape;
}

Prim3DUnitShape Prim3DUnitShape::BuildRound(bool isCone)
{
    Prim3DUnitShape shape;
    shape.positions.push_back(Vector3(0.0f, 0.0f, 0.0f));
    shape.positions.push_back(Vector3(0.0f, 0.0f, 1.0f));
    for (int32_t i = 0; i < kRoundSegmentCount; ++i)
    {
        // The angle is computed in float and only then widened for Cos and Sin; for i = 5 it is 5
        // / 20 of a turn, giving a point close to (0, 1, 0).
        const double angle = static_cast<double>(static_cast<float>(i) / kRoundSegmentCount * kUnitRoundTwoPi);
        shape.positions.push_back(
            Vector3(static_cast<float>(CMath::Cos(angle)), static_cast<float>(CMath::Sin(angle)), 0.0f));
    }
    if (!isCone)
    {
        // The top ring repeats the bottom ring's x and y in the same order, so a top vertex is
        // always its bottom vertex's index plus 20.
        for (int32_t i = 0; i < kRoundSegmentCount; ++i)
        {
            const Vector3& bottom = shape.positions[size_t(2 + i)];
            shape.positions.push_back(Vector3(bottom.x, bottom.y, 1.0f));
        }
    }
    // Vertices 0 and 1 are the centre of the base and the apex or top centre, so the rings start
    // at 2 and 22. A cone has 22 vertices and 40 triangles, a cylinder 42 and 80.
    constexpr int32_t kRing = 2;
    constexpr int32_t kTopRing = kRing + kRoundSegmentCount;
    for (int32_t i = 0; i < kRoundSegmentCount; ++i)
    {
        // Wraps the last segment to the first vertex: i = 19 gives n = 0, which closes the ring
        // without a duplicate vertex.
        const int32_t n = (i + 1) % kRoundSegmentCount;
        shape.AddTriangle(0, kRing + n, kRing + i);
        if (isCone)
        {
            shape.AddTriangle(1, kRing + i, kRing + n);
            continue;
        }
        shape.AddTriangle(kRing + i, kRing + n, kTopRing + i);
        shape.AddTriangle(kRing + n, kTopRing + n, kTopRing + i);
        shape.AddTriangle(1, kTopRing + i, kTopRing + n);
    }
    return shape;
}

Prim3DUnitShape Prim3DUnitShape::BuildBox()
{
    Prim3DUnitShape shape;
    // Corners 0 to 3 lie at z = 0.5, and 4 to 7 repeat their x and y at z = -0.5. The six faces
    // share these eight corners, two triangles each, 36 indices in all.
    shape.positions = {Vector3(-0.5f, -0.5f, 0.5f), Vector3(-0.5f, 0.5f, 0.5f),   Vector3(0.5f, 0.5f, 0.5f),
                       Vector3(0.5f, -0.5f, 0.5f),  Vector3(-0.5f, -0.5f, -0.5f), Vector3(-0.5f, 0.5f, -0.5f),
                       Vector3(0.5f, 0.5f, -0.5f),  Vector3(0.5f, -0.5f, -0.5f)};
    shape.indices = {0, 1, 2, 2, 3, 0, 4, 5, 1, 1, 0, 4, 3, 2, 6, 6, 7, 3,
                     7, 6, 5, 5, 4, 7, 1, 5, 6, 6, 2, 1, 3, 7, 4, 4, 0, 3};
    return shape;
}

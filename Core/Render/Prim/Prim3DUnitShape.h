// The geometry of one unit shape of the world-space shape batcher, built once when the device's
// static buffers are made: a sphere of radius 1 about the origin (an octahedron subdivided three
// times), a cylinder and a cone of radius 1 from z = 0 to z = 1, and a cube of side 1 about the
// origin. Triangle lists of 16-bit indices; only positions are given.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Prim/Prim3DShape.h"

#include <cstdint>
#include <vector>

struct Prim3DUnitShape
{
    static constexpr int32_t kSphereVertexCount = 510;
    static constexpr int32_t kSphereTriCount = 512;
    // The segments around a cylinder or cone.
    static constexpr int32_t kRoundSegmentCount = 20;

    // Empty for a value outside the four shapes (reported).
    static Prim3DUnitShape Build(Prim3DShape shape);

    std::vector<Vector3> positions;
    std::vector<uint16_t> indices;

private:
    static Prim3DUnitShape BuildSphere();
    static Prim3DUnitShape BuildRound(bool isCone);
    static Prim3DUnitShape BuildBox();
    void AddTriangle(int32_t a, int32_t b, int32_t c);
};

// A polygon on the ground plane of at most four vertices, held in place: the
// footprints that detection and placement test against triangles and segments.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/LineSegment2.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class Triangle2;

class FixedPolygon2 : public Archivable
{
public:
    static constexpr int32_t kMaxVertexCount = 4;

    FixedPolygon2() = default;
    FixedPolygon2(const FixedPolygon2& rhs) = default;
    FixedPolygon2& operator=(const FixedPolygon2& rhs) = default;
    virtual ~FixedPolygon2() = default;

    // Archive form: count "vertexCount", then each vertex as Vector2 "vertex". A
    // count above four is reported and leaves the vertices as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The crossing test of Polygon2.
    bool Contains(const Vector2& p) const;
    // Edge i, from vertex i to the next.
    LineSegment2 Edge(int32_t i) const;
    // True when the segment crosses an edge.
    bool IntersectsSegment(const LineSegment2& segment) const;
    // True when either shape holds a vertex of the other or an edge of the triangle crosses the polygon.
    bool IntersectsTriangle(const Triangle2& triangle) const;

    FixedVector<Vector2, kMaxVertexCount> vertices;

private:
    template <typename Io>
    void Visit(Io& io);
};

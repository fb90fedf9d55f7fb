/*
 * Tests a small polygon against points, segments and triangles, treating its vertices as a closed
 * ring. Edge supplies the sides for IntersectsSegment, and IntersectsTriangle combines that test
 * with Contains. One Visit describes the archive form for both directions.
 */
#include "Core/Math/FixedPolygon2.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Math/Polygon2.h"
#include "Core/Math/Triangle2.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FixedPolygon2)

template <typename Io>
void FixedPolygon2::Visit(Io& io)
{
    VisitElementsByRule(
        io, "vertexCount", PlainCount{}, vertices.Count(),
        [&](int32_t count) {
            // The vertices that follow cannot line up with a count that was refused.
            if (!AcceptCountUpTo(io.archive, "vertexCount", count, kMaxVertexCount))
                return 0;
            // The slots are made up front because the element step below reaches each vertex by
            // index.
            vertices.Clear();
            for (int32_t i = 0; i < count; ++i)
                vertices.PushBack();
            return count;
        },
        [&](int32_t i) { io.Vector2("vertex", vertices[i]); });
}

bool FixedPolygon2::Contains(const Vector2& p) const
{
    return Polygon2::Contains(vertices.Begin(), vertices.Count(), p);
}

LineSegment2 FixedPolygon2::Edge(int32_t i) const
{
    if (!ASSERT_AS(vertices.IsIndexValid(i), "IsIndexValid(i)"))
        return LineSegment2();
    const Vector2& start = vertices[i];
    // The index wraps, so with four vertices edge 3 runs from vertex 3 back to vertex 0.
    const Vector2& end = vertices[(i + 1) % vertices.Count()];
    return LineSegment2(start, end - start);
}

bool FixedPolygon2::IntersectsSegment(const LineSegment2& segment) const
{
    // Only edges are tested: a segment inside the polygon that meets none of them gives false, as
    // does a polygon without vertices.
    for (int32_t i = 0; i < vertices.Count(); ++i)
    {
        if (segment.CrossingParameters(Edge(i), true).tValues.Count() > 0)
            return true;
    }
    return false;
}

bool FixedPolygon2::IntersectsTriangle(const Triangle2& triangle) const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        if (Contains(triangle.Vertex(i)))
            return true;
    }
    for (const Vector2& vertex : vertices)
    {
        float distanceSquared = 0.0f;
        bool isInside = false;
        triangle.ClosestPoint(vertex, distanceSquared, isInside);
        if (isInside)
            return true;
    }
    // Shapes can overlap with no vertex of either inside the other, like the two triangles of a
    // six-pointed star; only their edges show it.
    for (int32_t i = 0; i < 3; ++i)
    {
        if (IntersectsSegment(triangle.Edge(i)))
            return true;
    }
    return false;
}

/*
 * Tests points against a polygon, measures its area and winding, and finds a corner that can be
 * cut off as an ear. The sign of SignedArea tells the winding, IsConvexVertex compares a corner's
 * turn with it, and FindEar accepts a convex corner when the crossing test finds no other vertex
 * in its triangle. The edge loops pair vertex i with j, the one before it; j starts at the last
 * vertex, which closes the outline.
 */
#include "Core/Math/Polygon2.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/LineSegment2.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(Polygon2)

template <typename Io>
void Polygon2::Visit(Io& io)
{
    io.DynamicList("vertexCount", "vertex", vertices);
}

bool Polygon2::Contains(const Vector2& p) const
{
    return Contains(vertices.Begin(), vertices.Count(), p);
}

bool Polygon2::Contains(const Vector2* points, int32_t count, const Vector2& p)
{
    bool isInside = false;
    for (int32_t i = 0, j = count - 1; i < count; j = i++)
    {
        const Vector2& vi = points[i];
        const Vector2& vj = points[j];
        // Each edge owns its lower end but not its upper one, so an outline that passes through
        // height p.y at a vertex is counted once there. Level edges never qualify, which keeps dy
        // below from being 0.
        const bool spansY = (vi.y <= p.y && p.y < vj.y) || (vj.y <= p.y && p.y < vi.y);
        if (!spansY)
            continue;
        const float dx = vj.x - vi.x;
        const float dy = vj.y - vi.y;
        const float crossingX = static_cast<float>((static_cast<double>(p.y) - vi.y) * dx / dy + vi.x);
        if (crossingX > p.x)
            isInside = !isInside;
    }
    return isInside;
}

float Polygon2::SignedArea() const
{
    const int32_t count = vertices.Count();
    double sum = 0.0;
    for (int32_t i = 0, j = count - 1; i < count; j = i++)
    {
        const Vector2& vi = vertices[i];
        const Vector2& vj = vertices[j];
        // For the clockwise unit square (0, 0), (0, 1), (1, 1), (1, 0) only the edge at x = 1 adds
        // anything, (1 - 0) * (1 + 1) = 2, and half of that is the area 1.
        sum += (static_cast<double>(vj.y) - vi.y) * (static_cast<double>(vj.x) + vi.x);
    }
    return static_cast<float>(0.5 * sum);
}

void Polygon2::Reverse()
{
    for (int32_t i = 0, j = vertices.Count() - 1; i < j; ++i, --j)
    {
        const Vector2 swap = vertices[i];
        vertices[i] = vertices[j];
        vertices[j] = swap;
    }
}

bool Polygon2::IsConvexVertex(int32_t i) const
{
    const int32_t count = vertices.Count();
    if (!ASSERT_AS(vertices.IsIndexValid(i), "IsIndexValid(i)"))
        return false;
    const Vector2& previous = vertices[(i + count - 1) % count];
    const Vector2& current = vertices[i];
    const Vector2& next = vertices[(i + 1) % count];
    const Vector2 a = next - current;
    const Vector2 b = previous - current;
    const float angle = -ATan2(LineSegment2::Cross(a, b), Vector2::Dot(a, b));
    // The two signs are compared with each other, so the test works for either winding. SignedArea
    // walks the whole outline on each call.
    return (angle > 0.0f) == (SignedArea() > 0.0f);
}

int32_t Polygon2::FindEar() const
{
    const int32_t count = vertices.Count();
    if (count < 3)
        return -1;
    // A triangle is its own ear, so neither its turn nor its contents are tested.
    if (count == 3)
        return 0;
    for (int32_t i = 0; i < count; ++i)
    {
        if (!IsConvexVertex(i))
            continue;
        const int32_t previous = (i + count - 1) % count;
        const int32_t next = (i + 1) % count;
        Polygon2 ear;
        ear.vertices.PushBack(vertices[previous]);
        ear.vertices.PushBack(vertices[i]);
        ear.vertices.PushBack(vertices[next]);
        bool isEmpty = true;
        for (int32_t j = 0; j < count && isEmpty; ++j)
        {
            if (j != i && j != previous && j != next && ear.Contains(vertices[j]))
                isEmpty = false;
        }
        if (isEmpty)
            return i;
    }
    return -1;
}

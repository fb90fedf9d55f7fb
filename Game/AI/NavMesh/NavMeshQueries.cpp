// The point-location, clear-position and map-bound operations of NavMesh.
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"
#include "Game/World/World.h"

#include <algorithm>

namespace
{
// The inset of the map's bounds on both the near and the far side: a grid 101 wide spans 0.5 to
// 99.5.
constexpr float kNearCorner = 0.5f;
// A push of MoveToClearPosition goes this far past the clearance radius.
constexpr float kClearPositionStepMargin = 0.05f;
// A push direction this close to the reverse of the last one counts as reversed.
constexpr float kReversedPushTolerance = 0.001f;
// Compared with a squared distance, so it stands for about 0.003 units.
constexpr float kOnBlockedGround = 0.00001f;
constexpr float kWalkableSearchStep = 0.1f;

// The inside lies to the right of the way from a to b, with y pointing up. For a (0, 0) and b (1,
// 0), the point (0, 1) gives -1 < 0 and is outside, while (0, -1) gives 1 against 0 and is not. A
// point on the line gives equal products and is not outside. The products are formed in double but
// compared as float, so differences too small for a float count as on the line.
bool IsOutsideEdge(const Vector2& a, const Vector2& b, const Vector2& p)
{
    const double left = (static_cast<double>(b.x) - p.x) * (static_cast<double>(a.y) - p.y);
    const double right = (static_cast<double>(a.x) - p.x) * (static_cast<double>(b.y) - p.y);
    return static_cast<float>(left) < static_cast<float>(right);
}

// Kinds other than walkable and blocked accept any triangle.
bool IsOfKind(const NavTriangle* t, int32_t kind)
{
    if (kind == NavTrianglePatchGrid::kKindWalkable)
        return t->blockerCount < 1;
    if (kind == NavTrianglePatchGrid::kKindBlocked)
        return t->blockerCount > 0;
    return true;
}

bool Contains(const NavTriangle* t, const Vector2& position)
{
    float squared = 0.0f;
    bool isInside = false;
    t->GetTriangle2().ClosestPoint(position, squared, isInside);
    return isInside;
}
} // namespace

NavTriangle* NavMesh::FindTriangle(const Vector2& position) const
{
    Point cell;
    if (!trianglePatchGrid.FindCell(position, cell))
        return nullptr;
    const TriangleList& list = trianglePatchGrid.Triangles(cell, NavTrianglePatchGrid::kKindAll);
    if (list.IsEmpty())
        return nullptr;
    // The walk starts from the cell's last triangle.
    NavTriangle* last = nullptr;
    for (TriangleList::ConstIterator i = list.Begin(); i != list.End(); ++i)
        last = *i;
    // The cell only supplies a start close by; the walk may end in a triangle of another cell. On
    // a shared edge both triangles accept the point, so the start can decide which one is
    // answered.
    return WalkToTriangle(last, position);
}

NavTriangle* NavMesh::WalkToTriangle(NavTriangle* start, const Vector2& position) const
{
    NavTriangle* t = start;
    const int32_t maxSteps = MaxWalkSteps();
    for (int32_t steps = 0; t != nullptr; ++steps)
    {
        // A walk longer than the mesh has triangles goes round in circles over broken geometry.
        if (!ASSERT_AS(steps <= maxSteps, "walkSteps <= triangleCount"))
            return nullptr;
        int32_t outside = -1;
        // Edge i runs from vertex i to the next one, and adjTriangles[i] is the neighbour across
        // it. The walk crosses the first edge that has the position on its outer side.
        for (int32_t i = 0; i < 3 && outside == -1; ++i)
        {
            if (IsOutsideEdge(t->Vertex(i)->position, t->Vertex((i + 1) % 3)->position, position))
                outside = i;
        }
        if (outside == -1)
            return t;
        // Null at the mesh's border, which ends the loop and answers null.
        t = t->adjTriangles[outside];
    }
    return nullptr;
}

bool NavMesh::FindClosestPoint(NavTriangle* firstGuess, const Vector2& position, Vector2& point, float& distanceSquared,
                               NavTriangle*& triangle, float maxDistance, int32_t regionId, int32_t kind)
{
    // Reset before any return, so a failed search leaves kNoDistance, which
    // IsPositionAndRadiusSafe reads as no blocked ground near.
    point = Vector2();
    distanceSquared = kNoDistance;
    triangle = nullptr;
    // An empty mesh (a map without area) has nothing to offer.
    if (!IsCreated())
        return false;
    // Distances are measured from the clamped point: a position outside the area whose clamped
    // point lies in a fitting triangle gets distance 0.
    const Vector2 clamped = ClampToSkirtedArea(position);
    NavTriangle* firstGuessTriangle = firstGuess;
    // A guess only saves the point location; a wrong one is replaced and does not change which
    // ground is found.
    if (firstGuessTriangle == nullptr || !Contains(firstGuessTriangle, clamped))
    {
        firstGuessTriangle = FindTriangle(clamped);
        if (ASSERT(firstGuessTriangle != NULL))
            ASSERT_AS(Contains(firstGuessTriangle, clamped),
                      "firstGuessTriangle->GetTriangle2().IsPositionContained(position)");
    }
    // The containing triangle answers at once if it fits; a regionId of -1 accepts any region.
    if (firstGuessTriangle != nullptr && IsOfKind(firstGuessTriangle, kind) &&
        (regionId == -1 || firstGuessTriangle->regionId == regionId))
    {
        point = clamped;
        distanceSquared = 0.0f;
        triangle = firstGuessTriangle;
        return true;
    }
    SearchClosestPointInRings(clamped, point, distanceSquared, triangle, maxDistance, regionId, kind);
    return triangle != nullptr;
}

// Visits grid cells in square rings around the position's cell and keeps the closest fitting
// triangle. maxDistance only limits the cells, not the answer: a triangle listed there may lie
// farther away, so callers with a radius compare distanceSquared themselves.
void NavMesh::SearchClosestPointInRings(const Vector2& position, Vector2& point, float& distanceSquared,
                                        NavTriangle*& triangle, float maxDistance, int32_t regionId, int32_t kind)
{
    // A triangle can be listed in several cells. The new id makes all older stamps stale, so each
    // triangle is measured at most once per search without clearing anything.
    ++closestPointSearchId;
    const NavTrianglePatchGrid::CellRange area = trianglePatchGrid.CellRangeAround(position, maxDistance + 2.0f);
    Point centre;
    if (area.IsEmpty() || !trianglePatchGrid.FindCell(position, centre))
        return;
    const Size& cells = trianglePatchGrid.GetSize();
    bool isLastRing = false;
    for (int32_t ring = 0;; ++ring)
    {
        const Point low(centre.x - ring, centre.y - ring);
        const Point high(centre.x + ring, centre.y + ring);
        // Tested before the ring is visited: with the centre at cell 5 and an area of 3 to 7 on
        // both axes, rings 0 and 1 are searched and ring 2 ends the search.
        if (low.x <= area.minimum.x && low.y <= area.minimum.y && high.x >= area.maximum.x && high.y >= area.maximum.y)
            return;
        for (int32_t y = std::max(low.y, 0); y <= std::min(high.y, cells.height - 1); ++y)
        {
            const bool isBorderRow = y == low.y || y == high.y;
            for (int32_t x = std::max(low.x, 0); x <= std::min(high.x, cells.width - 1); ++x)
            {
                // Skips the inner cells, which earlier rings have covered: ring 2 is a square of 5
                // by 5 cells, of which the 16 on its border are visited.
                if (!isBorderRow && x != low.x && x != high.x)
                    continue;
                const TriangleList& list = trianglePatchGrid.Triangles(Point(x, y), kind);
                for (TriangleList::ConstIterator i = list.Begin(); i != list.End(); ++i)
                {
                    NavTriangle* t = *i;
                    if (t->closestPointSearchId == closestPointSearchId)
                        continue;
                    t->closestPointSearchId = closestPointSearchId;
                    if (regionId != -1 && t->regionId != regionId)
                        continue;
                    float squared = 0.0f;
                    bool isInside = false;
                    const Vector2 closest = t->GetTriangle2().ClosestPoint(position, squared, isInside);
                    if (isInside)
                    {
                        point = position;
                        distanceSquared = 0.0f;
                        triangle = t;
                        // Leaves only this cell's list. The rest of the ring is still visited, but
                        // no squared distance is below 0, so only another triangle containing the
                        // position could replace this one.
                        break;
                    }
                    if (squared < distanceSquared)
                    {
                        point = closest;
                        distanceSquared = squared;
                        triangle = t;
                    }
                }
            }
        }
        if (isLastRing)
            return;
        // One more ring follows the first hit, since a triangle in a corner cell of this ring can
        // be farther away than one straight across in the next.
        isLastRing = triangle != nullptr;
    }
}

NavTriangle* NavMesh::FindClosestWalkableTriangle(int32_t regionId, const Vector2& position, NavTriangle* firstGuess)
{
    Vector2 point;
    float distanceSquared = kNoDistance;
    NavTriangle* triangle = nullptr;
    // The distance is left unlimited and the closest point is dropped; null means that the search
    // met no walkable triangle of the region.
    FindClosestPoint(firstGuess, position, point, distanceSquared, triangle, kNoDistance, regionId,
                     NavTrianglePatchGrid::kKindWalkable);
    return triangle;
}

bool NavMesh::IsPositionAndRadiusSafe(const Vector2& position, float radius)
{
    NavTriangle* t = FindTriangle(position);
    if (t == nullptr || t->blockerCount > 0)
        return false;
    Vector2 point;
    float distanceSquared = kNoDistance;
    NavTriangle* blocked = nullptr;
    FindClosestPoint(t, position, point, distanceSquared, blocked, radius, -1, NavTrianglePatchGrid::kKindBlocked);
    // Touching counts as too close: with radius 2, blocked ground at squared distance 4 fails 4 >
    // 4.
    return distanceSquared > radius * radius;
}

// Moves to the nearest walkable point, then pushes away from the closest blocked ground until it
// is more than radius away. The answer tells whether the result differs from position, so false
// covers both a position already clear and a mesh without walkable ground.
bool NavMesh::MoveToClearPosition(NavTriangle* firstGuess, Vector2& result, const Vector2& position, float radius,
                                  bool useSecondaryRandom)
{
    result = position;
    if (!IsCreated())
        return false;
    NavTriangle* start = firstGuess != nullptr ? firstGuess : FindTriangle(position);
    Vector2 p;
    float d = kNoDistance;
    NavTriangle* walkable = nullptr;
    if (!FindClosestPoint(start, position, p, d, walkable, kNoDistance, -1, NavTrianglePatchGrid::kKindWalkable))
        return false;
    const float radiusSquared = radius * radius;
    Vector2 q;
    NavTriangle* blocked = nullptr;
    // From here on, d is the squared distance to blocked ground instead of walkable ground.
    FindClosestPoint(walkable, p, q, d, blocked, radius, -1, NavTrianglePatchGrid::kKindBlocked);
    const float step = radius + kClearPositionStepMargin;
    Vector2 previousDirection;
    for (int32_t i = 0; d <= radiusSquared && blocked != nullptr;)
    {
        Vector2 direction;
        if (Abs(d) < kOnBlockedGround)
        {
            // With p practically on the blocked triangle, p - q has no usable direction, so the
            // triangle's normal at q gives one.
            direction = blocked->GetTriangle2().NormalAt(q);
        }
        else
        {
            direction = p - q;
            direction.Normalize();
        }
        // Opposite unit vectors have dot product -1, so a push along (1, 0) followed by one along
        // (-1, 0) gives 0. Two obstacles facing each other would send the point back and forth; a
        // random direction breaks that. The first push has no predecessor, hence i > 0.
        const float reversal = Vector2::Dot(direction, previousDirection) + 1.0f;
        if (i > 0 && reversal > -kReversedPushTolerance && reversal < kReversedPushTolerance)
        {
            if (useSecondaryRandom)
            {
                direction = world->Physics().GetRandomStream().UnitVector2();
            }
            else
            {
                ASSERT_AS(world->IsRandModifiable(), "isRandModifiable");
                direction = world->GetRandomStream().UnitVector2();
            }
        }
        ++i;
        // The step starts at the blocked point, not at p: with q (3, 0), direction (1, 0) and
        // radius 1, p lands on (4.05, 0), just beyond the radius.
        p = q + direction * step;
        previousDirection = direction;
        // Bounds the loop on ground too narrow for the radius: after kMaxClearPositionPushes + 1
        // pushes the last point is kept as it is.
        if (i > kMaxClearPositionPushes)
            break;
        FindClosestPoint(nullptr, p, q, d, blocked, radius, -1, NavTrianglePatchGrid::kKindBlocked);
    }
    result = p;
    return !(result.x == position.x && result.y == position.y);
}

bool NavMesh::FindWalkablePositionTowards(const Vector2& from, const Vector2& to, Vector2& result) const
{
    const Vector2 delta = to - from;
    const float length = delta.Length();
    // Guards the division: equal points have no direction, so from is answered with false.
    if (length > 0.0f)
        return FindWalkablePositionAlongDirection(from, result, delta * (1.0f / length), length);
    result = from;
    return false;
}

// True means that the way is blocked; end is then the last open sample, or from when the start
// itself is not open.
bool NavMesh::CastTowards(const Vector2& from, const Vector2& to, Vector2& end) const
{
    end = from;
    const Vector2 delta = to - from;
    const float length = delta.Length();
    const auto isOpen = [this](const Vector2& point) {
        const NavTriangle* t = FindTriangle(point);
        return t != nullptr && !t->IsBlocked();
    };
    if (!isOpen(from))
        return true;
    if (!(length > 0.0f))
        return false;
    const Vector2 direction = delta * (1.0f / length);
    // Sampled at the walkable search's step: the same ground the other walks see.
    for (float o = Min(kWalkableSearchStep, length);; o = Min(o + kWalkableSearchStep, length))
    {
        // The step is cut at length, so a length of 0.25 is sampled at 0.1, 0.2 and 0.25, and the
        // last sample is to itself, free of rounding.
        const Vector2 candidate = o >= length ? to : from + direction * o;
        if (!isOpen(candidate))
            return true;
        end = candidate;
        if (o >= length)
            return false;
    }
}

bool NavMesh::FindWalkablePositionAlongDirection(const Vector2& from, Vector2& result, const Vector2& direction,
                                                 float maxDistance) const
{
    result = from;
    if (!(maxDistance > 0.0f))
        return false;
    const float margin = kNearCorner + SkirtWidth();
    // A diagonal of the map caps the walk, so a huge maxDistance does not go on sampling far
    // outside the mesh.
    const float limit = (GetFarCornerInsideSkirt() - Vector2(margin, margin)).Length();
    for (float o = 0.0f; o <= maxDistance; o = Min(o + kWalkableSearchStep, maxDistance))
    {
        const Vector2 candidate = from + direction * o;
        const NavTriangle* t = FindTriangle(candidate);
        if (t != nullptr && t->blockerCount < 1)
        {
            result = candidate;
            break;
        }
        // Needed to end the loop: the step is cut at maxDistance, so o would stay there and keep
        // meeting the loop's condition.
        if (o >= maxDistance || o >= limit)
            break;
    }
    // The first sample is from itself, so false means either that from is already walkable or that
    // nothing walkable was found.
    return !(result.x == from.x && result.y == from.y);
}

// Map bounds.

float NavMesh::SkirtWidth() const
{
    const float skirtWidth = world != nullptr ? world->GetWorldMetaData().skirtWidth : 0.0f;
    // A width not above the threshold counts as no skirt at all.
    return skirtWidth > kSkirtThreshold ? skirtWidth : 0.0f;
}

Vector2 NavMesh::GetNearCorner() const
{
    return Vector2(kNearCorner, kNearCorner);
}

Vector2 NavMesh::GetFarCorner() const
{
    const float width = static_cast<float>(gridSize.width > 1 ? gridSize.width - 1 : 0);
    const float height = static_cast<float>(gridSize.height > 1 ? gridSize.height - 1 : 0);
    return Vector2(width - kNearCorner, height - kNearCorner);
}

Vector2 NavMesh::GetNearCornerInsideSkirt() const
{
    const float s = SkirtWidth();
    return Vector2(kNearCorner + s, kNearCorner + s);
}

Vector2 NavMesh::GetFarCornerInsideSkirt() const
{
    const float s = SkirtWidth();
    return GetFarCorner() - Vector2(s, s);
}

Vector2 NavMesh::GetCameraNearCorner() const
{
    if (world == nullptr)
        return GetNearCorner();
    const Point& skirt = world->GetWorldMetaData().cameraSkirtBottomLeft;
    // One positive side is enough for both to apply: a skirt of (3, 0) gives (3.5, 0.5). The
    // camera's skirt is used in place of the world's, not added to it.
    if (skirt.x > 0 || skirt.y > 0)
        return Vector2(static_cast<float>(skirt.x) + kNearCorner, static_cast<float>(skirt.y) + kNearCorner);
    return GetNearCorner();
}

Vector2 NavMesh::GetCameraFarCorner() const
{
    if (world == nullptr)
        return GetFarCorner();
    const Point& skirt = world->GetWorldMetaData().cameraSkirtTopRight;
    // On a 101 by 101 grid a skirt of (2, 0) gives (97.5, 99.5).
    if (skirt.x > 0 || skirt.y > 0)
        return GetFarCorner() - Vector2(static_cast<float>(skirt.x), static_cast<float>(skirt.y));
    return GetFarCorner();
}

Vector2 NavMesh::ClampToWorld(const Vector2& position) const
{
    const Vector2 far = GetFarCorner();
    // Each axis is clamped on its own: (-4, 50) on a 101 by 101 grid becomes (0.5, 50).
    return Vector2(Clamp(position.x, kNearCorner, far.x), Clamp(position.y, kNearCorner, far.y));
}

Vector2 NavMesh::ClampToSkirtedArea(const Vector2& position) const
{
    const Vector2 near = GetNearCornerInsideSkirt();
    const Vector2 far = GetFarCornerInsideSkirt();
    return Vector2(Clamp(position.x, near.x, far.x), Clamp(position.y, near.y, far.y));
}

Vector2 NavMesh::ClampToCameraArea(const Vector2& position) const
{
    const Vector2 near = GetCameraNearCorner();
    const Vector2 far = GetCameraFarCorner();
    return Vector2(Clamp(position.x, near.x, far.x), Clamp(position.y, near.y, far.y));
}

bool NavMesh::IsWithinWorld(const Vector2& position) const
{
    const Vector2 far = GetFarCorner();
    // Both ends belong to the range, so a position ClampToWorld put on the border is within.
    return IsWithinInclusive(kNearCorner, far.x, position.x) && IsWithinInclusive(kNearCorner, far.y, position.y);
}

bool NavMesh::IsWithinSkirtedArea(const Vector2& position) const
{
    const Vector2 near = GetNearCornerInsideSkirt();
    const Vector2 far = GetFarCornerInsideSkirt();
    // Uses the same corners as ClampToSkirtedArea, so the two must change together.
    return IsWithinInclusive(near.x, far.x, position.x) && IsWithinInclusive(near.y, far.y, position.y);
}

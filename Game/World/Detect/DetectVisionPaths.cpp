/*
 * Draws a line of tiles from the viewing tile to each chosen rim tile, merges the lines' common
 * beginnings into a tree, and flattens the tree depth first into steps. Build drives AddLine,
 * which grows the nodes through FindOrAddChild, and AddSteps then writes them out. Nodes name each
 * other by index, because the vector holding them may move as it grows.
 */
#include "Game/World/Detect/DetectVisionPaths.h"

#include "Core/Utility/Output.h"
#include "Game/World/Detect/DetectRange.h"
#include "Game/World/Detect/DetectVision.h"

#include <cstdlib>

namespace
{
// The tree while it grows: each node's children as a list.
struct PathNode
{
    Point offset;
    int32_t firstChild = -1;
    int32_t nextSibling = -1;
};

// Looks among this parent's children alone, so a tile reached through two different parents gets a
// node under each. A new child goes to the end of the list, which keeps the order in which the
// lines came.
int32_t FindOrAddChild(DynamicVector<PathNode>& nodes, int32_t parent, const Point& offset)
{
    int32_t last = -1;
    for (int32_t child = nodes[parent].firstChild; child != -1; child = nodes[child].nextSibling)
    {
        if (nodes[child].offset == offset)
            return child;
        last = child;
    }
    // The links are written by index after the push, since the push may move the nodes.
    const int32_t added = nodes.Count();
    nodes.PushBack(PathNode{offset});
    if (last == -1)
        nodes[parent].firstChild = added;
    else
        nodes[last].nextSibling = added;
    return added;
}

// Bresenham's line from the viewing tile, the error starting at half the major span.
void AddLine(DynamicVector<PathNode>& nodes, const Point& target)
{
    const bool isSteep = std::abs(target.y) > std::abs(target.x);
    const int32_t majorTo = isSteep ? target.y : target.x;
    const int32_t minorTo = isSteep ? target.x : target.y;
    const int32_t majorDelta = std::abs(majorTo);
    const int32_t minorDelta = std::abs(minorTo);
    const int32_t majorStep = majorTo >= 0 ? 1 : -1;
    const int32_t minorStep = minorTo >= 0 ? 1 : -1;
    int32_t error = majorDelta / 2;
    int32_t minor = 0;
    int32_t node = 0;
    // Target (3, 1) starts with error 1 and visits (1, 0), (2, 1) and (3, 1): the error falls to
    // 0, then to -1, which moves minor and adds 3. Target (0, 0) adds nothing.
    for (int32_t major = 0; major != majorTo;)
    {
        major += majorStep;
        error -= minorDelta;
        if (error < 0)
        {
            minor += minorStep;
            error += majorDelta;
        }
        node = FindOrAddChild(nodes, node, isSteep ? Point(minor, major) : Point(major, minor));
    }
}

void AddSteps(const DynamicVector<PathNode>& nodes, int32_t node, const Point& parentOffset, int32_t depth,
              DynamicVector<DetectVisionPaths::Step>& steps)
{
    // Kept because the recursion below pushes more steps and may move them, after which the
    // reference step is no longer valid.
    const int32_t index = steps.Count();
    DetectVisionPaths::Step& step = steps.PushBack();
    const Point& offset = nodes[node].offset;
    step.offset = offset;
    step.depth = depth;
    // From parent (1, 0) to step (2, 1) the side tiles are (1, 1) and (2, 0).
    step.isDiagonal = depth > 0 && std::abs(offset.x - parentOffset.x) == 1 && std::abs(offset.y - parentOffset.y) == 1;
    step.firstSideOffset = Point(parentOffset.x, offset.y);
    step.secondSideOffset = Point(offset.x, parentOffset.y);
    step.bitmapCell =
        (offset.y + kMaxDetectVisionRadius) * DetectVision::kBitmapSide + offset.x + kMaxDetectVisionRadius;
    for (int32_t child = nodes[node].firstChild; child != -1; child = nodes[child].nextSibling)
        AddSteps(nodes, child, offset, depth + 1, steps);
    // A step without children ends at its own index plus one.
    steps[index].end = steps.Count();
}
} // namespace

void DetectVisionPaths::Build(const DetectRange& range)
{
    steps.Clear();
    if (!ASSERT_AS(range.Radius() <= kMaxDetectVisionRadius, "visionRange.Radius() <= MaxDetectVisionRadius"))
        return;
    DynamicVector<PathNode> nodes;
    nodes.PushBack(PathNode{Point(0, 0)});

    // Lines to the rim of the disc cover its inside.
    const DynamicVector<DetectRangeRow>& rows = range.Rows();
    const int32_t middle = rows.Count() / 2;
    for (int32_t i = 0; i < rows.Count(); ++i)
    {
        const DetectRangeRow& row = rows[i];
        const int32_t rightX = row.startX + row.count - 1;
        if (row.count == 1)
        {
            AddLine(nodes, Point(row.startX, row.y));
            continue;
        }
        if (i == middle)
        {
            AddLine(nodes, Point(row.startX, row.y));
            AddLine(nodes, Point(rightX, row.y));
            continue;
        }
        const int32_t outerIndex = i < middle ? i - 1 : i + 1;
        if (!ASSERT(rows.IsIndexValid(outerIndex)))
            continue;
        const DetectRangeRow& outer = rows[outerIndex];
        // A row from -3 to 3 whose outer row runs from -1 to 1 gets lines to -3, -2, -1 and to 3,
        // 2, 1.
        for (int32_t x = row.startX; x <= outer.startX; ++x)
            AddLine(nodes, Point(x, row.y));
        const int32_t outerRightX = outer.startX + outer.count - 1;
        for (int32_t x = rightX; x >= outerRightX; --x)
            AddLine(nodes, Point(x, row.y));
    }
    AddSteps(nodes, 0, Point(0, 0), 0, steps);
    // A trace indexes its bitmap and its per-depth flags by the steps unchecked.
    for (const Step& step : steps)
    {
        if (!ASSERT(step.depth <= kMaxDetectVisionRadius && std::abs(step.offset.x) <= kMaxDetectVisionRadius &&
                    std::abs(step.offset.y) <= kMaxDetectVisionRadius))
        {
            steps.Clear();
            return;
        }
    }
}

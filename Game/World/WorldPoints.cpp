/*
 * Finds map points by name through a sorted list of indices, while the points themselves stay in
 * the order they were added. Reading, Add and Clear rebuild that order at once; the FindPoint that
 * hands out a point to change only marks it unknown, and the next FindPointIndex sorts again. A
 * const lookup may therefore write, so lookups from two threads need care.
 */
#include "Game/World/WorldPoints.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/World/WorldNames.h"

#include <algorithm>

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPoints)

template <typename Io>
void WorldPoints::Visit(Io& io)
{
    io.DynamicList("pointCount", "point", points);
    if (io.IsReading())
        SortNames();
}

int32_t WorldPoints::FindPointIndex(const char* name, bool shouldLogIfMissing) const
{
    if (!isNameOrderKnown)
        SortNames();
    const int32_t* first =
        std::lower_bound(nameOrder.begin(), nameOrder.end(), name, [this](int32_t index, const char* sought) {
            return StringCompare(points[index].name, sought) < 0;
        });
    // lower_bound gives the first entry not below name, which may be another name or the end, so
    // equality is tested too. With points b, a, b the order is 1, 0, 2: b finds 0, and c gives -1.
    const int32_t index = first != nameOrder.end() && StringCompare(points[*first].name, name) == 0 ? *first : -1;
    if (index == -1 && shouldLogIfMissing)
        REPORT_ERROR("WorldPoint not found: %s", name);
    return index;
}

const WorldPoint* WorldPoints::FindPoint(const char* name) const
{
    const int32_t index = FindPointIndex(name, true);
    return index != -1 ? &points[index] : nullptr;
}

WorldPoint* WorldPoints::FindPoint(const char* name)
{
    const int32_t index = FindPointIndex(name, true);
    // The caller may rename the point.
    isNameOrderKnown = false;
    return index != -1 ? &points[index] : nullptr;
}

const WorldPoint* WorldPoints::GetPoint(int32_t index) const
{
    if (!ASSERT(points.IsIndexValid(index)))
        return nullptr;
    return &points[index];
}

FixedString<WorldPoint::kNameCapacity> WorldPoints::MakeUniqueName(const char* baseName) const
{
    return ::MakeUniqueName(points, baseName);
}

void WorldPoints::Add(const WorldPoint& point)
{
    points.PushBack(point);
    SortNames();
}

void WorldPoints::Clear()
{
    points.Clear();
    SortNames();
}

void WorldPoints::SortNames() const
{
    nameOrder.Clear();
    if (nameOrder.MaxCount() < points.Count())
        nameOrder.SetMaxCount(points.Count(), false);
    for (int32_t i = 0; i < points.Count(); ++i)
        nameOrder.PushBack(i);
    std::sort(nameOrder.begin(), nameOrder.end(), [this](int32_t left, int32_t right) {
        const int order = StringCompare(points[left].name, points[right].name);
        // std::sort leaves equal elements in no fixed order; the index decides instead.
        return order != 0 ? order < 0 : left < right;
    });
    isNameOrderKnown = true;
}

#include "Game/World/WorldPoints.h"

#include "Core/Utility/Output.h"
#include "Game/World/WorldNames.h"

void WorldPoints::Read(Archive& archive)
{
    ReadDynamicVector(archive, "pointCount", "point", points);
}

void WorldPoints::Write(Archive& archive)
{
    WriteDynamicVector(archive, "pointCount", "point", points);
}

int32_t WorldPoints::FindPointIndex(const char* name, bool shouldLogIfMissing) const
{
    const int32_t index = FindFirstNamed(points, name);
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

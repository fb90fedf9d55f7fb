#include "Game/World/WorldPolygons.h"

#include "Core/String/FixedString.h"

namespace
{
using ListLabel = FixedString<64>;

// "<Kind>WorldPolygonInstances"; a kind without a name gives the bare suffix, with its report.
ListLabel ListLabelOf(WorldPolygonType type)
{
    ListLabel label;
    label.Format("%sWorldPolygonInstances", ToString(type));
    return label;
}
} // namespace

void WorldPolygons::Read(Archive& archive)
{
    archive.ReadInt("minPriorityIndex", minPriorityIndex);
    archive.ReadInt("maxPriorityIndex", maxPriorityIndex);
    for (int32_t i = 0; i < kWorldPolygonTypeCount; ++i)
        archive.ReadObject(ListLabelOf(static_cast<WorldPolygonType>(i)), instanceLists[i]);
}

void WorldPolygons::Write(Archive& archive)
{
    archive.WriteInt("minPriorityIndex", minPriorityIndex);
    archive.WriteInt("maxPriorityIndex", maxPriorityIndex);
    for (int32_t i = 0; i < kWorldPolygonTypeCount; ++i)
        archive.WriteObject(ListLabelOf(static_cast<WorldPolygonType>(i)), instanceLists[i]);
}

void WorldPolygons::Clear()
{
    for (int32_t i = 0; i < kWorldPolygonTypeCount; ++i)
        instanceLists[i].Clear();
    minPriorityIndex = 0;
    maxPriorityIndex = 0;
}

const WorldPolygonInstances& WorldPolygons::Instances(WorldPolygonType type) const
{
    return instanceLists[static_cast<int32_t>(type)];
}

WorldPolygonInstances& WorldPolygons::Instances(WorldPolygonType type)
{
    return instanceLists[static_cast<int32_t>(type)];
}

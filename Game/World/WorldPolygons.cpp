/*
 * Keeps a map's polygon lists in an array indexed by the kind's enum value, which has to run from
 * 0 without gaps. Visit and Clear walk the kinds by number, so a new kind is covered once the
 * count grows.
 */
#include "Game/World/WorldPolygons.h"

#include "Core/Archive/ArchiveFieldIo.h"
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

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPolygons)

template <typename Io>
void WorldPolygons::Visit(Io& io)
{
    io.Int("minPriorityIndex", minPriorityIndex);
    io.Int("maxPriorityIndex", maxPriorityIndex);
    // The key is built from the kind's name text: a changed text no longer matches the archives
    // written before.
    for (int32_t i = 0; i < kWorldPolygonTypeCount; ++i)
        io.Object(ListLabelOf(static_cast<WorldPolygonType>(i)), instanceLists[i]);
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

#include "Game/AI/NavMesh/NavMeshTransitInfo.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"

NavMeshTransitInfo::NavMeshTransitInfo()
    : funnelPath(g_navMeshFunnelPathListNodeFactory)
{
}

void NavMeshTransitInfo::Clear()
{
    isUpdated = false;
    startPosition = Vector2();
    funnelPath.Clear();
}

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshTransitInfo)

template <typename Io>
void NavMeshTransitInfo::Visit(Io& io)
{
    io.Bool("isUpdated", isUpdated);
    io.Vector2("startPosition", startPosition);
    // Bounded by the corners the node pool holds, in both directions, so that a packing archive
    // stores the count in the range it is read back in.
    ElementCountOptions options;
    options.maxCount = static_cast<int32_t>(kNavMeshFunnelPathListNodeCapacity);
    io.LinkedList("funnelPath", "node", funnelPath, options);
}

void NavMeshTransitInfo::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ValuesChecksum() + funnelPath.Checksum());
}

uint32_t NavMeshTransitInfo::ValuesChecksum() const
{
    const float start[2] = {startPosition.x, startPosition.y};
    return (isUpdated ? 1u : 0u) + ComputeFletcher32(start, 2);
}

#include "Game/AI/NavMesh/NavMeshTransitInfo.h"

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

void NavMeshTransitInfo::Read(Archive& archive)
{
    archive.ReadBool("isUpdated", isUpdated);
    archive.ReadVector2("startPosition", startPosition);
    ElementCountOptions options;
    options.maxCount = static_cast<int32_t>(kNavMeshFunnelPathListNodeCapacity);
    ReadList(archive, "funnelPath", "node", funnelPath, options);
}

void NavMeshTransitInfo::Write(Archive& archive)
{
    archive.WriteBool("isUpdated", isUpdated);
    archive.WriteVector2("startPosition", startPosition);
    WriteList(archive, "funnelPath", "node", funnelPath);
}

void NavMeshTransitInfo::GetChecksum(int32_t& checksum) const
{
    const float start[2] = {startPosition.x, startPosition.y};
    const uint32_t sum = (isUpdated ? 1u : 0u) + ComputeFletcher32(start, 2) + funnelPath.Checksum();
    checksum = static_cast<int32_t>(sum);
}

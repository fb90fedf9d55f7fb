#include "Game/AI/NavMesh/NavMeshPath.h"

#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/World/World.h"

NavMeshPath::NavMeshPath()
    : triangles(g_navTriangleListNodeFactory)
{
}

void NavMeshPath::Clear()
{
    triangles.Clear();
    sourceTriangle = nullptr;
    destinationTriangle = nullptr;
    params = NavMeshPathParams();
    isRestorePending = false;
}

void NavMeshPath::Restore(World* world)
{
    if (!isRestorePending)
        return;
    isRestorePending = false;
    if (!ASSERT_AS(world != nullptr, "world != NULL"))
        return;
    const NavMeshPathParams stored = params;
    world->GetPathFinder().FindPath(*this, stored);
}

void NavMeshPath::Read(Archive& archive)
{
    Clear();
    bool hasPath = false;
    archive.ReadBool("hasPath", hasPath);
    if (hasPath)
        archive.ReadObject("params", params);
    isRestorePending = hasPath;
}

void NavMeshPath::Write(Archive& archive)
{
    // A path read but not yet searched again still counts as held.
    bool hasPath = HasPath() || isRestorePending;
    archive.WriteBool("hasPath", hasPath);
    if (hasPath)
        archive.WriteObject("params", params);
}

void NavMeshPath::GetChecksum(int32_t& checksum) const
{
    int32_t paramsChecksum = 0;
    params.GetChecksum(paramsChecksum);
    const uint32_t sum = ((HasPath() || isRestorePending) ? 1u : 0u) + static_cast<uint32_t>(paramsChecksum);
    checksum = static_cast<int32_t>(sum);
}

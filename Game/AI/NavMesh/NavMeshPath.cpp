/*
 * Holds a found path and carries it through a saved state. Reading only stores the question and
 * the triangle ids and marks the restore as pending; Restore must follow once the world's mesh is
 * available, and turns the ids into triangles or searches again. Until then the path is archived
 * and checksummed as if it were held.
 */
#include "Game/AI/NavMesh/NavMeshPath.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/World/World.h"
#include "Game/World/WorldStateVersion.h"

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
    restoredTriangleIds.Clear();
}

void NavMeshPath::Restore(World* world)
{
    if (!isRestorePending)
        return;
    isRestorePending = false;
    if (!ASSERT_AS(world != nullptr, "world != NULL"))
        return;
    // A copy, because FindPath takes the question by reference and begins by clearing the path,
    // its params included.
    const NavMeshPathParams stored = params;
    NavMeshPathFinder& finder = world->GetPathFinder();
    const bool isRestored = !restoredTriangleIds.IsEmpty() && finder.RestorePath(*this, stored, restoredTriangleIds);
    restoredTriangleIds.Clear();
    if (!isRestored)
        finder.FindPath(*this, stored);
}

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshPath)

template <typename Io>
void NavMeshPath::Visit(Io& io)
{
    if (io.IsReading())
        Clear();
    // A path read but not yet restored still counts as held, with the ids it was read with.
    bool hasPath = !io.IsReading() && HasPathOrPendingRestore();
    io.Bool("hasPath", hasPath);
    if (io.IsReading())
        isRestorePending = hasPath;
    if (!hasPath)
        return;
    io.Object("params", params);
    if (!WorldStateVersion::HasPathTriangles(io.archive))
        return;
    // A path still pending has no triangles to take ids from, so the ids it was read with are
    // written back unchanged.
    if (io.IsReading() || isRestorePending)
    {
        io.DynamicList("triangleCount", "id", restoredTriangleIds);
        return;
    }
    // The live path's triangles as the ids a reader restores them from.
    TriangleList::ConstIterator t = triangles.Begin();
    WriteCountedElements(io.archive, "triangleCount", triangles.Count(), ElementCountOptions{}, [&](int32_t) {
        io.archive.WriteInt("id", (*t)->id);
        ++t;
    });
}

// The triangles are left out, and a pending path counts like a found one, so taking the triangles
// from their ids does not change the value. The sum is unsigned so that it may wrap.
void NavMeshPath::GetChecksum(int32_t& checksum) const
{
    int32_t paramsChecksum = 0;
    params.GetChecksum(paramsChecksum);
    const uint32_t sum = (HasPathOrPendingRestore() ? 1u : 0u) + static_cast<uint32_t>(paramsChecksum);
    checksum = static_cast<int32_t>(sum);
}

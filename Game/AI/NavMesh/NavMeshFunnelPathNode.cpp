/*
 * Archives a funnel corner's position through one Visit shared by reading and writing, and
 * checksums its two coordinates for state comparison.
 */
#include "Game/AI/NavMesh/NavMeshFunnelPathNode.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshFunnelPathNode)

template <typename Io>
void NavMeshFunnelPathNode::Visit(Io& io)
{
    io.Vector2("position", position);
}

void NavMeshFunnelPathNode::GetChecksum(int32_t& checksum) const
{
    const float words[2] = {position.x, position.y};
    checksum = static_cast<int32_t>(ComputeFletcher32(words, 2));
}

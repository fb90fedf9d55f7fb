#include "Game/AI/NavMesh/NavMeshFunnelPathNode.h"

void NavMeshFunnelPathNode::Read(Archive& archive)
{
    archive.ReadVector2("position", position);
}

void NavMeshFunnelPathNode::Write(Archive& archive)
{
    archive.WriteVector2("position", position);
}

void NavMeshFunnelPathNode::GetChecksum(int32_t& checksum) const
{
    const float words[2] = {position.x, position.y};
    checksum = static_cast<int32_t>(ComputeFletcher32(words, 2));
}

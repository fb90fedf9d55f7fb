#include "Core/Render/Mesh/MeshResource.h"

#include "Core/Render/Mesh/MeshPointCache.h"
#include "Core/Utility/Output.h"

MeshResource::MeshResource(const char* name_, const DataAddress& address_, MeshResourceVertexContent vertexContent_)
    : name(name_ != nullptr ? name_ : "")
    , address(address_)
    , vertexContent(vertexContent_)
{
    for (int32_t i = 0; i < kMeshPointIdCount; ++i)
        meshPointIndices[i] = -1;
}

void MeshResource::Render(ShaderTechnique pass, Shader* shader)
{
    const MeshTextureOverrides noOverrides;
    const int32_t subMeshCount = GetSubMeshCount();
    for (int32_t i = 0; i < subMeshCount; ++i)
    {
        PrepareSubMesh(i, pass, shader, noOverrides);
        RenderSubMesh(i);
        FinishSubMesh();
    }
}

bool MeshResource::Load()
{
    MeshReadKind kind = MeshReadKind::Full;
    switch (vertexContent)
    {
    case MeshResourceVertexContent::OnlyVertexCount:
        kind = MeshReadKind::Header;
        break;
    case MeshResourceVertexContent::ThinVertices:
        kind = MeshReadKind::Thin;
        break;
    case MeshResourceVertexContent::FullVertices:
        kind = MeshReadKind::Full;
        break;
    default:
        ASSERT_AS(false, "false");
        return false;
    }
    // Only the header read leaves the rest of the file unread, and the reader accepts that.
    const bool isLoaded = def.Load(address, kind);
    MeshPointCache::BuildPointCache(*this);
    return isLoaded;
}

float MeshResource::GetResourceSizeInMegabytes() const
{
    return static_cast<float>(static_cast<double>(GetResourceSizeInBytes()) / 1048576.0);
}

int32_t MeshResource::GetPointIndex(MeshPointId id) const
{
    const int32_t value = static_cast<int32_t>(id);
    if (!ASSERT_AS(id != MeshPointId::Invalid, "id != MeshPointId::Invalid") ||
        !ASSERT_AS(value >= 0 && value < kMeshPointIdCount, "id >= 0 && id < MeshPointId::Count"))
        return -1;
    return meshPointIndices[value];
}

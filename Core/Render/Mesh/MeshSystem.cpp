/*
 * Constructs each mesh in place in pool memory and destroys it by hand before giving the memory
 * back, with a count of live meshes that the destructor checks.
 */
#include "Core/Render/Mesh/MeshSystem.h"

#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshBlender.h"
#include "Core/Utility/Output.h"

#include <new>

MeshSystem* g_meshSystem = nullptr;

MeshSystem::MeshSystem()
    : pool("meshes", true)
{
}

MeshSystem::~MeshSystem()
{
    ASSERT_AS(createdMeshCount == 0, "createdMeshCount == 0");
    if (pool.IsSetup())
        pool.Teardown();
}

void MeshSystem::Setup()
{
    sharedTransformedVertices.SetMaxCount(kSharedTransformedVertexCount, false);
    if (!pool.IsSetup())
        pool.Setup(sizeof(Mesh), kPoolSize);
}

void MeshSystem::Teardown()
{
    if (pool.IsSetup())
        pool.Teardown();
}

Mesh* MeshSystem::CreateMesh(const MeshResourceId& meshResourceId, MeshResourceVertexContent vertexContent,
                             TextureQualityGroup textureQualityGroup, int32_t meshQualityKind)
{
    if (meshResourceId.IsEmpty())
        return nullptr;
    void* memory = pool.Allocate(sizeof(Mesh));
    if (!ASSERT_AS(memory != nullptr, "mesh != NULL"))
        return nullptr;
    ++createdMeshCount;
    // Placement new into the pool's memory, so the mesh has to go back through DestroyMesh: a
    // plain delete would bypass the pool and leave the count too high.
    return new (memory) Mesh(meshResourceId, vertexContent, textureQualityGroup, meshQualityKind);
}

void MeshSystem::DestroyMesh(Mesh* mesh)
{
    if (mesh == nullptr)
        return;
    // The job is cancelled and unlinked while the mesh still exists, so no blend is left in flight
    // for a destroyed one.
    if (MeshBlendState* job = mesh->GetBlenderRenderState())
    {
        if (ASSERT_AS(g_meshBlender != nullptr, "g_meshBlender != NULL"))
            g_meshBlender->CancelJob(job);
        mesh->SetBlenderRenderState(nullptr);
    }
    // The destructor runs before the memory is released; the other order would run it on memory
    // the pool already has back.
    mesh->~Mesh();
    pool.Release(mesh);
    --createdMeshCount;
    ASSERT_AS(createdMeshCount >= 0, "createdMeshCount >= 0");
}

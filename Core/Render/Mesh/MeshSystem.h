// Makes and destroys the drawable meshes, from the pool "meshes" of kPoolSize and from the heap
// beyond, and keeps the one list that processor-side skinning writes into. One instance,
// g_meshSystem; main thread only.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"

#include <cstdint>

class Mesh;
class MeshResourceId;

class MeshSystem
{
public:
    static constexpr uint32_t kPoolSize = 2000;
    // Vertices the shared skinning list holds before it must grow.
    static constexpr int32_t kSharedTransformedVertexCount = 7000;

    MeshSystem();
    // Every mesh destroyed by now ("createdMeshCount == 0").
    ~MeshSystem();
    MeshSystem(const MeshSystem&) = delete;
    MeshSystem& operator=(const MeshSystem&) = delete;

    // Reserves the shared skinning list and sets the pool up.
    void Setup();
    // Tears the pool down (reporting meshes still out).
    void Teardown();

    // A mesh of the id, or null for an id without a name.
    Mesh* CreateMesh(const MeshResourceId& meshResourceId, MeshResourceVertexContent vertexContent,
                     TextureQualityGroup textureQualityGroup, int32_t meshQualityKind);
    // Cancels the mesh's blend job when one is in flight, then destroys it; null is ignored.
    void DestroyMesh(Mesh* mesh);

    int32_t GetCreatedMeshCount() const { return createdMeshCount; }
    DynamicVector<Vector3>& GetSharedTransformedVertices() { return sharedTransformedVertices; }
    const Pool& GetPool() const { return pool; }

private:
    int32_t createdMeshCount = 0;
    DynamicVector<Vector3> sharedTransformedVertices;
    Pool pool;
};

extern MeshSystem* g_meshSystem;

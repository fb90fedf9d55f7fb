// One mesh file's geometry on OpenGL (stands in for D3D9MeshResource): the definition's triangles
// stably sorted by material into one sub-mesh range each, the vertices no triangle uses dropped,
// in a static buffer of GlMeshVertex with 16-bit indices, and up to kMaxTextureCount materials'
// maps from the texture pool MeshMainView. It draws one sub-mesh at a time with the caller's
// started shader. The buffers survive back-buffer resets; the system rebuilds them when the device
// itself is made again, the textures staying loaded. Main thread only.
#pragma once

#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>
#include <vector>

class Gl;
class MeshResourceSystem;
struct GlMeshVertex;
class Texture;

class GlMeshResource final : public MeshResource
{
public:
    static constexpr int32_t kMaxTextureCount = 5;
    // 16-bit indices reach this many vertices.
    static constexpr int32_t kMaxVertexCount = 65536;

    // One material's run of the sorted triangles.
    struct SubMesh
    {
        // The triangles' material, -1 for none.
        int32_t material = -1;
        int32_t faceStart = 0;
        int32_t faceCount = 0;
        // The lowest index the run uses and how many vertices up to its highest.
        int32_t vertexStart = 0;
        int32_t vertexCount = 0;
    };

    // textureQualityGroup: the diffuse maps' group, a mesh diffuse group; the other maps take the
    // groups derived from it.
    GlMeshResource(Gl& gl, const MeshResourceSystem& system, const char* name, const DataAddress& address,
                   MeshResourceVertexContent vertexContent, TextureQualityGroup textureQualityGroup);
    // Torn down by now: no buffer, no sub-mesh, not set up (reported otherwise).
    ~GlMeshResource() override;

    bool IsResourceSetup() const override { return isResourceSetup; }
    // Builds the buffers (when a device exists), loads the material maps and notes the time taken.
    void SetupResource() override;
    // Releases the buffers and one reference of every loaded map.
    void TeardownResource() override;
    int32_t GetSubMeshCount() const override { return subMeshes.Count(); }
    void PrepareSubMesh(int32_t index, ShaderTechnique pass, Shader* shader,
                        const MeshTextureOverrides& options) override;
    void FinishSubMesh() override;
    void RenderSubMesh(int32_t index) override;

    // The buffers and ranges from the definition again; refused while they exist.
    void CreateDeviceObjects();
    // The buffers and ranges released; the textures and the set-up state stay.
    void DestroyDeviceObjects();

    // Seconds the last SetupResource took.
    float GetLoadTime() const { return loadTime; }
    void EnsureTexturesLoaded();
    // The loaded maps' sizes in megabytes.
    float GetTextureMemorySize() const override;
    // The buffers' vertex and index bytes; 0 without buffers.
    int64_t GetResourceSizeInBytes() const override;

    bool HasDeviceObjects() const { return vertexArray != 0; }
    const SubMesh& GetSubMesh(int32_t index) const { return subMeshes[index]; }
    // The vertices the buffer holds once unused ones were dropped.
    int32_t GetBufferVertexCount() const { return bufferVertexCount; }
    int32_t GetBufferFaceCount() const { return bufferFaceCount; }
    Texture* GetDiffuseMap(int32_t material) const { return diffuseMaps[material]; }
    Texture* GetNormalMap(int32_t material) const { return normalMaps[material]; }
    Texture* GetDataMap(int32_t material) const { return dataMaps[material]; }
    Texture* GetMatCapMap(int32_t material) const { return matCapMaps[material]; }

private:
    using TextureArray = FixedArray<Texture*, kMaxTextureCount>;

    void LoadTextures();
    // The definition's vertices in file order, from memory or streamed from the file; false when
    // they could not all be had.
    bool ReadVertices(std::vector<GlMeshVertex>& vertices) const;
    // The material of a sub-mesh whose maps can be bound, else -1.
    int32_t GetBindableMaterial(int32_t index) const;
    void BindMaterial(int32_t material, ShaderTechnique pass, Shader& shader, const MeshTextureOverrides& options);

    Gl& gl;
    const MeshResourceSystem& system;
    TextureQualityGroup textureQualityGroup;
    bool isResourceSetup = false;
    float loadTime = 0.0f;
    TextureArray diffuseMaps;
    TextureArray normalMaps;
    TextureArray dataMaps;
    TextureArray matCapMaps;
    DynamicVector<SubMesh> subMeshes;
    int32_t bufferVertexCount = 0;
    int32_t bufferFaceCount = 0;
    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
};

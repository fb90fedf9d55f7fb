// A decal mesh system without a device, installed as g_decalMeshSystem for the life of a test
// scope. Its meshes keep the ground triangles they are given (up to a capacity) and, when
// clipped, keep those whose x-z bounds meet the bounds of the clip rectangle: enough to tell
// whether a decal would show anything. The system records its passes: each texture change, each
// mesh drawn, and the shader and technique of each pass; a pool capacity makes it answer null.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Core/Render/Decal/DecalMeshRenderParams.h"
#include "Core/Render/Decal/DecalMeshTriangle.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Support/InertDecalMeshSystem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class RecordingDecalMesh final : public DecalMesh
{
public:
    explicit RecordingDecalMesh(const char* context_)
        : DecalMesh(context_)
    {
    }

    void ClearTriangles() override
    {
        triangles.clear();
        isClipped = false;
    }
    bool AddTriangles(const DecalMeshVertex& a, const DecalMeshVertex& b, const DecalMeshVertex& c) override
    {
        if (static_cast<int32_t>(triangles.size()) >= capacity)
            return false;
        triangles.push_back(DecalMeshTriangle{{a, b, c}});
        return true;
    }
    void ClipTriangles(const Vector3& centre, const Matrix33& rotation_, float width_, float height_) override
    {
        isClipped = true;
        // The x-z bounds of the rotated rectangle.
        const Vector3 across = rotation_.GetRow(0) * (width_ * 0.5f);
        const Vector3 along = rotation_.GetRow(2) * (height_ * 0.5f);
        const float reachX = std::abs(across.x) + std::abs(along.x);
        const float reachZ = std::abs(across.z) + std::abs(along.z);
        std::erase_if(triangles, [&](const DecalMeshTriangle& triangle) {
            float minX = triangle.vertices[0].position.x, maxX = minX;
            float minZ = triangle.vertices[0].position.z, maxZ = minZ;
            for (const DecalMeshVertex& vertex : triangle.vertices)
            {
                minX = std::min(minX, vertex.position.x);
                maxX = std::max(maxX, vertex.position.x);
                minZ = std::min(minZ, vertex.position.z);
                maxZ = std::max(maxZ, vertex.position.z);
            }
            return maxX <= centre.x - reachX || minX >= centre.x + reachX || maxZ <= centre.z - reachZ ||
                   minZ >= centre.z + reachZ;
        });
    }
    void GenerateTextureCoords(const Vector3&, const Matrix33&, float, float, const UvRect&) override {}
    void RenderTriangles(Camera&, const Color&) override { ++wireframeCount; }

    int32_t TriangleCount() const { return static_cast<int32_t>(triangles.size()); }

    int32_t capacity = 2000;
    std::vector<DecalMeshTriangle> triangles;
    bool isClipped = false;
    int32_t wireframeCount = 0;
};

class RecordingDecalMeshSystem final : public InertDecalMeshSystem
{
public:
    RecordingDecalMeshSystem()
        : previous(g_decalMeshSystem)
    {
        g_decalMeshSystem = this;
    }
    ~RecordingDecalMeshSystem() override { g_decalMeshSystem = previous; }
    RecordingDecalMeshSystem(const RecordingDecalMeshSystem&) = delete;
    RecordingDecalMeshSystem& operator=(const RecordingDecalMeshSystem&) = delete;

    DecalMesh* CreateDecalMesh(const char* context) override
    {
        if (static_cast<int32_t>(meshes.size()) >= meshCapacity)
            return nullptr;
        meshes.push_back(std::make_unique<RecordingDecalMesh>(context));
        return meshes.back().get();
    }
    void DestroyDecalMesh(DecalMesh* mesh) override
    {
        std::erase_if(meshes, [mesh](const std::unique_ptr<RecordingDecalMesh>& live) { return live.get() == mesh; });
    }
    void StartRendering(Shader* shader, ShaderTechnique technique, bool showMipMaps) override
    {
        passShaders.push_back(shader);
        passTechniques.push_back(technique);
        passShowMipMaps = showMipMaps;
        isRendering = true;
    }
    void StopRendering() override { isRendering = false; }
    void SetTexture(const DecalMeshRenderParams& params) override { sentParams.push_back(params); }
    void RenderDecalMesh(DecalMesh* mesh) override
    {
        if (isRendering && mesh != nullptr)
            drawn.push_back(mesh);
    }
    int32_t GetDecalMeshCount() const override { return static_cast<int32_t>(meshes.size()); }

    int32_t meshCapacity = 1000;
    std::vector<std::unique_ptr<RecordingDecalMesh>> meshes;
    std::vector<Shader*> passShaders;
    std::vector<ShaderTechnique> passTechniques;
    bool passShowMipMaps = false;
    bool isRendering = false;
    std::vector<DecalMeshRenderParams> sentParams;
    std::vector<DecalMesh*> drawn;

private:
    DecalMeshSystem* previous;
};

// A mesh resource without a device, for tests of what uses resources: it counts its set-ups,
// teardowns and draws and records each sub-mesh call in order ("Prepare 0 Render", "Draw 0",
// "Finish"), answering one sub-mesh per material of its definition. Its geometry and texture
// memory are what the test sets.
#pragma once

#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Texture/TextureQualityGroup.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordingMeshResource : public MeshResource
{
public:
    RecordingMeshResource(const char* name, const DataAddress& address, MeshResourceVertexContent vertexContent,
                          TextureQualityGroup textureQualityGroup)
        : MeshResource(name, address, vertexContent)
        , textureQualityGroup(textureQualityGroup)
    {
    }

    bool IsResourceSetup() const override { return isResourceSetup; }
    void SetupResource() override
    {
        isResourceSetup = true;
        ++setupCount;
    }
    void TeardownResource() override
    {
        isResourceSetup = false;
        ++teardownCount;
    }
    void Render(ShaderTechnique pass, Shader* shader) override
    {
        ++renderCount;
        MeshResource::Render(pass, shader);
    }
    int32_t GetSubMeshCount() const override { return GetDef()->materials.Count(); }
    void PrepareSubMesh(int32_t index, ShaderTechnique pass, Shader*, const MeshTextureOverrides&) override
    {
        calls.push_back("Prepare " + std::to_string(index) + " " + ToString(pass));
    }
    void FinishSubMesh() override { calls.push_back("Finish"); }
    void RenderSubMesh(int32_t index) override { calls.push_back("Draw " + std::to_string(index)); }
    float GetTextureMemorySize() const override { return textureMegabytes; }
    int64_t GetResourceSizeInBytes() const override { return sizeInBytes; }

    const TextureQualityGroup textureQualityGroup;
    bool isResourceSetup = false;
    int32_t setupCount = 0;
    int32_t teardownCount = 0;
    int32_t renderCount = 0;
    int64_t sizeInBytes = 0;
    float textureMegabytes = 0.0f;
    std::vector<std::string> calls;
};

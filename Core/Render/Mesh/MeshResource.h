// One ".mesh" file loaded for one way of use, shared by every mesh that shows it. The core reads the
// file into a definition and maps the attachment points; the device side (buffers, sub-meshes,
// material textures, drawing) implements the abstract operations. Main thread only; the mesh
// blender's thread only reads a resource while a job is in flight.
#pragma once

#include "Core/Data/DataAddress.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/Mesh/MeshTextureOverrides.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class Shader;

class MeshResource
{
public:
    static constexpr int32_t kNameCapacity = 261;
    using Name = FixedString<kNameCapacity>;

    // name: the file name lookups compare with; address: the file (invalid when there is none).
    MeshResource(const char* name, const DataAddress& address, MeshResourceVertexContent vertexContent);
    virtual ~MeshResource() = default;
    MeshResource(const MeshResource&) = delete;
    MeshResource& operator=(const MeshResource&) = delete;

    virtual bool IsResourceSetup() const = 0;
    // Makes the device objects and loads the material textures.
    virtual void SetupResource() = 0;
    virtual void TeardownResource() = 0;
    // Every sub-mesh in index order, each prepared without overrides, drawn and finished.
    virtual void Render(ShaderTechnique pass, Shader* shader);
    virtual int32_t GetSubMeshCount() const = 0;
    // Binds sub-mesh index's material and the buffers to the started shader.
    virtual void PrepareSubMesh(int32_t index, ShaderTechnique pass, Shader* shader,
                                const MeshTextureOverrides& options) = 0;
    virtual void FinishSubMesh() = 0;
    virtual void RenderSubMesh(int32_t index) = 0;
    // The loaded material maps' memory in megabytes.
    virtual float GetTextureMemorySize() const = 0;
    // The bytes the device side holds for the geometry (vertices and indices); 0 while it holds none.
    virtual int64_t GetResourceSizeInBytes() const = 0;
    float GetResourceSizeInMegabytes() const;

    // Reads the file into the definition as the vertex content asks, then maps the attachment
    // points. A missing or refused file leaves the definition empty (reported by the reader).
    // False when nothing was read.
    bool Load();

    const MeshDef* GetDef() const { return &def; }
    MeshDef* GetDef() { return &def; }
    MeshResourceVertexContent GetVertexContent() const { return vertexContent; }
    // The vertices the file holds (known for every vertex content).
    int32_t GetVertexCount() const { return def.vertexCount; }
    const char* GetName() const { return name; }
    const DataAddress& GetAddress() const { return address; }
    // The file's path, "???" when there is no file.
    const char* GetPath() const { return address.GetPath(); }
    // The index of the definition's point carrying the id, -1 where the mesh has none; Invalid
    // (and any value without a name) is asserted and answers -1.
    int32_t GetPointIndex(MeshPointId id) const;

private:
    Name name;
    DataAddress address;
    MeshResourceVertexContent vertexContent;
    MeshDef def;

public:
    // For each MeshPointId, the index of the definition's point that carries it, or -1; rebuilt
    // at the end of every load.
    FixedArray<int32_t, kMeshPointIdCount> meshPointIndices;
};

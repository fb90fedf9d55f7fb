// The registry of decal meshes, one global g_decalMeshSystem made by the render layer at start-up
// (null in a process that does not draw): it makes and destroys meshes from fixed pools and draws
// them in passes: StartRendering, then SetTexture and RenderDecalMesh for each decal, then
// StopRendering. Its settings, the group "Decal", are loaded and saved with the others; its
// counters join the group "Rendering".
#pragma once

#include "Core/Render/Shader/ShaderTechnique.h"

#include <cstdint>

class Camera;
class DecalMesh;
class Shader;
struct Color;
struct DecalMeshRenderParams;

class DecalMeshSystem
{
public:
    DecalMeshSystem() = default;
    virtual ~DecalMeshSystem() = default;
    DecalMeshSystem(const DecalMeshSystem&) = delete;
    DecalMeshSystem& operator=(const DecalMeshSystem&) = delete;

    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
    virtual void RegisterCounters() = 0;
    virtual void UnregisterCounters() = 0;
    // Sizes the pools from the settings.
    virtual void Setup() = 0;
    virtual void Teardown() = 0;
    // Once per rendered frame.
    virtual void Update() = 0;
    // Null, with a warning, when the mesh pool is full; context must outlive the mesh.
    virtual DecalMesh* CreateDecalMesh(const char* context) = 0;
    // Null is ignored.
    virtual void DestroyDecalMesh(DecalMesh* mesh) = 0;
    virtual void StartRendering(Shader* shader, ShaderTechnique technique, bool showMipMaps) = 0;
    // May be called at any time; outside a pass it only empties what is pending.
    virtual void StopRendering() = 0;
    virtual void SetTexture(const DecalMeshRenderParams& params) = 0;
    // Null is ignored.
    virtual void RenderDecalMesh(DecalMesh* mesh) = 0;
    // Every live mesh's triangles as a wireframe.
    virtual void RenderAllTriangles(Camera& camera, const Color& color) = 0;
    virtual int32_t GetDecalMeshCount() const = 0;
};

extern DecalMeshSystem* g_decalMeshSystem;

// The mesh systems of the program for one test scope, without a device: a data folder with the
// test's mesh files, a texture system for the default textures, the animation system, a recording
// mesh resource system set up as g_meshResourceSystem, and the mesh system set up as g_meshSystem.
// Each global is restored afterwards; meshes still made at the end are destroyed.
#pragma once

#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Support/FakeTextureSystem.h"
#include "Support/MeshFileBytes.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingMeshResourceSystem.h"
#include "Support/ScopedDataFolder.h"

#include <string>
#include <vector>

class ScopedMeshSystems
{
public:
    ScopedMeshSystems()
        : previousAnimationSystem(g_meshAnimationSystem)
        , previousMeshSystem(g_meshSystem)
    {
        g_meshAnimationSystem = &animations;
        g_meshSystem = &meshes;
        // The fake texture system finds the default textures by name; their bytes are never read.
        for (const char* name : {"DefaultDiffuseMap", "DefaultNormalMap", "DefaultDataMap"})
            folder.Write(std::string("Texture/") + name + ".dds", "DDS ");
        resources.Setup();
        meshes.Setup();
    }

    ~ScopedMeshSystems()
    {
        for (Mesh* mesh : made)
            meshes.DestroyMesh(mesh);
        meshes.Teardown();
        resources.Teardown();
        animations.Teardown();
        g_meshSystem = previousMeshSystem;
        g_meshAnimationSystem = previousAnimationSystem;
    }

    ScopedMeshSystems(const ScopedMeshSystems&) = delete;
    ScopedMeshSystems& operator=(const ScopedMeshSystems&) = delete;

    // "Mesh/<name>.mesh" in the binary form.
    void WriteMesh(const std::string& name, MeshDef& def)
    {
        folder.Write("Mesh/" + name + ".mesh", MeshFileBytes::Of(def, RoundTrip::Form::Binary));
    }

    // A mesh of the file name, destroyed with the scope unless the test destroys it (Forget).
    Mesh* MakeMesh(const char* name, MeshResourceVertexContent content = MeshResourceVertexContent::ThinVertices)
    {
        MeshResourceId id;
        id.SetName(name);
        Mesh* mesh = meshes.CreateMesh(id, content, MakeTextureQualityGroup(0), 0);
        if (mesh != nullptr)
            made.push_back(mesh);
        return mesh;
    }

    // The test destroys the mesh itself.
    void Forget(Mesh* mesh) { std::erase(made, mesh); }

    PoolRegistryScope pools;
    ScopedDataFolder folder;
    FakeTextureSystem textures;
    MeshAnimationSystem animations;
    RecordingMeshResourceSystem resources;
    MeshSystem meshes;

private:
    MeshAnimationSystem* previousAnimationSystem;
    MeshSystem* previousMeshSystem;
    std::vector<Mesh*> made;
};

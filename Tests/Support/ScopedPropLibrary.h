// A prop library for one test scope, installed as g_terrainPropLibrary (the previous one comes back
// afterwards), whose items' render meshes are blocks written into the test's data folder.
#pragma once

#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshMaterial.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Support/MeshFileBytes.h"
#include "Support/ScopedDataFolder.h"

#include <cstdint>
#include <string>

class ScopedPropLibrary
{
public:
    explicit ScopedPropLibrary(ScopedDataFolder& data_)
        : data(data_)
        , previous(g_terrainPropLibrary)
    {
        g_terrainPropLibrary = &library;
        // The library saves itself after an edit.
        data.Write("Terrain/Prop.terrainLibrary", "");
    }
    ~ScopedPropLibrary()
    {
        library.Teardown();
        g_terrainPropLibrary = previous;
    }
    ScopedPropLibrary(const ScopedPropLibrary&) = delete;
    ScopedPropLibrary& operator=(const ScopedPropLibrary&) = delete;

    // The item of uid drawn with shader and the render mesh of meshName (none for an empty name).
    TerrainPropDef& Add(int32_t uid, const char* name, const char* meshName, ShaderId shader)
    {
        TerrainPropDef& def = library.GetItemAt(library.NewItem());
        def.uid = uid;
        def.name = name;
        def.renderMeshId.SetName(meshName);
        def.shaderId = shader;
        return def;
    }

    // "Mesh/<name>.mesh": a block from low to high of materialCount sub-meshes, without vertices.
    void WriteBlockMesh(const std::string& name, const Vector3& low, const Vector3& high, int32_t materialCount)
    {
        MeshDef mesh;
        mesh.minBoundingExtent = low;
        mesh.maxBoundingExtent = high;
        for (int32_t i = 0; i < materialCount; ++i)
            mesh.materials.PushBack(MeshMaterial());
        data.Write("Mesh/" + name + ".mesh", MeshFileBytes::Of(mesh, RoundTrip::Form::Binary));
    }

    TerrainLibrary<TerrainPropDef> library;

private:
    ScopedDataFolder& data;
    TerrainLibrary<TerrainPropDef>* previous;
};

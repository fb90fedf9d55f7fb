// The owner of every mesh resource: one singleton, g_meshResourceSystem, null until the device side
// creates it. It loads ".mesh" files of the data folder "Mesh" into resources kept in three lists by
// their vertex content, picks quality variants of the files by the mesh-quality settings, owns the
// "Render-Meshes" settings and the three default material textures, and can drop every resource
// so that all meshes load theirs again (the generation tells the references). Main thread only;
// resources are dropped only when no blend job is in flight.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Utility/Setting.h"

#include <cstdint>

class MeshResource;
class Texture;
struct DataAddress;

// How a mesh's creator picks the quality variant of its file.
constexpr int32_t kMeshQualityKindNone = 0;    // the file name unchanged
constexpr int32_t kMeshQualityKindUnit = 1;    // by "unitMeshQuality"
constexpr int32_t kMeshQualityKindTerrain = 2; // by "terrainMeshQuality", Ultra taken as High
constexpr int32_t kMeshQualityKindUltra = 3;   // always Ultra

class MeshResourceSystem
{
public:
    static constexpr const char* kSettingsGroupName = "Render-Meshes";
    static constexpr int32_t kSettingCount = 10;

    MeshResourceSystem();
    // Every resource dropped by now (reported otherwise).
    virtual ~MeshResourceSystem();
    MeshResourceSystem(const MeshResourceSystem&) = delete;
    MeshResourceSystem& operator=(const MeshResourceSystem&) = delete;

    // The default textures, the device side, then the system is set up and animation references
    // start resolving (the animation system's generation moves on).
    void Setup();
    // Releases the default textures, drops every resource and tears the device side down.
    void Teardown();

    // The resource of the file name with the vertex content, shared without regard to case, else
    // created and loaded. For kinds 1 to 3 the file is first looked for as the quality variant
    // "<file name>-<quality>", then under the name asked. A name without a file gives a resource
    // with an empty definition (the data system reports the missing file, naming context).
    // setupNow: the device side of the resource is made now when it is not yet.
    MeshResource* FindOrLoadMeshResource(MeshResourceVertexContent vertexContent,
                                         TextureQualityGroup textureQualityGroup, const char* name, const char* context,
                                         int32_t meshQualityKind, bool setupNow);
    // A new resource for the file at path, always (no sharing), named by its file name, keeping
    // only the vertex count; for the data meta-data dump.
    MeshResource* LoadMeshResourceFromFile(const char* path);
    // The index-th resource of the vertex content's list; null, reported, for an index outside.
    MeshResource* GetResource(MeshResourceVertexContent vertexContent, int32_t index) const;
    int32_t GetResourceCount(MeshResourceVertexContent vertexContent) const;

    // "DefaultDiffuseMap.dds", "DefaultNormalMap.dds" and "DefaultDataMap.dds" from the texture
    // system (one reference each).
    void CreateDefaultTextures();
    // Tears down and destroys every resource, list by list, raising the generation after each.
    void DestroyAllResources();
    // Drops every resource when a reload was asked for since; only called where no blend job is
    // in flight.
    void ReloadIfRequested();
    void RequestReload() { reloadRequested = true; }
    bool IsReloadRequested() const { return reloadRequested; }

    // The ten settings into g_settingSystem, and out again in the same order.
    void RegisterSettings();
    void UnregisterSettings();

    bool IsSetup() const { return isSetup; }
    int32_t GetGeneration() const { return generation; }
    Texture* GetDefaultDiffuseMap() const { return defaultDiffuseMap; }
    Texture* GetDefaultNormalMap() const { return defaultNormalMap; }
    Texture* GetDefaultDataMap() const { return defaultDataMap; }

    Setting<bool> useDefaultDiffuseMap;
    Setting<bool> useDefaultNormalMap;
    Setting<bool> useDefaultDataMap;
    Setting<bool> showNormals;
    Setting<bool> showTangents;
    Setting<bool> showWireFrame;
    Setting<bool> showMipMaps;
    Setting<float> customMipMapLoDBias;
    // MeshQuality values.
    Setting<int32_t> unitMeshQuality;
    Setting<int32_t> terrainMeshQuality;

protected:
    virtual void SetupDevice() = 0;
    virtual void TeardownDevice() = 0;
    // The implementation's resource, not loaded yet; null when it could not be made.
    virtual MeshResource* CreateMeshResource(const char* name, const DataAddress& address,
                                             MeshResourceVertexContent vertexContent,
                                             TextureQualityGroup textureQualityGroup) = 0;
    // Deletes the resource; null is ignored.
    virtual void DestroyMeshResource(MeshResource* resource) = 0;

    DynamicVector<MeshResource*>& GetList(MeshResourceVertexContent vertexContent);

private:
    // The name the file is looked up under for the quality kind, into out; false when the kind
    // asks for no variant.
    bool MakeQualityVariantName(FilePath& out, const char* name, int32_t meshQualityKind) const;
    MeshResource* FindByName(const DynamicVector<MeshResource*>& list, const char* name) const;
    // Whether a resource of any vertex content stands for this name's file, found missing.
    bool IsKnownMissing(const char* name) const;
    MeshResource* AddResource(DynamicVector<MeshResource*>& list, const char* name, const DataAddress& address,
                              MeshResourceVertexContent vertexContent, TextureQualityGroup textureQualityGroup);
    static bool IsListIndexValid(MeshResourceVertexContent vertexContent);

    bool isSetup = false;
    FixedArray<DynamicVector<MeshResource*>, kMeshResourceVertexContentCount> meshResourcesWithVertexContent;
    int32_t generation = 0;
    bool reloadRequested = false;
    SettingBase* settings[kSettingCount];
    Texture* defaultDiffuseMap = nullptr;
    Texture* defaultNormalMap = nullptr;
    Texture* defaultDataMap = nullptr;
};

extern MeshResourceSystem* g_meshResourceSystem;

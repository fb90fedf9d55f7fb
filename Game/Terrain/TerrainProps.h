// The props of the client world's map: the placements the map item "terrainProps.terrainProps"
// holds (staticInstances), one entry per prop definition they use (props, in order of first use,
// each with the mesh made for it), the caches drawing needs and the renderer that draws them frame
// by frame. Attached, every entry is bound to its prop library item by uid and follows the
// library's changes. The terrain sub-patches list the placements inside them; their list nodes,
// and those of the render buckets, come from the props' own node factory, which a world client
// with presentation sets up for kNodeFactoryCapacity nodes (more come from the heap).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Terrain/PropInstance.h"
#include "Game/Terrain/TerrainLibraryCallback.h"
#include "Game/Terrain/TerrainProp.h"
#include "Game/Terrain/TerrainPropRenderer.h"

#include <cstdint>

class Camera;
class TerrainRenderer;
class TerrainSubPatches;
class TerrainSurface;

class TerrainProps final : public Archivable, public TerrainLibraryCallback
{
public:
    static constexpr const char* kItemName = "terrainProps.terrainProps";
    static constexpr const char* kInstanceCountLabel = "instanceCount";
    static constexpr const char* kInstanceLabel = "instance";
    static constexpr const char* kNodeFactoryName = "TerrainProps.instancePtrListNodeFactory";
    static constexpr uint32_t kNodeFactoryCapacity = 10000;
    // Props are drawn from buffers the device reads from the file; their maps reduce by the
    // terrain-prop texture quality, their files by the terrain mesh quality.
    static constexpr MeshResourceVertexContent kMeshVertexContent = MeshResourceVertexContent::OnlyVertexCount;
    static constexpr TextureQualityGroup kMeshTextureQualityGroup = MakeTextureQualityGroup(7);
    static constexpr int32_t kMeshQualityKind = 2;

    using InstanceList = List<PropInstance*>;

    TerrainProps();
    // Detached and cleared by now, no renderer ("terrainRenderer == NULL", "props.Count() == 0",
    // "staticInstances.Count() == 0", reported otherwise).
    ~TerrainProps();
    TerrainProps(const TerrainProps&) = delete;
    TerrainProps& operator=(const TerrainProps&) = delete;

    // "instanceCount", then that many "instance" records, each bound to the entry of its uid (made at
    // the end for a uid not seen before). A count the item's bytes cannot hold is refused before
    // anything is made; a record the archive failed in is dropped with its count. Reading into
    // props that hold placements is reported ("props.Count() == 0", "staticInstances.Count() == 0").
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The index of the entry of uid, made at the end when there is none; one more placement counted
    // for it. A placement's Read binds itself through it.
    int32_t AddPlacementOfUid(int32_t propDefUid);
    // The entry at index, null for an index outside.
    const TerrainProp* GetProp(int32_t index) const;

    // The node factory's block of kNodeFactoryCapacity nodes, and its release; the world client's.
    void SetupNodeFactory();
    void TeardownNodeFactory();
    ListNodeFactory& GetNodeFactory() { return nodeFactory; }

    // The world's ground the placements stand on and the sub-patches they are filed into (neither
    // owned; null while there are none).
    void SetTerrainSurface(const TerrainSurface* surface) { terrainSurface = surface; }
    void SetSubPatches(TerrainSubPatches* subPatches_) { subPatches = subPatches_; }
    // The client's terrain renderer, null when it has none or lets it go.
    void SetTerrainRenderer(TerrainRenderer* renderer) { terrainRenderer = renderer; }
    TerrainRenderer* GetTerrainRenderer() const { return terrainRenderer; }

    // Joins the prop library and binds every entry to its item by uid (a uid the library lacks is
    // reported by it), making the mesh of each bound item's render mesh.
    void LibraryAttach();
    // Leaves the library, lets every entry's item and mesh go, then Clear.
    void LibraryDetach();
    // No entries and no placements; the caches are rebuilt before the next bucket build. Raises the
    // game signal TerrainPropsChanged.
    void Clear();
    // Binds every entry again and makes its mesh anew.
    void OnLibraryChanged(TerrainLibraryBase& library) override;
    // Every bound entry's render mesh resource, found or loaded now, before the match shows it.
    void PreloadMeshResources();
    // Empties the sub-patches' placement lists, then caches every placement in order and files it
    // into the sub-patches. A placement whose numbers are not all finite is reported and left out;
    // one whose entry has no mesh is reported ("mesh != NULL") and keeps its old bounds.
    void CacheInstances();
    // "Prop Meshes" and "Prop Mesh Batches", group "Rendering", into the counter registry and out.
    void RegisterCounters() { renderer.RegisterCounters(); }
    void UnregisterCounters() { renderer.UnregisterCounters(); }

    // The frame's drawing (TerrainPropRenderer).
    void BuildRenderBuckets(Camera& camera, const DynamicVector<int32_t>& visiblePatches, bool isDay)
    {
        renderer.BuildRenderBuckets(camera, visiblePatches, isDay);
    }
    void FlushRenderBuckets() { renderer.FlushRenderBuckets(); }
    void RenderMeshProps(ShaderTechnique technique, const MeshRenderParams& params, Camera& camera, bool withGrass)
    {
        renderer.RenderMeshProps(technique, params, camera, withGrass);
    }
    void FlushRenderBucketForMeshProps(ShaderId shaderId, Camera& camera, ShaderTechnique technique,
                                       const MeshRenderParams& params)
    {
        renderer.FlushRenderBucketForMeshProps(shaderId, camera, technique, params);
    }
    void RenderWaterProps(Camera& camera, const MeshRenderParams& params) { renderer.RenderWaterProps(camera, params); }
    const PropInstance* FindNearestWaterProp(const Camera& camera) const
    {
        return renderer.FindNearestWaterProp(camera);
    }
    void SetClipMode(int32_t mode) { renderer.SetClipMode(mode); }
    TerrainPropRenderer& GetRenderer() { return renderer; }
    const TerrainPropRenderer& GetRenderer() const { return renderer; }

    // Whether the next bucket build caches the placements first, and its clearing.
    bool AreCachesStale() const { return areCachesStale; }
    void MarkCachesFresh() { areCachesStale = false; }

    const DynamicVector<TerrainProp>& GetProps() const { return props; }
    DynamicVector<PropInstance>& GetStaticInstances() { return staticInstances; }
    const DynamicVector<PropInstance>& GetStaticInstances() const { return staticInstances; }
    const TerrainSurface* GetTerrainSurface() const { return terrainSurface; }
    TerrainSubPatches* GetSubPatches() const { return subPatches; }

private:
    template <typename Io>
    void Visit(Io& io);
    // Binds every entry by uid and makes the meshes of the bound ones.
    void BindEntries();
    void DestroyMeshes();
    // The world transform, ground normal and bounds of one placement with a finite placement.
    void CachePlacement(PropInstance& placement) const;

    ListNodeFactory nodeFactory;
    const TerrainSurface* terrainSurface = nullptr;
    TerrainSubPatches* subPatches = nullptr;
    TerrainRenderer* terrainRenderer = nullptr;
    DynamicVector<TerrainProp> props;
    DynamicVector<PropInstance> staticInstances;
    bool areCachesStale = true;
    TerrainPropRenderer renderer;
};

/*
 * Placements come in from the map archive as records that name a prop definition by uid, and end
 * up with the world transforms, bounds and sub-patch filing that drawing uses. Visit appends them
 * while AddPlacementOfUid folds their uids into the props table, so a placement refers to its
 * entry by index. LibraryAttach and OnLibraryChanged run BindEntries to find the definitions and
 * make the meshes, and CacheInstances then computes the data of each placement. Bounds are taken
 * from the mesh, so caching has to follow binding. Visit, Clear and OnLibraryChanged set
 * areCachesStale to ask for that caching again.
 */
#include "Game/Terrain/TerrainProps.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Game/Terrain/TerrainSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The renderer is handed nodeFactory, which the class declares before it, so the factory is built
// first and destroyed last. Keep that member order.
TerrainProps::TerrainProps()
    : nodeFactory(kNodeFactoryName)
    , renderer(*this, nodeFactory)
{
}

TerrainProps::~TerrainProps()
{
    ASSERT_AS(terrainRenderer == nullptr, "terrainRenderer == NULL");
    ASSERT_AS(props.Count() == 0, "props.Count() == 0");
    ASSERT_AS(staticInstances.Count() == 0, "staticInstances.Count() == 0");
    // Whatever is still held goes rather than leaks.
    DestroyMeshes();
    renderer.FlushRenderBuckets();
}

void TerrainProps::SetupNodeFactory()
{
    if (!nodeFactory.IsSetup())
        nodeFactory.Setup(InstanceList::kNodeSize, kNodeFactoryCapacity);
}

void TerrainProps::TeardownNodeFactory()
{
    // Bucket nodes come from this factory, so they have to be given back before its block goes.
    renderer.FlushRenderBuckets();
    if (nodeFactory.IsSetup())
        nodeFactory.Teardown();
}

DEFINE_READ_WRITE_THROUGH_VISIT(TerrainProps)

template <typename Io>
void TerrainProps::Visit(Io& io)
{
    if (io.IsReading())
    {
        ASSERT_AS(props.Count() == 0, "props.Count() == 0");
        ASSERT_AS(staticInstances.Count() == 0, "staticInstances.Count() == 0");
    }
    // Grows the storage once for the whole batch: 3 placements held and 5 announced ask for room
    // for 8. False tells the visitor that the room could not be had.
    const auto makeRoom = [this](int32_t count) {
        const int32_t needed = staticInstances.Count() + count;
        if (needed > staticInstances.MaxCount())
            staticInstances.SetMaxCount(needed, true);
        return staticInstances.MaxCount() >= needed;
    };
    // New records go behind those already held, so with 2 held, record 0 lands at index 2. When
    // writing, the offset is 0 and i addresses the placement directly.
    const int32_t before = io.IsReading() ? staticInstances.Count() : 0;
    const int32_t visitedCount = VisitCountedElements(io, kInstanceCountLabel, ElementCountOptions{},
                                                      staticInstances.Count(), makeRoom, [&](int32_t i) {
                                                          // The owner is set before the record is read,
                                                          // because a placement binds itself through its
                                                          // owner's AddPlacementOfUid while reading.
                                                          if (io.IsReading())
                                                              staticInstances.PushBack(PropInstance()).owner = this;
                                                          io.Object(kInstanceLabel, staticInstances[before + i]);
                                                      });
    if (!io.IsReading())
        return;
    // The record the archive failed in is not a placement of the map.
    if (before + visitedCount < staticInstances.Count())
    {
        // With four good records and a fifth that fails, visitedCount is 4 but five were pushed,
        // so one is popped. If it had already bound itself, its count is taken back too. An entry
        // left at 0 goes only when it is the last one, since removing any other would shift the
        // indices placements hold. An invalid propIndex has nothing to take back.
        const PropInstance dropped = staticInstances.PopBack();
        if (props.IsIndexValid(dropped.propIndex) && --props[dropped.propIndex].count == 0 &&
            dropped.propIndex == props.Count() - 1)
            props.PopBack();
    }
    areCachesStale = true;
}

int32_t TerrainProps::AddPlacementOfUid(int32_t propDefUid)
{
    // Uids 7, 3, 7 give indices 0, 1, 0 and leave counts 2 and 1. Entries are appended and never
    // reordered, so an index handed out earlier stays right. A new entry has neither definition
    // nor mesh until BindEntries runs.
    for (int32_t i = 0; i < props.Count(); ++i)
    {
        if (props[i].propDefUid == propDefUid)
        {
            ++props[i].count;
            return i;
        }
    }
    TerrainProp& prop = props.PushBack(TerrainProp());
    prop.propDefUid = propDefUid;
    prop.count = 1;
    return props.Count() - 1;
}

const TerrainProp* TerrainProps::GetProp(int32_t index) const
{
    return props.IsIndexValid(index) ? &props[index] : nullptr;
}

void TerrainProps::LibraryAttach()
{
    ProfilerScope scope("TerrainProps::LibraryAttach");
    if (!ASSERT(g_terrainPropLibrary != NULL))
        return;
    g_terrainPropLibrary->AddCallback(this);
    for (TerrainProp& prop : props)
    {
        ASSERT_AS(prop.def == nullptr, "def == NULL");
        // A second attach binds again; the mesh of the first goes rather than leaks.
        if (!ASSERT_AS(prop.renderMesh == nullptr, "renderMesh == NULL") && g_meshSystem != nullptr)
            g_meshSystem->DestroyMesh(prop.renderMesh);
        prop.renderMesh = nullptr;
    }
    BindEntries();
}

void TerrainProps::LibraryDetach()
{
    // Leaving the library comes first, so no change notice can bind the entries again while they
    // are taken apart. The meshes go before Clear, which expects to find none.
    if (g_terrainPropLibrary != nullptr)
        g_terrainPropLibrary->RemoveCallback(this);
    for (TerrainProp& prop : props)
        prop.def = nullptr;
    DestroyMeshes();
    Clear();
}

void TerrainProps::Clear()
{
    // The buckets and the sub-patches point at placements that go now.
    renderer.FlushRenderBuckets();
    if (subPatches != nullptr)
        subPatches->ClearProps();
    for (TerrainProp& prop : props)
    {
        ASSERT_AS(prop.renderMesh == nullptr, "renderMesh == NULL");
        prop = TerrainProp();
    }
    DestroyMeshes();
    props.Clear();
    staticInstances.Clear();
    areCachesStale = true;
    // Sent last, so whoever reacts to it finds the lists already empty and the caches marked
    // stale.
    SendGameSignal(GameSignal(GameSignalType::TerrainPropsChanged));
}

void TerrainProps::OnLibraryChanged(TerrainLibraryBase& library)
{
    ASSERT_AS(&library == g_terrainPropLibrary, "library == g_terrainPropLibrary");
    // The buckets of a frame never outlive it, but the meshes their placements were sorted by go.
    renderer.FlushRenderBuckets();
    // BindEntries overwrites renderMesh without releasing what it held, so the old meshes have to
    // be destroyed before it.
    DestroyMeshes();
    BindEntries();
    // Bounds follow the new meshes.
    areCachesStale = true;
}

void TerrainProps::BindEntries()
{
    // The definitions whose mesh was refused, each said once however many props use it.
    std::vector<const TerrainPropDef*> refusedDefs;
    for (TerrainProp& prop : props)
    {
        // Looked up afresh on every call, so an item that left the library turns into a null
        // definition here. Such an entry, or one without a mesh name, keeps the null renderMesh
        // its callers prepared.
        prop.def = g_terrainPropLibrary != nullptr ? g_terrainPropLibrary->GetItemByUid(prop.propDefUid) : nullptr;
        if (prop.def == nullptr || prop.def->renderMeshId.IsEmpty() || g_meshSystem == nullptr)
            continue;
        ProfilerScope scope("CreateRenderResources");
        prop.renderMesh = g_meshSystem->CreateMesh(prop.def->renderMeshId, kMeshVertexContent, kMeshTextureQualityGroup,
                                                   kMeshQualityKind);
        // A mesh its resource refused (missing, damaged) has nothing to draw: the prop is not drawn,
        // rather than found empty at every frame.
        const MeshResource* resource = prop.renderMesh != nullptr ? prop.renderMesh->GetMeshResource() : nullptr;
        // A mesh that was not created at all is passed over without a report, as there is nothing
        // to destroy. A mesh without a resource, or with zero sub-meshes, falls through and is
        // refused.
        if (prop.renderMesh == nullptr || (resource != nullptr && resource->GetSubMeshCount() > 0))
            continue;
        if (std::find(refusedDefs.begin(), refusedDefs.end(), prop.def) == refusedDefs.end())
        {
            refusedDefs.push_back(prop.def);
            REPORT_ERROR("Terrain prop mesh has nothing to draw; its props are not drawn: %s",
                         prop.def->renderMeshId.GetName());
        }
        // Only the mesh goes. The definition stays bound, so an entry can have a def and still no
        // renderMesh, and code that draws or measures has to test the mesh.
        g_meshSystem->DestroyMesh(prop.renderMesh);
        prop.renderMesh = nullptr;
    }
}

void TerrainProps::DestroyMeshes()
{
    for (TerrainProp& prop : props)
    {
        // The pointer is nulled even when the mesh system is already gone, so a second call finds
        // nothing to destroy.
        if (prop.renderMesh != nullptr && g_meshSystem != nullptr)
            g_meshSystem->DestroyMesh(prop.renderMesh);
        prop.renderMesh = nullptr;
    }
}

void TerrainProps::PreloadMeshResources()
{
    for (const TerrainProp& prop : props)
    {
        // Asks with the same vertex content, quality group and quality kind that BindEntries
        // passes to CreateMesh. Change them together, or the preload fetches something other than
        // what is drawn.
        if (prop.def != nullptr)
            prop.def->renderMeshId.GetMeshResource(kMeshVertexContent, kMeshTextureQualityGroup, kMeshQualityKind,
                                                   true);
    }
}

void TerrainProps::CacheInstances()
{
    ProfilerScope scope("CacheInstances");
    // Every finite placement is filed again below, so without this a second run would list it
    // twice. The stale flag is left alone here; MarkCachesFresh clears it.
    if (subPatches != nullptr)
        subPatches->ClearProps();
    for (PropInstance& placement : staticInstances)
    {
        if (!placement.IsPlacementFinite())
        {
            REPORT_ERROR("TerrainProps: placement %d of prop uid %d is not finite; it is not drawn",
                         static_cast<int32_t>(&placement - staticInstances.Begin()),
                         props.IsIndexValid(placement.propIndex) ? props[placement.propIndex].propDefUid : -1);
            continue;
        }
        CachePlacement(placement);
        if (subPatches != nullptr)
        {
            // The height is read from the translation row that CachePlacement has just written, so
            // this must come after it. Position (10, 20) on ground 3 with a yOffset of 0.5 gives
            // the foot (10, 3.5, 20).
            const Vector3 foot(placement.position.x, placement.worldTransform.m[3][1], placement.position.y);
            // The sub-patches are given pointers into staticInstances. Adding or removing
            // placements can move or end those elements, so the filing has to be redone before the
            // lists are used again.
            subPatches->AddProp(&placement, foot, placement.boundingSphere.radius);
        }
    }
}

void TerrainProps::CachePlacement(PropInstance& placement) const
{
    // The placement's position is two-dimensional: its y is the world's z. The world height is the
    // ground there plus yOffset, with the ground taken as 0 while there is no surface.
    const float x = placement.position.x;
    const float z = placement.position.y;
    const float ground = terrainSurface != nullptr ? terrainSurface->GetHeight(x, z) : 0.0f;
    const Vector3 translation(x, ground + placement.yOffset, z);
    placement.worldTransform = Basis(placement.rotation, translation).ToScaledMatrix44(placement.scale);
    // The grid vertex at the floor of the position; one off the grid (compared before any
    // conversion, so no far position overflows an integer) stands on level ground.
    Point vertex;
    placement.terrainNormal = Vector3(0.0f, 1.0f, 0.0f);
    if (terrainSurface != nullptr && TerrainSurface::FindCell(x, z, terrainSurface->GetHeightGridSize(), vertex))
        placement.terrainNormal = terrainSurface->GetGridNormal(vertex);
    const TerrainProp* prop = GetProp(placement.propIndex);
    const Mesh* mesh = prop != nullptr ? prop->renderMesh : nullptr;
    // Def() is asked for only once the mesh has a resource. When there is none, the function ends
    // below with the transform and normal already renewed but the bounds untouched.
    const MeshDef* def = mesh != nullptr && mesh->GetMeshResource() != nullptr ? mesh->Def() : nullptr;
    if (!ASSERT_AS(def != nullptr, "mesh != NULL"))
        return;
    placement.worldBox = def->GetTransformedBoundingBox(placement.worldTransform);
    placement.boundingSphere = def->GetTransformedBoundingSphere(placement.worldTransform);
    const Box& box = placement.worldBox;
    const float centreY = box.basis.position.y;
    placement.lowestY = centreY;
    placement.highestY = centreY;
    const float halfExtents[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    for (int32_t k = 0; k < 3; ++k)
    {
        const float reach = halfExtents[k] * box.basis.rotation.GetRow(k).y;
        placement.lowestY = Min(placement.lowestY, Min(centreY - reach, centreY + reach));
        placement.highestY = Max(placement.highestY, Max(centreY - reach, centreY + reach));
    }
}

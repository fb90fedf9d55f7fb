// The static decals of the client world's map: the placements of the map item
// "terrainDecals.terrainDecals", one entry per decal definition they use (bound to the decal
// library, with its textures), a decal mesh per placement built from the terrain tiles under it
// (flat runs merged into larger rectangles) and one from the decal prop surface when asked, the
// placements filed into the terrain sub-patches and drawn where the camera sees them, grouped by
// definition. It also builds the meshes of the client's dynamic decals on the terrain.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Terrain/TerrainDecal.h"
#include "Game/Terrain/TerrainDecalInstance.h"
#include "Game/Terrain/TerrainLibraryCallback.h"

#include <cstdint>

class Camera;
class DecalMesh;
class PointRange;
class TerrainPropSurface;
class TerrainRenderer;
struct TerrainSubPatch;
class TerrainSubPatches;
class TerrainSurface;
struct Color;
struct Matrix33;
struct UvRect;
struct Vector2;

class TerrainDecals final : public Archivable, public TerrainLibraryCallback
{
public:
    static constexpr const char* kItemName = "terrainDecals.terrainDecals";
    // The nodes of the sub-patches' decal lists and of the render list; more come from the heap.
    static constexpr uint32_t kInstanceNodeCapacity = 4096;

    // The world's terrain surface and its decal prop surface, both outliving the decals.
    TerrainDecals(const TerrainSurface& terrainSurface, TerrainPropSurface& propSurface);
    // Cleared and without a renderer by now (reported otherwise).
    ~TerrainDecals();
    TerrainDecals(const TerrainDecals&) = delete;
    TerrainDecals& operator=(const TerrainDecals&) = delete;

    // "instanceCount", then that many objects "instance" ("defUid", "position", "rotation",
    // "width", "height", "depth", "maxConsolidationAngle", "renderOnPropSurface"). The decals must
    // be empty. A count beyond the item's bytes reads nothing.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Joins the decal library, binds every entry's uid and loads its textures.
    void LibraryAttach();
    // Leaves the library, releases every entry's definition and textures, then Clear.
    void LibraryDetach();
    // No entries, no placements and no meshes.
    void Clear();
    // Binds every entry's uid again and loads its textures anew.
    void OnLibraryChanged(TerrainLibraryBase& library) override;
    // Makes every entry's textures load now, before the match shows them.
    void PreloadTextures();

    // The renderer's patches and their sub-patches, into which the placements are filed; none may
    // be held yet ("terrainRenderer == NULL").
    void AttachRenderer(const TerrainRenderer& renderer, TerrainSubPatches& subPatches);
    // Forgets the renderer and the sub-patches.
    void DetachRenderer();
    const TerrainRenderer* GetTerrainRenderer() const { return terrainRenderer; }
    // The tile-visit grid of the flat-tile merging: the surface's tile counts while a map is loaded,
    // 0 x 0 after.
    void SetTileVisitGridSize(const Size& tileCounts);

    // sqrt((width / 2)^2 + (height / 2)^2).
    static float GetBoundingRadius(const TerrainDecalInstance& placement);

    // Refills mesh (not null) with the terrain triangles under the rectangle of width (along
    // rotation row 0) by height (row 2) around position (x, z), depth along row 1, merging the
    // tiles whose corners lie within maxConsolidationAngle (radians; 0 merges only equal heights)
    // of a rectangle's first corner, then clipped to the rectangle and textured over uvRect. A
    // rectangle without area, or whose corners are not finite, leaves the mesh empty.
    void BuildMesh(DecalMesh* mesh, const Vector2& position, float width, float height, float depth,
                   const Matrix33& rotation, float maxConsolidationAngle, const UvRect& uvRect);
    // Builds the meshes of the placements that have none yet and files the placements into the
    // sub-patches. A placement whose position, size or rotation is not finite is reported and
    // neither built nor filed; one whose mesh could not be made is not filed.
    void CacheInstances();
    // The terrain decal pass of the main view: the placements on the terrain (or on the prop
    // surface) in the sub-patches of the visible patches that the camera sees, each once, in the
    // order of their entries, with the Decal_Terrain shader and the core's default maps for
    // missing textures.
    void RenderStaticInstances(Camera& camera, const DynamicVector<int32_t>& visiblePatches, ShaderTechnique technique,
                               bool onPropSurface);
    // The triangles of the visible placements' meshes, both kinds, in the colour.
    void RenderStaticTriangles(Camera& camera, const DynamicVector<int32_t>& visiblePatches, const Color& color);

    const DynamicVector<TerrainDecal>& GetDecals() const { return decals; }
    const DynamicVector<TerrainDecalInstance>& GetStaticInstances() const { return staticInstances; }
    ListNodeFactory& GetInstanceNodeFactory() { return instanceNodeFactory; }

private:
    template <typename Io>
    void Visit(Io& io);
    // The entry of the uid, appended when no entry has it.
    int32_t FindOrAddDecal(int32_t defUid);
    // The placements of the chosen list of every sub-patch of the visible patches that the camera
    // sees, each once, appended to the render list.
    void FindInstancesToRender(Camera& camera, const DynamicVector<int32_t>& visiblePatches, bool onPropSurface);
    void GatherTerrainTriangles(DecalMesh& mesh, const PointRange& range, float angle);
    int32_t GetColumnHeight(const DecalMesh& mesh, const PointRange& range, const Point& startTile,
                            int32_t maxColumnHeight, float referenceY, float angle) const;
    bool AddTileRectangle(DecalMesh& mesh, const Point& origin, const Size& size) const;
    bool IsVisited(const Point& tile) const;
    void SetVisited(const Point& tile);

    const TerrainSurface& terrainSurface;
    TerrainPropSurface& propSurface;
    const TerrainRenderer* terrainRenderer = nullptr;
    TerrainSubPatches* subPatches = nullptr;
    DynamicVector<TerrainDecal> decals;
    DynamicVector<TerrainDecalInstance> staticInstances;
    DynamicGrid<bool> tileVisits;
    ListNodeFactory instanceNodeFactory;
    List<TerrainDecalInstance*> renderList;
    bool areCachesStale = true;
};

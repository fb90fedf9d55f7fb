/*
 * Reads a map's decal placements, builds their meshes from the terrain and prop triangles under
 * them, and draws the visible ones. Reading files the placements under shared decal entries,
 * LibraryAttach binds those entries to definitions and textures, and AttachRenderer supplies the
 * sub-patches used for culling. Meshes are built late: reading, clearing and changing the renderer
 * set areCachesStale, and the next RenderStaticInstances runs CacheInstances. The render passes
 * share renderList, which FindInstancesToRender fills and the pass empties before it returns.
 * Clear expects the definitions to be unbound already, so LibraryDetach comes before the end of
 * the object.
 */
#include "Game/Terrain/TerrainDecals.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/PointRange.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Color.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Core/Render/Decal/DecalMeshRenderParams.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Render/Decal/DecalMeshVertex.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Uv.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/BuildDecalMeshFromPropTriangles.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Game/Terrain/TerrainSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kTerrainDecalMeshContext = "terrainDecalInstance";
// Pi / 180, so the default 90 degrees becomes about 1.5708 radians.
constexpr float kDecalDegreesToRadians = 0.017453293f;

// The archived fields of a placement and the uid of its definition, in their order.
template <typename Fields>
void VisitTerrainDecalInstanceFields(Fields& fields, TerrainDecalInstance& placement, int32_t& defUid)
{
    fields.Int("defUid", defUid);
    fields.Vector2("position", placement.position);
    // Chosen at compile time: the branch not taken is not instantiated, so each field type needs
    // only its own direction of the matrix call.
    if constexpr (std::is_same_v<Fields, FieldReader>)
        fields.archive.ReadMatrix33("rotation", placement.rotation);
    else
        fields.archive.WriteMatrix33("rotation", placement.rotation);
    fields.Float("width", placement.width);
    fields.Float("height", placement.height);
    fields.Float("depth", placement.depth);
    fields.Float("maxConsolidationAngle", placement.maxConsolidationAngle);
    fields.Bool("renderOnPropSurface", placement.renderOnPropSurface);
}

// One "instance" object: the placement with the uid of its entry.
class TerrainDecalInstanceRecord final : public Archivable
{
public:
    TerrainDecalInstanceRecord(TerrainDecalInstance& placement_, int32_t& defUid_)
        : placement(placement_)
        , defUid(defUid_)
    {
    }

    void Read(Archive& archive) override
    {
        FieldReader reader{archive};
        VisitTerrainDecalInstanceFields(reader, placement, defUid);
        // The order follows the rows of the rotation (width, vertical, height axis): a decal of 4
        // by 6 with depth 2 gets (4, 2, 6).
        placement.extents = Vector3(placement.width, placement.depth, placement.height);
    }
    void Write(Archive& archive) override
    {
        FieldWriter writer{archive};
        VisitTerrainDecalInstanceFields(writer, placement, defUid);
    }

private:
    // Both are borrowed, so the record must not outlive them. Reading hands the uid back to the
    // caller through defUid.
    TerrainDecalInstance& placement;
    int32_t& defUid;
};

// The default is passed as a getter so that it is asked for only when the texture is missing. The
// result can still be null when there is no mesh resource system.
Texture* OrDefault(Texture* texture, Texture* (MeshResourceSystem::*defaultMap)() const)
{
    if (texture != nullptr || g_meshResourceSystem == nullptr)
        return texture;
    return (g_meshResourceSystem->*defaultMap)();
}

bool IsOutside(Camera& camera, const Vector3& centre, float radius)
{
    return camera.frustrum.ClassifySphere(centre, radius) == Frustrum::kOutside;
}

// A cell of a grid of count cells along one axis, cut to the grid before the conversion.
int32_t ClampedTile(float coordinate, int32_t count)
{
    // Converting a float outside the range of int32_t is undefined, hence the clamp first. With
    // count 64, -2.5 gives 0, 12.7 gives 12 and 70.2 gives 63. The coordinate must be finite and
    // count at least 1.
    return static_cast<int32_t>(Clamp(Floor(coordinate), 0.0f, static_cast<float>(count - 1)));
}
}

// renderList is given the address of instanceNodeFactory for its nodes, so the factory has to
// outlive the list.
TerrainDecals::TerrainDecals(const TerrainSurface& terrainSurface_, TerrainPropSurface& propSurface_)
    : terrainSurface(terrainSurface_)
    , propSurface(propSurface_)
    , instanceNodeFactory("terrainDecalInstancePtrListNodeFactory", List<TerrainDecalInstance*>::kNodeSize,
                          kInstanceNodeCapacity)
    , renderList(&instanceNodeFactory)
{
}

TerrainDecals::~TerrainDecals()
{
    // Expects LibraryDetach and DetachRenderer to have run: the first empties both arrays, the
    // second drops the renderer and the sub-patches that Clear would otherwise still reach into.
    ASSERT_AS(decals.Count() == 0, "decals.Count() == 0");
    ASSERT_AS(staticInstances.Count() == 0, "staticInstances.Count() == 0");
    ASSERT_AS(terrainRenderer == nullptr, "terrainRenderer == NULL");
    // The meshes go back to their system either way.
    Clear();
}

DEFINE_READ_WRITE_THROUGH_VISIT(TerrainDecals)

template <typename Io>
void TerrainDecals::Visit(Io& io)
{
    // Reading replaces the content, so leftovers are reported and then cleared. Writing changes
    // nothing.
    if (io.IsReading())
    {
        ASSERT_AS(decals.Count() == 0, "decals.Count() == 0");
        ASSERT_AS(staticInstances.Count() == 0, "staticInstances.Count() == 0");
        Clear();
    }
    // Asks for the whole capacity up front; the result tells the element visitor whether the array
    // can hold that many.
    const auto makeRoom = [this](int32_t count) {
        staticInstances.SetMaxCount(count, false);
        return staticInstances.MaxCount() >= count;
    };
    const int32_t visitedCount = VisitCountedElements(
        io, "instanceCount", ElementCountOptions{}, staticInstances.Count(), makeRoom, [&](int32_t i) {
            // One placement is pushed per element, so index i is the one just added.
            if (io.IsReading())
                staticInstances.PushBack(TerrainDecalInstance());
            TerrainDecalInstance& placement = staticInstances[i];
            // A placement names its decal by the definition's id; a read one is filed under its decal after.
            int32_t defUid = decals.IsIndexValid(placement.decalIndex) ? decals[placement.decalIndex].defUid : -1;
            TerrainDecalInstanceRecord record(placement, defUid);
            io.Object("instance", record);
            // The placement the archive broke off in gets no entry: it is not kept.
            if (!io.IsReading() || io.archive.HasFailed())
                return;
            placement.owner = this;
            // Placements with the same uid share an entry: uids 7, 9, 7 get the indices 0, 1, 0,
            // and the entries end with counts 2 and 1.
            placement.decalIndex = FindOrAddDecal(defUid);
            decals[placement.decalIndex].count += 1;
        });
    if (!io.IsReading())
        return;
    // A placement is pushed before it is read, so one that broke off still sits at the end of the
    // array, with no owner and no entry.
    if (visitedCount < staticInstances.Count())
        staticInstances.PopBack();
    // No mesh is built while reading; the next RenderStaticInstances does that.
    areCachesStale = true;
}

// Entries are appended and not reordered, so an index handed out holds until Clear. A new entry
// has no definition or textures until LibraryAttach or OnLibraryChanged binds it.
int32_t TerrainDecals::FindOrAddDecal(int32_t defUid)
{
    for (int32_t i = 0; i < decals.Count(); ++i)
    {
        if (decals[i].defUid == defUid)
            return i;
    }
    TerrainDecal& decal = decals.PushBack(TerrainDecal());
    ASSERT_AS(decal.defUid == -1, "defUid == -1");
    decal.defUid = defUid;
    return decals.Count() - 1;
}

void TerrainDecals::LibraryAttach()
{
    ProfilerScope scope("TerrainDecals::LibraryAttach");
    if (g_terrainDecalLibrary == nullptr)
        return;
    g_terrainDecalLibrary->AddCallback(this);
    for (TerrainDecal& decal : decals)
    {
        ASSERT_AS(decal.def == nullptr, "def == NULL");
        // Only entries that exist by now are bound, so the placements have to be read first.
        // LoadTextures needs empty slots, so a second attach needs a LibraryDetach in between.
        decal.def = g_terrainDecalLibrary->GetItemByUid(decal.defUid);
        decal.LoadTextures();
    }
}

void TerrainDecals::LibraryDetach()
{
    if (g_terrainDecalLibrary != nullptr)
    {
        g_terrainDecalLibrary->RemoveCallback(this);
        for (TerrainDecal& decal : decals)
        {
            // The definition has to be null before the Clear below, which asserts it for every
            // entry.
            decal.def = nullptr;
            decal.ReleaseTextures();
        }
    }
    // Runs without a library too, so that the placements and their meshes go in either case.
    Clear();
}

void TerrainDecals::Clear()
{
    for (int32_t i = 0; i < decals.Count(); ++i)
    {
        decals[i].count = 0;
        ASSERT_AS(decals[i].Def() == nullptr, "decals.At(i).Def() == NULL");
        // Textures left by a clear without a detach go back rather than leak.
        decals[i].ReleaseTextures();
    }
    decals.Clear();
    // The sub-patches and the render list point into the placements about to go.
    if (subPatches != nullptr)
        subPatches->ClearDecals();
    renderList.Clear();
    // A placement holds plain pointers and has no destructor of its own, so clearing the array
    // without this loop would lose the meshes.
    for (TerrainDecalInstance& placement : staticInstances)
    {
        if (g_decalMeshSystem != nullptr)
        {
            g_decalMeshSystem->DestroyDecalMesh(placement.meshOnTerrain);
            g_decalMeshSystem->DestroyDecalMesh(placement.meshOnPropSurface);
        }
        placement.meshOnTerrain = nullptr;
        placement.meshOnPropSurface = nullptr;
    }
    staticInstances.Clear();
    areCachesStale = true;
}

void TerrainDecals::OnLibraryChanged(TerrainLibraryBase& library)
{
    ASSERT_AS(&library == g_terrainDecalLibrary, "library == g_terrainDecalLibrary");
    for (TerrainDecal& decal : decals)
    {
        // The uid is the lasting key, so the definition is looked up again rather than kept.
        // Textures are released before loading because LoadTextures refuses filled slots. The
        // meshes stay as they are, since they are built from the placement's own size and rotation
        // and not from the definition.
        decal.def = g_terrainDecalLibrary != nullptr ? g_terrainDecalLibrary->GetItemByUid(decal.defUid) : nullptr;
        decal.ReleaseTextures();
        decal.LoadTextures();
    }
}

void TerrainDecals::PreloadTextures()
{
    for (TerrainDecal& decal : decals)
        decal.EnsureTexturesLoaded();
}

void TerrainDecals::AttachRenderer(const TerrainRenderer& renderer, TerrainSubPatches& subPatches_)
{
    // A second renderer is refused, and the first stays attached until DetachRenderer.
    if (!ASSERT_AS(terrainRenderer == nullptr, "terrainRenderer == NULL"))
        return;
    terrainRenderer = &renderer;
    subPatches = &subPatches_;
    // The new sub-patches have yet to be given these placements, which CacheInstances does on the
    // next render.
    areCachesStale = true;
}

void TerrainDecals::DetachRenderer()
{
    // The sub-patches hold pointers to the placements and are emptied while they can still be
    // reached. Placements and meshes stay, so a later AttachRenderer can file them again.
    if (subPatches != nullptr)
        subPatches->ClearDecals();
    renderList.Clear();
    terrainRenderer = nullptr;
    subPatches = nullptr;
    areCachesStale = true;
}

void TerrainDecals::SetTileVisitGridSize(const Size& tileCounts)
{
    // The size has to cover the surface's tile counts: GatherTerrainTriangles adds nothing for a
    // range that reaches past this grid.
    tileVisits.SetSize(tileCounts);
    tileVisits.Fill(false);
}

float TerrainDecals::GetBoundingRadius(const TerrainDecalInstance& placement)
{
    return placement.GetBoundingRadius();
}

void TerrainDecals::CacheInstances()
{
    ProfilerScope scope("CacheInstances");
    // Emptied first, or the placements filed by an earlier run would still be listed.
    if (subPatches != nullptr)
        subPatches->ClearDecals();
    for (int32_t i = 0; i < staticInstances.Count(); ++i)
    {
        TerrainDecalInstance& placement = staticInstances[i];
        // Floored into tile indices, a number that is no number has no tile to lie on.
        if (!placement.IsFinite())
        {
            REPORT_ERROR("TerrainDecals::CacheInstances skips a placement that is not finite { index:%d , defUid:%d }",
                         i, decals.IsIndexValid(placement.decalIndex) ? decals[placement.decalIndex].defUid : -1);
            // A skipped placement is in no sub-patch, so FindInstancesToRender does not come
            // across it and it is not drawn.
            continue;
        }
        if (g_decalMeshSystem != nullptr)
        {
            // Meshes outlive a rebuild: they are created once and refilled afterwards. The prop
            // mesh is made only for a placement that asks for it.
            if (placement.meshOnTerrain == nullptr)
                placement.meshOnTerrain = g_decalMeshSystem->CreateDecalMesh(kTerrainDecalMeshContext);
            if (placement.renderOnPropSurface && placement.meshOnPropSurface == nullptr)
                placement.meshOnPropSurface = g_decalMeshSystem->CreateDecalMesh(kTerrainDecalMeshContext);
        }
        const UvRect wholeTexture(0.0f, 0.0f, 1.0f, 1.0f);
        if (ASSERT_AS(placement.meshOnTerrain != nullptr, "instance->meshOnTerrain != NULL"))
        {
            // The angle is archived in degrees, while BuildMesh compares it with an arctangent in
            // radians.
            BuildMesh(placement.meshOnTerrain, placement.position, placement.width, placement.height, placement.depth,
                      placement.rotation, placement.maxConsolidationAngle * kDecalDegreesToRadians, wholeTexture);
            if (subPatches != nullptr)
                subPatches->AddDecal(&placement, false);
        }
        if (!placement.renderOnPropSurface)
            continue;
        if (ASSERT_AS(placement.meshOnPropSurface != nullptr, "instance->meshOnPropSurface != NULL"))
        {
            // Neither depth nor the consolidation angle is passed here, so within this function
            // both shape the terrain mesh only.
            BuildDecalMeshFromPropTriangles(propSurface, placement.meshOnPropSurface, placement.width, placement.height,
                                            placement.position.x, placement.position.y, placement.rotation,
                                            wholeTexture);
            if (subPatches != nullptr)
                subPatches->AddDecal(&placement, true);
        }
    }
}

// Finds the tiles under the bounds of the rotated decal box, adds them as merged rectangles, then
// cuts the triangles to the decal's outline and maps the texture onto them. An early return leaves
// the mesh empty, as the old triangles go first.
void TerrainDecals::BuildMesh(DecalMesh* mesh, const Vector2& position, float width, float height, float depth,
                              const Matrix33& rotation, float maxConsolidationAngle, const UvRect& uvRect)
{
    if (!ASSERT_AS(mesh != nullptr, "mesh != NULL"))
        return;
    ProfilerScope scope("TerrainDecals-BuildMesh");
    mesh->ClearTriangles();
    // Written as a negated test so that a size that is not a number is turned away as well as zero
    // or a negative one.
    if (!(width > 0.0f && height > 0.0f))
        return;
    const Vector3 centre(position.x, terrainSurface.GetHeight(position.x, position.y), position.y);
    {
        ProfilerScope addScope("AddTriangles");
        const Size& tileCounts = terrainSurface.GetTileCounts();
        if (tileCounts.width <= 0 || tileCounts.height <= 0)
            return;
        const Vector3 axes[3] = {rotation.GetRow(0) * (width * 0.5f), rotation.GetRow(1) * (depth * 0.5f),
                                 rotation.GetRow(2) * (height * 0.5f)};
        // The bounds start inside out, first at the far tile and last at the origin, so that the
        // corners below pull them into place.
        Point first(tileCounts.width - 1, tileCounts.height - 1);
        Point last(0, 0);
        for (int32_t corner = 0; corner < 8; ++corner)
        {
            Vector3 world = centre;
            // Each bit of corner picks the sign of one axis: corner 5 (binary 101) adds the width
            // and height axes and subtracts the vertical one.
            for (int32_t axis = 0; axis < 3; ++axis)
                world = (corner & (1 << axis)) != 0 ? world + axes[axis] : world - axes[axis];
            // Finite inputs can still overflow when combined, and ClampedTile must not be given
            // such a result.
            if (!std::isfinite(world.x) || !std::isfinite(world.z))
                return;
            // World x and z serve directly as tile coordinates, one unit to a tile: corners
            // between 3.2 and 6.9 give tiles 3 to 6. Corners beyond the surface count as its edge
            // tiles.
            const Point tile(ClampedTile(world.x, tileCounts.width), ClampedTile(world.z, tileCounts.height));
            first = Point(std::min(first.x, tile.x), std::min(first.y, tile.y));
            last = Point(std::max(last.x, tile.x), std::max(last.y, tile.y));
        }
        if (first.x <= last.x && first.y <= last.y)
            GatherTerrainTriangles(*mesh, PointRange::FromCorners(last, first), maxConsolidationAngle);
    }
    // Whole tiles overhang the decal, so they are cut to its rectangle. Texture coordinates come
    // after that, so that they are generated for the vertices the cut leaves.
    mesh->ClipTriangles(centre, rotation, width, height);
    mesh->GenerateTextureCoords(centre, rotation, width, height, uvRect);
}

bool TerrainDecals::IsVisited(const Point& tile) const
{
    // Stored row by row: with a width of 64, tile (3, 2) is entry 3 + 2 * 64 = 131. A tile past
    // the right edge would land in the next row, so callers check the tile or its range first.
    return tileVisits[tile.x + tile.y * tileVisits.Width()];
}

void TerrainDecals::SetVisited(const Point& tile)
{
    tileVisits[tile.x + tile.y * tileVisits.Width()] = true;
}

// Covers the range greedily with rectangles of nearly level tiles, since a rectangle costs two
// triangles whatever its size. Each unvisited tile starts one, which grows down its column first
// and then sideways while its area increases.
void TerrainDecals::GatherTerrainTriangles(DecalMesh& mesh, const PointRange& range, float angle)
{
    // The range lies within the surface; the visit grid must be its size, as the world sizes it.
    const Point last = range.Max();
    if (!ASSERT_AS(last.x < tileVisits.Width() && last.y < tileVisits.Height(), "tileVisits.IsCoordValid(tile)"))
        return;
    // Only this range is reset. Marks left elsewhere by other decals do no harm, because the
    // search below stays within the range.
    for (int32_t y = range.anchor.y; y <= last.y; ++y)
    {
        for (int32_t x = range.anchor.x; x <= last.x; ++x)
            tileVisits[x + y * tileVisits.Width()] = false;
    }
    for (int32_t y = range.anchor.y; y <= last.y; ++y)
    {
        for (int32_t x = range.anchor.x; x <= last.x; ++x)
        {
            const Point start(x, y);
            if (IsVisited(start))
                continue;
            // One height serves the whole rectangle, so a gentle slope cannot drift ever further
            // from it tile by tile.
            const float referenceY = terrainSurface.GetGridHeight(start);
            // The limit is the number of rows left, this one included: with last.y 9 and y 7 it is
            // 3.
            const int32_t columnHeight = GetColumnHeight(mesh, range, start, last.y + 1 - y, referenceY, angle);
            // A height of 0 means that even the start tile is too uneven. It still becomes a
            // rectangle of 1 by 1, so that the mesh gets no hole there.
            Size size(1, std::max(columnHeight, 1));
            if (columnHeight > 0)
            {
                int32_t bestArea = columnHeight;
                int32_t rows = columnHeight;
                // A further column can only keep or shorten the rows. With columns of 4, 3 and 2
                // tiles, the second raises the area from 4 to 6 and is taken; the third gives 3 *
                // 2 = 6, no gain, so the result is 2 wide and 3 high. The search ends at the first
                // column without a gain.
                for (int32_t j = x + 1; j <= last.x && !IsVisited(Point(j, y)); ++j)
                {
                    const int32_t nextHeight = GetColumnHeight(mesh, range, Point(j, y), rows, referenceY, angle);
                    const int32_t area = (j - x + 1) * nextHeight;
                    if (area <= bestArea)
                        break;
                    size = Size(j - x + 1, nextHeight);
                    rows = nextHeight;
                    bestArea = area;
                }
            }
            // Marked at once, so that later rectangles neither start in these tiles nor grow over
            // them.
            for (int32_t dy = 0; dy < size.height; ++dy)
            {
                for (int32_t dx = 0; dx < size.width; ++dx)
                    SetVisited(Point(x + dx, y + dy));
            }
            // The mesh refused a triangle, so the gathering ends; what was added before stays in
            // the mesh.
            if (!AddTileRectangle(mesh, start, size))
                return;
        }
    }
}

// Counts the tiles from startTile towards larger y that are unvisited and level enough with
// referenceY, stopping at the first that is not. The result is 0 when startTile itself fails and
// at most maxColumnHeight.
int32_t TerrainDecals::GetColumnHeight(const DecalMesh& mesh, const PointRange& range, const Point& startTile,
                                       int32_t maxColumnHeight, float referenceY, float angle) const
{
    ASSERT_AS(maxColumnHeight > 0, "maxColumnHeight > 0");
    int32_t k = 0;
    for (; k < maxColumnHeight; ++k)
    {
        const Point tile(startTile.x, startTile.y + k);
        // Tested before IsVisited, which would index outside the grid. The tiles counted so far
        // still stand.
        if (!IsGridCoordValid(tileVisits.GetSize(), tile))
        {
            const Point rangeSize(range.size.width, range.size.height);
            REPORT_ERROR("TerrainDecals::GetColumnHeight has invalid tile { context:%s , tileRange:{ anchor:%d, %d , "
                         "size:%d, %d } , startTile:%d, %d , yOffset:%d , maxColumnHeight:%d , referenceY:%f",
                         mesh.context != nullptr ? mesh.context : "", range.anchor.x, range.anchor.y, rangeSize.x,
                         rangeSize.y, startTile.x, startTile.y, k, maxColumnHeight, static_cast<double>(referenceY));
            break;
        }
        if (IsVisited(tile))
            break;
        bool doesPass = true;
        for (int32_t corner = 0; corner < 4 && doesPass; ++corner)
        {
            const float cornerY = terrainSurface.GetGridPosition(tile, corner).y;
            // The height difference is taken over a run of 1, however far the tile is from the
            // start: a difference of 0.5 is about 26.6 degrees and passes a limit of 45 but not
            // one of 20. With an angle of 0 or less only exactly equal heights pass.
            doesPass = angle > 0.0f ? ATan2(Abs(cornerY - referenceY), 1.0f) <= angle : cornerY == referenceY;
        }
        if (!doesPass)
            break;
    }
    return k;
}

// Only the four outer grid points become vertices, so heights inside the rectangle are lost; the
// angle test in GetColumnHeight limits how much that can flatten.
bool TerrainDecals::AddTileRectangle(DecalMesh& mesh, const Point& origin, const Size& size) const
{
    const auto vertexAt = [this](int32_t x, int32_t y) {
        const Point point(x, y);
        DecalMeshVertex vertex;
        vertex.position = Vector3(static_cast<float>(x), terrainSurface.GetGridHeight(point), static_cast<float>(y));
        vertex.normal = terrainSurface.GetGridNormal(point);
        vertex.tangent = terrainSurface.GetGridTangent(point);
        return vertex;
    };
    // Adding the size reaches the far side of the last tile: 2 by 3 tiles at (4, 5) span the grid
    // points (4, 5) to (6, 8).
    const DecalMeshVertex a = vertexAt(origin.x, origin.y + size.height);
    const DecalMeshVertex b = vertexAt(origin.x + size.width, origin.y + size.height);
    const DecalMeshVertex c = vertexAt(origin.x + size.width, origin.y);
    const DecalMeshVertex d = vertexAt(origin.x, origin.y);
    // The triangles share the edge from a to c and run the same way round. Both are offered before
    // the results are joined, so a refused first one does not hold back the second.
    const bool isFirstAccepted = mesh.AddTriangles(a, b, c);
    const bool isSecondAccepted = mesh.AddTriangles(a, c, d);
    return isFirstAccepted && isSecondAccepted;
}

// Adds to renderList without clearing it, so the caller has to start with an empty list and empty
// it afterwards.
void TerrainDecals::FindInstancesToRender(Camera& camera, const DynamicVector<int32_t>& visiblePatches,
                                          bool onPropSurface)
{
    ProfilerScope scope("FindInstancesToRender");
    if (subPatches == nullptr)
        return;
    // Brought up to date before the frustum tests below make use of the camera.
    camera.UpdateTransforms();
    for (int32_t patchIndex : visiblePatches)
    {
        for (const TerrainSubPatch* subPatch : subPatches->GetSubPatchesOfPatch(patchIndex))
        {
            // Rejecting a sub-patch here spares the height lookup and the test of every placement
            // in it.
            if (IsOutside(camera, subPatch->boundingSphere.position, subPatch->boundingSphere.radius) ||
                camera.frustrum.ClassifyBox(subPatch->boundingBox) == Frustrum::kOutside)
                continue;
            const List<TerrainDecalInstance*>& placements =
                onPropSurface ? subPatch->propSurfaceDecals : subPatch->terrainDecals;
            for (TerrainDecalInstance* placement : placements)
            {
                const Vector3 centre =
                    placement->GetPosition3(terrainSurface.GetHeight(placement->position.x, placement->position.y));
                // The list check keeps a placement found through several sub-patches from being
                // drawn twice.
                if (!IsOutside(camera, centre, placement->GetBoundingRadius()) && !renderList.Contains(placement))
                    renderList.PushBack(placement);
            }
        }
    }
}

void TerrainDecals::RenderStaticInstances(Camera& camera, const DynamicVector<int32_t>& visiblePatches,
                                          ShaderTechnique technique, bool onPropSurface)
{
    ProfilerScope scope("TerrainDecals::RenderStaticInstances");
    // Has to come before the search, which reads the sub-patches that CacheInstances fills.
    if (areCachesStale)
    {
        CacheInstances();
        areCachesStale = false;
    }
    FindInstancesToRender(camera, visiblePatches, onPropSurface);
    {
        ProfilerScope sortScope("SortInstances");
        // Brings placements of one decal together, so that their shared textures need to be set
        // less often.
        renderList.Sort(
            [](const TerrainDecalInstance* a, const TerrainDecalInstance* b) { return a->decalIndex < b->decalIndex; });
    }
    if (g_decalMeshSystem == nullptr || g_shaderSystem == nullptr || renderList.IsEmpty())
    {
        // Emptied on this way out too, or the next pass would draw these placements along with its
        // own.
        renderList.Clear();
        return;
    }
    // The mip map view replaces colours, so the other techniques leave it off.
    const bool isColourPass = technique == ShaderTechnique::Render ||
                              technique == ShaderTechnique::RenderAboveClipHeight ||
                              technique == ShaderTechnique::RenderBelowClipHeight;
    const bool showMipMaps =
        isColourPass && g_meshResourceSystem != nullptr && g_meshResourceSystem->showMipMaps.GetValue();
    ProfilerScope renderScope("RenderDecalMeshes");
    g_decalMeshSystem->StartRendering(g_shaderSystem->GetShader(ShaderId::Decal_Terrain), technique, showMipMaps);
    DecalMeshRenderParams lastSent;
    for (TerrainDecalInstance* placement : renderList)
    {
        // A placement without a valid entry is still drawn, with the default maps.
        const TerrainDecal* decal =
            decals.IsIndexValid(placement->decalIndex) ? &decals[placement->decalIndex] : nullptr;
        DecalMeshRenderParams params;
        params.rotation = placement->rotation;
        params.diffuseTexture =
            OrDefault(decal != nullptr ? decal->diffuseTexture : nullptr, &MeshResourceSystem::GetDefaultDiffuseMap);
        params.normalTexture =
            OrDefault(decal != nullptr ? decal->normalTexture : nullptr, &MeshResourceSystem::GetDefaultNormalMap);
        params.dataTexture =
            OrDefault(decal != nullptr ? decal->dataTexture : nullptr, &MeshResourceSystem::GetDefaultDataMap);
        params.showMipMaps = showMipMaps;
        // Parameters equal to those last sent are not sent again, which is where the sorting pays
        // off.
        if (params != lastSent)
        {
            g_decalMeshSystem->SetTexture(params);
            lastSent = params;
        }
        DecalMesh* mesh = onPropSurface ? placement->meshOnPropSurface : placement->meshOnTerrain;
        if (mesh != nullptr)
            g_decalMeshSystem->RenderDecalMesh(mesh);
    }
    g_decalMeshSystem->StopRendering();
    // The list points into staticInstances and is shared by the terrain and prop passes, so
    // nothing may stay in it.
    renderList.Clear();
}

// Does not run CacheInstances, so it shows the meshes as the last rebuild left them.
void TerrainDecals::RenderStaticTriangles(Camera& camera, const DynamicVector<int32_t>& visiblePatches,
                                          const Color& color)
{
    // Terrain first, then prop surfaces; the list is emptied between the two so that each round
    // walks only its own placements.
    for (const bool onPropSurface : {false, true})
    {
        FindInstancesToRender(camera, visiblePatches, onPropSurface);
        for (TerrainDecalInstance* placement : renderList)
        {
            DecalMesh* mesh = onPropSurface ? placement->meshOnPropSurface : placement->meshOnTerrain;
            if (mesh != nullptr)
                mesh->RenderTriangles(camera, color);
        }
        renderList.Clear();
    }
}

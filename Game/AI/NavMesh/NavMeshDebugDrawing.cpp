/*
 * Turns navigation data into coloured triangles, lines, spheres and screen labels through the
 * global renderers, which are the state the overlays share. StartFills and StartLines decide
 * whether a pass runs: shapes may be added, and the matching stop called, only after they return
 * true, because the stops use the renderer without a null test. Passes do not depend on each
 * other, so a fill pass that cannot open still leaves the lines to be drawn. Labels come after the
 * 3D batches are closed, since RenderLabel opens 2D batches of its own.
 */
#include "Game/AI/NavMesh/NavMeshDebugDrawing.h"

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshCustomBlockedGrid.h"
#include "Game/AI/NavMesh/NavMeshPathFollower.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainSurface.h"

#include <cmath>

namespace
{
// Replaces whatever alpha the preset carries, so a call without the second argument gives an
// opaque colour.
Color Preset(ColorId id, float alpha = 1.0f)
{
    Color color = Color::FromColorId(id);
    color.a = alpha;
    return color;
}

// Null before the font system exists; callers then leave out their texts but keep the shapes
// already drawn.
Font* DebugFontOrNull()
{
    return g_fontSystem != nullptr ? g_fontSystem->DebugFont() : nullptr;
}

Vector3 OnGround(const TerrainPropSurface& ground, const Vector2& position)
{
    return ground.GetGroundPosition(position.x, position.y);
}

// Grid y becomes world z, and the stored height becomes world y. The point must lie inside the
// height grid, which RenderCustomBlockerGrid ensures by limiting its tile range.
Vector3 OnGrid(const TerrainSurface& terrain, int32_t x, int32_t y)
{
    return Vector3(static_cast<float>(x), terrain.GetGridHeight(Point(x, y)), static_cast<float>(y));
}
} // namespace

bool NavMeshDebugDrawing::StartFills()
{
    // An overlay never draws into a batch someone else left open.
    if (g_prim3DTri == nullptr || !ASSERT_AS(!g_prim3DTri->IsRendering(), "!isRendering"))
        return false;
    // Without a shader system the batch still opens, with a null shader handed on.
    g_prim3DTri->StartRendering(g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DTri) : nullptr,
                                ShaderTechnique::Render);
    return true;
}

void NavMeshDebugDrawing::StopFills()
{
    // Sends out what is still queued while the batch is open, then closes it so that the next
    // StartFills finds it free.
    g_prim3DTri->Flush();
    g_prim3DTri->StopRendering();
}

bool NavMeshDebugDrawing::StartLines(Camera& camera)
{
    if (g_prim3DLine == nullptr || !ASSERT_AS(!g_prim3DLine->IsRendering(), "!isRendering"))
        return false;
    g_prim3DLine->StartRendering(camera);
    return true;
}

void NavMeshDebugDrawing::StopLines()
{
    g_prim3DLine->Flush();
    g_prim3DLine->StopRendering();
}

// Passes run from the ground up: fills, edges, then labels. The result counts fills alone, so
// neither a failed line pass nor a missing font changes it.
int32_t NavMeshDebugDrawing::RenderDebug(const NavMesh& mesh, const TerrainPropSurface& ground, Camera& camera,
                                         bool showTriangleIds, bool showVertexIds)
{
    int32_t filled = 0;
    const auto corner = [&ground](const NavTriangle& t, int32_t k) { return OnGround(ground, t.Vertex(k)->position); };
    // The fills, then the edges over them, each batch closed before the next opens.
    if (StartFills())
    {
        const Color covered = Preset(ColorId::Yellow, kFillAlpha);
        const Color walkable = Preset(ColorId::DeepGreen, kFillAlpha);
        const Color blocked = Preset(ColorId::Red, kFillAlpha);
        for (const NavTriangle* t : mesh.Triangles())
        {
            // Either tower slot being occupied is enough. Covered is tested before blocked, so a
            // triangle that is both shows yellow, not red.
            const bool isCovered = !t->coveringTowers[0].IsEmpty() || !t->coveringTowers[1].IsEmpty();
            g_prim3DTri->AddTriangle(corner(*t, 0), corner(*t, 1), corner(*t, 2),
                                     isCovered ? covered : (t->IsBlocked() ? blocked : walkable));
            ++filled;
        }
        StopFills();
    }
    if (StartLines(camera))
    {
        const Color freeEdge = Preset(ColorId::Green);
        const Color fixedEdge = Preset(ColorId::LightRed);
        for (const NavTriangle* t : mesh.Triangles())
        {
            for (int32_t k = 0; k < 3; ++k)
            {
                // The type of edge k colours the side from vertex k to vertex k + 1, with k = 2
                // wrapping back to vertex 0. A side shared by two triangles is drawn once for
                // each, so the later one lies on top if their types differ.
                const Color& edge = t->EdgeType(k) == NavTriangleEdgeType::Free ? freeEdge : fixedEdge;
                g_prim3DLine->AddLine(corner(*t, k), corner(*t, (k + 1) % 3), edge, edge);
            }
        }
        StopLines();
    }
    Font* font = DebugFontOrNull();
    if (font == nullptr)
        return filled;
    if (showTriangleIds)
    {
        for (const NavTriangle* t : mesh.Triangles())
        {
            // Id, region, path cost plus estimate, then blocker count: a cost of 1.5 and an
            // estimate of 2.25 print as 3.75.
            const FixedString<64> text("%d: %d: %.2f %d", t->id, t->regionId,
                                       static_cast<double>(t->pathCost + t->pathEstimate), t->blockerCount);
            RenderLabel(*font, camera, OnGround(ground, t->GetTriangle2().Centroid()), text, kTriangleIdSample);
        }
    }
    if (showVertexIds)
    {
        for (const NavVertex* v : mesh.Vertices())
        {
            // Id, position on the plane, then clearance in place of a third coordinate.
            const FixedString<64> text("%d (%.2f %.2f %.2f)", v->id, static_cast<double>(v->position.x),
                                       static_cast<double>(v->position.y), static_cast<double>(v->clearance));
            // Uses the height stored in the vertex, whereas the triangle corners above are sampled
            // from the ground, so a label can sit apart from its corner where the two differ.
            RenderLabel(*font, camera, Vector3(v->position.x, v->height, v->position.y), text, kVertexIdSample);
        }
    }
    return filled;
}

void NavMeshDebugDrawing::RenderFunnelPath(const NavMeshPathFollower& follower, const TerrainPropSurface& ground,
                                           Camera& camera)
{
    const NavMeshTransitInfo& transit = follower.TransitInfo();
    // The empty test comes first, so that no batch is opened that this return would leave open.
    if (transit.funnelPath.IsEmpty() || !StartLines(camera))
        return;
    const Color line = Preset(ColorId::Green);
    const Color marker = Preset(ColorId::SkyBlue);
    // The start is held apart from the corners, so n corners give n segments: the first runs from
    // the start to corner 0, and the start itself gets no circle.
    Vector3 from = OnGround(ground, transit.startPosition);
    for (const NavMeshFunnelPathNode& node : transit.funnelPath)
    {
        const Vector3 to = OnGround(ground, node.position);
        g_prim3DLine->AddLine(from, to, line, line);
        g_prim3DLine->AddCircle(to, kFunnelMarkerRadius, marker);
        from = to;
    }
    StopLines();
}

void NavMeshDebugDrawing::RenderTrianglePath(const NavMeshPathFollower& follower, const TerrainPropSurface& ground,
                                             Camera& camera)
{
    const NavMeshPath& path = follower.TrianglePath();
    if (!path.HasPath())
        return;
    if (StartFills())
    {
        const Color fill = Preset(ColorId::SkyBlue, kFillAlpha);
        for (const NavTriangle* t : path.Triangles())
        {
            g_prim3DTri->AddTriangle(OnGround(ground, t->Vertex(0)->position), OnGround(ground, t->Vertex(1)->position),
                                     OnGround(ground, t->Vertex(2)->position), fill);
        }
        StopFills();
    }
    if (StartLines(camera))
    {
        const Color line = Preset(ColorId::Blue);
        for (const NavTriangle* t : path.Triangles())
        {
            // The segment joins the two entry points of the same triangle; consecutive triangles
            // are not joined to each other here.
            g_prim3DLine->AddLine(OnGround(ground, t->pathEntryPoints[0]), OnGround(ground, t->pathEntryPoints[1]),
                                  line, line);
        }
        StopLines();
    }
    // The spheres are the last pass, so returning here loses nothing else; the fills and lines are
    // already closed.
    if (g_prim3DMesh == nullptr || !ASSERT_AS(!g_prim3DMesh->IsRendering(), "!isRendering"))
        return;
    g_prim3DMesh->StartRendering();
    const Color sphere = Preset(ColorId::White);
    for (const NavTriangle* t : path.Triangles())
    {
        for (int32_t k = 0; k < 2; ++k)
        {
            // Point 0 gets radius 0.2 and point 1 radius 0.1, which tells them apart on screen and
            // keeps both visible when they coincide.
            g_prim3DMesh->RenderSphere(
                Prim3DMesh::Sphere{OnGround(ground, t->pathEntryPoints[k]), kEntrySphereRadii[k]}, camera, sphere);
        }
    }
    g_prim3DMesh->StopRendering();
}

void NavMeshDebugDrawing::RenderCustomBlockerGrid(const TerrainSurface& terrain, const NavMeshCustomBlockedGrid& grid,
                                                  Camera& camera)
{
    // Only tiles whose corners the height grid holds.
    const Size& heights = terrain.GetHeightGridSize();
    // A row of n tiles needs n + 1 heights. With 65 heights, 64 tiles all pass, while 70 tiles are
    // cut to 64. An empty height grid gives at most -1, and the loops then do not run.
    const int32_t width = grid.TileCounts().width < heights.width ? grid.TileCounts().width : heights.width - 1;
    const int32_t height = grid.TileCounts().height < heights.height ? grid.TileCounts().height : heights.height - 1;
    // Walks the blocked halves once per call and hands each one's corners to draw, so the fill
    // pass and the outline pass cover exactly the same triangles.
    const auto eachBlockedHalf = [&](auto draw) {
        for (int32_t y = 0; y < height; ++y)
        {
            for (int32_t x = 0; x < width; ++x)
            {
                const NavMeshCustomBlockedTile& tile = grid.Tile(x, y);
                for (int32_t half = 0; half < NavMeshCustomBlockedTile::kTriangleCount; ++half)
                {
                    // For tile (2, 3), half 0 yields (2, 3), (2, 4), (3, 3) and half 1 yields (2,
                    // 4), (3, 4), (3, 3); the last corner is common to both.
                    if (!tile.IsBlocked(half))
                        continue;
                    // The halves the mesh blocks: below and above the tile's diagonal from
                    // (x, y + 1) to (x + 1, y).
                    const Vector3 corners[3] = {half == 0 ? OnGrid(terrain, x, y) : OnGrid(terrain, x, y + 1),
                                                half == 0 ? OnGrid(terrain, x, y + 1) : OnGrid(terrain, x + 1, y + 1),
                                                OnGrid(terrain, x + 1, y)};
                    // The array lives only for this call, so draw must use the corners at once and
                    // not keep the pointer.
                    draw(corners);
                }
            }
        }
    };
    if (StartFills())
    {
        const Color fill = Preset(ColorId::Red, kFillAlpha);
        eachBlockedHalf(
            [&](const Vector3* corners) { g_prim3DTri->AddTriangle(corners[0], corners[1], corners[2], fill); });
        StopFills();
    }
    if (StartLines(camera))
    {
        const Color outline = Preset(ColorId::LightRed);
        eachBlockedHalf([&](const Vector3* corners) {
            for (int32_t k = 0; k < 3; ++k)
                g_prim3DLine->AddLine(corners[k], corners[(k + 1) % 3], outline, outline);
        });
        StopLines();
    }
}

// Needs a line batch already open, and leaves it open, so that RenderReferenceGrids can put two
// grids into one batch. The step must be above zero, or the loops would not advance.
void NavMeshDebugDrawing::RenderGrid(const TerrainSurface& terrain, float step, const Color& color)
{
    const float farX = static_cast<float>(terrain.GetTileCounts().width);
    const float farZ = static_cast<float>(terrain.GetTileCounts().height);
    const auto point = [&terrain](float x, float z) { return Vector3(x, terrain.GetHeight(x, z), z); };
    for (float z = 0.0f; z < farZ; z += step)
    {
        // A square that would reach or pass the far side is cut short just inside it, so heights
        // are not sampled on the border itself. With a depth of 12 and a step of 5 the rows end at
        // 5, 10 and 11.99; with a depth of 10, at 5 and 9.99.
        const float z1 = z + step < farZ ? z + step : farZ - kLastSquareInset;
        for (float x = 0.0f; x < farX; x += step)
        {
            const float x1 = x + step < farX ? x + step : farX - kLastSquareInset;
            // Heights are taken at the four corners only, so a side of a coarse square runs
            // straight over or through any relief between them.
            const Vector3 corners[4] = {point(x, z), point(x1, z), point(x1, z1), point(x, z1)};
            for (int32_t k = 0; k < 4; ++k)
                g_prim3DLine->AddLine(corners[k], corners[(k + 1) % 4], color, color);
        }
    }
}

void NavMeshDebugDrawing::RenderReferenceGrids(const TerrainSurface& terrain, Camera& camera)
{
    if (!StartLines(camera))
        return;
    RenderGrid(terrain, kFineGridStep, Preset(ColorId::White, kFineGridAlpha));
    // The coarse grid over the fine one.
    g_prim3DLine->Flush();
    RenderGrid(terrain, kCoarseGridStep, Preset(ColorId::Red));
    StopLines();
}

void NavMeshDebugDrawing::RenderPatchGrid(const NavMesh& mesh, const TerrainPropSurface& ground, Camera& camera)
{
    const NavTrianglePatchGrid& grid = mesh.TrianglePatchGrid();
    const int32_t width = grid.GetSize().width;
    const int32_t height = grid.GetSize().height;
    const float cell = NavTrianglePatchGrid::kCellSize;
    // The middle of a cell in world units: cell (2, 0) has its centre 2.5 cells along x and half a
    // cell along y. Links start here and the counts are printed here.
    const auto cellCentre = [&](int32_t x, int32_t y) {
        return OnGround(ground, Vector2((static_cast<float>(x) + 0.5f) * cell, (static_cast<float>(y) + 0.5f) * cell));
    };
    if (StartLines(camera))
    {
        const Color lineColor = Preset(ColorId::White);
        const Color linkColor = Preset(ColorId::Blue);
        const auto corner = [&](int32_t x, int32_t y) {
            return OnGround(ground, Vector2(static_cast<float>(x) * cell, static_cast<float>(y) * cell));
        };
        // Inclusive, because n rows of cells have n + 1 border lines. Each line is drawn one cell
        // at a time so that it follows the ground: a grid 3 wide and 2 high takes 9 segments here
        // and 8 in the next loop.
        for (int32_t y = 0; y <= height; ++y)
        {
            for (int32_t x = 0; x < width; ++x)
                g_prim3DLine->AddLine(corner(x, y), corner(x + 1, y), lineColor, lineColor);
        }
        for (int32_t x = 0; x <= width; ++x)
        {
            for (int32_t y = 0; y < height; ++y)
                g_prim3DLine->AddLine(corner(x, y), corner(x, y + 1), lineColor, lineColor);
        }
        for (int32_t y = 0; y < height; ++y)
        {
            for (int32_t x = 0; x < width; ++x)
            {
                const Vector3 centre = cellCentre(x, y);
                // A triangle listed by several cells gets a link from each of them, which shows
                // how far its listing spreads.
                const List<NavTriangle*>& all = grid.Triangles(Point(x, y), NavTrianglePatchGrid::kKindAll);
                for (List<NavTriangle*>::ConstIterator i = all.Begin(); i != all.End(); ++i)
                    g_prim3DLine->AddLine(centre, OnGround(ground, (*i)->GetTriangle2().Centroid()), linkColor,
                                          linkColor);
            }
        }
        StopLines();
    }
    Font* font = DebugFontOrNull();
    if (font == nullptr)
        return;
    for (int32_t y = 0; y < height; ++y)
    {
        for (int32_t x = 0; x < width; ++x)
        {
            const Point at(x, y);
            const FixedString<64> text("A:%d B:%d UB:%d", grid.Triangles(at, NavTrianglePatchGrid::kKindAll).Count(),
                                       grid.Triangles(at, NavTrianglePatchGrid::kKindBlocked).Count(),
                                       grid.Triangles(at, NavTrianglePatchGrid::kKindWalkable).Count());
            // The text serves as its own sample, so each box fits its counts exactly, unlike the
            // id labels with their fixed width.
            RenderLabel(*font, camera, cellCentre(x, y), text, text);
        }
    }
}

bool NavMeshDebugDrawing::RenderLabel(Font& font, Camera& camera, const Vector3& at, const char* text,
                                      const char* sample)
{
    Vector3 pixel;
    // The projection fills pixel, which is meaningful only once the call has succeeded.
    if (g_prim2D == nullptr || !camera.WorldToScreen(at, pixel))
        return false;
    const Viewport& viewport = camera.viewport;
    const float left = static_cast<float>(viewport.x);
    const float top = static_cast<float>(viewport.y);
    // The left and top borders are inside, the right and bottom ones outside: a viewport at x =
    // 100 and 800 wide accepts 100 up to, but not including, 900. Testing for inside and negating
    // also rejects a NaN coordinate. Only the anchor is tested, so a long label may run past the
    // edge.
    if (!(pixel.x >= left && pixel.y >= top && pixel.x < left + static_cast<float>(viewport.width) &&
          pixel.y < top + static_cast<float>(viewport.height)))
        return false;
    const int32_t x = static_cast<int32_t>(pixel.x);
    const int32_t y = static_cast<int32_t>(pixel.y);
    // Sizes are rounded up so that a fraction of a pixel is not cut off: a width of 41.2 takes 42
    // pixels.
    const Rect backing(x, y, x + static_cast<int32_t>(std::ceil(font.MeasureTextWidth(sample, 1.0f))),
                       y + static_cast<int32_t>(std::ceil(font.GetLineHeight(1.0f))));
    // The box goes first, in a batch of its own, because the text needs another shader and must
    // land on top.
    g_prim2D->StartRendering(ShaderId::Prim2DBrushStateNormal, backing, nullptr);
    g_prim2D->RenderRect(backing, Color(0.0f, 0.0f, 0.0f, 1.0f));
    g_prim2D->StopRendering();
    const FontRect box(static_cast<float>(backing.left), static_cast<float>(backing.top),
                       static_cast<float>(backing.right), static_cast<float>(backing.bottom));
    g_prim2D->StartRendering(ShaderId::Font, backing, nullptr);
    font.RenderText(text, nullptr, 1.0f, box, box, FontStyle(FontAlignment::TopLeft),
                    PaintTextParams(Preset(ColorId::White)));
    g_prim2D->StopRendering();
    return true;
}

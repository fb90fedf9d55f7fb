// The developers' overlays of a navigation mesh and its grids in the 3D view: the triangles and
// their edges (with their ids and vertex ids as screen texts), the custom blocked tiles, the
// reference grids and the triangle patch grid; and a unit's paths: its funnel corners and its triangle path. Each
// overlay opens its batches, adds its shapes and flushes and closes them before the next one; a batch already open by
// the caller is reported and the overlay skipped. Every point is lifted onto the walkable ground or, for grid tiles,
// onto the terrain's height grid. Texts are sized in the debug font and skipped without it or off the viewport. Drawing
// only reads the mesh: nothing here reaches the simulation.
#pragma once

#include <cstdint>

class Camera;
class Font;
class NavMesh;
class NavMeshCustomBlockedGrid;
class NavMeshPathFollower;
class TerrainPropSurface;
class TerrainSurface;
struct Color;
struct Vector3;

class NavMeshDebugDrawing
{
public:
    // The ids' texts as the overlays print them, and the samples their boxes are sized for.
    static constexpr const char* kTriangleIdSample = "99999: 99999: 99.99 9 9";
    static constexpr const char* kVertexIdSample = "99999 (999.99 999.99)";
    static constexpr float kFillAlpha = 0.25f;
    static constexpr float kFineGridAlpha = 0.5f;
    static constexpr float kFineGridStep = 1.0f;
    static constexpr float kCoarseGridStep = 5.0f;
    // The last row and column of a reference grid stay this far inside the far corner.
    static constexpr float kLastSquareInset = 0.01f;
    static constexpr float kFunnelMarkerRadius = 0.25f;
    static constexpr float kEntrySphereRadii[2] = {0.2f, 0.1f};

    // Every triangle filled and every edge drawn; with showTriangleIds and showVertexIds their texts.
    // The triangles the fill batch took: 0 when it could not open.
    static int32_t RenderDebug(const NavMesh& mesh, const TerrainPropSurface& ground, Camera& camera,
                               bool showTriangleIds, bool showVertexIds);
    // Each blocked half of a custom tile filled and outlined, corners at the terrain's height.
    static void RenderCustomBlockerGrid(const TerrainSurface& terrain, const NavMeshCustomBlockedGrid& grid,
                                        Camera& camera);
    // Squares of 1 x 1 in white, then of 5 x 5 in red, from (0, 0) to the terrain's far corner.
    static void RenderReferenceGrids(const TerrainSurface& terrain, Camera& camera);
    // The patch grid's cell lines, each cell's list counts and a line to every triangle it lists.
    static void RenderPatchGrid(const NavMesh& mesh, const TerrainPropSurface& ground, Camera& camera);

    // Lines from the follower's start through its funnel corners in green, a light blue marker
    // circle of kFunnelMarkerRadius at each corner; nothing without corners.
    static void RenderFunnelPath(const NavMeshPathFollower& follower, const TerrainPropSurface& ground, Camera& camera);
    // The path's triangles filled in light blue, a line per triangle between its two entry points,
    // and spheres of kEntrySphereRadii at those points; nothing without a path.
    static void RenderTrianglePath(const NavMeshPathFollower& follower, const TerrainPropSurface& ground,
                                   Camera& camera);

    // A white text whose black box, sized for sample in the font, has its top-left corner where
    // the world point lands; false (nothing drawn) when the point is behind the eye or off the
    // viewport.
    static bool RenderLabel(Font& font, Camera& camera, const Vector3& at, const char* text, const char* sample);

private:
    static bool StartFills();
    static void StopFills();
    static bool StartLines(Camera& camera);
    static void StopLines();
    static void RenderGrid(const TerrainSurface& terrain, float step, const Color& color);
};

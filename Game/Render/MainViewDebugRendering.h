// The developers' diagnostic drawings in the main view, after the scene and before its post-render
// step: each is switched by a boolean of the "Render-Debug" settings, tested in a fixed order,
// and with every switch off nothing is drawn and no batch is started. It draws the camera's
// targets, the selected unit's bounds, bases and mesh information, the same for the visible
// units, the terrain's patches and sub-patches, the prop surfaces, the particles' and decals'
// triangles, the shadow textures, the outline mask, the client's detection grid and its two unit
// patch grids, the navigation mesh with its grids, and the move of the selected unit or of every
// visible unit with what collision avoidance tested for the selected one. The collision, order and
// lane drawings have their places here and draw nothing yet. Only the client's own world is drawn: a client joined to a
// host elsewhere has no host world, so the host grid's drawings are left out.
#pragma once

#include <cstdint>

class Camera;
class Entity;
class MainView;
class RenderDebugSettings;

class MainViewDebugRendering
{
public:
    // The view must outlive the drawing.
    explicit MainViewDebugRendering(MainView& mainView);

    // Once per frame; nothing without the debug settings or a world.
    void Render(Camera& camera);

    // The frames whose debug pass had a world to draw, and those in which the navigation mesh's
    // triangle batch took triangles.
    int32_t WorldFrameCount() const { return worldFrameCount; }
    int32_t NavMeshFrameCount() const { return navMeshFrameCount; }

private:
    void RenderCameraTargets(Camera& camera);
    void RenderSelectedUnit(const RenderDebugSettings& settings, Entity* unit, Camera& camera);
    void RenderUnitMeshInfo(const RenderDebugSettings& settings, Entity& unit, Camera& camera);
    void RenderVisibleUnits(const RenderDebugSettings& settings, Camera& camera);
    void RenderTerrainPatches(const RenderDebugSettings& settings, Camera& camera);
    void RenderNavMesh(const RenderDebugSettings& settings, Camera& camera);
    void RenderMovePhysics(const RenderDebugSettings& settings, Entity* selected, Camera& camera);
    void RenderEffectsAndDecals(const RenderDebugSettings& settings, Camera& camera);
    void RenderShadowTextures();
    void RenderDetectGrid(const RenderDebugSettings& settings);
    // The render bounds of the unit as a sphere or a box, one batch each.
    static void RenderBoundingSphere(Entity& unit, Camera& camera);
    static void RenderBoundingBox(Entity& unit, Camera& camera);
    static void RenderBasis(Entity& unit, Camera& camera, bool interpolated);
    static void RenderWorldActionCircle(Entity& unit, Camera& camera);

    MainView& mainView;
    int32_t worldFrameCount = 0;
    int32_t navMeshFrameCount = 0;
};

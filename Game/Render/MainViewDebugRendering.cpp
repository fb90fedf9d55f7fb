/*
 * Draws diagnostic shapes and overlays for a main view, as the render debug settings ask. Render
 * is the way in: it leaves early without a debug object or a client world, sets the globals that
 * collision avoidance reads, then passes the settings and the camera on to the helpers. The
 * helpers rely on that test and use the world without repeating it. The drawings of a single unit
 * likewise rely on their callers having put the entity through CheckedUnit. Simple solids and axes
 * go through short mesh batches and circles through line batches, while the rest is left to the
 * systems that hold the data.
 */
#include "Game/Render/MainViewDebugRendering.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Color.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Render/Mesh/MeshDebugDraw.h"
#include "Core/Render/Outlines/Outlines.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Render/Terrain/TerrainRenderer.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Game/AI/NavMesh/NavMeshDebugDrawing.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/RenderDebugSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidance.h"
#include "Game/Entity/Unit/Movement/MovePhysicsDebugDrawing.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewOutlineRenderer.h"
#include "Game/Terrain/TerrainDecals.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainSubPatch.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientSelection.h"

namespace
{
// The last component is the opacity: bounds, patches and detect grid views let the scene show
// through, the plain colours do not.
const Color kDebugBoundsColor(1.0f, 0.65f, 0.0f, 0.2f);
const Color kDebugPatchColor(0.5f, 0.5f, 0.5f, 0.5f);
const Color kDebugRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kDebugBlue(0.0f, 0.0f, 1.0f, 1.0f);
const Color kDebugYellow(1.0f, 1.0f, 0.0f, 1.0f);
const Color kDebugOrange(1.0f, 0.65f, 0.0f, 1.0f);
const Color kDebugGreen(0.0f, 0.5f, 0.0f, 1.0f);
const Color kDebugClientBlocking(1.0f, 0.3f, 0.3f, 0.25f);
const Color kDebugClientDetected(0.0f, 0.59f, 1.0f, 0.25f);
const Color kDebugGroundMaterial(1.0f, 1.0f, 1.0f, 0.25f);
// The two unit patch grids, told apart where both show.
constexpr ColorId kDebugPhysicsGridColor = ColorId::Yellow;
constexpr ColorId kDebugAiGridColor = ColorId::SkyBlue;
// The shadow textures' frames: the block texture above the root's bottom-left corner, the receive
// texture at the top left.
constexpr int32_t kDebugShadowTextureSize = 400;
constexpr int32_t kDebugShadowTextureMargin = 5;
// The axes of a unit's newest basis and of its drawn one.
constexpr float kDebugBasisAxisLength = 1.0f;
constexpr float kDebugInterpolatedAxisLength = 0.5f;
constexpr float kDebugAxisScale = 0.8f;

IUnit* CheckedUnit(Entity* unit)
{
    // A null entity and an entity without a unit part end the same way: the assertion is raised
    // and null is returned, so callers test the result before they use the part.
    IUnit* part = unit != nullptr ? unit->IUnit() : nullptr;
    ASSERT_AS(part != nullptr, "unit != NULL && unit->IUnit() != NULL");
    return part;
}

// One shape in a batch of its own, as the terrain-patch drawings want it.
template <typename Draw>
void InOwnMeshBatch(Draw draw)
{
    // Without the mesh renderer the shape is dropped and draw is not called, so callers need no
    // test of their own.
    if (g_prim3DMesh == nullptr)
        return;
    // The draw call has to stand between start and stop. It runs before this function returns,
    // which is why the callers' lambdas can capture their locals by reference.
    g_prim3DMesh->StartRendering();
    draw(*g_prim3DMesh);
    g_prim3DMesh->StopRendering();
}

Prim3DMesh::Box MeshBox(const Box& box)
{
    // The rotation goes along with the centre and the half extents, so a turned box is drawn
    // turned and not as an upright box around it.
    Prim3DMesh::Box shape;
    shape.centre = box.basis.position;
    shape.rotation = box.basis.rotation;
    shape.halfExtents = box.halfExtents;
    return shape;
}
} // namespace

MainViewDebugRendering::MainViewDebugRendering(MainView& mainView_)
    : mainView(mainView_)
{
}

void MainViewDebugRendering::Render(Camera& camera)
{
    ProfilerScope scope("MainViewDebugRendering");
    WorldClient& client = mainView.GetWorldClient();
    // The helpers dereference the client's world without a test, so this return has to stay ahead
    // of them.
    if (g_debug == nullptr || client.GetWorld() == nullptr)
        return;
    // Counts the frames that got past the test above, whether or not a setting draws anything.
    ++worldFrameCount;
    const RenderDebugSettings& settings = g_debug->GetRenderDebugSettings();
    // Collision avoidance records what it tests for the unit the client has selected.
    Entity* selectedUnit = client.GetSelection().SelectedUnit();
    // Both globals are written in every frame that gets here, the unit as null when nothing is
    // selected, so an earlier selection does not linger.
    g_showCollisionAvoidance = settings.showCollisionAvoidance.GetValue();
    g_collisionAvoidanceSelectedUnit = selectedUnit;
    if (settings.showCameraTargetPositions.GetValue())
        RenderCameraTargets(camera);
    // Having no selection is normal and is sorted out here; passed on, a null unit would raise the
    // assertion in CheckedUnit.
    if (Entity* selected = client.GetSelection().SelectedUnit())
        RenderSelectedUnit(settings, selected, camera);
    RenderVisibleUnits(settings, camera);
    const World& world = *client.GetWorld();
    if (settings.showUnitPatchGridForPhysics.GetValue())
        world.UnitPatchGridForPhysics().RenderDebug(world.GetTerrainSurface(), camera, kDebugPhysicsGridColor);
    if (settings.showUnitPatchGridForAi.GetValue())
        world.UnitPatchGridForAi().RenderDebug(world.GetTerrainSurface(), camera, kDebugAiGridColor);
    RenderTerrainPatches(settings, camera);
    RenderNavMesh(settings, camera);
    RenderMovePhysics(settings, selectedUnit, camera);
    // The three prop surfaces share one drawing method and can be shown together, so the colour
    // tells them apart: red for physics, blue for decals, orange for the user interface.
    if (settings.showPropSurfaceForPhysics.GetValue())
        world.GetTerrainPropSurfaceForPhysics().RenderDebug(kDebugRed);
    if (settings.showPropSurfaceForDecals.GetValue())
        world.GetTerrainPropSurfaceForDecals().RenderDebug(kDebugBlue);
    if (settings.showPropSurfaceForUI.GetValue())
        world.GetTerrainPropSurfaceForUI().RenderDebug(kDebugOrange);
    RenderEffectsAndDecals(settings, camera);
    if (settings.showShadowTexture.GetValue())
        RenderShadowTextures();
    if (settings.showOutlineMask.GetValue() && g_outlines != nullptr)
    {
        // This renderer exists for the one call below and supplies the outlines of this main view.
        MainViewOutlineRenderer outlineRenderer(mainView);
        g_outlines->RenderOutlinesUnmasked(camera, outlineRenderer);
    }
    RenderDetectGrid(settings);
}

void MainViewDebugRendering::RenderCameraTargets(Camera& camera)
{
    const MainViewCamera& viewCamera = mainView.GetCamera();
    // Both spheres share one batch. The focus has twice the radius of the zoom target, so size as
    // well as colour tells them apart.
    InOwnMeshBatch([&](Prim3DMesh& batch) {
        batch.RenderSphere(Prim3DMesh::Sphere{viewCamera.GetFocusPosition(), 2.0f}, camera, kDebugRed);
        batch.RenderSphere(Prim3DMesh::Sphere{viewCamera.GetZoomTargetPosition(), 1.0f}, camera, kDebugBlue);
    });
}

void MainViewDebugRendering::RenderSelectedUnit(const RenderDebugSettings& settings, Entity* unit, Camera& camera)
{
    // The setting comes first in each of these conditions, so a drawing that is switched off does
    // not evaluate its unit check.
    if (settings.showSelectedEntityRenderBoundingSphere.GetValue() && CheckedUnit(unit) != nullptr)
        RenderBoundingSphere(*unit, camera);
    if (settings.showSelectedEntityRenderBoundingBox.GetValue() && CheckedUnit(unit) != nullptr)
        RenderBoundingBox(*unit, camera);
    if (settings.showSelectedEntityBasis.GetValue() && CheckedUnit(unit) != nullptr)
        RenderBasis(*unit, camera, false);
    if (settings.showSelectedEntityInterpolatedBasis.GetValue() && CheckedUnit(unit) != nullptr)
        RenderBasis(*unit, camera, true);
    if (settings.showSelectedEntityWorldActionBoundingCircle.GetValue() && CheckedUnit(unit) != nullptr)
        RenderWorldActionCircle(*unit, camera);
    // This check runs whatever the settings say, because RenderUnitMeshInfo dereferences the unit
    // part before it looks at any of them.
    if (CheckedUnit(unit) != nullptr)
        RenderUnitMeshInfo(settings, *unit, camera);
}

void MainViewDebugRendering::RenderUnitMeshInfo(const RenderDebugSettings& settings, Entity& unit, Camera& camera)
{
    IUnit& part = *unit.IUnit();
    const bool usesSimulation = settings.showUnitMeshInfoUsingSimulationTransform.GetValue();
    const bool usesInterpolation = settings.showUnitMeshInfoUsingInterpolatedTransform.GetValue();
    const bool drawsAny =
        settings.showMeshPoints.GetValue() || settings.showMeshBones.GetValue() || settings.showMeshTriangle.GetValue();
    const Mesh* mesh = part.mesh.GetMesh();
    // Drawing takes a choice of transform, at least one of the three pieces and a mesh. With
    // showMeshBones on and both transform settings off, for example, nothing appears.
    if ((!usesSimulation && !usesInterpolation) || !drawsAny || mesh == nullptr)
        return;
    // The second wins.
    Matrix44 transform = usesInterpolation ? part.basis.GetRenderBasis().ToScaledMatrix44(part.render.GetVisualScale())
                                           : part.basis.Basis().ToScaledMatrix44(part.render.GetVisualScale());
    // The pieces are independent of each other but share one transform, so points, bones and
    // triangle line up when shown together. The transform includes the visual scale in either
    // case.
    if (settings.showMeshPoints.GetValue())
        MeshDebugDraw::RenderPoints(*mesh, camera, transform);
    if (settings.showMeshBones.GetValue())
        MeshDebugDraw::RenderBones(*mesh, camera, transform);
    if (settings.showMeshTriangle.GetValue())
        MeshDebugDraw::RenderDebugTriangle(*mesh, camera, transform);
}

void MainViewDebugRendering::RenderVisibleUnits(const RenderDebugSettings& settings, Camera& camera)
{
    // Only the units the main view lists as visible are covered; a selected unit outside that list
    // is left to RenderSelectedUnit.
    const EntityList& units = mainView.GetEntities().GetVisibleUnits();
    // Runs one drawing over the whole list and leaves out entities without a unit part. Each
    // setting below makes its own pass, so with two settings on, the list is walked and checked
    // twice.
    const auto eachUnit = [&units](auto draw) {
        for (Entity* unit : units)
        {
            if (CheckedUnit(unit) != nullptr)
                draw(*unit);
        }
    };
    // These lambdas capture the camera and not this object, so the drawing methods they call have
    // to be static.
    if (settings.showVisibleEntityWorldActionBoundingCircles.GetValue())
        eachUnit([&camera](Entity& unit) { RenderWorldActionCircle(unit, camera); });
    if (settings.showVisibleEntityRenderBoundingSpheres.GetValue())
        eachUnit([&camera](Entity& unit) { RenderBoundingSphere(unit, camera); });
    if (settings.showVisibleEntityRenderBoundingBoxes.GetValue())
        eachUnit([&camera](Entity& unit) { RenderBoundingBox(unit, camera); });
    // The false asks for the newest basis; the drawn one is offered for the selected unit only.
    if (settings.showVisibleEntityBasis.GetValue())
        eachUnit([&camera](Entity& unit) { RenderBasis(unit, camera, false); });
}

void MainViewDebugRendering::RenderTerrainPatches(const RenderDebugSettings& settings, Camera& camera)
{
    WorldClient& client = mainView.GetWorldClient();
    const TerrainRenderer* renderer = client.GetTerrainRenderer();
    // The renderer may be null, which skips the patch shapes but not the sub-patch shapes further
    // down, as those come from another object.
    if (renderer != nullptr && settings.showTerrainSurfacePatchSpheres.GetValue())
    {
        for (int32_t i = 0; i < renderer->GetPatchCount(); ++i)
        {
            const Circle sphere = renderer->GetPatchBoundingSphere(i);
            // The batch is opened and closed once per patch, so 100 patches make 100 batches.
            InOwnMeshBatch([&](Prim3DMesh& batch) {
                batch.RenderSphere(Prim3DMesh::Sphere{sphere.position, sphere.radius}, camera, kDebugPatchColor);
            });
        }
    }
    if (renderer != nullptr && settings.showTerrainSurfacePatchBoxes.GetValue())
    {
        for (int32_t i = 0; i < renderer->GetPatchCount(); ++i)
        {
            const Box box = renderer->GetPatchBoundingBox(i);
            InOwnMeshBatch([&](Prim3DMesh& batch) { batch.RenderBox(MeshBox(box), camera, kDebugPatchColor); });
        }
    }
    const TerrainSubPatches* subPatches = client.GetTerrainSubPatches();
    // The sub-patches have a null test of their own, so they can be drawn without a terrain
    // renderer.
    if (subPatches != nullptr && settings.showTerrainSurfaceSubPatchSpheres.GetValue())
    {
        for (int32_t i = 0; i < subPatches->GetSubPatchCount(); ++i)
        {
            // The shape is a Circle, but its position and radius are used as those of a sphere.
            const Circle& sphere = subPatches->GetSubPatch(i).boundingSphere;
            InOwnMeshBatch([&](Prim3DMesh& batch) {
                batch.RenderSphere(Prim3DMesh::Sphere{sphere.position, sphere.radius}, camera, kDebugPatchColor);
            });
        }
    }
    if (subPatches != nullptr && settings.showTerrainSurfaceSubPatchBoxes.GetValue())
    {
        for (int32_t i = 0; i < subPatches->GetSubPatchCount(); ++i)
        {
            const Box& box = subPatches->GetSubPatch(i).boundingBox;
            InOwnMeshBatch([&](Prim3DMesh& batch) { batch.RenderBox(MeshBox(box), camera, kDebugPatchColor); });
        }
    }
}

void MainViewDebugRendering::RenderNavMesh(const RenderDebugSettings& settings, Camera& camera)
{
    // The client's own world's mesh: every world builds the same one from its package.
    const World& world = *mainView.GetWorldClient().GetWorld();
    const NavMesh& mesh = world.GetNavMesh();
    const TerrainPropSurface& ground = world.GetTerrainPropSurfaceForPhysics();
    // The left side is tested first, so the mesh is not drawn while the setting is off. The
    // counter then rises only in frames where the drawing reports more than 0.
    if (settings.showNavMesh.GetValue() &&
        NavMeshDebugDrawing::RenderDebug(mesh, ground, camera, settings.showNavMeshTriangleIds.GetValue(),
                                         settings.showNavMeshVertexIds.GetValue()) > 0)
        ++navMeshFrameCount;
    // This grid and the reference grids are drawn over the terrain surface, whereas the mesh and
    // its patch grid use the physics prop surface as their ground.
    if (settings.showNavMeshCustomBlockerGrid.GetValue())
        NavMeshDebugDrawing::RenderCustomBlockerGrid(world.GetTerrainSurface(), world.GetNavMeshCustomBlockedGrid(),
                                                     camera);
    if (settings.showReferenceGrids.GetValue())
        NavMeshDebugDrawing::RenderReferenceGrids(world.GetTerrainSurface(), camera);
    if (settings.showNavTrianglePatchGrid.GetValue())
        NavMeshDebugDrawing::RenderPatchGrid(mesh, ground, camera);
}

void MainViewDebugRendering::RenderMovePhysics(const RenderDebugSettings& settings, Entity* selected, Camera& camera)
{
    // Despite its name, this flag does not exclude the other units: with both settings on, the
    // selected unit and all visible ones are drawn.
    const bool selectedOnly = settings.showSelectedEntityMovePhysics.GetValue();
    const bool allVisible = settings.showVisibleEntityMovePhysics.GetValue();
    if (!selectedOnly && !allVisible)
        return;
    // The pieces are read once and apply to every unit drawn below. They choose what is drawn,
    // while the two flags above choose for whom, so a piece switched on alone shows nothing.
    MovePhysicsDebugPieces pieces;
    pieces.destinations = settings.showMovePhysicsDestinations.GetValue();
    pieces.previousPosition = settings.showMovePhysicsPreviousPosition.GetValue();
    pieces.currentPosition = settings.showMovePhysicsCurrentPosition.GetValue();
    pieces.positionAndDestination = settings.showMovePhysicsPositionAndDestination.GetValue();
    pieces.collisionAvoidance = settings.showCollisionAvoidance.GetValue();
    pieces.desiredForward = settings.showMovePhysicsDesiredForward.GetValue();
    pieces.funnelPath = settings.showMovePhysicsFunnelPath.GetValue();
    pieces.navMeshPath = settings.showMovePhysicsNavMeshPath.GetValue();
    // The selected unit is drawn here even when it is not in the visible list.
    if (selectedOnly && selected != nullptr && CheckedUnit(selected) != nullptr)
        MovePhysicsDebugDrawing::Render(*selected, pieces, camera);
    if (!allVisible)
        return;
    for (Entity* unit : mainView.GetEntities().GetVisibleUnits())
    {
        // The selected unit is drawn once.
        if ((!selectedOnly || unit != selected) && CheckedUnit(unit) != nullptr)
            MovePhysicsDebugDrawing::Render(*unit, pieces, camera);
    }
}

void MainViewDebugRendering::RenderEffectsAndDecals(const RenderDebugSettings& settings, Camera& camera)
{
    WorldClient& client = mainView.GetWorldClient();
    EffectSystem* effects = client.GetEffectSystem();
    // The effect system, the terrain decals and the decal mesh system are each tested separately,
    // so a missing one drops its own drawings and leaves the others.
    if (effects != nullptr && settings.showEffectParticleMeshBasis.GetValue())
    {
        ParticleEffectSystem& particles = effects->GetParticleEffectSystem();
        particles.GetRenderer().RenderDebug(camera, particles.GetEffects());
    }
    if (effects != nullptr && settings.showEffectParticleDecalTriangles.GetValue())
        effects->GetParticleEffectSystem().GetRenderer().RenderDecalsDebug(camera, kDebugRed);
    TerrainDecals* terrainDecals = client.GetTerrainDecals();
    // The view's visible patches are passed along for the static decals; the decal mesh system
    // below gets the camera and a colour only.
    if (terrainDecals != nullptr && settings.showStaticTerrainDecalTriangles.GetValue())
        terrainDecals->RenderStaticTriangles(camera, mainView.GetVisiblePatches(), kDebugYellow);
    if (g_decalMeshSystem != nullptr && settings.showAllDecalTriangles.GetValue())
        g_decalMeshSystem->RenderAllTriangles(camera, kDebugGreen);
}

void MainViewDebugRendering::RenderShadowTextures()
{
    // The window is needed for its area, as the first frame is placed relative to the root's left
    // and bottom edges.
    if (g_shadows == nullptr || g_rootWindow == nullptr)
        return;
    const Rect& root = g_rootWindow->Area();
    // With the root's left at 0 and its bottom at 1080, the frame runs from 0 to 400 across and
    // from 675 to 1075 down.
    g_shadows->RenderShadowBlockTextureDebug(
        Rect(root.left, root.bottom - kDebugShadowTextureSize - kDebugShadowTextureMargin,
             root.left + kDebugShadowTextureSize, root.bottom - kDebugShadowTextureMargin),
        kDebugYellow);
    // This frame is placed from the constants alone, 5 to 405 both ways, and does not follow the
    // root's area.
    g_shadows->RenderShadowReceiveTextureDebug(Rect(kDebugShadowTextureMargin, kDebugShadowTextureMargin,
                                                    kDebugShadowTextureMargin + kDebugShadowTextureSize,
                                                    kDebugShadowTextureMargin + kDebugShadowTextureSize),
                                               kDebugYellow);
}

void MainViewDebugRendering::RenderDetectGrid(const RenderDebugSettings& settings)
{
    WorldClient& client = mainView.GetWorldClient();
    const DetectGrid& grid = client.GetWorld()->GetDetectGrid();
    // Of the host's grid and the client's, only the client's: its world is the one this program
    // surely holds.
    if (settings.showDetectGridBlockingState.GetValue())
        grid.RenderDebug(DetectGridDebugView::showDetectGridBlockingState, -1, Vector3(), kDebugClientBlocking);
    // This view depends on the team, so it gets the active player's index; the other views pass -1
    // in that place.
    if (settings.showDetectGridIsDetected.GetValue())
        grid.RenderDebug(DetectGridDebugView::showDetectGridIsDetected, client.GetActivePlayer().TeamIndex(), Vector3(),
                         kDebugClientDetected);
    if (settings.showDetectGridGroundMaterialType.GetValue())
        grid.RenderDebug(DetectGridDebugView::showDetectGridGroundMaterialType, -1, Vector3(), kDebugGroundMaterial);
    if (settings.showDetectGridVisionCache.GetValue())
    {
        Vector3 point;
        // The vision cache view needs a point on the ground, taken from the cursor's ray against
        // the bare height grid, so props do not catch it. On a miss the default point replaces
        // whatever the cast left behind.
        if (!mainView.GetCamera().RayCastTerrainSurface(point))
            point = Vector3();
        grid.RenderDebug(DetectGridDebugView::showDetectGridVisionCache, -1, point, kDebugClientDetected);
    }
}

void MainViewDebugRendering::RenderBoundingSphere(Entity& unit, Camera& camera)
{
    // The part is used without a test; both callers have put the unit through CheckedUnit.
    const UnitRenderSphere sphere = unit.IUnit()->renderBounds.GetBoundingSphere();
    InOwnMeshBatch([&](Prim3DMesh& batch) {
        batch.RenderSphere(Prim3DMesh::Sphere{sphere.center, sphere.radius}, camera, kDebugBoundsColor);
    });
}

void MainViewDebugRendering::RenderBoundingBox(Entity& unit, Camera& camera)
{
    // The box is a copy, and the lambda's reference to it stays valid because the batch is drawn
    // before this method returns.
    const Box box = unit.IUnit()->renderBounds.GetBoundingBox();
    InOwnMeshBatch([&](Prim3DMesh& batch) { batch.RenderBox(MeshBox(box), camera, kDebugBoundsColor); });
}

void MainViewDebugRendering::RenderBasis(Entity& unit, Camera& camera, bool interpolated)
{
    IUnit& part = *unit.IUnit();
    // The newest basis needs at least one entry in the history, so an empty one raises the
    // assertion and draws nothing. The drawn basis does not go through this test.
    if (!interpolated && !ASSERT_AS(part.basis.History().Count() > 0, "basisHistory.Count() > 0"))
        return;
    const Basis basis = interpolated ? part.basis.GetRenderBasis() : part.basis.Basis();
    const float length = interpolated ? kDebugInterpolatedAxisLength : kDebugBasisAxisLength;
    InOwnMeshBatch([&](Prim3DMesh& batch) {
        // The first and third lengths add up to the whole axis: 0.8 and 0.2 for the newest basis,
        // 0.4 and 0.1 for the drawn one. The other two scale along, so both sets of axes keep the
        // same proportions.
        batch.RenderAxes(basis, camera, length * kDebugAxisScale, length * 0.05f, length * (1.0f - kDebugAxisScale),
                         length * 0.1f);
    });
}

void MainViewDebugRendering::RenderWorldActionCircle(Entity& unit, Camera& camera)
{
    IUnit& part = *unit.IUnit();
    // Circles use the line renderer, which can be missing independently of the mesh renderer, so
    // it has its own test here.
    if (g_prim3DLine == nullptr)
        return;
    g_prim3DLine->StartRendering(camera);
    // The centre comes from the unit's own basis and not from the drawn one, so the circle may
    // stand slightly apart from the mesh while the unit moves. The radius is the one the move
    // physics gives for world actions, not the render bounds.
    g_prim3DLine->AddCircle(part.basis.Basis().position,
                            part.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction), kDebugBlue);
    g_prim3DLine->StopRendering();
}

// The developers' switches for debug drawing and rendering: 86 settings of the group
// "Render-Debug". They are never added to the setting system, so every run starts from the
// defaults listed below; the debug windows list them (AddValues) and an edit there changes the
// setting itself. Each switch is a member named after its key. Main thread only.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Type/FixedArray.h"
#include "Core/Utility/Setting.h"

#include <cstdint>

// Each switch once, in construction order: whether the debug windows list it, its value type, its
// key, its default, then the display group and name the windows show.
#define RENDER_DEBUG_SETTINGS(ENTRY)                                                                                   \
    ENTRY(Listed, bool, showSoundResources, false, "SoundResources", "Show Sound Resources")                           \
    ENTRY(Listed, bool, showTexturePoolMemoryUsage, false, "TextureResources", "Show TexturePool Memory Usage")        \
    ENTRY(Listed, bool, hidePlayerNames, false, "Cinematic", "Hide Player Name")                                       \
    ENTRY(Listed, bool, showNavMesh, false, "NavMesh", "Show Server NavMesh")                                          \
    ENTRY(Listed, bool, showNavMeshCustomBlockerGrid, false, "NavMesh", "Show Client NavMeshCustomBlockerGrid")        \
    ENTRY(Listed, bool, showNavMeshTriangleIds, false, "NavMesh", "Show TriangleIds")                                  \
    ENTRY(Listed, bool, showNavMeshVertexIds, false, "NavMesh", "Show VertexIds")                                      \
    ENTRY(Listed, bool, showReferenceGrids, false, "NavMesh", "Show Reference Grids")                                  \
    ENTRY(Listed, bool, showNavTrianglePatchGrid, false, "NavMesh", "Show NavTrianglePatchGrid")                       \
    ENTRY(Listed, bool, showPropSurfaceForPhysics, false, "PropSurface", "Show PropSurfaceForPhysics")                 \
    ENTRY(Listed, bool, showPropSurfaceForDecals, false, "PropSurface", "Show PropSurfaceForDecals")                   \
    ENTRY(Listed, bool, showPropSurfaceForUI, false, "PropSurface", "Show PropSurfaceForUI")                           \
    ENTRY(Listed, bool, showCameraTargetPositions, false, "Camera", "Show Positions")                                  \
    ENTRY(Unlisted, bool, useExpandedCameraPitch, false, "Camera", "Activate Expanded Pitch")                          \
    ENTRY(Unlisted, int32_t, cameraExpandedMinPitch, 45, "Camera", "Expanded Min Pitch")                               \
    ENTRY(Unlisted, int32_t, cameraExpandedMaxPitch, 65, "Camera", "Expanded Max Pitch")                               \
    ENTRY(Listed, bool, showSelectedEntityRenderBoundingSphere, false, "Entity", "Show RenderBounds Sphere")           \
    ENTRY(Listed, bool, showSelectedEntityRenderBoundingBox, false, "Entity", "Show RenderBounds Box")                 \
    ENTRY(Listed, bool, showSelectedEntityShadowSphere, false, "Entity", "Show Shadow Sphere")                         \
    ENTRY(Listed, bool, showSelectedEntityBasis, false, "Entity", "Show Basis")                                        \
    ENTRY(Listed, bool, showSelectedEntityInterpolatedBasis, false, "Entity", "Show InterpolatedBasis")                \
    ENTRY(Listed, bool, showSelectedEntityMovePhysics, false, "Entity", "Show Move Physics")                           \
    ENTRY(Listed, bool, showSelectedEntityAttackTarget, false, "Entity", "Show Attack Target")                         \
    ENTRY(Listed, bool, showSelectedEntityAttackRange, false, "Entity", "Show AttackRange")                            \
    ENTRY(Listed, bool, showSelectedEntityCollision, false, "Entity", "Show Collision")                                \
    ENTRY(Listed, bool, showSelectedCollidableEntityCollision, false, "Entity", "Show Collidable Entity Collision")    \
    ENTRY(Listed, bool, showSelectedEntityWorldActionBoundingCircle, false, "Entity",                                  \
          "Show WorldAction Bounding Circle")                                                                          \
    ENTRY(Listed, bool, showVisibleEntityMovePhysics, false, "Entity", "Show All Move Physics")                        \
    ENTRY(Listed, bool, showVisibleEntityCollision, false, "Entity", "Show All Collision")                             \
    ENTRY(Listed, bool, showVisibleCollidableEntityCollision, false, "Entity", "Show All Collidable Entity Collision") \
    ENTRY(Listed, bool, showVisibleEntityWorldActionBoundingCircles, false, "Entity",                                  \
          "Show All WorldAction Bounding Circles")                                                                     \
    ENTRY(Listed, bool, useCollisionScalarOfActivePlayer, false, "Entity", "Use Collision Scalar Active Player")       \
    ENTRY(Listed, bool, showVisibleEntityRenderBoundingSpheres, false, "Entity", "Show All RenderBounds Spheres")      \
    ENTRY(Listed, bool, showVisibleEntityRenderBoundingBoxes, false, "Entity", "Show All RenderBounds Boxes")          \
    ENTRY(Listed, bool, showVisibleEntityBasis, false, "Entity", "Show All Basis")                                     \
    ENTRY(Listed, bool, showUnitPatchGridForAi, false, "Entity", "Show UnitPatchGridForAi")                            \
    ENTRY(Listed, bool, showUnitPatchGridForPhysics, false, "Entity", "Show UnitPatchGridForPhysics")                  \
    ENTRY(Listed, bool, includeActiveHeroForUnderCursorOutline, false, "Entity",                                       \
          "Include Active Hero For Under Cursor Outline")                                                              \
    ENTRY(Listed, bool, showSelectedEntityLaneDirection, false, "Entity", "Show LaneDirection")                        \
    ENTRY(Listed, bool, showTerrainSurfacePatchSpheres, false, "Terrain", "Show Patch Spheres")                        \
    ENTRY(Listed, bool, showTerrainSurfacePatchBoxes, false, "Terrain", "Show Patch Boxes")                            \
    ENTRY(Listed, bool, showTerrainSurfaceSubPatchSpheres, false, "Terrain", "Show SubPatch Spheres")                  \
    ENTRY(Listed, bool, showTerrainSurfaceSubPatchBoxes, false, "Terrain", "Show SubPatch Boxes")                      \
    ENTRY(Listed, bool, showMovePhysicsDesiredForward, false, "MovePhysics", "Desired Forward")                        \
    ENTRY(Listed, bool, showMovePhysicsPreviousPosition, false, "MovePhysics", "Previous Position")                    \
    ENTRY(Listed, bool, showMovePhysicsCurrentPosition, false, "MovePhysics", "Current Position")                      \
    ENTRY(Listed, bool, showMovePhysicsPositionAndDestination, false, "MovePhysics", "Position And Destination")       \
    ENTRY(Listed, bool, showMovePhysicsDestinations, false, "MovePhysics", "Destinations")                             \
    ENTRY(Listed, bool, showCollisionAvoidance, false, "MovePhysics", "Collision Avoidance")                           \
    ENTRY(Listed, bool, showMovePhysicsFunnelPath, false, "MovePhysics", "Funnel Path")                                \
    ENTRY(Listed, bool, showMovePhysicsNavMeshPath, false, "MovePhysics", "NavMesh Path")                              \
    ENTRY(Listed, bool, showMovePhysicsBoundingSphere, false, "MovePhysics", "Show Bounding Sphere")                   \
    ENTRY(Listed, bool, showMovePhysicsBoundingBox, false, "MovePhysics", "Show Bounding Box")                         \
    ENTRY(Listed, bool, hideMeshes, false, "Mesh", "Hide Meshes")                                                      \
    ENTRY(Listed, bool, showMeshPoints, false, "Mesh", "Show Points")                                                  \
    ENTRY(Listed, bool, showMeshBones, false, "Mesh", "Show Bones")                                                    \
    ENTRY(Listed, bool, showMeshTriangle, false, "Mesh", "Show Triangle")                                              \
    ENTRY(Listed, bool, showMeshNormals, false, "Mesh", "Show Normals")                                                \
    ENTRY(Listed, bool, showMeshTangents, false, "Mesh", "Show Tangents")                                              \
    ENTRY(Unlisted, bool, showMeshTargetSpheres, false, "Mesh", "Show Target Spheres")                                 \
    ENTRY(Listed, bool, doAnimationBlending, true, "Mesh", "Do Animation Blending")                                    \
    ENTRY(Listed, bool, doAnimationInterpolation, true, "Mesh", "Do Animation Interpolation")                          \
    ENTRY(Listed, bool, doAnimation, true, "Mesh", "Do Animation")                                                     \
    ENTRY(Listed, bool, showUnitMeshInfoUsingSimulationTransform, false, "Mesh", "Use Simulation Transform")           \
    ENTRY(Listed, bool, showUnitMeshInfoUsingInterpolatedTransform, true, "Mesh", "Use Interpolated Transform")        \
    ENTRY(Listed, bool, showEffectParticleMeshBasis, false, "Effect", "Show Particle Mesh Basis")                      \
    ENTRY(Listed, bool, showEffectParticleDecalTriangles, false, "Decal", "Show Particle Decal Triangles")             \
    ENTRY(Listed, bool, showStaticTerrainDecalTriangles, false, "Decal", "Show Static Terrain Decal Triangles")        \
    ENTRY(Listed, bool, showAllDecalTriangles, false, "Decal", "Show All Decal Triangles")                             \
    ENTRY(Listed, int32_t, overrideCameraWithShadowCameraIndex, -1, "Debug-Shadows", "Override Camera Index")          \
    ENTRY(Listed, bool, showShadowTexture, false, "Debug-Shadows", "Show Shadow Texture")                              \
    ENTRY(Listed, bool, showShadowCascades, false, "Debug-Shadows", "Show Shadow Cascades")                            \
    ENTRY(Listed, bool, showOutlineMask, false, "Outline", "Show Outline Mask")                                        \
    ENTRY(Listed, bool, showGameUpdateHistoryChart, false, "Render-Debug", "Show Update Chart")                        \
    ENTRY(Listed, bool, showServerStatusChart, false, "Render-Debug", "Show Server Status Chart")                      \
    ENTRY(Listed, bool, showDetectGridBlockingState, false, "DetectGrid", "Show Detect Grid Blocking State")           \
    ENTRY(Listed, bool, showDetectGridIsDetected, false, "DetectGrid", "Show Detect Grid IsDetected")                  \
    ENTRY(Listed, bool, showDetectGridGroundMaterialType, false, "DetectGrid", "Show Detect Grid GroundMaterialType")  \
    ENTRY(Listed, bool, showDetectGridVisionCache, false, "DetectGrid", "Show Detect Grid VisionCache")                \
    ENTRY(Listed, bool, showWorldPointNames, false, "WorldPoints", "Show WorldPoint Names")                            \
    ENTRY(Listed, bool, hideWorldRibbonCones, false, "Render-Debug", "Hide World Ribbon Cones")                        \
    ENTRY(Listed, bool, hideWorldRibbonAxes, false, "Render-Debug", "Hide World Ribbon Axes")                          \
    ENTRY(Listed, bool, ignoreDayNightVisibility, false, "Render-Debug", "Ignore Day Night Visibility in WorldRibbon") \
    ENTRY(Listed, bool, useGuideForMiniMap, false, "MiniMap", "Use Guide")                                             \
    ENTRY(Listed, bool, lightAllHeroKitAttributePips, false, "HeroKit", "Light All Attribute Pips")

// Owns the switches as public members generated from the table above, so code reads one by its
// name and with its own type, while GetSetting and AddValues treat them alike as SettingBase. One
// row feeds the member declaration, the constructor's initializer, the display names and the
// listing. For showNavMesh that means a Setting<bool> member of that name, the key "showNavMesh",
// the default false, and the entry "Show Server NavMesh" under "NavMesh". To add a switch, add a
// row and raise kSettingCount.
class RenderDebugSettings : public ReflectionAdaptor
{
public:
    // The setting group given to every setting's constructor, the overlay's included. It is
    // separate from the table's group column, which only goes to SetReflectionNames: showNavMesh
    // belongs to the setting group "Render-Debug" but is displayed under "NavMesh". Some rows,
    // such as showGameUpdateHistoryChart, also use "Render-Debug" as their display group; that is
    // a literal of their own, so changing this constant would not move them in the windows.
    static constexpr const char* kGroupName = "Render-Debug";
    // The 85 rows of the table, unlisted ones included, plus EnabledTerrainOverlay. It sizes the
    // pointer array and bounds GetSetting: index 0 is showSoundResources, 84 is
    // lightAllHeroKitAttributePips and 85 is the overlay. A static_assert in the source file
    // compares it with the table, so a row added or removed without changing this number stops the
    // build instead of leaving the array too short or partly unfilled.
    static constexpr int32_t kSettingCount = 86;

    // Constructs the members with their defaults first, then in its body gives the table's
    // settings their display names and notes the address of every setting. All slots are filled
    // when it returns, so GetSetting can be used with any index from 0 to 85 from then on.
    RenderDebugSettings();
    // A member-wise copy would take over the addresses in the pointer array, so GetSetting on the
    // copy would return the settings of the original, and an edit made through it would change the
    // wrong object.
    RenderDebugSettings(const RenderDebugSettings&) = delete;
    // Ruled out for the same reason: after an assignment the array would point into the other
    // object, and would dangle once that object was destroyed.
    RenderDebugSettings& operator=(const RenderDebugSettings&) = delete;

    // 81 entries: the construction order, but the animation switch ahead of its two refinements,
    // and without the expanded camera pitch and the target spheres.
    void AddValues(ReflectionValueList& list) override;

    // The settings in construction order.
    SettingBase& GetSetting(int32_t index) const { return *settings[index]; }

// The semicolon belongs to the macro because the rows of the table have no separator between them.
// Only the type and the key matter for the declaration; the other columns are used by the
// expansions in the source file.
#define RENDER_DEBUG_SETTINGS_DECLARE(listing, type, key, defaultValue, group, name) Setting<type> key;
    // Members are constructed in the order they are declared, whatever the order of the
    // initializers. As both come from the same table they agree, and a row that is moved changes
    // its GetSetting index along with its place of construction. Renaming a key renames the member
    // and its key string together, so code that uses the member must follow.
    RENDER_DEBUG_SETTINGS(RENDER_DEBUG_SETTINGS_DECLARE)
#undef RENDER_DEBUG_SETTINGS_DECLARE
    // The terrain overlay shown: 0 none, else the patch-rendering mode 1 to 3. No display names.
    Setting<int32_t> EnabledTerrainOverlay;

private:
    // Called by AddValues once for each row of the table, with the row's listing column as
    // isListed. It takes the base type so that bool and int32_t switches share one path, and
    // recognizes the animation switches by comparing addresses, so it must be given the members
    // themselves. One call adds nothing, the setting alone, or, for the blending switch, the
    // animation switch and then the setting.
    void AddListedValues(ReflectionValueList& list, SettingBase& setting, bool isListed);

    // Pointers to this object's own members, not owned, in table order with the overlay last. They
    // are valid as long as the object lives, and the constructor does not set them until the
    // members exist. Because the elements are pointers, the const GetSetting can still hand out a
    // setting that may be changed.
    FixedArray<SettingBase*, kSettingCount> settings;
};

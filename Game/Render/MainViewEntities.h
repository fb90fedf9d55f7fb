// Which units of the client world the main view shows this frame, and the drawing of their meshes.
// Each frame it lists the visible units (and among them the stealthed allies and the units that
// can be picked up), finds the unit under the cursor, and sorts the visible units into the 72
// render groups by mesh shader, so that units sharing shader, mesh resource and state draw in one
// batch. The scene passes of the main view call its opaque, alpha-blend and additive mesh passes
// in every technique. Drawing and picking only: nothing simulated reads it.
#pragma once

#include "Core/Render/Mesh/MeshTextureOverrides.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityList.h"
#include "Game/Render/MainViewEntityRenderGroup.h"
#include "Game/UserInterface/UnitSelectionMode.h"

#include <cstdint>

class Camera;
class Entity;
class Mesh;
class MeshOutline;
class MeshResource;
class Shader;
class WorldClient;
struct Color;
struct LineSegment3;
struct MeshShaderParams;
struct Vector3;

class MainViewEntities
{
public:
    // The candidates under the cursor are sorted by this priority first: such units lose against
    // any other unit, whatever the distance.
    static constexpr int32_t kLowPickPriority = 100;

    // What a run of drawn units shares; a change of any of it starts a new batch.
    struct BatchKey
    {
        MeshResource* resource = nullptr;
        int32_t teamIndex = -1;
        MeshTextureOverrides overrides;
    };

    // A unit hit by the cursor's ray, with what the candidates are sorted by.
    struct PickCandidate
    {
        Entity* unit = nullptr;
        int32_t priority = 0;
        float distance = 0.0f;
    };

    // Both must outlive the entities.
    explicit MainViewEntities(WorldClient& worldClient);
    // Emptied by now: the lists, the unit under the cursor and every group.
    ~MainViewEntities();
    MainViewEntities(const MainViewEntities&) = delete;
    MainViewEntities& operator=(const MainViewEntities&) = delete;

    // Once per frame: frame is the main view's frame count. The lists, the unit under the cursor,
    // the units' time in view and scale, then the render groups.
    void Update(int32_t frame, float timeElapsed, Camera& camera, bool isCursorOverView);
    // A unit the client world created during the frame, when the latest build of the potentially
    // visible units listed it.
    void AddUnitIfPotentiallyVisible(int32_t frame, Camera& camera, Entity& unit);

    // frame: the main view's frame count, which the units' blend jobs were built one before.
    void RenderOpaqueMeshes(int32_t frame, Camera& camera, ShaderTechnique technique, bool includeHeroes,
                            bool includeNonHeroes);
    // The alpha-blended groups, then the additive ones.
    void RenderAlphaBlendMeshes(int32_t frame, Camera& camera, ShaderTechnique technique, bool includeHeroes,
                                bool includeNonHeroes);
    // The three pulsing outlines, each unit of its list drawn with RenderUnit and the outline on:
    // the unit under the cursor in the colour of its relation to the local player, the stealthed
    // allies and the units that can be picked up in their colours. A unit whose blend job was not
    // built for this frame is left out.
    void RenderUnderCursorUnitOutline(int32_t frame, Camera& camera, ShaderTechnique technique);
    void RenderStealthedAlliedUnitOutlines(int32_t frame, Camera& camera, ShaderTechnique technique);
    void RenderPickUpUnitOutlines(int32_t frame, Camera& camera, ShaderTechnique technique);
    // One unit outside the groups, with the shader ChooseMeshShader gives its shader type and fade,
    // every sub-mesh in order; then its add-ons. Nothing for a hidden unit or one without a mesh.
    void RenderUnit(int32_t frame, Camera& camera, ShaderTechnique technique, Entity* unit,
                    const MeshShaderParams& params);
    // A unit's mesh without a unit (the ghost of one about to be placed), in its rest pose,
    // standing at point upright at scale 1, with the plain shader of type, every sub-mesh in order.
    // Nothing while its resource is missing.
    static void RenderMeshAt(Mesh& mesh, UnitMeshShaderType type, const Vector3& point, Camera& camera,
                             ShaderTechnique technique);
    // The shader of a single unit's mesh: the plain shader of the type (its alpha-blend variant
    // when faded; additive meshes never fade), static or skinned as the mesh is, or the colour
    // effect shader when the params ask for the tint. A type outside the six is reported
    // ("IsIndexValid(i)") and gives Invalid.
    static ShaderId ChooseMeshShader(const Mesh& mesh, UnitMeshShaderType type, const MeshShaderParams& params,
                                     bool isAlphaBlended);
    // "PostRender": every group emptied.
    void ClearRenderGroups();
    // A unit leaving the world leaves every list at once, not only at the next frame's rebuild.
    void RemoveUnit(const Entity* unit);
    // The world client's teardown.
    void Clear();

    Entity* GetUnderCursorUnit() const { return underCursorUnit; }
    const EntityList& GetVisibleUnits() const { return visibleUnits; }
    const EntityList& GetStealthedAlliedUnits() const { return stealthedAlliedUnits; }
    const EntityList& GetPickUpUnits() const { return pickUpUnits; }
    const EntityList& GetGroup(int32_t group) const { return groups[group]; }

    // The render group of a unit (-1 without a mesh or group).
    static int32_t GetRenderGroupOfUnit(const Entity& unit);
    // The render group of an add-on, 36 and up: its meshes' shader type (the owner's while a buff
    // overrides the owner's), faded with its own flag or the owner's fade, dissolving with the
    // owner. -1 without a mesh; an add-on without an owner is reported ("ownerUnit != NULL").
    static int32_t GetRenderGroupOfAddon(const Entity& addon);
    // Whether the draw after previous (none for the first of a sub-mesh index) starts a new batch.
    static bool StartsNewBatch(const BatchKey* previous, const BatchKey& next);
    // Whether the shadow quality lets a unit of the kind cast and receive shadows: heroes from Low,
    // structures from Medium, other units from High; Off lets none.
    static bool CastsShadowAt(ShadowQuality quality, bool isHero, bool isStructure);
    // Ascending priority, then ascending distance; a stable sort keeps equal hits in list order.
    static bool PicksBefore(const PickCandidate& lhs, const PickCandidate& rhs);
    // The candidates among units hit by the ray, precisely (mesh or box) or coarsely (sphere), in
    // list order.
    static void RayIntersection(const EntityList& units, const LineSegment3& ray, bool precise, UnitSelectionMode mode,
                                DynamicVector<PickCandidate>& candidates);
    // Precise hits first, the coarse ones only when there are none; sorted, the cursor action
    // chooses among them, else the first is taken. Null without a hit. candidates is the caller's
    // scratch, which keeps its capacity from frame to frame.
    static Entity* PickUnit(const EntityList& units, const LineSegment3& ray, UnitSelectionMode mode,
                            DynamicVector<PickCandidate>& candidates);

private:
    void BuildVisibleEntitiesLists(int32_t frame, Camera& camera);
    void AddUnit(int32_t frame, Camera& camera, Entity& unit, bool secondPass);
    bool IsStealthedAlly(const Entity& unit) const;
    Entity* GetNonCachedUnderCursorUnit(Camera& camera, bool isCursorOverView);
    void AdvanceVisibleUnitTimes(float timeElapsed);
    void BuildRenderGroups();
    void RenderGroups(const int32_t* order, int32_t count, int32_t frame, Camera& camera, ShaderTechnique technique,
                      bool includeHeroes, bool includeNonHeroes);
    void RenderGroupOfUnits(int32_t group, int32_t frame, Camera& camera, ShaderTechnique technique, bool includeHeroes,
                            bool includeNonHeroes);
    // An add-on group lists the owners of its add-ons, each once: the owners' add-ons of the group
    // are drawn, so that an add-on released during the frame is never reached through the group.
    void RenderGroupOfAddons(int32_t group, int32_t frame, Camera& camera, ShaderTechnique technique,
                             bool includeHeroes, bool includeNonHeroes);
    // A single unit's add-ons after it, each mesh with ChooseMeshShader of its type: the meshes at
    // the slots Addon0, 1, 2, 4, 5 and 3 in that order, then those at other points.
    static void RenderUnitAddons(int32_t frame, Camera& camera, ShaderTechnique technique, Entity& unit,
                                 const MeshShaderParams& params);
    // One sub-mesh of a unit whose resource is prepared on the started shader: its transforms at
    // this frame's blend job, its per-unit values, its bones.
    static void RenderUnitSubMesh(Entity& unit, int32_t subMesh, int32_t frame, Camera& camera, Shader& shader);
    void RenderOutline(Entity* unit, int32_t frame, Camera& camera, ShaderTechnique technique,
                       const MeshOutline& outline, const Color& color);
    void RenderOutlines(const EntityList& units, int32_t frame, Camera& camera, ShaderTechnique technique,
                        const MeshOutline& outline, const Color& color);
    static bool ShouldRenderUnit(const Entity& unit, int32_t frame, Camera& camera, ShaderTechnique technique,
                                 bool includeHeroes, bool includeNonHeroes);

    WorldClient& worldClient;
    EntityList visibleUnits;
    EntityList stealthedAlliedUnits;
    EntityList pickUpUnits;
    Entity* underCursorUnit = nullptr;
    FixedArray<EntityList, MainViewEntityRenderGroup::kGroupCount> groups;
    DynamicVector<PickCandidate> pickCandidates;
};

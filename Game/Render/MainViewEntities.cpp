/*
 * Works out which units the main view shows in a frame, picks the one under the cursor, and draws
 * units, add-ons and outlines. Update fills the visible lists, then picks from them, then sorts
 * the units into render groups. The passes walk those groups in fixed orders, so that one shader
 * start and one sub-mesh preparation can serve a run of draws. Outlines and ghosts go round the
 * groups, with a shader chosen per mesh. The lists hold plain unit pointers, so a unit must leave
 * through RemoveUnit before it is destroyed, and the groups must be emptied with ClearRenderGroups
 * between two updates.
 */
#include "Game/Render/MainViewEntities.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Ray.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Addon/AddonMeshRenderer.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MeshShaderParams.h"
#include "Game/Render/UnitShaderValues.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// The groups of the opaque pass in drawing order: units 0-35, add-ons 36-71.
constexpr int32_t kOpaqueGroupOrder[] = {0,  18, 36, 54, 1, 19, 37, 55, 2, 20, 38, 56, 3, 21, 39, 57, 4, 22,
                                         40, 58, 23, 59, 5, 41, 24, 60, 6, 42, 25, 61, 7, 43, 26, 62, 8, 44};
// The three tables share out the 72 groups without overlap: 36 opaque, 32 here and 4 additive. A
// group in none of them would be filled but not drawn by the passes, and one listed twice would be
// drawn twice.
constexpr int32_t kAlphaBlendGroupOrder[] = {10, 28, 46, 64, 11, 29, 47, 65, 12, 30, 48, 66, 13, 31, 49, 67,
                                             14, 32, 50, 68, 33, 69, 15, 51, 34, 70, 16, 52, 35, 71, 17, 53};
constexpr int32_t kAdditiveGroupOrder[] = {27, 9, 63, 45};

// The length comes from the array's type, so a table can grow without a count to keep in step, and
// passing a mere pointer does not compile.
template <size_t N>
constexpr int32_t CountOf(const int32_t (&)[N])
{
    return static_cast<int32_t>(N);
}

// These two techniques make ShouldRenderUnit apply the shadow quality; under another technique a
// unit is drawn whatever the quality is.
bool IsShadowTechnique(ShaderTechnique technique)
{
    return technique == ShaderTechnique::RenderShadowBlock || technique == ShaderTechnique::RenderShadowReceive;
}

// Without a shadow system the quality counts as Off, so CastsShadowAt refuses every unit.
ShadowQuality CurrentShadowQuality()
{
    return g_shadows != nullptr ? static_cast<ShadowQuality>(g_shadows->shadowQuality.GetValue()) : ShadowQuality::Off;
}

// Null when the unit has no mesh as well as when the mesh has no resource, so callers test one
// pointer for both cases.
MeshResource* ResourceOf(const IUnit& unit)
{
    const Mesh* mesh = unit.mesh.GetMesh();
    return mesh != nullptr ? mesh->GetMeshResource() : nullptr;
}

MeshResource* ResourceOf(const Mesh* mesh)
{
    return mesh != nullptr ? mesh->GetMeshResource() : nullptr;
}

// The run of draws of one sub-mesh index in a group: a draw whose key differs from the one before
// finishes the batch and prepares the sub-mesh anew.
class SubMeshBatches
{
public:
    SubMeshBatches(int32_t subMesh, ShaderTechnique technique, Shader* shader)
        : subMesh(subMesh)
        , technique(technique)
        , shader(shader)
    {
    }
    // The last run has no following draw to finish it, so the end of the scope does. The group
    // passes make one object per sub-mesh index inside their loop, which closes the batch before
    // the next index is prepared and before the shader stops.
    ~SubMeshBatches()
    {
        if (hasBatch)
            previous.resource->FinishSubMesh();
    }
    // A copy would finish the same batch a second time in its destructor.
    SubMeshBatches(const SubMeshBatches&) = delete;
    SubMeshBatches& operator=(const SubMeshBatches&) = delete;

    void Prepare(const MainViewEntities::BatchKey& key)
    {
        // For draws with keys A, A, B the first prepares A, the second returns here, and the third
        // finishes A and prepares B; the destructor then finishes B.
        if (!MainViewEntities::StartsNewBatch(hasBatch ? &previous : nullptr, key))
            return;
        if (hasBatch)
            previous.resource->FinishSubMesh();
        ProfilerScope batchScope("StartRenderingSubMesh");
        key.resource->PrepareSubMesh(subMesh, technique, shader, key.overrides);
        // Kept by value, because the callers pass a temporary key that is gone after the call.
        previous = key;
        hasBatch = true;
    }

private:
    int32_t subMesh;
    ShaderTechnique technique;
    Shader* shader;
    MainViewEntities::BatchKey previous;
    bool hasBatch = false;
};

// The group's shader with the mesh settings, started in their technique (technique becomes it);
// null, reported, when the shader system lacks it.
Shader* StartGroupShader(int32_t group, ShaderTechnique& technique)
{
    Shader* shader = g_shaderSystem->GetShader(MainViewEntityRenderGroup::GetShaderId(group));
    if (!ASSERT_AS(shader != nullptr, "shader != NULL"))
        return nullptr;
    const MeshShaderParams params = MeshShaderParams::FromMeshSettings();
    params.Apply(*shader);
    // Written back through the reference, so that the caller's PrepareSubMesh and ShouldRenderUnit
    // work with the technique the shader was really started in, not the one asked for.
    technique = params.GetDrawTechnique(technique);
    shader->Start(technique);
    return shader;
}

// For an add-on the resource is that of the add-on's mesh while the unit is its owner: team and
// texture overrides come from the owner, so equal add-ons of differently textured owners do not
// share a batch.
MainViewEntities::BatchKey BatchKeyOf(MeshResource* resource, const IUnit& unit)
{
    MainViewEntities::BatchKey key;
    key.resource = resource;
    key.teamIndex = unit.ownership.TeamIndex();
    key.overrides = unit.render.GetShaderOverrideValues();
    return key;
}

// A single unit draws its add-on meshes by the slot they are attached at, in this order.
constexpr MeshPointId kSingleUnitAddonSlotOrder[] = {MeshPointId::Addon0, MeshPointId::Addon1, MeshPointId::Addon2,
                                                     MeshPointId::Addon4, MeshPointId::Addon5, MeshPointId::Addon3};

// The add-on's first mesh made: its kind decides the add-on's group (the meshes of one add-on are
// checked to share their shading).
int32_t FirstAddonMeshIndex(const IAddon& addon)
{
    // Entries may be null: with a null first mesh and a second one made, the answer is 1. With
    // none made it is -1, and the add-on then gets no render group.
    for (int32_t i = 0; i < addon.Meshes().Count(); ++i)
        if (addon.Meshes()[i] != nullptr)
            return i;
    return -1;
}

// One mesh of an add-on at its attachment to its owner, at the owner's scale of this frame.
void RenderAddonSubMesh(Entity& addon, int32_t meshIndex, int32_t subMesh, int32_t frame, Camera& camera,
                        Shader& shader)
{
    ProfilerScope drawScope("RenderSubMesh");
    IAddon& part = *addon.IAddon();
    Entity& owner = *part.OwnerUnit();
    Mesh* mesh = part.Meshes()[meshIndex];
    // The scale is read from the owner's blend job, so the owner needs valid render data for this
    // frame. The group pass makes sure of it in ShouldRenderUnit; on the single unit path it is up
    // to whoever calls RenderUnit.
    const UnitBlendJobRenderData& data = owner.IUnit()->blendJob.GetRenderData(frame);
    const Matrix44 world = part.GetMeshBasis(meshIndex).ToScaledMatrix44(data.renderScale);
    shader.SetMatrix(ShaderParam::WorldTransform, world);
    shader.SetMatrix(ShaderParam::WorldViewProjectionTransform, camera.GetWorldViewProjection(world));
    const RenderConstData* render = g_worldConst != nullptr ? &g_worldConst->render : nullptr;
    if (render != nullptr)
        UnitShaderValues::FromUnit(owner, owner.IUnit()->render.GetRenderGroup(), *render).Apply(shader);
    mesh->SetUnSharedShaderParams(mesh->GetBlendState(), &shader);
    // The shader is already started while these parameters change from draw to draw, so they have
    // to be committed after the last one is set and before the sub-mesh is rendered.
    shader.CommitParamChanges();
    mesh->GetMeshResource()->RenderSubMesh(subMesh);
}

// One mesh outside the groups: the shader of the id with the params, started in the technique,
// each sub-mesh prepared and drawn by draw (index, shader) in order. False, drawing nothing, when
// the shader system has no such shader.
template <typename DrawSubMesh>
bool RenderEverySubMesh(MeshResource& resource, ShaderId shaderId, const MeshShaderParams& params,
                        ShaderTechnique technique, const MeshTextureOverrides& overrides, DrawSubMesh draw)
{
    // Invalid is what ChooseMeshShader gives for a type out of range, and it ends like a shader
    // the system lacks. The shader system itself is not tested here: RenderUnit and RenderMeshAt
    // do so before they come this way.
    Shader* shader = shaderId != ShaderId::Invalid ? g_shaderSystem->GetShader(shaderId) : nullptr;
    if (shader == nullptr)
        return false;
    params.Apply(*shader);
    shader->Start(technique);
    for (int32_t k = 0; k < resource.GetSubMeshCount(); ++k)
    {
        resource.PrepareSubMesh(k, technique, shader, overrides);
        draw(k, *shader);
        resource.FinishSubMesh();
    }
    shader->Stop();
    return true;
}

// A single unit's add-on meshes, each with the shader ChooseMeshShader gives its type, its alpha
// flag or the owner's fade, every sub-mesh in order.
class SingleUnitAddonMeshes : public AddonMeshRenderer
{
public:
    SingleUnitAddonMeshes(int32_t frame, Camera& camera, ShaderTechnique technique, const MeshShaderParams& params)
        : frame(frame)
        , camera(camera)
        , technique(technique)
        , params(params)
    {
    }

    void RenderAddonMesh(Entity& addon, int32_t meshIndex) override
    {
        IAddon& part = *addon.IAddon();
        Mesh* mesh = part.Meshes()[meshIndex];
        MeshResource* resource = ResourceOf(mesh);
        if (resource == nullptr)
            return;
        const IUnit& owner = *part.OwnerUnit()->IUnit();
        const AddonMeshDef& meshDef = part.Def()->meshes[meshIndex];
        // A render group other than -1 on the owner makes its add-ons blend too, whatever their
        // own definition says, so that they do not stay opaque on a fading body.
        // GetRenderGroupOfAddon follows the same rule.
        const bool isAlphaBlended = meshDef.shouldUseAlphaBlending || owner.render.GetRenderGroup() != -1;
        const ShaderId shaderId = MainViewEntities::ChooseMeshShader(*mesh, meshDef.shaderType, params, isAlphaBlended);
        RenderEverySubMesh(
            *resource, shaderId, params, technique, owner.render.GetShaderOverrideValues(),
            [&](int32_t k, Shader& shader) { RenderAddonSubMesh(addon, meshIndex, k, frame, camera, shader); });
    }

private:
    int32_t frame;
    Camera& camera;
    ShaderTechnique technique;
    // Held by reference, so the params must outlive this object; RenderUnitAddons makes it as a
    // local for the length of one call.
    const MeshShaderParams& params;
};
}

MainViewEntities::MainViewEntities(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

MainViewEntities::~MainViewEntities()
{
    // The view has to be emptied with Clear before it is destroyed; these checks catch an owner
    // that skipped it and left unit pointers behind.
    ASSERT_AS(visibleUnits.Count() == 0, "visibleUnits.Count() == 0");
    ASSERT_AS(stealthedAlliedUnits.Count() == 0, "stealthedAlliedUnits.Count() == 0");
    ASSERT_AS(pickUpUnits.Count() == 0, "pickUpUnits.Count() == 0");
    ASSERT_AS(underCursorUnit == nullptr, "underCursorUnit == NULL");
    for (int32_t i = 0; i < groups.Count(); ++i)
        ASSERT_AS(groups[i].Count() == 0, "groups.At(i).Count() == 0");
}

void MainViewEntities::Update(int32_t frame, float timeElapsed, Camera& camera, bool isCursorOverView)
{
    ProfilerScope scope("MainViewEntities-Update");
    // The three lists are emptied first, because the building that follows appends to them and
    // asserts that the visible list is empty.
    visibleUnits.Clear();
    stealthedAlliedUnits.Clear();
    pickUpUnits.Clear();
    BuildVisibleEntitiesLists(frame, camera);
    underCursorUnit = GetNonCachedUnderCursorUnit(camera, isCursorOverView);
    AdvanceVisibleUnitTimes(timeElapsed);
    // Comes last, since it reads the finished visible list. It appends to the groups without
    // emptying them, so with no ClearRenderGroups since the previous update a unit would stand in
    // its group twice and be drawn twice.
    BuildRenderGroups();
}

// Adds one unit outside the full rebuild, by the rules of the first pass. That pass does not look
// whether the unit is listed already, so it must not be. The unit joins the visible lists but no
// render group, so the group passes do not draw it until the groups are built again.
void MainViewEntities::AddUnitIfPotentiallyVisible(int32_t frame, Camera& camera, Entity& unit)
{
    if (worldClient.GetPotentiallyVisibleUnits().IsUnitVisible(unit))
        AddUnit(frame, camera, unit, false);
}

void MainViewEntities::BuildVisibleEntitiesLists(int32_t frame, Camera& camera)
{
    ProfilerScope scope("BuildVisibleEntitiesLists");
    ASSERT_AS(visibleUnits.Count() == 0, "visibleUnits.Count() == 0");
    const DynamicVector<Entity*>& candidates = worldClient.GetPotentiallyVisibleUnits().Units();
    for (Entity* unit : candidates)
        if (unit != nullptr)
            AddUnit(frame, camera, *unit, false);
    // A unit hidden so far may show through a unit the first pass showed.
    for (Entity* unit : candidates)
        if (unit != nullptr)
            AddUnit(frame, camera, *unit, true);
}

void MainViewEntities::AddUnit(int32_t frame, Camera& camera, Entity& unit, bool secondPass)
{
    IUnit* part = unit.IUnit();
    if (part == nullptr)
        return;
    UnitRender& render = part->render;
    // Keeps a unit from being listed twice. In frame 120, a unit shown by the first pass has tick
    // 120 and is visible, so it is left alone; one that was hidden goes on and is judged again
    // with secondPass set.
    if (secondPass && render.GetTick() == frame && render.IsVisibleInMainView())
        return;
    render.UpdateVisibility(frame, camera, secondPass);
    // The visibility flag counts only together with the tick of this frame; a flag left from an
    // earlier frame must not put the unit in the list.
    if (render.GetTick() != frame || !render.IsVisibleInMainView())
        return;
    visibleUnits.PushBack(&unit);
    if (IsStealthedAlly(unit))
        stealthedAlliedUnits.PushBack(&unit);
    if (part->Def() != nullptr && part->Def()->pickUp.canBePickedUp)
        pickUpUnits.PushBack(&unit);
}

bool MainViewEntities::IsStealthedAlly(const Entity& unit) const
{
    const IUnit* part = unit.IUnit();
    // RenderOutline asserts that its unit has a mesh, so a unit without one is kept out of the
    // outlined list.
    if (part == nullptr || part->mesh.GetMesh() == nullptr)
        return false;
    // Only the local team's own stealthed units are outlined for it: an enemy in stealth is not
    // drawn at all, and outlining every ally would say nothing.
    return part->ownership.TeamIndex() == worldClient.GetActivePlayer().TeamIndex() &&
           static_cast<bool>(part->traits.HasTrait(UnitTrait::Stealthed));
}

Entity* MainViewEntities::GetNonCachedUnderCursorUnit(Camera& camera, bool isCursorOverView)
{
    ProfilerScope scope("GetNonCachedUnderCursorUnit");
    if (!isCursorOverView)
        return nullptr;
    if (g_cursor == nullptr)
        return nullptr;
    int32_t x = 0;
    int32_t y = 0;
    g_cursor->GetPositionWithHotSpot(x, y);
    Ray ray;
    if (!camera.GetPickRay(Point(x, y), ray))
        return nullptr;
    // Without game inputs there is no selection mode to ask for, and the pick falls back to All.
    const UnitSelectionMode mode =
        g_gameInputs != nullptr ? g_gameInputs->GetUnitSelectionMode() : UnitSelectionMode::All;
    // Picks among the units just found visible, so this has to follow the building of the lists.
    // pickCandidates is only working storage that keeps its place between calls; PickUnit empties
    // it first.
    return PickUnit(visibleUnits, LineSegment3(ray.origin, ray.direction), mode, pickCandidates);
}

// Appends one candidate per unit hit and leaves existing ones in place, so the caller clears. Dead
// units, those without a definition and those the definition or the mode rules out are dropped
// before the ray test, so they cannot block a unit behind them.
void MainViewEntities::RayIntersection(const EntityList& units, const LineSegment3& ray, bool precise,
                                       UnitSelectionMode mode, DynamicVector<PickCandidate>& candidates)
{
    ProfilerScope scope("RayIntersection");
    for (Entity* unit : units)
    {
        const IUnit* part = unit != nullptr ? unit->IUnit() : nullptr;
        if (part == nullptr || part->Def() == nullptr || !part->Def()->ui.isSelectable || part->death.IsDead() ||
            !IsUnitSelectable(unit, mode))
            continue;
        float distance = 0.0f;
        if (!part->mesh.DoesRayIntersectForUserInterface(ray, precise, distance))
            continue;
        PickCandidate candidate;
        candidate.unit = unit;
        // Ordinary units get 0. PicksBefore compares this number ahead of the distance, so it
        // outweighs how near the unit is.
        candidate.priority = part->Def()->ui.hasLowPickPriority ? kLowPickPriority : 0;
        candidate.distance = distance;
        candidates.PushBack(candidate);
    }
}

// The smaller priority wins at any distance: priority 0 at distance 50 comes before priority 1 at
// distance 10. Within one priority the nearer unit is first. Equal pairs answer false both ways,
// as a sort needs.
bool MainViewEntities::PicksBefore(const PickCandidate& lhs, const PickCandidate& rhs)
{
    if (lhs.priority != rhs.priority)
        return lhs.priority < rhs.priority;
    return lhs.distance < rhs.distance;
}

Entity* MainViewEntities::PickUnit(const EntityList& units, const LineSegment3& ray, UnitSelectionMode mode,
                                   DynamicVector<PickCandidate>& candidates)
{
    candidates.Clear();
    // The precise test goes first and the coarse one runs only when it hit nothing. A loose hit on
    // a nearer unit therefore cannot take the pick from a unit the cursor is exactly on, yet a
    // near miss still finds something.
    RayIntersection(units, ray, true, mode, candidates);
    if (candidates.IsEmpty())
        RayIntersection(units, ray, false, mode, candidates);
    if (candidates.IsEmpty())
        return nullptr;
    {
        ProfilerScope scope("Sort");
        // Stable, so units equal in priority and distance keep the order of the visible list, and
        // the pick between them does not hang on how the sort works inside.
        std::stable_sort(candidates.begin(), candidates.end(), PicksBefore);
    }
    // With a cursor action the choice is left to it, and it gets every candidate, best first.
    // Otherwise the best candidate is taken outright.
    CursorActionInputs* cursorAction = g_gameInputs != nullptr ? g_gameInputs->GetTargets().cursorAction : nullptr;
    if (cursorAction == nullptr)
        return candidates[0].unit;
    EntityList sorted;
    for (const PickCandidate& candidate : candidates)
        sorted.PushBack(candidate.unit);
    return cursorAction->ChooseUnit(sorted, true);
}

// Runs over units visible in this frame only, so timeVisible does not grow here while a unit is
// out of view. AddUnit let in no entity without a unit part, which is why the part is used
// unchecked. RenderOutline later takes its width from the time and scale.
void MainViewEntities::AdvanceVisibleUnitTimes(float timeElapsed)
{
    for (Entity* unit : visibleUnits)
    {
        IUnit* part = unit->IUnit();
        part->render.timeVisible += timeElapsed;
        part->render.UpdateScale(timeElapsed);
    }
}

int32_t MainViewEntities::GetRenderGroupOfUnit(const Entity& unit)
{
    const IUnit* part = unit.IUnit();
    const Mesh* mesh = part != nullptr ? part->mesh.GetMesh() : nullptr;
    if (mesh == nullptr)
        return -1;
    // Two meanings of -1 meet here: returned, it says the unit belongs to no group, while a render
    // group of -1 on the unit says that it is not alpha blended.
    return MainViewEntityRenderGroup::GetUnitGroup(part->render.GetShaderType(), mesh->HasBones(),
                                                   part->death.GetDissolveFraction() > 0.0f,
                                                   part->render.GetRenderGroup() != -1);
}

void MainViewEntities::BuildRenderGroups()
{
    // The unit last put into each group, so that an owner joins an add-on group once.
    Entity* lastOwners[MainViewEntityRenderGroup::kGroupCount] = {};
    for (Entity* unit : visibleUnits)
    {
        // A unit without a group, such as one with no mesh, is passed over together with its
        // add-ons, since the loop over them comes after this test.
        const int32_t group = GetRenderGroupOfUnit(*unit);
        if (group == -1 || !ASSERT_AS(groups.IsIndexValid(group), "group >= 0 && group < 72"))
            continue;
        groups[group].PushBack(unit);
        for (Entity* addon : unit->IUnit()->addons.Addons())
        {
            const int32_t addonGroup = addon != nullptr ? GetRenderGroupOfAddon(*addon) : -1;
            if (addonGroup == -1 || !ASSERT_AS(groups.IsIndexValid(addonGroup), "group >= 0 && group < 72"))
                continue;
            // The owner stands for its add-ons of the group, once.
            if (lastOwners[addonGroup] != unit)
                groups[addonGroup].PushBack(unit);
            // One pointer per group is enough, because the add-ons of a unit are handled in a row.
            // A unit with two add-ons of group 40 and one of group 41 enters each of the two
            // groups once; entering 40 twice would draw both its add-ons twice, as
            // RenderGroupOfAddons walks all add-ons of each entry.
            lastOwners[addonGroup] = unit;
        }
    }
    // Runs of one resource, and within one resource of one team, draw as one batch.
    for (int32_t i = 0; i < groups.Count(); ++i)
        groups[i].Sort([](Entity* lhs, Entity* rhs) {
            // The entries of the add-on groups are owners, so there too it is the owner's resource
            // that sets the order, not the add-on's.
            const MeshResource* left = ResourceOf(*lhs->IUnit());
            const MeshResource* right = ResourceOf(*rhs->IUnit());
            if (left != right)
            {
                // By file name, not by address, so that the order is the same on every run.
                const int32_t order =
                    std::strcmp(left != nullptr ? left->GetName() : "", right != nullptr ? right->GetName() : "");
                // Different resources may carry the same name. They then fall through to the team,
                // so the order is by name and team throughout and stays consistent for the sort.
                // For example, name a with team 2 comes before name b with team 1.
                if (order != 0)
                    return order < 0;
            }
            return lhs->IUnit()->ownership.TeamIndex() < rhs->IUnit()->ownership.TeamIndex();
        });
}

void MainViewEntities::ClearRenderGroups()
{
    for (int32_t i = 0; i < groups.Count(); ++i)
        groups[i].Clear();
}

void MainViewEntities::RemoveUnit(const Entity* unit)
{
    // The lists hold non-const pointers, so the cast is needed to look one up; the unit itself is
    // not touched. Every group is searched because a unit can stand in its own group and also, as
    // owner, in several add-on groups.
    Entity* key = const_cast<Entity*>(unit);
    visibleUnits.TryRemove(key);
    stealthedAlliedUnits.TryRemove(key);
    pickUpUnits.TryRemove(key);
    for (int32_t i = 0; i < groups.Count(); ++i)
        groups[i].TryRemove(key);
    if (underCursorUnit == unit)
        underCursorUnit = nullptr;
}

// Leaves the state the destructor asserts: empty lists, empty groups and no unit under the cursor.
void MainViewEntities::Clear()
{
    visibleUnits.Clear();
    stealthedAlliedUnits.Clear();
    pickUpUnits.Clear();
    underCursorUnit = nullptr;
    ClearRenderGroups();
}

void MainViewEntities::RenderOpaqueMeshes(int32_t frame, Camera& camera, ShaderTechnique technique, bool includeHeroes,
                                          bool includeNonHeroes)
{
    ProfilerScope scope("MainViewEntities::RenderOpaqueMeshes");
    RenderGroups(kOpaqueGroupOrder, CountOf(kOpaqueGroupOrder), frame, camera, technique, includeHeroes,
                 includeNonHeroes);
}

void MainViewEntities::RenderAlphaBlendMeshes(int32_t frame, Camera& camera, ShaderTechnique technique,
                                              bool includeHeroes, bool includeNonHeroes)
{
    {
        // The inner block ends this profiler scope before the additive groups start, so the two
        // are measured apart.
        ProfilerScope scope("MainViewEntities::RenderAlphaBlendMeshes");
        RenderGroups(kAlphaBlendGroupOrder, CountOf(kAlphaBlendGroupOrder), frame, camera, technique, includeHeroes,
                     includeNonHeroes);
    }
    ProfilerScope scope("MainViewEntities::RenderAdditiveMeshes");
    RenderGroups(kAdditiveGroupOrder, CountOf(kAdditiveGroupOrder), frame, camera, technique, includeHeroes,
                 includeNonHeroes);
}

void MainViewEntities::RenderGroups(const int32_t* order, int32_t count, int32_t frame, Camera& camera,
                                    ShaderTechnique technique, bool includeHeroes, bool includeNonHeroes)
{
    for (int32_t i = 0; i < count; ++i)
    {
        // The number alone tells how a group's list is read: below kUnitGroupCount the entries are
        // drawn themselves, from there on they are owners whose add-ons are drawn.
        if (order[i] < MainViewEntityRenderGroup::kUnitGroupCount)
            RenderGroupOfUnits(order[i], frame, camera, technique, includeHeroes, includeNonHeroes);
        else
            RenderGroupOfAddons(order[i], frame, camera, technique, includeHeroes, includeNonHeroes);
    }
}

// Heroes need the least quality, structures more, other units the most. At medium quality heroes
// and structures cast and the rest do not. The hero test comes first, so a unit that is both goes
// by the hero's rule.
bool MainViewEntities::CastsShadowAt(ShadowQuality quality, bool isHero, bool isStructure)
{
    if (quality == ShadowQuality::Off)
        return false;
    if (isHero)
        return AtLeastLow(quality);
    if (isStructure)
        return AtLeastMedium(quality);
    return AtLeastHigh(quality);
}

bool MainViewEntities::ShouldRenderUnit(const Entity& unit, int32_t frame, Camera& camera, ShaderTechnique technique,
                                        bool includeHeroes, bool includeNonHeroes)
{
    const IUnit* part = unit.IUnit();
    // The draws read the render data of the frame without a check, so this test has to pass before
    // them. For add-ons the owner is tested, which makes them come and go with it.
    if (part == nullptr || !part->blendJob.IsRenderDataValid(frame) || !part->render.IsVisibleToCamera(camera))
        return false;
    const bool isHero = static_cast<bool>(part->traits.HasTrait(UnitTrait::Hero));
    // Each unit answers to exactly one of the two flags, so a pass with heroes only and a pass
    // with non-heroes only together cover each unit once.
    const bool isIncluded = isHero ? includeHeroes : includeNonHeroes;
    if (!isIncluded)
        return false;
    if (!IsShadowTechnique(technique))
        return true;
    return CastsShadowAt(CurrentShadowQuality(), isHero,
                         static_cast<bool>(part->traits.HasTrait(UnitTrait::Structure)));
}

bool MainViewEntities::StartsNewBatch(const BatchKey* previous, const BatchKey& next)
{
    if (previous == nullptr)
        return true;
    // PrepareSubMesh receives the overrides once per batch, so a difference in one map has to
    // start a new batch; a map left out of the comparison would let a unit draw with the textures
    // of the one before it.
    const MeshTextureOverrides& a = previous->overrides;
    const MeshTextureOverrides& b = next.overrides;
    return previous->resource != next.resource || previous->teamIndex != next.teamIndex ||
           a.diffuseMap != b.diffuseMap || a.normalMap != b.normalMap || a.dataMap != b.dataMap ||
           a.matCapMap != b.matCapMap || a.rimLightMap != b.rimLightMap || a.surfaceBlendMap != b.surfaceBlendMap;
}

void MainViewEntities::RenderGroupOfUnits(int32_t group, int32_t frame, Camera& camera, ShaderTechnique technique,
                                          bool includeHeroes, bool includeNonHeroes)
{
    ProfilerScope scope("RenderGroupOfUnits");
    const EntityList& units = groups[group];
    if (units.IsEmpty() || g_shaderSystem == nullptr)
        return;
    Shader* shader = StartGroupShader(group, technique);
    if (shader == nullptr)
        return;
    // The units of a group may differ in sub-mesh count, so the outer loop runs to the largest.
    // With counts 3 and 1, index 0 draws both units and indices 1 and 2 only the first. Having the
    // index outside lets neighbours with the same resource share a preparation.
    int32_t maxSubMeshes = 0;
    for (Entity* unit : units)
        if (const MeshResource* resource = ResourceOf(*unit->IUnit()))
            maxSubMeshes = resource->GetSubMeshCount() > maxSubMeshes ? resource->GetSubMeshCount() : maxSubMeshes;
    for (int32_t k = 0; k < maxSubMeshes; ++k)
    {
        SubMeshBatches batches(k, technique, shader);
        for (Entity* unit : units)
        {
            IUnit& part = *unit->IUnit();
            Mesh* mesh = part.mesh.GetMesh();
            MeshResource* resource = ResourceOf(part);
            if (mesh == nullptr || !part.mesh.IsVisible() || resource == nullptr || resource->GetSubMeshCount() <= k ||
                !ShouldRenderUnit(*unit, frame, camera, technique, includeHeroes, includeNonHeroes))
                continue;
            // Prepared only after the unit has passed every test, so a skipped unit neither opens
            // a batch nor breaks the run of its neighbours.
            batches.Prepare(BatchKeyOf(resource, part));
            RenderUnitSubMesh(*unit, k, frame, camera, *shader);
        }
    }
    shader->Stop();
}

// Expects the shader started and this sub-mesh prepared, and render data valid for the frame. Only
// what differs from unit to unit is set here, which is what lets several units follow one
// preparation.
void MainViewEntities::RenderUnitSubMesh(Entity& unit, int32_t subMesh, int32_t frame, Camera& camera, Shader& shader)
{
    ProfilerScope drawScope("RenderSubMesh");
    IUnit& part = *unit.IUnit();
    Mesh* mesh = part.mesh.GetMesh();
    const UnitBlendJobRenderData& data = part.blendJob.GetRenderData(frame);
    const Matrix44 world = data.basis.ToScaledMatrix44(data.renderScale);
    shader.SetMatrix(ShaderParam::WorldTransform, world);
    shader.SetMatrix(ShaderParam::WorldViewProjectionTransform, camera.GetWorldViewProjection(world));
    const RenderConstData* render = g_worldConst != nullptr ? &g_worldConst->render : nullptr;
    if (render != nullptr)
        UnitShaderValues::FromUnit(unit, part.render.GetRenderGroup(), *render).Apply(shader);
    mesh->SetUnSharedShaderParams(mesh->GetBlendState(), &shader);
    shader.CommitParamChanges();
    mesh->GetMeshResource()->RenderSubMesh(subMesh);
}

ShaderId MainViewEntities::ChooseMeshShader(const Mesh& mesh, UnitMeshShaderType type, const MeshShaderParams& params,
                                            bool isAlphaBlended)
{
    const int32_t index = static_cast<int32_t>(type);
    if (!ASSERT_AS(index >= 0 && index < kUnitMeshShaderTypeCount, "IsIndexValid(i)"))
        return ShaderId::Invalid;
    const bool isSkinned = mesh.HasBones();
    // An effect colour outranks the shader type: the type then plays no part, and skinning and
    // blending alone choose among four shaders.
    if (params.hasEffectColor)
    {
        if (isSkinned)
            return isAlphaBlended ? ShaderId::Mesh_SkinnedWithColorEffectWithAlphaBlend
                                  : ShaderId::Mesh_SkinnedWithColorEffect;
        return isAlphaBlended ? ShaderId::Mesh_StaticWithColorEffectWithAlphaBlend
                              : ShaderId::Mesh_StaticWithColorEffect;
    }
    // A single unit draws as the living units of its kind do in the groups.
    return MainViewEntityRenderGroup::GetShaderId(
        MainViewEntityRenderGroup::GetUnitGroup(type, isSkinned, false, isAlphaBlended));
}

// Draws the unit it is given without asking ShouldRenderUnit, so camera visibility, the hero flags
// and the shadow quality do not count here. The caller must make sure that the unit's render data
// is valid for the frame.
void MainViewEntities::RenderUnit(int32_t frame, Camera& camera, ShaderTechnique technique, Entity* unit,
                                  const MeshShaderParams& params)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit() != nullptr, "unit != NULL && unit->IUnit() != NULL"))
        return;
    IUnit& part = *unit->IUnit();
    Mesh* mesh = part.mesh.GetMesh();
    MeshResource* resource = ResourceOf(part);
    if (mesh == nullptr || resource == nullptr || !part.mesh.IsVisible() || g_shaderSystem == nullptr)
        return;
    // Settled once for the whole unit, so the add-ons below are drawn in the same technique as the
    // body.
    technique = params.GetDrawTechnique(technique);
    const ShaderId shaderId =
        ChooseMeshShader(*mesh, part.render.GetShaderType(), params, part.render.GetRenderGroup() != -1);
    // When the shader for the body is not there, the add-ons are left out as well, rather than
    // drawn floating without their unit.
    if (!RenderEverySubMesh(*resource, shaderId, params, technique, part.render.GetShaderOverrideValues(),
                            [&](int32_t k, Shader& shader) { RenderUnitSubMesh(*unit, k, frame, camera, shader); }))
        return;
    RenderUnitAddons(frame, camera, technique, *unit, params);
}

// Needs no entity, only a mesh and a point, so there is no team, texture override or blend job to
// read. The pose of the mesh passed in is reset, so it should not be one that a unit is being
// animated with.
void MainViewEntities::RenderMeshAt(Mesh& mesh, UnitMeshShaderType type, const Vector3& point, Camera& camera,
                                    ShaderTechnique technique)
{
    MeshResource* resource = ResourceOf(&mesh);
    if (resource == nullptr || g_shaderSystem == nullptr)
        return;
    // Nothing animates a ghost: its bones stand as the mesh was modelled.
    mesh.ResetPose(mesh.GetBlendState());
    const Matrix44 world = Basis(Matrix33(), point).ToMatrix44();
    const MeshShaderParams params;
    RenderEverySubMesh(*resource, ChooseMeshShader(mesh, type, params, false), params, technique,
                       MeshTextureOverrides(), [&](int32_t k, Shader& shader) {
                           shader.SetMatrix(ShaderParam::WorldTransform, world);
                           shader.SetMatrix(ShaderParam::WorldViewProjectionTransform,
                                            camera.GetWorldViewProjection(world));
                           // Default values are set in place of a unit's, so that those of a unit
                           // drawn earlier with this shader do not show on the ghost.
                           UnitShaderValues().Apply(shader);
                           mesh.SetUnSharedShaderParams(mesh.GetBlendState(), &shader);
                           shader.CommitParamChanges();
                           resource->RenderSubMesh(k);
                       });
}

int32_t MainViewEntities::GetRenderGroupOfAddon(const Entity& addon)
{
    const IAddon* part = addon.IAddon();
    const int32_t meshIndex = part != nullptr ? FirstAddonMeshIndex(*part) : -1;
    if (meshIndex == -1)
        return -1;
    const Entity* owner = part->OwnerUnit();
    if (!ASSERT_AS(owner != nullptr && owner->IUnit() != nullptr, "ownerUnit != NULL"))
        return -1;
    const IUnit& unit = *owner->IUnit();
    const AddonMeshDef& meshDef = part->Def()->meshes[meshIndex];
    const UnitMeshShaderType ownerType = unit.render.GetShaderType();
    // When the owner's current shader type differs from its mesh's own, the add-on takes the
    // owner's type, so a change of look covers the whole unit. With mesh type X, current type Y
    // and add-on type Z the result is Y; with X current as well it is Z.
    const UnitMeshShaderType type = ownerType != unit.mesh.GetShaderType() ? ownerType : meshDef.shaderType;
    const bool isAlphaBlended = meshDef.shouldUseAlphaBlending || unit.render.GetRenderGroup() != -1;
    return MainViewEntityRenderGroup::GetAddonGroup(type, part->Meshes()[meshIndex]->HasBones(),
                                                    unit.death.GetDissolveFraction() > 0.0f, isAlphaBlended);
}

void MainViewEntities::RenderGroupOfAddons(int32_t group, int32_t frame, Camera& camera, ShaderTechnique technique,
                                           bool includeHeroes, bool includeNonHeroes)
{
    ProfilerScope scope("RenderGroupOfAddons");
    const EntityList& owners = groups[group];
    if (owners.IsEmpty() || g_shaderSystem == nullptr)
        return;
    Shader* shader = StartGroupShader(group, technique);
    if (shader == nullptr)
        return;
    // Counted over all add-ons of the owners, also those that belong to other groups. The maximum
    // may thus be larger than this group needs, and the surplus indices simply find nothing to
    // draw.
    int32_t maxSubMeshes = 0;
    for (Entity* owner : owners)
        for (Entity* addon : owner->IUnit()->addons.Addons())
            if (addon != nullptr)
                for (const Mesh* mesh : addon->IAddon()->Meshes())
                    if (const MeshResource* resource = ResourceOf(mesh); resource != nullptr)
                        maxSubMeshes = std::max(maxSubMeshes, resource->GetSubMeshCount());
    for (int32_t k = 0; k < maxSubMeshes; ++k)
    {
        SubMeshBatches batches(k, technique, shader);
        for (Entity* owner : owners)
        {
            if (!ShouldRenderUnit(*owner, frame, camera, technique, includeHeroes, includeNonHeroes))
                continue;
            const IUnit& unit = *owner->IUnit();
            for (Entity* addon : unit.addons.Addons())
            {
                // An owner's add-ons can lie in different groups, and the owner is listed in each
                // of them. Comparing the group here draws each add-on in its own group only.
                if (addon == nullptr || !addon->IAddon()->IsVisible() || GetRenderGroupOfAddon(*addon) != group)
                    continue;
                const IAddon& part = *addon->IAddon();
                for (int32_t i = 0; i < part.Meshes().Count(); ++i)
                {
                    // A mesh not made gives a null resource and is skipped here.
                    MeshResource* resource = ResourceOf(part.Meshes()[i]);
                    if (resource == nullptr || resource->GetSubMeshCount() <= k)
                        continue;
                    batches.Prepare(BatchKeyOf(resource, unit));
                    RenderAddonSubMesh(*addon, i, k, frame, camera, *shader);
                }
            }
        }
    }
    shader->Stop();
}

void MainViewEntities::RenderUnitAddons(int32_t frame, Camera& camera, ShaderTechnique technique, Entity& unit,
                                        const MeshShaderParams& params)
{
    // One renderer serves all the calls below; the add-ons component calls it back for the meshes
    // at the attachment asked for.
    SingleUnitAddonMeshes renderer(frame, camera, technique, params);
    for (const MeshPointId slot : kSingleUnitAddonSlotOrder)
        unit.IUnit()->addons.RenderMeshes(renderer, slot);
    // Meshes attached elsewhere than the six slots follow, by attachment point.
    for (int32_t point = -1; point < kMeshPointIdCount; ++point)
    {
        // The walk starts at -1, so meshes whose attachment has that value are asked for too. The
        // six slots drawn above are left out, or their meshes would be drawn twice.
        const MeshPointId attachment = static_cast<MeshPointId>(point);
        if (std::find(std::begin(kSingleUnitAddonSlotOrder), std::end(kSingleUnitAddonSlotOrder), attachment) ==
            std::end(kSingleUnitAddonSlotOrder))
            unit.IUnit()->addons.RenderMeshes(renderer, attachment);
    }
}

void MainViewEntities::RenderOutline(Entity* unit, int32_t frame, Camera& camera, ShaderTechnique technique,
                                     const MeshOutline& outline, const Color& color)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit() != nullptr && unit->IUnit()->mesh.GetMesh() != nullptr,
                   "unit != NULL && unit->IUnit() != NULL && unit->IUnit()->mesh.Mesh() != NULL"))
        return;
    const IUnit& part = *unit->IUnit();
    // A unit that came into view this frame has no blend job yet: it is outlined from the next.
    if (!part.blendJob.IsRenderDataValid(frame))
        return;
    MeshShaderParams params;
    params.isOutline = true;
    // The width follows the time the unit has been visible and its visual scale, both advanced in
    // Update, so the outline can change from frame to frame.
    params.outlineWidth = outline.GetWidth(part.render.timeVisible, part.render.GetVisualScale());
    params.outlineColor = color;
    // Goes through RenderUnit, so the add-ons are outlined with the same width and colour as the
    // body.
    RenderUnit(frame, camera, technique, unit, params);
}

void MainViewEntities::RenderUnderCursorUnitOutline(int32_t frame, Camera& camera, ShaderTechnique technique)
{
    // The unit is the one picked in the last Update; RemoveUnit resets it, so it does not point at
    // a unit that was taken out since.
    if (underCursorUnit == nullptr || g_worldConst == nullptr)
        return;
    const UserInterfaceConstData& constants = g_worldConst->userInterface;
    RenderOutline(underCursorUnit, frame, camera, technique, constants.meshOutlineForUnderCursorUnit,
                  constants.underCursorUnitColors.GetUnitRelationColor(underCursorUnit));
}

void MainViewEntities::RenderStealthedAlliedUnitOutlines(int32_t frame, Camera& camera, ShaderTechnique technique)
{
    if (g_worldConst == nullptr)
        return;
    const UserInterfaceConstData& constants = g_worldConst->userInterface;
    RenderOutlines(stealthedAlliedUnits, frame, camera, technique, constants.meshOutlineForStealthedAlliedUnits,
                   constants.friendlyHeroStealthOutlineColor);
}

void MainViewEntities::RenderPickUpUnitOutlines(int32_t frame, Camera& camera, ShaderTechnique technique)
{
    if (g_worldConst == nullptr)
        return;
    const UserInterfaceConstData& constants = g_worldConst->userInterface;
    RenderOutlines(pickUpUnits, frame, camera, technique, constants.meshOutlineForPickUpUnits,
                   constants.pickupUnitOutlineColor);
}

void MainViewEntities::RenderOutlines(const EntityList& units, int32_t frame, Camera& camera, ShaderTechnique technique,
                                      const MeshOutline& outline, const Color& color)
{
    // RenderOutline checks each unit for itself, so one without render data for the frame is
    // passed over and the others are still outlined.
    for (Entity* unit : units)
        RenderOutline(unit, frame, camera, technique, outline, color);
}

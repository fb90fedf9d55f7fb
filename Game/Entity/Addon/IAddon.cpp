/*
 * Keeps a mesh slot and a state for each mesh definition and drives them from the owner's events.
 * The definitions, meshes and states share one index, so a definition that yields no mesh still
 * takes a null slot. Creation fills the slots; the owner's notifications then either choose
 * sequences through PlaySequence or pass its requests straight to the mesh. Update and
 * AdvanceWithUnit move time on for two separate sets of meshes, split by animation behaviour.
 * OnReleased and TeardownProxy stop the flair and empty the slots, and the owner must also be
 * cleared before destruction.
 */
#include "Game/Entity/Addon/IAddon.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Addon/AddonMeshRenderer.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAnimationKeyframesPassed.h"
#include "Game/Entity/Unit/UnitBlendJob.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// The animation a sequence plays; null for none.
MeshAnimation* AddonAnimationOf(const UnitAddonAnimationSequence* sequence)
{
    return sequence != nullptr ? sequence->animationId.GetMeshAnimation() : nullptr;
}

// A request for the sequence's animation: where the mesh plays it already, from there, else from
// its start.
MeshAnimationState AddonRequestFor(const Mesh& mesh, const UnitAddonAnimationSequence& sequence,
                                   MeshAnimation& animation)
{
    // Taking the time over from either slot keeps an animation from jumping when it moves between
    // primary and secondary. If the secondary plays it at 0.8 seconds, the request starts at 0.8;
    // in neither slot, at 0. The primary wins when both hold it.
    const MeshBlendState& blend = mesh.GetBlendState();
    float time = 0.0f;
    if (blend.primary.animation == &animation)
        time = blend.primary.time;
    else if (blend.secondary.animation == &animation)
        time = blend.secondary.time;
    // The sequence travels as the state's source, which PlayPassedKeyframes later compares and
    // casts back to its type.
    return MeshAnimationState(&animation, &sequence, time, animation.shouldLoop);
}

// The map's entry whose parent animation is the animation; null for none (or no animation).
const AddonAnimationMapEntry* AddonMapEntryOf(const AddonMeshDef& meshDef, const MeshAnimation* animation)
{
    // Without this return, an entry whose parent animation resolves to null would match a null
    // animation.
    if (animation == nullptr)
        return nullptr;
    for (const AddonAnimationMapEntry& entry : meshDef.animationMap)
    {
        // With duplicate parents in the map, the first entry wins.
        if (entry.parentAnimation.GetMeshAnimation() == animation)
            return &entry;
    }
    return nullptr;
}
} // namespace

IAddon::IAddon(Entity* thisEntity_, const IAddonDef* def_)
    : thisEntity(thisEntity_)
    , def(def_)
    , flairHook(EntityType::Addon)
{
}

IAddon::~IAddon()
{
    ASSERT_AS(ownerUnit == nullptr, "ownerUnit == NULL");
    ASSERT_AS(meshes.Count() == 0, "meshes.Count() == 0");
    ASSERT_AS(meshStates.Count() == 0, "meshStates.Count() == 0");
    // Does nothing if the release or the proxy teardown has already unbound the hook.
    StopFlair();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(IAddon)

template <typename Io>
void IAddon::Visit(Io& io)
{
    // An io without entities skips the reference and leaves ownerUnit as it was.
    WorldEntities* entities = io.EntitiesIfAny();
    if (entities != nullptr)
        io.EntityReference(*entities, "ownerUnit", &ownerUnit, EntityType::Unit);
}

void IAddon::GetChecksum(int32_t& checksum) const
{
    checksum = ownerUnit != nullptr ? ownerUnit->GetId() : 0;
}

bool IAddon::ShouldHaveMeshes() const
{
    // Answered before the world is looked up, so a proxy needs no world to have meshes.
    if (thisEntity->IsProxy())
        return true;
    const World* world = thisEntity->World();
    return world != nullptr && world->GetWorldClient() != nullptr;
}

void IAddon::CreatePresentation()
{
    // Meshes come first because StartFlair gives up when its mesh slot is empty.
    CreateMeshes();
    if (isVisible && !thisEntity->IsProxy())
    {
        if (IWorldEffects* effects = World::EffectsOf(thisEntity->World()); effects != nullptr)
            SetWorldEffects(effects);
    }
}

void IAddon::OnCreated()
{
    CreatePresentation();
}

void IAddon::RestoreNonArchivableState()
{
    CreatePresentation();
}

void IAddon::OnReleased()
{
    worldEffects = nullptr;
    // The flair is bound to a mesh index of this add-on, so it stops before the meshes go.
    StopFlair();
    DestroyMeshes();
}

void IAddon::TeardownProxy()
{
    ASSERT_AS(thisEntity->IsProxy(), "thisEntity->IsProxy()");
    StopFlair();
    DestroyMeshes();
}

void IAddon::SetOwnerUnit(Entity* unit)
{
    // The checks run in order: the null test has to come before the call to IUnit().
    if (!ASSERT_AS(ownerUnit == nullptr, "ownerUnit == NULL") || !ASSERT_AS(unit != nullptr, "ownerUnit != NULL") ||
        !ASSERT_AS(unit->IUnit() != nullptr, "ownerUnit->IUnit() != NULL"))
        return;
    ownerUnit = unit;
    // Has no effect while no meshes exist; CreateMeshes then makes the same call itself, so the
    // owner and the meshes may arrive in either order.
    OnPlayAddonAnimationsTraitsChanged();
}

void IAddon::ClearOwnerUnit()
{
    // Only the pointer is dropped. The meshes stay until the release, but their basis and bounds
    // can no longer be asked for.
    ownerUnit = nullptr;
}

void IAddon::CreateMeshes()
{
    ProfilerScope scope("IAddon::CreateMeshes");
    if (g_meshSystem == nullptr || def == nullptr || !ShouldHaveMeshes())
        return;
    // A second run would append slots beyond those of the definition and break the shared index.
    if (!ASSERT_AS(meshes.Count() == 0, "meshes.Count() == 0"))
        return;
    // The quality group is chosen once, here, so the owner must already be set for a hero's group
    // to apply.
    const bool isHeroOwner = ownerUnit != nullptr && ownerUnit->IUnit()->IsHero();
    const TextureQualityGroup quality = UnitMesh::QualityGroupFor(isHeroOwner);
    meshStates.Clear();
    for (const AddonMeshDef& meshDef : def->meshes)
    {
        Mesh* mesh = nullptr;
        if (!meshDef.meshName.IsEmpty())
            mesh = g_meshSystem->CreateMesh(meshDef.meshName, MeshResourceVertexContent::OnlyVertexCount, quality,
                                            kMeshQualityKindUnit);
        // A null mesh is pushed too, to keep later indexes in line with the definition.
        meshes.PushBack(mesh);
        AddonMeshState& state = meshStates.PushBack();
        state = AddonMeshState();
        state.shouldBeRotating = meshDef.basisBehaviour == AddonBasisBehaviour::RotateUsingUnitInitialBasis;
    }
    // Meshes driven by the trait get their first sequence here; those synced to the owner's
    // animations wait for OnUnitAnimationsChanged.
    if (ownerUnit != nullptr)
        OnPlayAddonAnimationsTraitsChanged();
}

void IAddon::DestroyMeshes()
{
    for (Mesh* mesh : meshes)
    {
        // If the mesh system is already gone, the pointers are simply dropped.
        if (mesh != nullptr && g_meshSystem != nullptr)
            g_meshSystem->DestroyMesh(mesh);
    }
    meshes.Clear();
    meshStates.Clear();
}

Basis IAddon::GetMeshBasis(int32_t meshIndex) const
{
    if (!ASSERT_AS(def != nullptr && def->meshes.IsIndexValid(meshIndex), "def->meshes.IsIndexValid(meshIndex)") ||
        !ASSERT_AS(ownerUnit != nullptr, "ownerUnit != NULL"))
        return Basis();
    IUnit& unit = *ownerUnit->IUnit();
    const AddonMeshDef& meshDef = def->meshes[meshIndex];
    const Basis point = unit.mesh.GetMeshPoint(meshDef.meshPointAttachment, unit.render.GetVisualScale());
    switch (meshDef.basisBehaviour)
    {
    case AddonBasisBehaviour::SyncToUnit:
        // Combine takes the inner basis first: the point, then the owner's basis it lies in.
        return Basis::Combine(point, unit.basis.GetRenderBasis());
    case AddonBasisBehaviour::UseUnitInitialBasis:
        return Basis::Combine(point, unit.basis.InitialBasis());
    case AddonBasisBehaviour::RotateUsingUnitInitialBasis:
    {
        // The mesh turns about its own origin at the point.
        const Matrix33 turn = meshStates.IsIndexValid(meshIndex) ? meshStates[meshIndex].rotation : Matrix33();
        // The order matters: turn, point, owner. With the turn applied after the point, the mesh
        // would circle the owner's origin instead of spinning in place.
        return Basis::Combine(Basis::Combine(Basis(turn, Vector3()), point), unit.basis.InitialBasis());
    }
    default:
        ASSERT(false);
        return Basis::Combine(point, unit.basis.GetRenderBasis());
    }
}

Circle IAddon::GetMeshBoundingSphere(int32_t meshIndex) const
{
    if (!ASSERT_AS(ownerUnit != nullptr, "ownerUnit != NULL") ||
        !ASSERT_AS(meshes.IsIndexValid(meshIndex), "meshes.IsIndexValid(meshIndex)"))
        return Circle();
    const Mesh* mesh = meshes[meshIndex];
    const MeshDef* meshDef = mesh != nullptr ? mesh->Def() : nullptr;
    if (meshDef == nullptr)
        return Circle();
    // The two scales multiply: an owner at 1.5 and a mesh at 2 give 3. GetMeshBasis uses the
    // owner's scale alone, so the mesh's own scale grows the sphere without moving its attachment
    // point.
    const float scale = ownerUnit->IUnit()->render.GetVisualScale() * meshStates[meshIndex].scale;
    return meshDef->GetTransformedBoundingSphere(GetMeshBasis(meshIndex).ToScaledMatrix44(scale));
}

bool IAddon::PickMeshes(const LineSegment3& ray, float& distance) const
{
    if (!ASSERT_AS(ownerUnit != nullptr, "ownerUnit != NULL"))
        return false;
    bool isHit = false;
    for (int32_t i = 0; i < meshes.Count(); ++i)
    {
        if (meshes[i] == nullptr || !def->meshes[i].isCheckedWhenPicking)
            continue;
        const Circle sphere = GetMeshBoundingSphere(i);
        // An empty sphere is skipped, and written this way the test also rejects a radius that is
        // not a number.
        if (!(sphere.radius > 0.0f))
            continue;
        const FixedVector<float, 2> hits = sphere.IntersectLine(ray);
        // The caller's distance is not read until a first hit has set it. Hits at 12, 9 and 9
        // leave 9 from the second mesh, as an equal hit does not replace it. Without a hit,
        // distance is left untouched.
        if (hits.Count() == 0 || (isHit && hits[0] >= distance))
            continue;
        distance = hits[0];
        isHit = true;
    }
    return isHit;
}

void IAddon::PlaySequence(int32_t meshIndex, const UnitAddonAnimationSequence* sequence,
                          const UnitAddonAnimationSequence* blendedOut, const AddonBlendValues& blend)
{
    // Callers check that the slot holds a mesh; it is dereferenced here without another test.
    Mesh* mesh = meshes[meshIndex];
    MeshAnimation* animation = AddonAnimationOf(sequence);
    if (animation == nullptr)
    {
        ClearAnimation(meshIndex);
        return;
    }
    // Both requests read their times from the mesh's present blend state, so they are built before
    // SetAnimations changes it.
    const MeshAnimationState request = AddonRequestFor(*mesh, *sequence, *animation);
    MeshAnimationState previousRequest;
    MeshAnimation* previousAnimation = AddonAnimationOf(blendedOut);
    // An animation is not blended out of itself. Two sequences sharing one animation therefore
    // count as no blend, and previousSequence becomes null.
    if (previousAnimation != nullptr && previousAnimation != animation)
        previousRequest = AddonRequestFor(*mesh, *blendedOut, *previousAnimation);
    else
        blendedOut = nullptr;
    mesh->SetAnimations(request, previousRequest, blend.snap, blend.swapWithSecondary);
    AddonMeshState& state = meshStates[meshIndex];
    state.previousSequence = blendedOut;
    state.currentSequence = sequence;
}

void IAddon::ClearAnimation(int32_t meshIndex)
{
    Mesh* mesh = meshes[meshIndex];
    MeshBlendState& blend = mesh->GetBlendState();
    blend.primary = MeshAnimationState();
    blend.secondary = MeshAnimationState();
    blend.overlay = MeshAnimationState();
    blend.blend = 1.0f;
    // The slots are emptied first, so the pose is reset from a state that plays nothing.
    mesh->ResetPose(blend);
    meshStates[meshIndex].currentSequence = nullptr;
    meshStates[meshIndex].previousSequence = nullptr;
}

void IAddon::OnUnitAnimationsChanged(const MeshAnimation* previousAnimation, const MeshAnimation* newAnimation,
                                     const AddonBlendValues& blend)
{
    for (int32_t i = 0; i < meshes.Count(); ++i)
    {
        const AddonMeshDef& meshDef = def->meshes[i];
        if (meshes[i] == nullptr || meshDef.animationBehavior != AddonAnimationBehavior::SyncToUnitAnimations)
            continue;
        // Say the map pairs walk with A and run with B. Going from walk to run plays B and blends
        // out of A; going from run to an unmapped jump plays the default sequence with nothing to
        // blend out of.
        const AddonAnimationMapEntry* next = AddonMapEntryOf(meshDef, newAnimation);
        // A mapped child without an animation counts as unmapped and falls through to the default.
        if (next != nullptr && AddonAnimationOf(&next->childSequence) != nullptr)
        {
            const AddonAnimationMapEntry* previous = AddonMapEntryOf(meshDef, previousAnimation);
            PlaySequence(i, &next->childSequence, previous != nullptr ? &previous->childSequence : nullptr, blend);
            continue;
        }
        // If the default has no animation either, PlaySequence clears the mesh.
        PlaySequence(i, &meshDef.defaultSequence, nullptr, blend);
    }
}

void IAddon::OnPlayAddonAnimationsTraitsChanged()
{
    if (!ASSERT_AS(ownerUnit != nullptr, "ownerUnit != NULL"))
        return;
    const bool isEnabled = static_cast<bool>(ownerUnit->IUnit()->traits.HasTrait(UnitTrait::PlayAddonAnimations));
    for (int32_t i = 0; i < meshes.Count(); ++i)
    {
        const AddonMeshDef& meshDef = def->meshes[i];
        if (meshes[i] == nullptr || meshDef.animationBehavior != AddonAnimationBehavior::SyncToUnitTraits)
            continue;
        // A trait change brings no blend of the owner's with it, so default blend values are used
        // and no sequence is named to blend out of.
        PlaySequence(i, isEnabled ? &meshDef.traitEnabledSequence : &meshDef.traitDisabledSequence, nullptr,
                     AddonBlendValues());
    }
}

void IAddon::PlayPassedKeyframes(const Mesh& mesh, const MeshAnimationState (&before)[2])
{
    const World* world = ownerUnit != nullptr ? ownerUnit->World() : nullptr;
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    IUnitAnimationKeyframePlayer* player = client != nullptr ? client->GetUnitAnimationKeyframePlayer() : nullptr;
    // Without an owner, a world, a client or a player, key frames go unplayed while the animation
    // still advances.
    if (player == nullptr)
        return;
    const MeshBlendState& blend = mesh.GetBlendState();
    for (const MeshAnimationState* after : {&blend.primary, &blend.secondary})
    {
        if (after->animation == nullptr || after->source == nullptr)
            continue;
        for (const MeshAnimationState& earlier : before)
        {
            // Both earlier slots are searched, so a sequence that changed slots during the advance
            // is still matched. One found in neither fires nothing.
            if (earlier.source == after->source && earlier.animation == after->animation)
            {
                // The cast holds because sources here come from PlaySequence; Update skips the
                // meshes that carry the owner's own requests.
                PlayKeyframesPassed(*static_cast<const UnitAddonAnimationSequence*>(after->source), *ownerUnit,
                                    earlier.keyFrameIndex, after->keyFrameIndex, after->animation->keyFrames.Count(),
                                    *player);
                // One match is enough; going on could fire the same key frames twice.
                break;
            }
        }
    }
}

void IAddon::Update(float elapsed, float ownerAnimationRate, const AddonBlendValues& blend)
{
    for (int32_t i = 0; i < meshStates.Count(); ++i)
    {
        const AddonMeshDef& meshDef = def->meshes[i];
        // AdvanceWithUnit advances these meshes; doing it here as well would move them twice. The
        // turn below is passed over too.
        if (meshDef.animationBehavior == AddonAnimationBehavior::UseUnitAnimations)
            continue;
        // With 0.02 seconds elapsed and a rate of 1.5, a mesh synced to the owner's animations
        // advances 0.03 seconds and the others 0.02. The turn uses the same seconds.
        const float seconds = meshDef.animationBehavior == AddonAnimationBehavior::SyncToUnitAnimations
                                  ? elapsed * ownerAnimationRate
                                  : elapsed;
        if (Mesh* mesh = meshes[i]; mesh != nullptr)
        {
            // A reference, so after the advance it shows the new state, while the array below
            // keeps copies of the old one.
            const MeshBlendState& state = mesh->GetBlendState();
            const MeshAnimationState before[2] = {state.primary, state.secondary};
            mesh->UpdateAnimation(seconds, blend.targetWeight, blend.blendTime, blend.dropPreviousWhenBlended);
            // Once the secondary slot is empty the blend is over, and the sequence blended out of
            // is forgotten.
            if (state.secondary.animation == nullptr)
                meshStates[i].previousSequence = nullptr;
            PlayPassedKeyframes(*mesh, before);
        }
        AddonMeshState& meshState = meshStates[i];
        if (meshState.shouldBeRotating)
        {
            meshState.rotationTime += seconds;
            // The angle is rebuilt from the total time, so 2 seconds at 0.5 gives 1 radian. A
            // pause only stops the time from growing.
            meshState.rotation.SetAxisAngle(meshDef.rotationAxis, meshState.rotationTime * meshDef.rotationSpeed);
        }
    }
}

void IAddon::OnUnitAnimatorStateChanged(UnitAnimatorState state)
{
    isVisible = def == nullptr || def->IsVisibleInAnimatorState(state);
    for (int32_t i = 0; i < meshStates.Count(); ++i)
    {
        const AddonMeshDef& meshDef = def->meshes[i];
        // Worked out afresh for each state; rotationTime is not touched.
        meshStates[i].shouldBeRotating = meshDef.basisBehaviour == AddonBasisBehaviour::RotateUsingUnitInitialBasis &&
                                         !meshDef.IsRotationPausedIn(state);
    }
}

void IAddon::OnUnitAnimationRequests(const MeshAnimationState& primaryRequest,
                                     const MeshAnimationState& secondaryRequest, bool snap, bool swapWithSecondary)
{
    for (int32_t i = 0; i < meshes.Count(); ++i)
    {
        // These requests are not recorded in meshStates, whose sequence pointers describe only the
        // add-on's own sequences.
        if (meshes[i] != nullptr && def->meshes[i].animationBehavior == AddonAnimationBehavior::UseUnitAnimations)
            meshes[i]->SetAnimations(primaryRequest, secondaryRequest, snap, swapWithSecondary);
    }
}

void IAddon::AdvanceWithUnit(float seconds, const AddonBlendValues& blend)
{
    for (int32_t i = 0; i < meshes.Count(); ++i)
    {
        if (meshes[i] != nullptr && def->meshes[i].animationBehavior == AddonAnimationBehavior::UseUnitAnimations)
            meshes[i]->UpdateAnimation(seconds, blend.targetWeight, blend.blendTime, blend.dropPreviousWhenBlended);
    }
}

void IAddon::StartMeshBlending()
{
    for (Mesh* mesh : meshes)
    {
        // Visibility is not tested, so a hidden add-on's meshes are blended too.
        if (mesh != nullptr)
            UnitBlendJob::AddMeshJob(*mesh);
    }
}

void IAddon::RenderMeshes(AddonMeshRenderer& renderer, MeshPointId attachment)
{
    if (!isVisible)
        return;
    for (int32_t i = 0; i < meshes.Count(); ++i)
    {
        // Meshes at other points are passed over, so the caller needs one call for each attachment
        // point it draws.
        if (meshes[i] != nullptr && def->meshes[i].meshPointAttachment == attachment)
            renderer.RenderAddonMesh(*thisEntity, i);
    }
}

void IAddon::SetWorldEffects(IWorldEffects* effects)
{
    ProfilerScope scope("SetWorldEffects");
    // Stored even if StartFlair then finds nothing to start.
    worldEffects = effects;
    if (effects != nullptr)
        StartFlair();
    else
        StopFlair();
}

void IAddon::StartFlair()
{
    if (def == nullptr || !def->flairDef.HasEffectOrSound())
        return;
    const AddonFlairDef& flair = def->flairDef;
    // The flair sits on a point of its mesh: without that mesh there is nowhere to put it.
    if (!def->meshes.IsIndexValid(flair.meshIndex) || def->meshes[flair.meshIndex].meshName.IsEmpty())
    {
        REPORT_ERROR("Addon %s: its flair's meshIndex %d names no mesh; the flair is not started.",
                     thisEntity->ToString().GetBuffer(), flair.meshIndex);
        return;
    }
    // Where no mesh was made (no mesh system) the flair has no point to sit on either.
    if (!meshes.IsIndexValid(flair.meshIndex) || meshes[flair.meshIndex] == nullptr)
        return;
    // Bound only once, so a later start reuses the binding; StopFlair reads the same binding to
    // tell whether there is anything to stop.
    if (flairHook.GetOwnerEntity() == nullptr)
        flairHook.SetOwnerEntity(thisEntity);
    // Start is given the attach point but not the mesh, so the index is set beforehand.
    flairHook.SetAddonMeshIndex(flair.meshIndex);
    flairHook.Start(&flair.effectId, &flair.soundId, flair.canPlayIfNotDetected, flair.attachPoint, nullptr,
                    MeshPointId::Invalid, false);
}

void IAddon::StopFlair()
{
    if (flairHook.GetOwnerEntity() == nullptr)
        return;
    // The effect is let go while the hook still has its owner.
    flairHook.DetachEffect();
    flairHook.ClearOwnerEntity(thisEntity);
}

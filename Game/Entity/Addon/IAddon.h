// The add-on kind's part: one to four meshes attached to the owning unit (a weapon, a banner, a
// pet on the shoulder) that follow the unit's basis and, by choice, its animations or its
// PlayAddonAnimations trait, and that may carry a looping flair effect. The unit's add-on list
// creates, drives and releases add-ons; its only world state is the owner ("ownerUnit"). The
// meshes and their states exist only where meshes are drawn (a client world or a proxy) and are
// made again after a state read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Circle.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Effect/EntityEffectHook.h"
#include "Game/Entity/Addon/AddonBlendValues.h"
#include "Game/Entity/Addon/AddonMeshState.h"
#include "Game/Entity/Addon/IAddonDef.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"

#include <cstdint>

class AddonMeshRenderer;
class Entity;
class IWorldEffects;
class Mesh;
class MeshAnimation;
struct LineSegment3;
struct MeshAnimationState;

class IAddon : public Archivable, public Checksummable
{
public:
    IAddon(Entity* thisEntity, const IAddonDef* def);
    // The owner was cleared and the meshes destroyed by now ("ownerUnit == NULL",
    // "meshes.Count() == 0", "meshStates.Count() == 0"); the flair stops.
    virtual ~IAddon();
    IAddon(const IAddon&) = delete;
    IAddon& operator=(const IAddon&) = delete;

    // "ownerUnit" (an entity reference).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The owner's id, 0 without one.
    void GetChecksum(int32_t& checksum) const override;

    // The entity's lifecycle: creation and a state restore make the meshes and, in a world with a
    // view while the add-on shows, start the flair; the release and a proxy's teardown destroy them.
    void OnCreated();
    void RestoreNonArchivableState();
    void OnReleased();
    void TeardownProxy();

    // Once: the owner is stored (a second owner is reported and refused) and the trait-driven
    // sequences are applied.
    void SetOwnerUnit(Entity* unit);
    // Before the add-on is released: it lets go of its owner.
    void ClearOwnerUnit();

    // Where meshes are drawn (a proxy, or a world with a client) and a mesh system exists: one mesh
    // per mesh definition with a name, an empty slot for one without, each with a fresh state
    // (scale 1, no turn, visible). Texture quality group 4 for a hero owner, else 1. Meshes already
    // made are reported ("meshes.Count() == 0") and kept.
    void CreateMeshes();
    void DestroyMeshes();

    // The world basis of the mesh: its attachment point on the owner's mesh (position times the
    // owner's scale) within the owner's drawn basis, its initial basis, or its initial basis after
    // the mesh's own turn. The index must name a mesh and the owner must be set.
    Basis GetMeshBasis(int32_t meshIndex) const;
    // The mesh's bounds in the world at the owner's scale; radius 0 for an empty slot.
    Circle GetMeshBoundingSphere(int32_t meshIndex) const;
    // The ray against the bounds of the meshes checked when picking; distance: along the ray, to
    // the nearest hit.
    bool PickMeshes(const LineSegment3& ray, float& distance) const;

    // The owner's animation changed from previousAnimation to newAnimation (either may be null):
    // each mesh synced to the owner's animations plays its map's child sequence of the new
    // animation (blending out of the previous one's), else its default sequence, else nothing.
    void OnUnitAnimationsChanged(const MeshAnimation* previousAnimation, const MeshAnimation* newAnimation,
                                 const AddonBlendValues& blend);
    // Each mesh synced to the owner's traits plays its enabled or disabled sequence by the owner's
    // PlayAddonAnimations trait (the owner must be set).
    void OnPlayAddonAnimationsTraitsChanged();
    // Once a frame: the meshes that play their own sequences advance by elapsed seconds (times the
    // owner's animation rate for those synced to its animations), fire the key frames their
    // sequences passed, and those that turn, turn.
    void Update(float elapsed, float ownerAnimationRate, const AddonBlendValues& blend);
    // The owner's animator entered the state: the add-on hides in a black-listed state, a turning
    // mesh pauses in one of its own and goes on from the same angle after it.
    void OnUnitAnimatorStateChanged(UnitAnimatorState state);

    // The meshes that share the owner's skeleton (UseUnitAnimations) take the owner's animation
    // requests as they are, and advance with the owner's mesh time.
    void OnUnitAnimationRequests(const MeshAnimationState& primaryRequest, const MeshAnimationState& secondaryRequest,
                                 bool snap, bool swapWithSecondary);
    void AdvanceWithUnit(float seconds, const AddonBlendValues& blend);

    // Each mesh's blend state becomes a job of the running mesh blender.
    void StartMeshBlending();
    // Each made mesh attached at the point, in order, goes to the renderer; nothing while the
    // add-on is hidden.
    void RenderMeshes(AddonMeshRenderer& renderer, MeshPointId attachment);
    // The view's effects the flair runs in: the flair starts on its mesh's point (null stops it).
    // A flair without effect and sound starts nothing; one whose "meshIndex" names no mesh, or a
    // slot without a mesh name, is reported and not started.
    void SetWorldEffects(IWorldEffects* effects);
    // The owner's add-on list refreshes it once per client tick.
    EntityEffectHook& FlairHook() { return flairHook; }

    const IAddonDef* Def() const { return def; }
    Entity* ThisEntity() const { return thisEntity; }
    Entity* OwnerUnit() const { return ownerUnit; }
    const FixedVector<Mesh*, IAddonDef::kMaxMeshCount>& Meshes() const { return meshes; }
    const FixedVector<AddonMeshState, IAddonDef::kMaxMeshCount>& MeshStates() const { return meshStates; }
    bool IsVisible() const { return isVisible; }
    IWorldEffects* WorldEffects() const { return worldEffects; }

private:
    // Whether this add-on draws: a proxy, or in a world with a client.
    bool ShouldHaveMeshes() const;
    // Meshes, then the flair when the world has a view and the add-on shows.
    void CreatePresentation();
    // The mesh plays sequence from its start (or where it plays it already); without an animation
    // the mesh's animation is cleared.
    void PlaySequence(int32_t meshIndex, const UnitAddonAnimationSequence* sequence,
                      const UnitAddonAnimationSequence* blendedOut, const AddonBlendValues& blend);
    void ClearAnimation(int32_t meshIndex);
    // The key frames the mesh's sequences passed while it advanced from before.
    void PlayPassedKeyframes(const Mesh& mesh, const MeshAnimationState (&before)[2]);
    void StartFlair();
    // The flair's effect is let go and the hook unbound.
    void StopFlair();

    Entity* thisEntity;
    const IAddonDef* def;
    Entity* ownerUnit = nullptr;
    FixedVector<Mesh*, IAddonDef::kMaxMeshCount> meshes;
    FixedVector<AddonMeshState, IAddonDef::kMaxMeshCount> meshStates;
    bool isVisible = true;
    IWorldEffects* worldEffects = nullptr;
    EntityEffectHook flairHook;

    template <typename Io>
    void Visit(Io& io);
};

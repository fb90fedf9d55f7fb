// The effect hook of an effect that belongs to an entity: a unit, or one mesh of a unit's add-on. It
// starts the effect and its spawn sound on the owner (or on one of its mesh points), answers the
// effect system's questions about where the effect is, and keeps the effect hidden from a side that
// does not see its owner: an owner out of sight gets no effect at all until it comes into sight,
// so unseen effects cost nothing. The owner binds the hook, starts it as often as it likes, updates
// it once per client tick and unbinds it before the hook goes. Presentation only: nothing here
// reaches a world's state.
#pragma once

#include "Core/Effect/EffectHook.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Sound/SoundInstanceCallback.h"
#include "Game/Entity/EntityType.h"

#include <cstdint>

class EffectId;
class EffectSystem;
class Entity;
class SoundId;
class SoundInstance;

class EntityEffectHook : public EffectHook, public SoundInstanceCallback
{
public:
    // A kept spawn sound fades out over this when its effect ends or the hook lets go.
    static constexpr float kSpawnSoundFadeSeconds = 0.5f;

    explicit EntityEffectHook(EntityType ownerType = EntityType::Unit);
    // The owner has unbound the hook by now ("ownerEntity == NULL", "spawnSoundInstance == NULL").
    ~EntityEffectHook() override;

    // Binds the owner, which must be of the hook's owner kind; a second owner is reported.
    void SetOwnerEntity(Entity* entity);
    // Unbinds the owner (which must be entity) and fades a kept spawn sound; nothing while unbound.
    void ClearOwnerEntity(const Entity* entity);
    // Starts the effect and its spawn sound afresh: the previous effect is let go and its kept sound
    // faded. The ids are not owned and must outlive the hook's use of them; meshPointId Invalid is
    // the owner's basis itself. With detachSpawnSound the sound plays on and is forgotten.
    void Start(const EffectId* effectId, const SoundId* soundId, bool canPlayIfNotDetected, MeshPointId meshPointId,
               Entity* beamEndEntity, MeshPointId beamEndMeshPointId, bool detachSpawnSound);
    // Lets the running effect wind down; its kept sound fades unless a valid effect carries it.
    void StartCleanUp();
    // Once per client tick: an owner that came into sight gets what it missed, a kept 3D sound
    // follows the hook.
    void Update();
    // Creates what is missing of the effect and its spawn sound, when the owner may be seen.
    void CreateEffect();
    // Fades a kept spawn sound out and forgets it.
    void StopSpawnSound();
    // The kept spawn sound is going away.
    void OnSoundInstanceFinished(SoundInstance* soundInstance);
    // An entity leaves the world: a beam that ends on it ends at the identity basis from now on.
    void ForgetEntity(const Entity* entity);
    // Of an add-on owner: which of its meshes carries the mesh point.
    void SetAddonMeshIndex(int32_t index) { addonMeshIndex = index; }

    // Neither an effect runs nor a spawn sound is kept.
    bool IsIdle() const { return GetEffect() == nullptr && spawnSoundInstance == nullptr; }
    Entity* GetOwnerEntity() const { return _ownerEntity; }
    const EffectId* GetEffectId() const { return effectId; }
    const SoundId* GetSoundId() const { return soundId; }
    SoundInstance* GetSpawnSoundInstance() const { return spawnSoundInstance; }
    int32_t GetLastRenderUpdate() const { return lastRenderUpdate; }

    // The effect system's questions.
    Basis GetBasis() override;
    Basis GetBeamEndBasis() override;
    Basis GetMeshPointBasis(MeshPointId pointId) override;
    bool ShouldStopEffect() override;
    bool IsVisible() override;
    float GetRenderScale() override;
    void OnEffectRemoved(Effect& removed) override;
    void OnSoundFinished(SoundInstance* instance) override { OnSoundInstanceFinished(instance); }

private:
    // The entity's basis, or that of its mesh point, as the hook's owner kind reads it.
    Basis GetOwnerBasis(Entity* entity, MeshPointId pointId) const;
    Basis GetUnitBasis(Entity& entity, MeshPointId pointId) const;
    Basis GetAddonBasis(Entity& entity, MeshPointId pointId) const;
    // The owner itself, or an add-on's owner unit; null for none.
    Entity* OwnerUnit() const;
    // Not in a world: a definition's proxy shown by a viewer.
    bool IsOwnerProxy() const;
    bool IsOwnerPotentiallyVisible() const;
    bool IsOwnerSeen() const;
    // Where the owner's effects run; null without one.
    EffectSystem* FindEffectSystem() const;
    // The owner's main view's frame count; -1 without a view.
    int32_t CurrentFrameCount() const;
    bool HasValidEffect() const;
    bool HasValidSound() const;
    void PlaySpawnSound();

    EntityType ownerEntityType;
    Entity* _ownerEntity = nullptr;
    int32_t addonMeshIndex = -1;
    const EffectId* effectId = nullptr;
    MeshPointId meshPointId = MeshPointId::Invalid;
    Entity* beamEndEntity = nullptr;
    MeshPointId beamEndMeshPointId = MeshPointId::Invalid;
    bool detachSpawnSound = false;
    const SoundId* soundId = nullptr;
    bool canPlayIfNotDetected = false;
    SoundInstance* spawnSoundInstance = nullptr;
    // The frame count at the last refresh: an effect not refreshed in the current frame is hidden.
    int32_t lastRenderUpdate = -1;
};

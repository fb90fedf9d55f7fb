// Two entity effect hooks on one unit, so that an effect that repeats can start again while its
// previous run still fades out. Each start takes the hook GetHookToStart hands out.
#pragma once

#include "Game/Effect/EntityEffectHook.h"

class Entity;

class EntityEffectHookPair
{
public:
    EntityEffectHookPair() = default;
    EntityEffectHookPair(const EntityEffectHookPair&) = delete;
    EntityEffectHookPair& operator=(const EntityEffectHookPair&) = delete;

    // The hook for the next run: an idle one (the first before the second), else the one that has
    // been cleaning up the longest (the first on a tie); null, reported, when both still run.
    EntityEffectHook* GetHookToStart();
    // Starts the effect on the hook GetHookToStart hands out, which it answers; with no hook to
    // give nothing starts (and null is answered), so a run never cuts off one still showing.
    EntityEffectHook* Start(const EffectId* effectId, const SoundId* soundId, bool canPlayIfNotDetected,
                            MeshPointId meshPointId, Entity* beamEndEntity, MeshPointId beamEndMeshPointId,
                            bool detachSpawnSound);
    // Both hooks at once.
    void SetOwnerEntity(Entity* entity);
    void ClearOwnerEntity(const Entity* entity);
    void StartCleanUp();
    void Update();
    void ForgetEntity(const Entity* entity);

    EntityEffectHook first;
    EntityEffectHook second;
};

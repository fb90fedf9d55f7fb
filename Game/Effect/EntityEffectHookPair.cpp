/*
 * Hands each start to one of two hooks and passes the other calls to both. The choice rests wholly
 * on the state the hooks keep themselves, so the pair stores nothing of its own. The owner must be
 * set before the first Start.
 */
#include "Game/Effect/EntityEffectHookPair.h"

#include "Core/Utility/Output.h"

EntityEffectHook* EntityEffectHookPair::GetHookToStart()
{
    if (first.IsIdle())
        return &first;
    if (second.IsIdle())
        return &second;
    const bool isFirstCleaningUp = first.IsCleaningUp();
    const bool isSecondCleaningUp = second.IsCleaningUp();
    // With 0.4 seconds of clean-up on the first and 0.9 on the second, the second is taken, as its
    // run has had longer to fade.
    if (isFirstCleaningUp && isSecondCleaningUp)
        return second.GetCleanUpTimeElapsed() > first.GetCleanUpTimeElapsed() ? &second : &first;
    if (isFirstCleaningUp)
        return &first;
    if (isSecondCleaningUp)
        return &second;
    // Reached when a third start comes without StartCleanUp after the earlier two.
    ASSERT_AS(false, "false");
    return nullptr;
}

EntityEffectHook* EntityEffectHookPair::Start(const EffectId* effectId, const SoundId* soundId,
                                              bool canPlayIfNotDetected, MeshPointId meshPointId, Entity* beamEndEntity,
                                              MeshPointId beamEndMeshPointId, bool detachSpawnSound)
{
    EntityEffectHook* hook = GetHookToStart();
    if (hook != nullptr)
        hook->Start(effectId, soundId, canPlayIfNotDetected, meshPointId, beamEndEntity, beamEndMeshPointId,
                    detachSpawnSound);
    return hook;
}

void EntityEffectHookPair::SetOwnerEntity(Entity* entity)
{
    first.SetOwnerEntity(entity);
    second.SetOwnerEntity(entity);
}

void EntityEffectHookPair::ClearOwnerEntity(const Entity* entity)
{
    first.ClearOwnerEntity(entity);
    second.ClearOwnerEntity(entity);
}

// A hook already winding down keeps its start time, so repeated calls do not upset the comparison
// in GetHookToStart.
void EntityEffectHookPair::StartCleanUp()
{
    first.StartCleanUp();
    second.StartCleanUp();
}

void EntityEffectHookPair::Update()
{
    first.Update();
    second.Update();
}

void EntityEffectHookPair::ForgetEntity(const Entity* entity)
{
    first.ForgetEntity(entity);
    second.ForgetEntity(entity);
}

/*
 * Owns the running effects and the pools their emitters, modifiers and particles come from. Setup
 * sizes the pools, CreateEffect checks the room and builds an effect, Update steps the effects and
 * removes the finished ones, and Teardown removes the effects before the pools go. Objects are
 * built with placement new in pool memory, so a release runs the destructor by hand and then
 * returns the block. The allocation and release functions also keep the live counts in
 * EffectCounters, which stay right only if the calls are paired.
 */
#include "Core/Effect/Particle/ParticleEffectSystem.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectCounters.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectHook.h"
#include "Core/Effect/EffectSettings.h"
#include "Core/Effect/Particle/Particle.h"
#include "Core/Effect/Particle/ParticleEmitter.h"
#include "Core/Effect/Particle/ParticleModifier.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <limits>
#include <new>

namespace
{
uint32_t PoolSize(const Setting<int32_t>& setting)
{
    // At least 1, as a negative setting would turn into a huge count in the cast to unsigned.
    return static_cast<uint32_t>(std::max(setting.GetValue(), 1));
}

uint32_t FreeRoom(const Pool& pool)
{
    // The comparison comes first because the counts are unsigned: 5 - 6 would wrap to a huge room
    // instead of giving 0.
    return pool.MaxObjectCount() > pool.ObjectCount() ? pool.MaxObjectCount() - pool.ObjectCount() : 0;
}

// A pool that is not set up counts as full, so callers refuse the allocation instead of touching
// it.
bool IsFull(const Pool& pool)
{
    return !pool.IsSetup() || pool.ObjectCount() >= pool.MaxObjectCount();
}
}

ParticleEffectSystem::ParticleEffectSystem()
    : effectListNodeFactory("ParticleEffectSystem.effectList")
    , effects(&effectListNodeFactory)
    , emitterPool("ParticleEffectSystem.emitterPool", false)
    , emitterListNodeFactory("ParticleEffectSystem.emitterListNodeFactory")
    , modifierPool("ParticleEffectSystem.modifierPool", false)
    , modifierListNodeFactory("ParticleEffectSystem.modifierListNodeFactory")
    , particlePool("ParticleEffectSystem.particlePool", false)
    , particleListNodeFactory("ParticleEffectSystem.particleListNodeFactory")
{
}

ParticleEffectSystem::~ParticleEffectSystem()
{
    ASSERT(effects.Count() == 0);
}

void ParticleEffectSystem::Setup()
{
    ASSERT(effects.Count() == 0);
    const EffectSettings& settings = EffectSettings::Get();
    // Effects are stored by value in their list nodes, so this factory holds the effects
    // themselves and has no separate pool beside it.
    effectListNodeFactory.Setup(List<ParticleEffect>::kNodeSize, PoolSize(settings.maxParticleEffectCount));
    emitterPool.Setup(sizeof(ParticleEmitter), PoolSize(settings.maxEmitterCount));
    // As large as the emitter pool, so an emitter that finds room there also finds its list node.
    emitterListNodeFactory.Setup(List<ParticleEmitter*>::kNodeSize, PoolSize(settings.maxEmitterCount));
    modifierPool.Setup(sizeof(ParticleModifier), PoolSize(settings.maxModifierCount));
    modifierListNodeFactory.Setup(List<ParticleModifier*>::kNodeSize, PoolSize(settings.maxModifierCount));
    particlePool.Setup(sizeof(Particle), PoolSize(settings.maxParticleCount));
    particleListNodeFactory.Setup(List<Particle*>::kNodeSize, PoolSize(settings.maxParticleCount));
    renderer.Setup(settings.maxEmitterCount.GetValue(), settings.maxRenderBucketCount.GetValue());
}

void ParticleEffectSystem::Teardown()
{
    // Destroying an effect gives its emitters back to the pool and takes them out of the renderer,
    // so this has to happen while both are still set up.
    RemoveAllEffects();
    for (Pool* pool :
         {static_cast<Pool*>(&effectListNodeFactory), &emitterPool, static_cast<Pool*>(&emitterListNodeFactory),
          &modifierPool, static_cast<Pool*>(&modifierListNodeFactory), &particlePool,
          static_cast<Pool*>(&particleListNodeFactory)})
        if (pool->IsSetup())
            pool->Teardown();
    renderer.Teardown();
}

// Relies on the definition's Setup having built its records, as their count is the number of
// emitters needed. With 100 emitters at most and 98 in use the room is 2, so a definition with
// three records is refused. Particles are not part of the check; running out of them is handled in
// AllocateParticle.
bool ParticleEffectSystem::CanCreateEffect(const EffectDef& def) const
{
    ProfilerScope scope("CanCreateEffect");
    const ParticleEffectDef& particleDef = def.GetParticleEffectDef();
    return effectListNodeFactory.IsSetup() &&
           effectListNodeFactory.ObjectCount() < effectListNodeFactory.MaxObjectCount() &&
           static_cast<uint32_t>(particleDef.emitterNodes.Count()) <= FreeRoom(emitterPool) &&
           static_cast<uint32_t>(particleDef.totalEmitterNodeModifierCount) <= FreeRoom(modifierPool);
}

bool ParticleEffectSystem::CreateEffect(EffectDef* def, EffectHook* hook, const ParticleEffectState* state)
{
    // The list is being walked: a new effect would join it under the walk.
    if (!ASSERT(!isUpdating) || !ASSERT(def != NULL))
        return false;
    if (!CanCreateEffect(*def))
    {
        // A full system is an expected case: the effect is counted as missed and no assertion is
        // raised.
        EffectCounters::Add(&EffectCounters::missedParticleEffects, 1);
        return false;
    }
    // The effect is made in its list node first and set up in place, so the emitters are given a
    // reference to its final address.
    ParticleEffect& effect = effects.PushBack();
    effect.SetupParticleEffect(*this, def, state);
    if (hook != nullptr)
        hook->Attach(&effect);
    return true;
}

void ParticleEffectSystem::Update(float dt)
{
    ProfilerScope scope("ParticleEffectSystem::Update");
    ASSERT(!isUpdating);
    // CreateEffect refuses to work while this is set, so the flag has to be cleared once the walk
    // ends.
    isUpdating = true;
    for (auto it = effects.Begin(); it != effects.End();)
    {
        ParticleEffect& effect = *it;
        float step = dt;
        {
            ProfilerScope scaled("effectiveTimeElapsed");
            // A hook's scale applies to its own effect only: a dt of 0.02 at a scale of 0.5 gives
            // a step of 0.01.
            if (effect.hook != nullptr)
                step = dt * effect.hook->timeScale;
        }
        // Tested before the step, so an effect frozen by its hook can still be stopped. An effect
        // without a hook ends here too.
        if (effect.hook == nullptr || effect.hook->ShouldStopEffect())
        {
            it = RemoveEffect(it);
            continue;
        }
        // A hook can freeze its effect with a time scale of 0.
        if (step > 0.0f)
        {
            // The effect's clock is advanced first, so Update receives the time at the end of the
            // step.
            effect.timeElapsed += step;
            if (!effect.Update(effect.timeElapsed, step))
            {
                // The iterator already stands on the next effect, so the increment at the end of
                // the loop has to be skipped.
                it = RemoveEffect(it);
                continue;
            }
        }
        ++it;
    }
    isUpdating = false;
}

// Detaches the hook while the effect still exists, since Erase destroys it along with its
// emitters. The returned iterator stands behind the removed effect, which lets a caller go on with
// its walk.
List<ParticleEffect>::Iterator ParticleEffectSystem::RemoveEffect(List<ParticleEffect>::Iterator position)
{
    ParticleEffect& effect = *position;
    if (effect.hook != nullptr)
        effect.hook->Detach(&effect);
    return effects.Erase(position);
}

void ParticleEffectSystem::RemoveAllEffects()
{
    while (!effects.IsEmpty())
        RemoveEffect(effects.Begin());
}

// Running effects keep a pointer to their definition, so this clears out the effects that use one,
// for instance before it goes away.
void ParticleEffectSystem::RemoveEffectsOfDef(const EffectDef& def)
{
    for (auto it = effects.Begin(); it != effects.End();)
    {
        if (it->def == &def)
            it = RemoveEffect(it);
        else
            ++it;
    }
}

Particle* ParticleEffectSystem::AllocateParticle(bool isDecal, const char* decalContext)
{
    if (IsFull(particlePool))
    {
        // A full particle pool is not an error: the particle is counted as missed and the caller
        // gets null.
        EffectCounters::Add(&EffectCounters::missedParticles, 1);
        return nullptr;
    }
    Particle* particle = new (particlePool.Allocate(sizeof(Particle))) Particle();
    EffectCounters::Add(&EffectCounters::particles, 1);
    // A process that draws nothing has no decal mesh system; a decal particle without both meshes
    // (also when the mesh pool is full) is not drawn.
    if (isDecal && g_decalMeshSystem != nullptr)
    {
        // A new particle starts with null mesh pointers, so the assertion guards against
        // overwriting a mesh that is still owned.
        if (ASSERT(particle->terrainSurfaceDecalMesh == NULL))
            particle->terrainSurfaceDecalMesh = g_decalMeshSystem->CreateDecalMesh(decalContext);
        if (ASSERT(particle->propSurfaceDecalMesh == NULL))
            particle->propSurfaceDecalMesh = g_decalMeshSystem->CreateDecalMesh(decalContext);
    }
    return particle;
}

void ParticleEffectSystem::ReleaseParticle(Particle* particle)
{
    if (!ASSERT(particle != NULL))
        return;
    // Walks the addresses of the two pointers, so each can be cleared in the particle itself after
    // its mesh is destroyed. This has to precede the destructor and the return of the block, as
    // the particle owns its meshes.
    for (DecalMesh** mesh : {&particle->terrainSurfaceDecalMesh, &particle->propSurfaceDecalMesh})
    {
        if (*mesh != nullptr && ASSERT(g_decalMeshSystem != NULL))
            g_decalMeshSystem->DestroyDecalMesh(*mesh);
        *mesh = nullptr;
    }
    particle->~Particle();
    particlePool.Release(particle);
    EffectCounters::Add(&EffectCounters::particles, -1);
}

// Takes a double, so a count too large for an integer can be passed in. The fraction is cut off,
// 2.7 counting as 2, and a count beyond the int32_t range is held at its maximum because the cast
// would otherwise be undefined. Zero, negative counts and NaN add nothing.
void ParticleEffectSystem::CountMissedParticles(double count)
{
    if (count > 0.0)
        EffectCounters::Add(
            &EffectCounters::missedParticles,
            static_cast<int32_t>(std::min(count, static_cast<double>(std::numeric_limits<int32_t>::max()))));
}

ParticleModifier* ParticleEffectSystem::AllocateModifier()
{
    // Asserted, unlike a full particle pool, because CanCreateEffect has already compared the
    // definition's modifiers with the free room.
    if (!ASSERT(!IsFull(modifierPool)))
        return nullptr;
    EffectCounters::Add(&EffectCounters::particleModifiers, 1);
    return new (modifierPool.Allocate(sizeof(ParticleModifier))) ParticleModifier();
}

void ParticleEffectSystem::ReleaseModifier(ParticleModifier* modifier)
{
    if (!ASSERT(modifier != NULL))
        return;
    modifier->~ParticleModifier();
    modifierPool.Release(modifier);
    EffectCounters::Add(&EffectCounters::particleModifiers, -1);
}

ParticleEmitter* ParticleEffectSystem::CreateEmitter(ParticleEffect& effect, const ParticleEmitterNodeRecord& record)
{
    // CanCreateEffect has checked the room for emitters as well, so a full pool is unexpected
    // here; SetupParticleEffect stops at the null.
    if (!ASSERT(!IsFull(emitterPool)))
        return nullptr;
    EffectCounters::Add(&EffectCounters::particleEmitters, 1);
    return new (emitterPool.Allocate(sizeof(ParticleEmitter))) ParticleEmitter(*this, effect, record);
}

void ParticleEffectSystem::DestroyEmitter(ParticleEmitter* emitter)
{
    if (!ASSERT(emitter != NULL))
        return;
    // The destructor runs before the release, as the block may be handed out again afterwards.
    emitter->~ParticleEmitter();
    emitterPool.Release(emitter);
    EffectCounters::Add(&EffectCounters::particleEmitters, -1);
}

RandomStream& ParticleEffectSystem::GetRandomStream() const
{
    // Presentation draws from the render stream only; a process without one still runs its effects.
    static RandomStream fallback;
    // The global is looked up at every call, so a render stream created later takes over from the
    // fallback. The fallback is one static object shared by every system in the process.
    return g_randomStream != nullptr ? *g_randomStream : fallback;
}

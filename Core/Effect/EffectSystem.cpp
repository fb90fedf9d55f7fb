/*
 * Fronts the particle effect system for one view: creation checks the definition and passes it on,
 * and the update and render passes forward to that system and its renderer. Between Setup and
 * Teardown it can also listen to the definition registry, so that a reload first destroys the
 * running effects concerned. The mesh renderer and decal mesh builder are borrowed: they are
 * handed on at the passes that need them and not deleted here.
 */
#include "Core/Effect/EffectSystem.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Utility/Output.h"

EffectSystem::~EffectSystem()
{
    ASSERT(meshRenderer == NULL);
    ASSERT(decalMeshBuilder == NULL);
}

void EffectSystem::Setup(DecalMeshBuilder* newDecalMeshBuilder, ParticleMeshRenderer* newMeshRenderer)
{
    ASSERT(meshRenderer == NULL);
    meshRenderer = newMeshRenderer;
    ASSERT(decalMeshBuilder == NULL);
    decalMeshBuilder = newDecalMeshBuilder;
    particleEffectSystem.Setup();
    // Without a registry the effects still run, but a registry made later is not joined.
    // isListening records whether the add was made, so that Teardown takes back only that.
    if (g_effectDefSystem != nullptr)
    {
        g_effectDefSystem->AddListener(this);
        isListening = true;
    }
}

void EffectSystem::Teardown()
{
    meshRenderer = nullptr;
    decalMeshBuilder = nullptr;
    particleEffectSystem.Teardown();
    // The registry may have been destroyed since Setup, so the global is tested again beside the
    // flag.
    if (isListening && g_effectDefSystem != nullptr)
        g_effectDefSystem->RemoveListener(this);
    isListening = false;
}

bool EffectSystem::CreateEffect(EffectDef* def, EffectHook* hook)
{
    // The null test stands first in the condition, so the type is read only from a definition that
    // exists.
    if (!ASSERT(def != NULL && def->effectType != EffectType::Invalid))
        return false;
    if (def->effectType != EffectType::Particle)
    {
        ASSERT(false);
        return false;
    }
    // The null state means there is nothing to restore; CreateEffectWithState takes the same path
    // with a saved one.
    return particleEffectSystem.CreateEffect(def, hook, nullptr);
}

bool EffectSystem::CreateEffectWithState(EffectDef* def, EffectHook* hook, const ParticleEffectState* state)
{
    if (!ASSERT(def != NULL && def->effectType != EffectType::Invalid) ||
        !ASSERT(def->effectType == EffectType::Particle))
        return false;
    return particleEffectSystem.CreateEffect(def, hook, state);
}

void EffectSystem::Update(float seconds)
{
    ProfilerScope scope("EffectSystem::Update");
    particleEffectSystem.Update(seconds);
    // Counts calls, not time: a step of 0 seconds counts too.
    ++updateCount;
}

void EffectSystem::OnEffectDefReloaded(EffectDef& def)
{
    // Runs inside the registry's OnFileChanged, before the definition's resources are released and
    // its lists read again, so the removal cannot be put off to the next Update.
    particleEffectSystem.RemoveEffectsOfDef(def);
}

void EffectSystem::RenderParticlesBeforeMeshes(Camera& camera, ShaderTechnique technique)
{
    ProfilerScope scope("EffectSystem::RenderParticlesBeforeMeshes");
    RenderParticles(camera, technique, true);
}

void EffectSystem::RenderParticlesAfterMeshes(Camera& camera, ShaderTechnique technique)
{
    ProfilerScope scope("EffectSystem::RenderParticlesAfterMeshes");
    RenderParticles(camera, technique, false);
}

// Both passes draw in the same order: meshes, billboards, then trails. The flag tells the renderer
// which of the two passes this is.
void EffectSystem::RenderParticles(Camera& camera, ShaderTechnique technique, bool isBeforeMeshes)
{
    ParticleRenderer& renderer = particleEffectSystem.GetRenderer();
    renderer.RenderMeshes(camera, technique, meshRenderer, isBeforeMeshes);
    renderer.RenderBillboards(camera, technique, isBeforeMeshes);
    renderer.RenderTrails(technique, isBeforeMeshes);
}

void EffectSystem::RenderTerrainSurfaceDecalParticles(ShaderTechnique technique)
{
    ProfilerScope scope("RenderTerrainSurfaceDecalParticles");
    particleEffectSystem.GetRenderer().RenderDecals(decalMeshBuilder, false, technique);
}

// Differs from the terrain pass only in the flag, true for props and false for terrain; both use
// the same decalMeshBuilder.
void EffectSystem::RenderPropSurfaceDecalParticles(ShaderTechnique technique)
{
    ProfilerScope scope("RenderPropSurfaceDecalParticles");
    particleEffectSystem.GetRenderer().RenderDecals(decalMeshBuilder, true, technique);
}

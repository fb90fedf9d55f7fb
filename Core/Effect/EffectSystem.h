// The visual effects of one 3D view: the client world of a match owns one, each front-end viewer
// its own. It creates running effects from definitions, advances them once per simulation step,
// and lets go of the running effects of a definition that is about to be read again. Its engine is
// the particle effect system it owns.
#pragma once

#include "Core/Effect/EffectDefListener.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/Render/Shader/ShaderTechnique.h"

#include <cstdint>

class Camera;
class DecalMeshBuilder;
class EffectDef;
class EffectHook;
class ParticleEffectState;
class ParticleMeshRenderer;

class EffectSystem : public EffectDefListener
{
public:
    EffectSystem() = default;
    // Torn down by now ("meshRenderer == NULL", "decalMeshBuilder == NULL").
    virtual ~EffectSystem();
    EffectSystem(const EffectSystem&) = delete;
    EffectSystem& operator=(const EffectSystem&) = delete;

    // The two outside interfaces of the view (null until the view can draw), the particle effect
    // system at the settings' sizes, and the registry's reload listener.
    void Setup(DecalMeshBuilder* newDecalMeshBuilder, ParticleMeshRenderer* newMeshRenderer);
    // Every running effect destroyed, the interfaces cleared, the listener gone.
    void Teardown();

    // A particle effect of the definition linked to hook; false when the definition is null or
    // not a particle effect, or when the pools do not hold it.
    bool CreateEffect(EffectDef* def, EffectHook* hook);
    // The same, started from a saved state.
    bool CreateEffectWithState(EffectDef* def, EffectHook* hook, const ParticleEffectState* state);
    // Advances every effect by seconds.
    void Update(float seconds);
    // The four passes of the view, at its places: the particles drawn before the opaque meshes
    // (those that ignore the depth), those drawn after them, and the decal particles laid on the
    // terrain (after the terrain) and on the prop surfaces (after the props' decals).
    void RenderParticlesBeforeMeshes(Camera& camera, ShaderTechnique technique);
    void RenderParticlesAfterMeshes(Camera& camera, ShaderTechnique technique);
    void RenderTerrainSurfaceDecalParticles(ShaderTechnique technique);
    void RenderPropSurfaceDecalParticles(ShaderTechnique technique);
    // The running effects of the definition are unlinked from their hooks and destroyed.
    void OnEffectDefReloaded(EffectDef& def) override;

    ParticleEffectSystem& GetParticleEffectSystem() { return particleEffectSystem; }
    int32_t GetUpdateCount() const { return updateCount; }
    ParticleMeshRenderer* GetMeshRenderer() const { return meshRenderer; }
    DecalMeshBuilder* GetDecalMeshBuilder() const { return decalMeshBuilder; }

private:
    void RenderParticles(Camera& camera, ShaderTechnique technique, bool isBeforeMeshes);

    ParticleMeshRenderer* meshRenderer = nullptr;
    DecalMeshBuilder* decalMeshBuilder = nullptr;
    int32_t updateCount = 0;
    bool isListening = false;
    ParticleEffectSystem particleEffectSystem;
};

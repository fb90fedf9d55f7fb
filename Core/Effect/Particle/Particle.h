// One live particle of an emitter: its simulated state and, for decal particles, the two decal
// meshes the renderer projects it with, with the placement each was last built for. A plain
// record of fixed size from the particle pool of its particle effect system.
#pragma once

#include "Core/Effect/Particle/ParticleState.h"

#include <cstdint>

class DecalMesh;

class Particle
{
public:
    // The sum, with wrap-around, of the Fletcher-32 terms of the position, the rotation, the width
    // and the height, the texture rectangle's own checksum, then those of the mesh scale and the
    // billboard rotation: what a decal mesh is rebuilt for when it moves.
    static uint32_t GetChecksum(const ParticleState& placement);

    ParticleState state;
    // The decal meshes on the terrain and on the prop surfaces (decal particles only), owned.
    DecalMesh* terrainSurfaceDecalMesh = nullptr;
    DecalMesh* propSurfaceDecalMesh = nullptr;
    // The placement checksum each mesh was last built for.
    uint32_t terrainSurfaceDecalMeshChange = 0;
    uint32_t propSurfaceDecalMeshChange = 0;
};

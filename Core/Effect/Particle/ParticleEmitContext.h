// What a running emitter hands its shape for each particle it creates: where to draw its
// numbers from, the basis to emit from and how many particles came before this one.
#pragma once

#include "Core/Math/Basis.h"

#include <cstdint>

class RandomStream;

struct ParticleEmitContext
{
    // Not owned; never null while a shape emits.
    RandomStream* randomStream = nullptr;
    // Position and rotation (rows the X, Y and Z axes) of the emitter in the particles' space.
    Basis basis;
    // The particles the emitter emitted before this one; 0 for its first.
    int32_t emissionIndex = 0;
};

// One emitter placed on one node, with the modifiers attached to that emitter: what one running
// emitter of every effect made from the definition runs. Built when the definition is set up.
#pragma once

#include "Core/Type/DynamicVector.h"

class ParticleEmitterDef;
class ParticleModifierDef;
class ParticleNodeDef;

struct ParticleEmitterNodeRecord
{
    // Into the definition's lists; not owned.
    const ParticleNodeDef* node = nullptr;
    const ParticleEmitterDef* emitter = nullptr;
    // In the order of the definition's modifier list, each once.
    DynamicVector<const ParticleModifierDef*> modifiers;
    // Seconds: the node's start delay, drawn once for all records of the node.
    float startDelay = 0.0f;
};

// What a point effect is made of: the effect and its one-shot sound (either may be null), where it
// sits, where a beam of it ends, and when it starts and ends. Every reference is non-owning.
#pragma once

#include "Game/Effect/WorldEffectBasis.h"

class EffectId;
class SoundId;

class PointEffectParams
{
public:
    // No beam end, started at the first update, alive while its effect runs.
    PointEffectParams(const EffectId* effectId, const SoundId* soundId, const WorldEffectBasis& basis)
        : effectId(effectId)
        , soundId(soundId)
        , basis(basis)
    {
    }

    const EffectId* effectId;
    const SoundId* soundId;
    WorldEffectBasis basis;
    WorldEffectBasis beamEndBasis;
    // Seconds after creation before the start; -1 starts at the first update.
    float delay = -1.0f;
    // The effect is removed duration seconds after its start, whether or not it still runs.
    bool hasDuration = false;
    float duration = 0.0f;
    // Particles take their size from the selection radius of the unit the basis is on.
    bool sizeFromSelectionRadius = false;
    bool hasBeamEndBasis = false;
};

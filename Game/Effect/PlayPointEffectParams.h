// A point effect that a world action asks the view to play: an effect and its sound, who sees it,
// where it sits (on an entity's mesh point, on the entity, or at a position) and, for a beam, the
// entity it reaches to. Built on the stack and handed over; every reference is non-owning.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Effect/WorldEffectClientVisibility.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class EffectId;
class Entity;
class SoundId;

class PlayPointEffectParams
{
public:
    // No source or target entity, the position (0, 0, 0), no placements, time 0.
    PlayPointEffectParams(const EffectId* effect, const SoundId* sound,
                          const WorldEffectClientVisibility& clientVisibility)
        : effect(effect)
        , sound(sound)
        , clientVisibility(clientVisibility)
    {
    }

    // Either may be null.
    const EffectId* effect;
    const SoundId* sound;
    WorldEffectClientVisibility clientVisibility;
    Entity* sourceEntity = nullptr;
    UnitMeshPointGroupId sourcePoint = UnitMeshPointGroupId::Invalid;
    WorldEffectBasisSpace sourceSpace = WorldEffectBasisSpace::Invalid;
    // Where the effect stands without a source entity.
    Vector3 position;
    Entity* targetEntity = nullptr;
    UnitMeshPointGroupId targetPoint = UnitMeshPointGroupId::Invalid;
    WorldEffectBasisSpace targetSpace = WorldEffectBasisSpace::Invalid;
    // Seconds: the effect's delay, or its duration when timeIsDuration.
    float time = 0.0f;
    bool timeIsDuration = false;
};

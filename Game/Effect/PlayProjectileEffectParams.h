// A projectile effect that a world action asks the view to play: what shows at its launch, in its
// flight and at its hit, with their sounds; who sees it; the entity and mesh point it leaves from
// and the entity and mesh point, or the position, it flies to. Built on the stack; references are non-owning.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Effect/WorldEffectClientVisibility.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class EffectId;
class Entity;
class SoundId;

class PlayProjectileEffectParams
{
public:
    // Each effect and sound may be null.
    const EffectId* spawnEffect = nullptr;
    const EffectId* travelEffect = nullptr;
    const EffectId* hitEffect = nullptr;
    SoundId* spawnSound = nullptr;
    SoundId* travelSound = nullptr;
    SoundId* hitSound = nullptr;
    WorldEffectClientVisibility clientVisibility;
    Entity* sourceEntity = nullptr;
    UnitMeshPointGroupId sourcePoint = UnitMeshPointGroupId::Invalid;
    WorldEffectBasisSpace sourceSpace = WorldEffectBasisSpace::Invalid;
    Entity* targetEntity = nullptr;
    UnitMeshPointGroupId targetPoint = UnitMeshPointGroupId::Invalid;
    // Where the flight ends without a target entity.
    Vector3 targetPosition;
    // Seconds before the launch and of the flight.
    float delayTime = 0.0f;
    float travelTime = 0.0f;
    // The pitch of the flight at its start, radians.
    float initialAngle = 0.0f;
};

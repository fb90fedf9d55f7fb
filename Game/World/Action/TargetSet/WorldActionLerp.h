// The scale of an operator by how far its entity is over the action's reach (a radius or a
// range): the value at min plus that share of the way to the value at max, unclamped, so an entity
// beyond the reach extrapolates. A reach that is not positive has no way to go: the scale is then
// the value at min, never a division by it.
#pragma once

#include "Game/World/Action/WorldActionValueType.h"

class Entity;
class WorldActionParams;

class WorldActionLerp
{
public:
    static float Scale(const WorldActionParams& params, WorldActionValueType minValue, WorldActionValueType maxValue,
                       Entity* primary, Entity* secondary, float distance, float reach);
};

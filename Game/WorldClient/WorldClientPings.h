// The pings of a client's match: whether its player may ping now, and the pings the world hands on
// to be shown.
#pragma once

#include "Game/World/WorldEnums.h"

class Entity;
struct Vector3;

class WorldClientPings
{
public:
    // Whether the local player's allowance lets one more ping go; it is spent when it does.
    virtual bool TryUsePing() = 0;
    // The player's ping of the type on the unit or, without one, at the point.
    virtual void ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point) = 0;

protected:
    ~WorldClientPings() = default;
};

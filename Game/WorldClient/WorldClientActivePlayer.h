// The player of the client's world whose eyes the client sees through (the local player, the
// player chosen for a playback, or nobody when spectating), as the world and its entities see it.
#pragma once

#include <cstdint>

class Entity;

class WorldClientActivePlayer
{
public:
    // -1 without an active player.
    virtual int32_t PlayerIndex() const = 0;
    // -1 without an active player or team.
    virtual int32_t TeamIndex() const = 0;
    // 1 for team 0, 0 for team 1, -1 without an active player or team.
    virtual int32_t EnemyTeamIndex() const = 0;
    // The active player's hero unit, or null.
    virtual Entity* HeroUnit() const = 0;
    // Whether the active player's side sees the unit.
    virtual bool IsUnitDetected(const Entity* unit) const = 0;

protected:
    ~WorldClientActivePlayer() = default;
};

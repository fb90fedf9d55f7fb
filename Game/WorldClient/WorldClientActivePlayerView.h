// The active player as the world and its entities ask after it: whose eyes the client shows the
// match through, which side that is and what that side sees. Presentation only: no answer may
// reach the world's state.
#pragma once

#include <cstdint>

class Entity;

class WorldClientActivePlayerView
{
public:
    // The active player's seat; -1 without one.
    virtual int32_t PlayerIndex() const = 0;
    // The active player's side; -1 without one.
    virtual int32_t TeamIndex() const = 0;
    // The other of the two sides; -1 without an active player or on a side of its own.
    virtual int32_t EnemyTeamIndex() const = 0;
    // The active player's hero; null without one.
    virtual Entity* HeroUnit() const = 0;
    // Whether the active player's side sees the unit.
    virtual bool IsUnitDetected(const Entity* unit) const = 0;
    // The active player's entity; null without one.
    virtual Entity* GetPlayer() const = 0;

protected:
    ~WorldClientActivePlayerView() = default;
};

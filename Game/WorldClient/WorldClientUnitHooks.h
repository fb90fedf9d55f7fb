// What a client world tells its client of its units' lives, so that what the client shows of a
// unit comes and goes with it.
#pragma once

class Entity;

class WorldClientUnitHooks
{
public:
    // The world has created the unit: it may show before the next build of the visible units.
    virtual void OnUnitCreated(Entity& unit) = 0;
    // The unit has just died.
    virtual void OnUnitDied(Entity& unit) = 0;
    // The unit is leaving the world (the last step of its release): nothing the client keeps may
    // refer to it afterwards.
    virtual void OnUnitReleased(Entity& unit) = 0;

protected:
    ~WorldClientUnitHooks() = default;
};

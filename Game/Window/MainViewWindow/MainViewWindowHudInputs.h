// The HUD as the main view window asks it: whether a screen point belongs to one of its visible
// panels rather than to the world.
#pragma once

struct Point;

class MainViewWindowHudInputs
{
public:
    virtual bool IsPointOverHud(const Point& point) const = 0;

protected:
    ~MainViewWindowHudInputs() = default;
};

// A row of ability or item buttons asked which ability a button under a screen point stands for:
// the hero ability bar and the item bar answer, so that the resource bars can mark what the
// ability under the mouse would cost.
#pragma once

class Entity;
struct Point;

class AbilityButtonLocator
{
public:
    // The ability of the button holding point, or null.
    virtual Entity* AbilityButtonUnderPoint(const Point& point) const = 0;

protected:
    ~AbilityButtonLocator() = default;
};

// Where a hero's dropped items land: 2.25 world-action radii behind the hero along -z (the offset
// does not turn with the hero), pushed clear of blocked ground; when a unit that never moves (a
// structure) stands on that spot, the first clear point of 36 around it, turning away from the
// line towards the hero by 10, -10, 20, -20 ... 180 and -180 degrees.
#pragma once

#include "Core/Math/Vector3.h"

class Entity;
class World;

class ItemDropOffPlacement
{
public:
    static constexpr float kBehindHeroRadii = 2.25f;
    // 10 degrees, in single precision.
    static constexpr float kAngleStep = 0.17453294f;
    static constexpr float kHalfTurn = 3.1415927f;
    static constexpr float kClearance = 0.01f;

    // The ground point for a new unit of collision radius newUnitRadius dropped by hero.
    static Vector3 FindDropPoint(World& world, const Entity& hero, float newUnitRadius);

private:
    // The position pushed clear of blocked navigation mesh edges (unchanged without a mesh); moved
    // tells whether it was pushed.
    static Vector3 ClearOfBlockedGround(World& world, const Vector3& position, float radius, bool& moved);
};

// Where a unit sent by a world action toward a wanted point may end up: on open navigation-mesh
// ground it can reach from where it stands, so that travels and teleports never strand a unit
// inside a wall or off the map.
#pragma once

#include "Core/Math/Vector3.h"

class World;

class NavMeshSafePosition
{
public:
    // On the ground plane: the end of the walk from from toward wanted when it comes within 1.0 of
    // it; else wanted pushed to clear ground when that stays within 0.5 of it; else the first open
    // point from wanted back toward from. Grounded. A push that reverses draws from the world's
    // stream.
    static Vector3 Find(World& world, const Vector3& from, const Vector3& wanted);
};

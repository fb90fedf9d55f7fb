// The world's service that moves a group of units together: each unit gets a move order to its own
// spot near the destination, the spots spread like the group stands and never overlapping where a
// few random pushes can help it.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Entity;
class EntityList;
class World;
struct Vector3;

class UnitOrdersToGroup
{
public:
    // Pushes tried for each unit before its spot stands.
    static constexpr int32_t kMaxPlacementAttempts = 51;

    explicit UnitOrdersToGroup(World& world);

    // Inside the tick: the pushes draw from the world's stream. arrivalDistance goes to every order.
    void MoveGroup(const EntityList& units, const Vector3& destination, float arrivalDistance);

private:
    struct PlacementCircle
    {
        float x = 0.0f;
        float z = 0.0f;
        float radius = 0.0f;
    };

    // Index of the first placed circle that the circle (x, z, radius) overlaps, or -1.
    int32_t FindOverlap(float x, float z, float radius) const;

    World& world;
    // Empty between calls.
    DynamicVector<PlacementCircle> placementCircles;
};

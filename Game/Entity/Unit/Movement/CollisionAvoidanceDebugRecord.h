// What collision avoidance tested for the one unit the client debugs (CollisionAvoidance::IsDebugUnit):
// the sweeps of its last refresh with the circles each weighed, and the two side results of its last
// side choice. Never archived, never summed and never read by the simulation: only the main view's
// debug pass draws it. A host world has no debug unit, so it never fills it. Main thread only.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class Entity;

struct CollisionAvoidanceDebugRecord
{
    // A refresh tests the way ahead, then up to half a turn each side in small steps.
    static constexpr int32_t kMaxSweeps = 160;
    static constexpr int32_t kMaxCircles = 160;

    // The sweep from start to end with the unit's own radius, on the ground plane (y = 0).
    struct Sweep
    {
        Vector3 start;
        Vector3 end;
        float radius = 0.0f;
        bool isBlocked = false;
    };
    // A neighbour's circle as the sweep weighed it: where it will be, shrunk by any overlap.
    struct TestedCircle
    {
        Vector3 centre;
        float radius = 0.0f;
        bool blocks = false;
    };

    // Empties it for a new refresh of unit. Null: filled for nobody.
    void Start(const Entity* unit, int32_t tick);
    // Past the capacity a sweep or circle is left out: the record only ever shows, so nothing is reported.
    void AddSweep(const Sweep& sweep);
    void AddCircle(const TestedCircle& circle);
    void SetSides(bool foundPositive, const Vector3& positive, bool foundNegative, const Vector3& negative,
                  int32_t chosenSide);

    const Entity* unit = nullptr;
    int32_t tick = 0;
    FixedVector<Sweep, kMaxSweeps> sweeps;
    FixedVector<TestedCircle, kMaxCircles> circles;
    bool hasSides = false;
    bool foundPositive = false;
    bool foundNegative = false;
    Vector3 positive;
    Vector3 negative;
    // +1, -1, or 0 when neither side was free.
    int32_t chosenSide = 0;
};

// The client's one record; the debug unit's refreshes fill it.
extern CollisionAvoidanceDebugRecord g_collisionAvoidanceDebugRecord;

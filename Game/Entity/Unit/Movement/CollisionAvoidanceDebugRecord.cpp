/*
 * Collects what collision avoidance tested for the debugged unit: Start empties the record for a
 * new refresh, AddSweep and AddCircle then append to it, and SetSides stores the outcome of a side
 * choice.
 */
#include "Game/Entity/Unit/Movement/CollisionAvoidanceDebugRecord.h"

CollisionAvoidanceDebugRecord g_collisionAvoidanceDebugRecord;

void CollisionAvoidanceDebugRecord::Start(const Entity* newUnit, int32_t newTick)
{
    unit = newUnit;
    tick = newTick;
    sweeps.Clear();
    circles.Clear();
    // False until SetSides runs, which tells a refresh that searched no sides from one that found
    // both blocked.
    hasSides = false;
    foundPositive = false;
    foundNegative = false;
    positive = Vector3();
    negative = Vector3();
    chosenSide = 0;
}

void CollisionAvoidanceDebugRecord::AddSweep(const Sweep& sweep)
{
    if (sweeps.CanPushBack())
        sweeps.PushBack(sweep);
}

void CollisionAvoidanceDebugRecord::AddCircle(const TestedCircle& circle)
{
    if (circles.CanPushBack())
        circles.PushBack(circle);
}

void CollisionAvoidanceDebugRecord::SetSides(bool newFoundPositive, const Vector3& newPositive, bool newFoundNegative,
                                             const Vector3& newNegative, int32_t newChosenSide)
{
    hasSides = true;
    foundPositive = newFoundPositive;
    positive = newPositive;
    foundNegative = newFoundNegative;
    negative = newNegative;
    chosenSide = newChosenSide;
}

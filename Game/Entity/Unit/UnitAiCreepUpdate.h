// One AI update of a camp creep or a quest creep: a camp creep notices enemies for its camp, fights
// on a leash that pulls it back from far afield or from the lanes, and walks home to stand and face
// as it first stood; a quest creep wanders about its start, waits, flees whoever hits it and keeps to
// its own leash. The start basis is the one the unit's creep part recorded as the unit was created.
#pragma once

class Entity;
class IUnit;
class UnitAi;
struct Vector3;

class UnitAiCreepUpdate
{
public:
    // A creep or quest creep that is alive and not blocked.
    explicit UnitAiCreepUpdate(Entity& thisEntity);

    void UpdateCreep();
    void UpdateQuestCreep();

private:
    // The distance from the start position to the unit's collision circle.
    float DistanceFromStart() const;
    // Radians between the start facing and the current one, both flattened to the ground.
    float AngleFromStartFacing() const;
    bool IsAtStart() const;
    bool IsHealthy() const;
    bool HasCurrentOrder() const;
    // Within 5 of one of the lanes of team 0's wave spawners.
    bool IsNearLane() const;
    // Each detected enemy within the auto-aggro range rouses the whole camp against its side.
    void RouseCampByNearbyEnemies();
    // Back to the start when the leash pulls or nothing is left to fight for.
    void UpdateFighting();
    // Without an order: a walk to the start, or once there a turn to its facing.
    void OrderWayHome();
    // A walk with auto-attacks to a random point within the wander range of the start.
    void Wander();

    Entity& thisEntity;
    IUnit& unit;
    UnitAi& ai;
};

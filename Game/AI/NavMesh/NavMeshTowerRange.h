// How far a tower's attack reaches, for the navigation mesh's tower coverage and the path search's
// tower avoidance: the active range of the tower's attack ability at the ability's level. A test
// that needs towers of a chosen reach on a small map answers through an override.
#pragma once

class Entity;

class NavMeshTowerRange
{
public:
    virtual ~NavMeshTowerRange() = default;

    // False when the tower has no attack (no attack ability, or one without a level) to cover with.
    virtual bool FindAttackRange(const Entity& tower, float& range) const;
};

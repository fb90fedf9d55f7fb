// How far a tower's attack reaches, for the navigation mesh's tower coverage: the range of the
// active action of the tower's attack ability at the ability's level. Units carry no abilities
// yet, so this answers no range and towers cover no triangle; the ability system answers through
// an override of FindAttackRange.
#pragma once

class Entity;

class NavMeshTowerRange
{
public:
    virtual ~NavMeshTowerRange() = default;

    // False when the tower has no attack range to cover.
    virtual bool FindAttackRange(const Entity& tower, float& range) const;
};

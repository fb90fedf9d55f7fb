// A tower range for the navigation mesh's coverage: every tower reaches as far as it is told.
#pragma once

#include "Game/AI/NavMesh/NavMeshTowerRange.h"

class FixedTowerRange : public NavMeshTowerRange
{
public:
    explicit FixedTowerRange(float range)
        : range(range)
    {
    }
    bool FindAttackRange(const Entity&, float& out) const override
    {
        out = range;
        return true;
    }

private:
    float range;
};

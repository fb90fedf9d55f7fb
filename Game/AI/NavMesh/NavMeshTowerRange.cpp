#include "Game/AI/NavMesh/NavMeshTowerRange.h"

bool NavMeshTowerRange::FindAttackRange(const Entity&, float&) const
{
    return false;
}

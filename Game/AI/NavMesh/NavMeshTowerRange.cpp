#include "Game/AI/NavMesh/NavMeshTowerRange.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

bool NavMeshTowerRange::FindAttackRange(const Entity& tower, float& range) const
{
    const IUnit* unit = tower.IUnit();
    const Entity* attack = unit != nullptr ? unit->abilities.AttackAbility() : nullptr;
    const IAbility* ability = attack != nullptr ? attack->IAbility() : nullptr;
    // A state from outside may put an ability that names no range in the attack's place: a tower
    // whose attack reaches nowhere covers nothing.
    if (ability == nullptr || !ability->HasActiveRange())
        return false;
    // The level its owner and parent item give it now (IAbility::CalculateLevel).
    const int32_t level = ability->Level();
    if (level < 0)
        return false;
    range = ability->ActiveRange(level);
    return true;
}

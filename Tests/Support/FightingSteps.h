// Simulation steps of a fight without abilities or orders, for tests and benchmarks of worlds
// whose units take damage and die: every unit, on each of its order steps, hits one living unit
// of the other side with a dodgeable physical blow of its kind's strength.
#pragma once

#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/World/Simulation/WorldSimulationSteps.h"
#include "Game/World/World.h"

class FightingSteps : public WorldSimulationSteps
{
public:
    // Without a range the target is the first living unit of the other side wherever it stands;
    // with one, the nearest within the range (metres), the first listed of equally near ones.
    explicit FightingSteps(float range = 0.0f)
        : rangeSquared(range * range)
    {
    }

    void UpdateOrders(Entity& unit) override
    {
        IUnit& attacker = *unit.IUnit();
        if (attacker.death.IsDead())
            return;
        Entity* target = ChooseTarget(unit);
        if (target == nullptr)
            return;
        DamageInfo info;
        info.damageType = DamageType::Physical;
        info.damageSourceType = DamageSourceType::AttackAbility;
        info.canBeDodged = true;
        info.canBeCriticalDamage = true;
        PendingDamage hit;
        hit.SetDamage(info, attacker.traits.HasTrait(UnitTrait::Hero) ? 120.0f : 35.0f, *unit.World());
        hit.SetDealer(&unit);
        hit.registerForStats = true;
        target->IUnit()->damage.ApplyDamageWithDodge(hit);
    }

private:
    Entity* ChooseTarget(Entity& unit) const
    {
        const Vector3& position = unit.IUnit()->basis.Basis().position;
        Entity* nearest = nullptr;
        float nearestSquared = rangeSquared;
        const EntityList& units = unit.World()->Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if ((*i)->IUnit()->death.IsDead() || !UnitOwnership::AreOnDifferentTeams(&unit, *i))
                continue;
            if (rangeSquared == 0.0f)
                return *i;
            const float distanceSquared = ((*i)->IUnit()->basis.Basis().position - position).LengthSquared();
            if (distanceSquared <= nearestSquared && (nearest == nullptr || distanceSquared < nearestSquared))
            {
                nearest = *i;
                nearestSquared = distanceSquared;
            }
        }
        return nearest;
    }

    float rangeSquared;
};

// What an ability asks of buffs: of the buff its active action created (whether it is dead, who
// owns it, to die when the use that watches it stops, what it answers about itself), and of its
// owner's buffs (pending buffs made active at once, the started and used trigger events). The
// program's instance asks the buff and the unit's buffs; tests put a recording instance in its
// place.
#pragma once

#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"

class Entity;
struct Vector3;

class AbilityBuffLinks
{
public:
    virtual ~AbilityBuffLinks() = default;

    virtual bool IsDead(const Entity& buff) const;
    // The buff dies; it tells its source ability (IAbility::OnBuffMadeDead).
    virtual void MakeDead(Entity& buff);
    // The unit the buff is on; null for none.
    virtual Entity* Owner(const Entity& buff) const;
    virtual void QueryProperty(const Entity& buff, WorldActionPropertyQuery& query, WorldActionProperty property) const;
    // The unit's pending buffs become active now rather than at its next buff step.
    virtual void UpdatePendingBuffs(Entity& unit);
    // OnAbilityStarted on the unit's buffs, with the ability, the target and the target point.
    virtual void TriggerAbilityStarted(Entity& unit, Entity& ability, Entity* target, const Vector3& point);
    // OnAbilityUsed on the unit's buffs, with the ability.
    virtual void TriggerAbilityUsed(Entity& unit, Entity& ability);
};

// The program's instance; null brings it back.
AbilityBuffLinks& GetAbilityBuffLinks();
void SetAbilityBuffLinks(AbilityBuffLinks* links);

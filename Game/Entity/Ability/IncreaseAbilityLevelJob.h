// Learning the next level of one ability: the act behind the level-up command. It raises the
// level only when its query allows it.
#pragma once

#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"

class Entity;

class IncreaseAbilityLevelJob
{
public:
    explicit IncreaseAbilityLevelJob(Entity* ability)
        : ability(ability)
    {
    }

    // The ability exists and is an ability.
    bool IsJobValid() const;
    // The query for the job's ability; an invalid job is reported and its query names nothing.
    IncreaseAbilityLevelQuery Query() const;
    // When the query allows it, the level rises and the owner spends a point. An invalid job is
    // reported and does nothing.
    void Execute();

private:
    Entity* ability;
};

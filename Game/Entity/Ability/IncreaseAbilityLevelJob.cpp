/*
 * Checks that the entity really is an ability, asks a fresh query for permission and only then
 * passes the raise on to the ability part.
 */
#include "Game/Entity/Ability/IncreaseAbilityLevelJob.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"

bool IncreaseAbilityLevelJob::IsJobValid() const
{
    return ability != nullptr && ability->IAbility() != nullptr;
}

IncreaseAbilityLevelQuery IncreaseAbilityLevelJob::Query() const
{
    if (!ASSERT(IsJobValid()))
        return IncreaseAbilityLevelQuery(nullptr);
    return IncreaseAbilityLevelQuery(ability);
}

void IncreaseAbilityLevelJob::Execute()
{
    if (!ASSERT(IsJobValid()))
        return;
    // The query reads level, owner and points at this moment, so changes since the job was made
    // count.
    if (Query().CanIncrease())
        ability->IAbility()->IncreaseLevel();
}

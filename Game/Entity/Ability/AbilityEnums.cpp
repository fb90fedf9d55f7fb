/*
 * Sorts ability contexts and resource types by fixed lists: a context that is not listed counts as
 * outside the ability sets, while a resource type that is not listed trips the assert and gets no
 * bar.
 */
#include "Game/Entity/Ability/AbilityEnums.h"

#include "Core/Utility/Output.h"

bool IsInAbilitySet(AbilityContext context)
{
    return context == AbilityContext::Attack || context == AbilityContext::Special || context == AbilityContext::Emote;
}

bool ShouldShowBar(AbilityResourceType resourceType)
{
    switch (resourceType)
    {
    case AbilityResourceType::Mana:
    case AbilityResourceType::Rage:
    case AbilityResourceType::Energy:
        return true;
    case AbilityResourceType::Health:
        return false;
    default:
        ASSERT(false);
        return false;
    }
}

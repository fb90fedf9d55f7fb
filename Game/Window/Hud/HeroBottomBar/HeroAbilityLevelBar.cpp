/*
 * Reads the learned and the maximum level from the special ability that GetAbility finds, afresh
 * on each call.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityLevelBar.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"

// A calculated level of 0 becomes 1 and one of -1 becomes 0, which stays distinct from the -1 for
// no ability.
int32_t HeroAbilityLevelBar::GetCurrentLevel() const
{
    const Entity* ability = GetAbility();
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    if (part == nullptr)
        return -1;
    // A special belongs to no item, so no item level enters its level.
    return part->CalculateLevel(part->OwnerUnit(), -1) + 1;
}

int32_t HeroAbilityLevelBar::GetMaxLevelCount() const
{
    const Entity* ability = GetAbility();
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    // An ability without a definition also gives -1.
    return part != nullptr && part->Def() != nullptr ? part->Def()->levelCount : -1;
}

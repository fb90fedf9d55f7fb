/*
 * Answers level-up questions from the live ability, its definition and its owner; the ability
 * pointer is the only thing stored, so each call sees the current state. Levels are indices from
 * 0: with a level count of 4 the top level is 3.
 */
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

// An entity without an ability part or without a definition is stored as null, so the methods
// below may reach through both after testing this one pointer.
IncreaseAbilityLevelQuery::IncreaseAbilityLevelQuery(const Entity* ability)
    : ability(ability != nullptr && ability->IAbility() != nullptr && ability->IAbility()->Def() != nullptr ? ability
                                                                                                            : nullptr)
{
}

int32_t IncreaseAbilityLevelQuery::CurrentLevel() const
{
    return ability != nullptr ? ability->IAbility()->Level() : -1;
}

int32_t IncreaseAbilityLevelQuery::LevelCount() const
{
    return ability != nullptr ? ability->IAbility()->Def()->levelCount : 0;
}

const Entity* IncreaseAbilityLevelQuery::OwnerUnit() const
{
    return ability != nullptr ? ability->IAbility()->OwnerUnit() : nullptr;
}

bool IncreaseAbilityLevelQuery::CanIncrease() const
{
    if (ability == nullptr)
        return false;
    // The order keeps reports quiet: an ability at its top level or with another level source
    // stops before the owner is looked up, so a missing owner is not reported for it.
    return CurrentLevel() < LevelCount() - 1 &&
           ability->IAbility()->Def()->levelSource == AbilityLevelSource::Internal && CanIncreaseForOwnerLevel() &&
           HasUnspentAbilityPoints();
}

bool IncreaseAbilityLevelQuery::IsAtMaxLevel() const
{
    return ability == nullptr || CurrentLevel() >= LevelCount() - 1;
}

bool IncreaseAbilityLevelQuery::CanIncreaseForOwnerLevel() const
{
    if (ability == nullptr)
        return false;
    const int32_t level = CurrentLevel();
    if (level >= LevelCount() - 1)
        return false;
    // The table is indexed by the level to be reached, not the current one: going from level 1 to
    // 2 reads required[2].
    const int32_t nextLevel = level + 1;
    const auto& required = ability->IAbility()->Def()->minExperienceLevelRequired.values;
    if (!required.IsIndexValid(nextLevel))
    {
        OUTPUT_PRINT("Ability minExperienceLevelRequired bad index { ability:%s , currentLevel:%d }",
                     ability->ToString().GetBuffer(), level);
        return false;
    }
    const Entity* owner = OwnerUnit();
    // A missing owner is reported and then treated like one of experience level 0: a requirement
    // of 0 passes, a requirement of 1 refuses.
    if (!ASSERT_AS(owner != NULL, "false"))
        return required[nextLevel] < 1;
    return owner->IUnit()->experience.Level() >= required[nextLevel];
}

bool IncreaseAbilityLevelQuery::HasUnspentAbilityPoints() const
{
    const Entity* owner = OwnerUnit();
    // The ability is tested first so that a query without one refuses silently instead of
    // reporting a missing owner.
    if (ability == nullptr || !ASSERT_AS(owner != NULL, "false"))
        return false;
    return owner->IUnit()->experience.UnspentAbilityPoints() > 0;
}

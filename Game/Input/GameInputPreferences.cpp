#include "Game/Input/GameInputPreferences.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Input/GameInputs.h"

namespace
{
const IAbilityDef* AbilityDefOf(const EntityDefId& abilityDefId)
{
    const Entity* proxy = abilityDefId.GetProxyAbility();
    return proxy != nullptr && proxy->IAbility() != nullptr ? proxy->IAbility()->Def() : nullptr;
}
} // namespace

GameInputPreferences::GameInputPreferences(GameInputs& owner)
    : owner(owner)
{
}

UseAbilityInputCastBehavoir GameInputPreferences::GetCastBehavoir(const EntityDefId& abilityDefId) const
{
    UseAbilityInputCastBehavoir stored = UseAbilityInputCastBehavoir::Invalid;
    if (abilityCastBehavoirs.TryGetValue(stored, abilityDefId.Index()))
        return stored;
    const IAbilityDef* def = AbilityDefOf(abilityDefId);
    return def != nullptr && def->isQuickCastByDefault ? UseAbilityInputCastBehavoir::Quick
                                                       : UseAbilityInputCastBehavoir::Normal;
}

void GameInputPreferences::SetCastBehavoir(const EntityDefId& abilityDefId, UseAbilityInputCastBehavoir castBehavoir)
{
    if (!ASSERT(castBehavoir != UseAbilityInputCastBehavoir::Preference))
        return;
    const int32_t key = abilityDefId.Index();
    if (abilityCastBehavoirs.HasKey(key))
        abilityCastBehavoirs.Get(key) = castBehavoir;
    else
        abilityCastBehavoirs.Add(key, castBehavoir);
    owner.OnPreferencesChanged();
}

bool GameInputPreferences::ShouldMoveWithinRange(const EntityDefId& abilityDefId) const
{
    bool stored = false;
    if (shouldMoveWithinRanges.TryGetValue(stored, abilityDefId.Index()))
        return stored;
    const IAbilityDef* def = AbilityDefOf(abilityDefId);
    if (!ASSERT_AS(def != NULL, "ability != NULL"))
        return true;
    return def->shouldMoveToWithinRangeByDefault;
}

void GameInputPreferences::ToggleShouldMoveWithinRange(const EntityDefId& abilityDefId)
{
    const int32_t key = abilityDefId.Index();
    const bool flipped = !ShouldMoveWithinRange(abilityDefId);
    if (shouldMoveWithinRanges.HasKey(key))
        shouldMoveWithinRanges.Get(key) = flipped;
    else
        shouldMoveWithinRanges.Add(key, flipped);
    owner.OnPreferencesChanged();
}

void GameInputPreferences::SetShouldQuickCastOnKeyUp(bool value)
{
    shouldQuickCastOnKeyUp = value;
    owner.OnPreferencesChanged();
}

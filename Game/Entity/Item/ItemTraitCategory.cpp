/*
 * Maps a trait to its group by testing its integer value against four inclusive ranges, so the
 * result rests on the order of the enumerators.
 */
#include "Game/Entity/Item/ItemTraitCategory.h"

#include "Core/Utility/Output.h"

int32_t ItemTraitCategory(ItemTrait trait)
{
    const int32_t value = static_cast<int32_t>(trait);
    if (value >= static_cast<int32_t>(ItemTrait::AttackPower) &&
        value <= static_cast<int32_t>(ItemTrait::PhysicalArmorPenetration))
        return 0;
    if (value >= static_cast<int32_t>(ItemTrait::SpecialPower) &&
        value <= static_cast<int32_t>(ItemTrait::AbilityDamageVamp))
        return 1;
    if (value >= static_cast<int32_t>(ItemTrait::MaxHealth) && value <= static_cast<int32_t>(ItemTrait::Tenacity))
        return 2;
    if (value >= static_cast<int32_t>(ItemTrait::Consumable) && value <= static_cast<int32_t>(ItemTrait::Debug))
        return 3;
    ASSERT(false);
    // ItemSearch indexes the group strings only from 0 up, so this result skips them.
    return -1;
}

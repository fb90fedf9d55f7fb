// The group of the shop under which a trait is listed: 0 attack (AttackPower to
// PhysicalArmorPenetration), 1 magic (SpecialPower to AbilityDamageVamp), 2 defence (MaxHealth
// to Tenacity), 3 utility (Consumable to Debug).
#pragma once

#include "Game/Entity/Item/ItemEnums.h"

#include <cstdint>

// -1, reported, for a value outside the enumeration.
int32_t ItemTraitCategory(ItemTrait trait);

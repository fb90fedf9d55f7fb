// One amount per DamageType, by the type's index: what an ability or a unit is expected to deal of
// each kind of damage.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Damage/DamageEnums.h"

using DamagePerType = FixedArray<float, kDamageTypeCount>;

// How an ability key casts; the preferences file stores the choice per ability under
// "castBehavoir".
#pragma once

#include "Core/Type/EnumNames.h"

enum class UseAbilityInputCastBehavoir : int32_t
{
    Invalid = -1,
    Preference = 0,
    Normal,
    Quick,
    Smart,
};
constexpr int32_t kUseAbilityInputCastBehavoirCount = 4;
const EnumNames& GetEnumNames(UseAbilityInputCastBehavoir);

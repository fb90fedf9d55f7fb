// How an ability key casts; the preferences file stores the choice per ability under
// "castBehavoir".
#pragma once

#include "Core/Type/EnumNames.h"

#define USE_ABILITY_INPUT_CAST_BEHAVOIR_VALUES(VALUE) \
    VALUE(Preference)                                 \
    VALUE(Normal)                                     \
    VALUE(Quick)                                      \
    VALUE(Smart)
DEFINE_LISTED_ENUM(UseAbilityInputCastBehavoir, kUseAbilityInputCastBehavoirCount,
                   USE_ABILITY_INPUT_CAST_BEHAVOIR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

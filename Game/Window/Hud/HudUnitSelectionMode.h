// Which units a click in the world view may select.
#pragma once

#include "Core/Type/EnumNames.h"

#define HUD_UNIT_SELECTION_MODE_VALUES(VALUE) \
    VALUE(Normal)                             \
    VALUE(HeroesOnly)                         \
    VALUE(NonHeroNonStructureOnly)
DEFINE_LISTED_ENUM(HudUnitSelectionMode, kHudUnitSelectionModeCount, HUD_UNIT_SELECTION_MODE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

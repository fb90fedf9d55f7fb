// Which units a click in the world view may select: every unit, heroes only, or units that are
// neither heroes nor structures. The HUD keeps one, the game inputs' held keys may override it,
// and the main view's pick and the HUD's selection filter units by it.
#pragma once

#include "Core/Type/EnumNames.h"

class Entity;

#define UNIT_SELECTION_MODE_VALUES(VALUE) \
    VALUE(All)                            \
    VALUE(HeroOnly)                       \
    VALUE(NonHeroNonStructureOnly)
DEFINE_LISTED_ENUM(UnitSelectionMode, kUnitSelectionModeCount, UNIT_SELECTION_MODE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// False for an entity that is no unit; All takes every unit, HeroOnly those whose definition has
// the static trait Hero, NonHeroNonStructureOnly those with neither Hero nor Structure. Any other
// mode asserts "false" and answers false.
bool IsUnitSelectable(const Entity* unit, UnitSelectionMode mode);

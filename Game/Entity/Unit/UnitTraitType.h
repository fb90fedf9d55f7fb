// The kind of a unit trait: computed from other traits on each query (Meta), fixed by the unit's
// definition (Static), or switched at run time with a reference count (Dynamic).
#pragma once

#include "Core/Type/EnumNames.h"
#include "Game/Entity/Unit/UnitTrait.h"

#define UNIT_TRAIT_TYPE_VALUES(VALUE) \
    VALUE(Meta)                       \
    VALUE(Static)                     \
    VALUE(Dynamic)
DEFINE_LISTED_ENUM(UnitTraitType, kUnitTraitTypeCount, UNIT_TRAIT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The fixed kind of each trait; a value outside the enumeration reports "false" and gives Invalid.
UnitTraitType GetType(UnitTrait trait);

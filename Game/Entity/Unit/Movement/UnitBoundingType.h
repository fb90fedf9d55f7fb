// Which of a unit's bounding radii a query measures with: none, the collision radius of the
// physics, or the radius that world actions and the AI measure ranges to.
#pragma once

#include "Core/Type/EnumNames.h"

#define UNIT_BOUNDING_TYPE_VALUES(VALUE) \
    VALUE(None)                          \
    VALUE(Collision)                     \
    VALUE(WorldAction)
DEFINE_LISTED_ENUM(UnitBoundingType, kUnitBoundingTypeCount, UNIT_BOUNDING_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

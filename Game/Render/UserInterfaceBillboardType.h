// The kinds of flat markers the main view lays on the ground: ability ranges, target areas, arcs
// and lines while aiming, the marker of a point-targeted order and the ring under a selected unit.
#pragma once

#include "Core/Type/EnumNames.h"

#define USER_INTERFACE_BILLBOARD_TYPE_VALUES(VALUE)    \
    VALUE(AbilityRange)                                \
    VALUE(AbilityEntityRadiusInRange)                  \
    VALUE(AbilityEntityRadiusOutOfRangeCanMove)        \
    VALUE(AbilityEntityRadiusOutOfRangeCannotMove)     \
    VALUE(AbilityPointRadiusInRange)                   \
    VALUE(AbilityPointRadiusOutOfRangeCanMove)         \
    VALUE(AbilityPointRadiusOutOfRangeCannotMove)      \
    VALUE(AbilityPointOuterRadiusInRange)              \
    VALUE(AbilityPointOuterRadiusOutOfRangeCanMove)    \
    VALUE(AbilityPointOuterRadiusOutOfRangeCannotMove) \
    VALUE(AbilityArc45)                                \
    VALUE(AbilityArc60)                                \
    VALUE(AbilityArc90)                                \
    VALUE(AbilityArc120)                               \
    VALUE(AbilityArc180)                               \
    VALUE(AbilityLine)                                 \
    VALUE(AbilityPerpendicularLine)                    \
    VALUE(AbilityTwoCurvedLines)                       \
    VALUE(AbilityYShapedTargetedLine)                  \
    VALUE(PointTargetedAbilityOrder)                   \
    VALUE(UnitSelected)
DEFINE_LISTED_ENUM(UserInterfaceBillboardType, kUserInterfaceBillboardTypeCount, USER_INTERFACE_BILLBOARD_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

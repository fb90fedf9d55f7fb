// How a billboard is held to the camera and where its quad is anchored.
#pragma once

#include "Core/Type/EnumNames.h"

// Each enum is written once as a list macro that applies VALUE to every name, and
// DEFINE_LISTED_ENUM is given that list together with the name of its count constant.
#define BILLBOARD_AXIS_CONSTRAINTS_VALUES(VALUE) \
    VALUE(None)                                  \
    VALUE(Single)                                \
    VALUE(Double)
DEFINE_LISTED_ENUM(BillboardAxisConstraints, kBillboardAxisConstraintsCount, BILLBOARD_AXIS_CONSTRAINTS_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(BillboardAxisConstraints);

// The order is relied on: Billboard.cpp indexes its table of extents by these values, so a new
// anchor needs a row at the same place there.
#define BILLBOARD_ANCHOR_VALUES(VALUE) \
    VALUE(Center)                      \
    VALUE(CenterLeft)                  \
    VALUE(CenterRight)                 \
    VALUE(Top)                         \
    VALUE(TopLeft)                     \
    VALUE(TopRight)                    \
    VALUE(Bottom)                      \
    VALUE(BottomLeft)                  \
    VALUE(BottomRight)
DEFINE_LISTED_ENUM(BillboardAnchor, kBillboardAnchorCount, BILLBOARD_ANCHOR_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(BillboardAnchor);

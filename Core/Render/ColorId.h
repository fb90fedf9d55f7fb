// The colour presets much of the user interface picks from; each is opaque.
#pragma once

#include "Core/Type/EnumNames.h"

// Applies VALUE to each preset name in turn, so the enum generated from the list below needs no
// second list to keep in step. A name added here also needs its colour in Color::FromColorId,
// which asserts on values it does not know.
#define COLOR_ID_VALUES(VALUE) \
    VALUE(Black)               \
    VALUE(Charcoal)            \
    VALUE(Gray)                \
    VALUE(LightGray)           \
    VALUE(Cream)               \
    VALUE(White)               \
    VALUE(SkyBlue)             \
    VALUE(Blue)                \
    VALUE(Green)               \
    VALUE(MediumGreen)         \
    VALUE(DeepGreen)           \
    VALUE(Purple)              \
    VALUE(Maroon)              \
    VALUE(Red)                 \
    VALUE(LightRed)            \
    VALUE(Yellow)              \
    VALUE(Orange)              \
    VALUE(Pink)
DEFINE_LISTED_ENUM(ColorId, kColorIdCount, COLOR_ID_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

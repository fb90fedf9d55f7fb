// How a detection area counts the tiles it covers.
#pragma once

#include "Core/Type/EnumNames.h"

// WithLOS: the tiles the source tile sees. WithoutLOS: every tile but those of another grass patch.
// WithoutLOSOrGrass: every tile.
#define DETECT_TYPE_VALUES(VALUE) \
    VALUE(WithLOS)                \
    VALUE(WithoutLOS)             \
    VALUE(WithoutLOSOrGrass)
DEFINE_LISTED_ENUM(DetectType, kDetectTypeCount, DETECT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

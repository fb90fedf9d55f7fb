// The kind of a navigation-mesh triangle edge, stored per edge on both triangles that share it.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

// Fixed: a constrained edge, never flipped, that no path crosses. Free: an ordinary edge, flipped
// as the triangulation needs and crossed by paths wide enough for it.
#define NAV_TRIANGLE_EDGE_TYPE_VALUES(X) \
    X(Fixed)                             \
    X(Free)

DEFINE_LISTED_ENUM(NavTriangleEdgeType, kNavTriangleEdgeTypeCount, NAV_TRIANGLE_EDGE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

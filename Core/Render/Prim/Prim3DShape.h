// The four unit shapes the world-space shape batcher scales, places and colours.
#pragma once

#include "Core/Type/EnumNames.h"

#define PRIM3D_SHAPE_VALUES(VALUE) \
    VALUE(Sphere)                  \
    VALUE(Cylinder)                \
    VALUE(Cone)                    \
    VALUE(Box)
DEFINE_LISTED_ENUM(Prim3DShape, kPrim3DShapeCount, PRIM3D_SHAPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

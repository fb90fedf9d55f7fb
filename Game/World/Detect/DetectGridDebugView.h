// The debug views of the detection grid that the main view can draw over the terrain, each named
// by its debug setting: the blocking tiles, the tiles a side detects, the tiles with a ground
// material, and the vision bitmap of one tile.
#pragma once

#include "Core/Type/EnumNames.h"

#define DETECT_GRID_DEBUG_VIEW_VALUES(VALUE) \
    VALUE(showDetectGridBlockingState)       \
    VALUE(showDetectGridIsDetected)          \
    VALUE(showDetectGridGroundMaterialType)  \
    VALUE(showDetectGridVisionCache)
DEFINE_LISTED_ENUM(DetectGridDebugView, kDetectGridDebugViewCount, DETECT_GRID_DEBUG_VIEW_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

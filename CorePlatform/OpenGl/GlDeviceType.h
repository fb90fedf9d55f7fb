// The kinds of device a display offers (stands in for D3DDEVTYPE): HAL where the
// graphics driver draws, SW on a software renderer. REF and NULLREF keep their
// places in the device log; no display offers them here.
#pragma once

#include "Core/Type/EnumNames.h"

#define GL_DEVICE_TYPE_VALUES(VALUE) \
    VALUE(HAL)                       \
    VALUE(REF)                       \
    VALUE(SW)                        \
    VALUE(NULLREF)
DEFINE_LISTED_ENUM(GlDeviceType, kGlDeviceTypeCount, GL_DEVICE_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

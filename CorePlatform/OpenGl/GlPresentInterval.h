// How presenting waits for the display (stands in for D3DPRESENT_INTERVAL_*):
// Immediate swaps at once (swap interval 0), One waits for one refresh, Default
// is whatever the driver does.
#pragma once

#include "Core/Type/EnumNames.h"

#define GL_PRESENT_INTERVAL_VALUES(VALUE) \
    VALUE(Default)                        \
    VALUE(One)                            \
    VALUE(Two)                            \
    VALUE(Three)                          \
    VALUE(Four)                           \
    VALUE(Immediate)
DEFINE_LISTED_ENUM(GlPresentInterval, kGlPresentIntervalCount, GL_PRESENT_INTERVAL_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// The bit of an interval in a device's set of supported intervals.
constexpr uint32_t GlPresentIntervalBit(GlPresentInterval interval)
{
    return 1u << static_cast<uint32_t>(interval);
}

// The debug overlay's panels, in drawing order.
#pragma once

#include "Core/Type/EnumNames.h"

// The enum below is generated from this one list, so a panel is added or removed here. Every entry
// but the last needs its trailing backslash, or the macro ends early.
#define DEBUG_OVERLAY_PANEL_ID_VALUES(VALUE) \
    VALUE(Frame)                             \
    VALUE(Profiling)                         \
    VALUE(Version)                           \
    VALUE(ClientLatency)                     \
    VALUE(ServerLatency)                     \
    VALUE(UpdateHistoryChart)                \
    VALUE(ServerStatusChart)                 \
    VALUE(SoundResources)
DEFINE_LISTED_ENUM(DebugOverlayPanelId, kDebugOverlayPanelIdCount, DEBUG_OVERLAY_PANEL_ID_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

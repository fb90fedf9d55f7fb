// How much of the top bar's frame the user wants drawn (the "Display" setting
// "topBarRenderBehaviour"): everything, the centre panel without the end caps, or none of the
// underlays. Any other number counts as unset.
#pragma once

#include "Core/Type/EnumNames.h"

#define HUD_TOP_BAR_RENDER_BEHAVIOUR_VALUES(VALUE) \
    VALUE(Full)                                    \
    VALUE(HideEndCaps)                             \
    VALUE(HideAllUnderlays)
DEFINE_LISTED_ENUM(HudTopBarRenderBehaviour, kHudTopBarRenderBehaviourCount, HUD_TOP_BAR_RENDER_BEHAVIOUR_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

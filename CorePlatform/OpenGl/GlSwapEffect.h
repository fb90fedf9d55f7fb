// How a presented back buffer is treated (stands in for D3DSWAPEFFECT): the
// device's own back buffer is blitted to the window either way.
#pragma once

#include "Core/Type/EnumNames.h"

#define GL_SWAP_EFFECT_VALUES(VALUE) \
    VALUE(Discard)                   \
    VALUE(Flip)                      \
    VALUE(Copy)
DEFINE_LISTED_ENUM(GlSwapEffect, kGlSwapEffectCount, GL_SWAP_EFFECT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// Where a buff stands in its life: set up and waiting for its unit, in effect, or over.
#pragma once

#include "Core/Type/EnumNames.h"

#define BUFF_STATE_VALUES(VALUE) \
    VALUE(Pending)               \
    VALUE(Active)                \
    VALUE(Dead)
DEFINE_LISTED_ENUM(BuffState, kBuffStateCount, BUFF_STATE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

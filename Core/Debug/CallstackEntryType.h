// Where a frame stands in a stack walk: the first frame, one after it, or the end of the walk.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define CALLSTACK_ENTRY_TYPE_VALUES(VALUE) \
    VALUE(FirstEntry)                      \
    VALUE(NextEntry)                       \
    VALUE(LastEntry)
DEFINE_LISTED_ENUM(CallstackEntryType, kCallstackEntryTypeCount, CALLSTACK_ENTRY_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)

/*
 * Supplies the enum's texts, listed in the order of its values.
 */
#include "Core/Debug/CallstackEntryType.h"

DEFINE_ENUM_NAMES(CallstackEntryType, kCallstackEntryTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "FirstEntry",
                  "NextEntry", "LastEntry")

/*
 * Gives the names in the order of SEND_STATE_VALUES.
 */
#include "CorePlatform/Posix/SendState.h"

DEFINE_ENUM_NAMES(SendState, kSendStateCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "None", "Packaging", "Sending",
                  "Sent", "Failed")

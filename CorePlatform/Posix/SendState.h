// Where the crash dialog stands in sending the crash bundle.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define SEND_STATE_VALUES(VALUE) \
    VALUE(None)                  \
    VALUE(Packaging)             \
    VALUE(Sending)               \
    VALUE(Sent)                  \
    VALUE(Failed)
DEFINE_LISTED_ENUM(SendState, kSendStateCount, SEND_STATE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)

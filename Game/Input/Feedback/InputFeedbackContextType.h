// Where an input feedback entry applies.
#pragma once

#include "Core/Type/EnumNames.h"

// The order here sets the values. Shop must stay last, and the names in the .cpp must follow the
// same order.
#define INPUT_FEEDBACK_CONTEXT_TYPE_VALUES(VALUE) \
    VALUE(Game)                                   \
    VALUE(Shop)
DEFINE_LISTED_ENUM(InputFeedbackContextType, kInputFeedbackContextTypeCount, INPUT_FEEDBACK_CONTEXT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

/*
 * Supplies the context names; the assert stops the build if Shop is no longer the last value.
 */
#include "Game/Input/Feedback/InputFeedbackContextType.h"

static_assert(static_cast<int32_t>(InputFeedbackContextType::Shop) + 1 == kInputFeedbackContextTypeCount);
DEFINE_ENUM_NAMES(InputFeedbackContextType, kInputFeedbackContextTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Game", "Shop")

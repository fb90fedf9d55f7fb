#include "Core/Utility/ErrorBoxCallback.h"

DEFINE_ENUM_NAMES(ErrorBoxAnswer, kErrorBoxAnswerCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Continue",
                  "IgnoreLocation", "BreakIntoDebugger")

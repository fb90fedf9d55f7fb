// What the output hook asks when an error or a failed assertion has been reported:
// whether to go on, to silence the reporting source location, or to break into the debugger.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define ERROR_BOX_ANSWER_VALUES(VALUE) \
    VALUE(Continue)                    \
    VALUE(IgnoreLocation)              \
    VALUE(BreakIntoDebugger)
DEFINE_LISTED_ENUM(ErrorBoxAnswer, kErrorBoxAnswerCount, ERROR_BOX_ANSWER_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)

class ErrorBoxCallback
{
public:
    // caption and text are valid for the call only.
    virtual ErrorBoxAnswer Show(const char* caption, const char* text) = 0;

protected:
    ~ErrorBoxCallback() = default;
};

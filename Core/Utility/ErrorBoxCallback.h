// What the output hook asks when an error or a failed assertion has been reported:
// whether to go on, to silence the reporting source location, or to break into the debugger.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class ErrorBoxAnswer : int32_t
{
    Invalid = -1,
    Continue = 0,
    IgnoreLocation = 1,
    BreakIntoDebugger = 2,
};
constexpr int32_t kErrorBoxAnswerCount = 3;
const EnumNames& GetEnumNames(ErrorBoxAnswer);

class ErrorBoxCallback
{
public:
    // caption and text are valid for the call only.
    virtual ErrorBoxAnswer Show(const char* caption, const char* text) = 0;

protected:
    ~ErrorBoxCallback() = default;
};

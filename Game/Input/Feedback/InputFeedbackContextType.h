// Where an input feedback entry applies.
#pragma once

#include "Core/Type/EnumNames.h"

enum class InputFeedbackContextType : int32_t
{
    Invalid = -1,
    Game = 0,
    Shop,
};
constexpr int32_t kInputFeedbackContextTypeCount = 2;
const EnumNames& GetEnumNames(InputFeedbackContextType);

// One piece of a localised text: literal text, or a reference to a numbered
// parameter that a caller supplies when the text is built.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"

#include <cstdint>

enum class StringFragmentType : int32_t
{
    Invalid = -1,
    Literal = 0,
    Param = 1,
};

class StringFragment
{
public:
    // The parameter number of a Param fragment.
    int32_t GetParamIndex() const
    {
        ASSERT(type == StringFragmentType::Param);
        return paramIndex;
    }

    StringFragmentType type = StringFragmentType::Invalid;
    // UTF-8 text of a Literal; empty for a Param.
    DynamicString text;
    // -1 for anything but a Param.
    int32_t paramIndex = -1;
    // The option written after the parameter number ({1:+3}); kept, not used in building.
    int32_t optionValue = 0;
    // 0 for "-" or none, 1 for "*", 2 for "+".
    int32_t optionKind = 0;
};

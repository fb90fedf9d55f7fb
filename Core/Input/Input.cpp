/*
 * Checks bindings and queries against the input's type, which is fixed at construction. SetMapping
 * touches the current bindings, not the defaults.
 */
#include "Core/Input/Input.h"

#include "Core/Utility/Output.h"

Input::Input(InputType inputType, InputCallback* callback)
    : inputType(inputType)
    , callback(callback)
{
}

const char* Input::GetName() const
{
    return "";
}

bool Input::IsDown() const
{
    // The other types keep their state in delta or absolute, so isDown means nothing for them.
    ASSERT(inputType == InputType::Button);
    return isDown;
}

void Input::SetMapping(int32_t index, const InputMapping& mapping)
{
    if (mapping.DoesMatchInputType(inputType))
    {
        mappings.SetMapping(index, mapping);
        return;
    }
    FixedString<256> mappingText;
    REPORT_ERROR("Input::SetMapping new mapping does not match inputType.\nid: %s\nmappingIndex: %d\ninputType: "
                 "%d\nnewMapping: %s",
                 GetName(), index, static_cast<int32_t>(inputType), mapping.ToString(mappingText));
}

/*
 * Filters a Button input's notifications by its current state, so that only those made while it is
 * down reach OnPressed.
 */
#include "Core/Input/InputPressedCallback.h"

#include "Core/Input/Input.h"
#include "Core/Utility/Output.h"

void InputPressedCallback::OnInput(Input& input)
{
    const InputType inputType = input.GetInputType();
    if (!ASSERT(inputType == InputType::Button))
        return;
    if (input.IsDown())
        OnPressed();
}

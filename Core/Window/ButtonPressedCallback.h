// Told of every press of a button, with its press type; kept alive by its owner.
#pragma once

#include "Core/Window/ButtonPressType.h"

class Button;

class ButtonPressedCallback
{
public:
    virtual void OnButtonPressed(Button& button, ButtonPressType pressType) = 0;

protected:
    ~ButtonPressedCallback() = default;
};

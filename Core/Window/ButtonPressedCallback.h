// Told of every press of a button, with its press type; kept alive by its owner.
#pragma once

#include <cstdint>

class Button;

class ButtonPressedCallback
{
public:
    virtual void OnButtonPressed(Button& button, int32_t pressType) = 0;

protected:
    ~ButtonPressedCallback() = default;
};

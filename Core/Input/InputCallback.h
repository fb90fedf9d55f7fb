// Told when an input changes: a Button input at the next frame after it went
// down or up, Delta and Absolute inputs at once with each new value.
#pragma once

class Input;

class InputCallback
{
public:
    virtual void OnInput(Input& input) = 0;

protected:
    ~InputCallback() = default;
};

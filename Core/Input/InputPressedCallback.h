// The callback of most Button inputs: it acts on the press and ignores the release.
#pragma once

#include "Core/Input/InputCallback.h"

class InputPressedCallback : public InputCallback
{
public:
    // Calls OnPressed when the input is down.
    void OnInput(Input& input) override;
    virtual void OnPressed() = 0;

protected:
    ~InputPressedCallback() = default;
};

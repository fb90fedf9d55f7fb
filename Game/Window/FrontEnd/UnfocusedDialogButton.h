// A dialog's button that never takes the focus, so that Enter reaches the dialog itself, which
// decides which of its buttons the key presses; a click presses it as any button.
#pragma once

#include "Game/Window/Screen/ScreenButton.h"

class UnfocusedDialogButton final : public ScreenButton
{
public:
    explicit UnfocusedDialogButton(const char* name)
        : ScreenButton(name)
    {
    }
    bool IsFocusableEver() const override { return false; }
};

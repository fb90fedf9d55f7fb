// An input system without a platform under it: the Alt, Ctrl and Shift keys it answers as held are
// the ones the test sets.
#pragma once

#include "Core/Input/InputModifiers.h"
#include "Core/Input/InputSystem.h"
#include "CorePlatform/Sdl/NativeWindowEvent.h"

class HeldModifiersInputSystem : public InputSystem
{
public:
    void Setup() override {}
    void Teardown() override {}
    bool HandleWindowMessage(const NativeWindowEvent&) override { return false; }
    void GetModifiers(InputModifiers& modifiers) const override { modifiers = held; }
    bool IsAltDown() const override { return held.HasAlt(); }
    bool IsCtrlDown() const override { return held.HasCtrl(); }
    bool IsShiftDown() const override { return held.HasShift(); }

    InputModifiers held;
};
